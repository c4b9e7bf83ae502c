#pragma once

#include "puzzle/connectors/Connector.h"

/// A burning log, put out with water.
class FireConnector : public Connector {
public:
    static engine::RefPtr<FireConnector> create(GameBoard* board, engine::Vec2 start, engine::Vec2 end, int intensity);
};
