/*
 * Declares the builder that makes a level's finish line from a marker in the map; the caller adds
 * it to a node.
 */
#pragma once

#include "level/builders/BaseLevelObjectBuilder.h"

class FinishLine;

class FinishLineBuilder : public BaseLevelObjectBuilder {
public:
    static engine::RefPtr<FinishLineBuilder> create(GameBoard* board) {
        return engine::makeRef<FinishLineBuilder>(board);
    }
    using BaseLevelObjectBuilder::BaseLevelObjectBuilder;

    /// At the map's "finishPosition", with its body.
    engine::RefPtr<FinishLine> build(const engine::TileMap& map) const;
};
