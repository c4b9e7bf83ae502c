/*
 * Declares the builder that makes a level's countdown from its map; the caller adds the timer to a
 * node and starts it.
 */
#pragma once

#include "level/builders/BaseLevelObjectBuilder.h"

class LevelTimer;

class CountdownTimerBuilder : public BaseLevelObjectBuilder {
public:
    static engine::RefPtr<CountdownTimerBuilder> create(GameBoard* board) {
        return engine::makeRef<CountdownTimerBuilder>(board);
    }
    using BaseLevelObjectBuilder::BaseLevelObjectBuilder;

    /// Null for a map without settings.
    engine::RefPtr<LevelTimer> build(const engine::TileMap& map) const;
};
