/*
 * Declares the builder that makes the power-ups laid out in a map; the caller adds them to a node.
 */
#pragma once

#include "level/builders/BaseLevelObjectBuilder.h"

class BasePowerUp;

class PowerUpBuilder : public BaseLevelObjectBuilder {
public:
    static engine::RefPtr<PowerUpBuilder> create(GameBoard* board) { return engine::makeRef<PowerUpBuilder>(board); }
    using BaseLevelObjectBuilder::BaseLevelObjectBuilder;

    std::vector<engine::RefPtr<BasePowerUp>> build(const engine::TileMap& map) const;

private:
    /* Null for an unknown type, which build() skips. */
    engine::RefPtr<BasePowerUp> createPowerUp(const engine::MapObject& object) const;
};
