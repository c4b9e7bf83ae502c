/*
 * Declares the builder that makes a level's player from a marker in the map; the caller adds the
 * player to a node.
 */
#pragma once

#include "level/builders/BaseLevelObjectBuilder.h"

class Player;

class PlayerBuilder : public BaseLevelObjectBuilder {
public:
    static engine::RefPtr<PlayerBuilder> create(GameBoard* board) { return engine::makeRef<PlayerBuilder>(board); }
    using BaseLevelObjectBuilder::BaseLevelObjectBuilder;

    /// At the map's "startPosition", with its body.
    engine::RefPtr<Player> build(const engine::TileMap& map) const;
};
