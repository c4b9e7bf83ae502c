/*
 * Builds a level's water indicator from a loaded tile map, on the board that was handed to
 * create().
 */
#pragma once

#include "level/builders/BaseLevelObjectBuilder.h"

class WaterIndicator;

class WaterIndicatorBuilder : public BaseLevelObjectBuilder {
public:
    static engine::RefPtr<WaterIndicatorBuilder> create(GameBoard* board) {
        return engine::makeRef<WaterIndicatorBuilder>(board);
    }
    using BaseLevelObjectBuilder::BaseLevelObjectBuilder;

    /// Null for a map without settings.
    engine::RefPtr<WaterIndicator> build(const engine::TileMap& map) const;
};
