#pragma once

#include "puzzle/powerups/BasePowerUp.h"

/// A pot of glue.
class JoinPower : public BasePowerUp {
public:
    static engine::RefPtr<JoinPower> create(GameBoard* board, engine::Vec2 position);
};
