#pragma once

#include "puzzle/connectors/Connector.h"

/// A gap that a handle splits into two parts, each of which takes one block.
class MovingTriangleConnector : public Connector {
public:
    static engine::RefPtr<MovingTriangleConnector> create(GameBoard* board, engine::Vec2 start, engine::Vec2 end,
                                                          int leftUnits, int totalUnits);
};
