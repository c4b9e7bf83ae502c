#pragma once

#include "puzzle/connectors/Connector.h"

/// A gap that takes one block of its number.
class SimpleConnector : public Connector {
public:
    static engine::RefPtr<SimpleConnector> create(GameBoard* board, engine::Vec2 start, engine::Vec2 end, int weight);
};
