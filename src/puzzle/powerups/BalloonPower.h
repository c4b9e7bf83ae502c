#pragma once

#include "puzzle/powerups/BasePowerUp.h"

/// A water balloon.
class BalloonPower : public BasePowerUp {
public:
    static engine::RefPtr<BalloonPower> create(GameBoard* board, engine::Vec2 position);
};
