/*
 * Adds one slicing use when collected and flies to the scissors' place on the window's top edge,
 * three cells left of the middle on a tablet and six elsewhere.
 */
#pragma once

#include "puzzle/powerups/BasePowerUp.h"
#include "puzzle/powerups/PowerUpManager.h"

/// A pair of scissors.
class SlicePower : public BasePowerUp {
public:
    static engine::RefPtr<SlicePower> create(GameBoard* board, engine::Vec2 position) {
        return engine::makeNode<SlicePower>(board, position);
    }
    SlicePower(GameBoard* board, engine::Vec2 position)
        : BasePowerUp(board, position, PowerType::Slice, "scissors.png") {}

    engine::Vec2 getAnimationDestination() const override { return getPlaceOfScissorsIcon(); }

private:
    void addPowerToGameBoard() override { getPowerUps().addSlicePower(); }
};
