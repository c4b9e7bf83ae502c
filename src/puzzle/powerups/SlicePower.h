#pragma once

#include "puzzle/powerups/BasePowerUp.h"

/// A pair of scissors.
class SlicePower : public BasePowerUp {
public:
    static engine::RefPtr<SlicePower> create(GameBoard* board, engine::Vec2 position);
};
