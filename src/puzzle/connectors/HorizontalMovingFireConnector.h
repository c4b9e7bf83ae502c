#pragma once

#include "puzzle/connectors/Connector.h"

/// Sways its fires from side to side.
class HorizontalMovingFireConnector : public Connector {
public:
    static engine::RefPtr<HorizontalMovingFireConnector> create(GameBoard* board, engine::Vec2 start, engine::Vec2 end,
                                                                const std::vector<engine::RefPtr<Connector>>& fires);
};
