/*
 * Declares the builder that makes a level's landscape from its board alone, without reading the
 * map as an argument to build().
 */
#pragma once

#include "level/builders/BaseLevelObjectBuilder.h"

class LevelBackgroundLayer;

class BackgroundBuilder : public BaseLevelObjectBuilder {
public:
    static engine::RefPtr<BackgroundBuilder> create(GameBoard* board) {
        return engine::makeRef<BackgroundBuilder>(board);
    }
    using BaseLevelObjectBuilder::BaseLevelObjectBuilder;

    /// The edition's landscape for the board's level.
    engine::RefPtr<LevelBackgroundLayer> build() const;
};
