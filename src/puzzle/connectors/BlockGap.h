#pragma once

#include "puzzle/connectors/Connector.h"

/// What the gaps that take blocks share: a faint bar where a block will lie, and a bat above it with its number.
class BlockGap : public Connector {
public:
    static constexpr int ConnectorBarTag = 345;

    using Connector::Connector;

protected:
    /// Lays a bar along a stretch of the gap's line, in place of the child with that tag.
    void addBar(const char* picture, engine::Vec2 from, engine::Vec2 to, int barTag);
    engine::Node* addNumberBat(int barTag, int value, int batTag);
    /// Where a bat hovers, in the connector's space.
    engine::Vec2 getPointAboveBar(int barTag) const;

    /// The value of the blocks that the level's pipe gives; 0 without a pipe.
    int getFirstBlockSize() const;
    /// Whether blocks from the pipe add up to exactly that.
    bool isMultipleOfBlockSize(int units) const;
};
