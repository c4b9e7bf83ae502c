#pragma once

#include "puzzle/connectors/FireConnector.h"

/// Several fires on one log, under a shield that bursts small balloons.
class MultipleFireConnector : public FireConnector {
public:
    static engine::RefPtr<MultipleFireConnector> create(GameBoard* board, engine::Vec2 start, engine::Vec2 end,
                                                        std::vector<int> intensities);
};
