/*
 * Adds one joining use when collected, with BasePowerUp doing the contact and the flight, and
 * flies to the window's top edge, two cells right of the middle.
 */
#pragma once

#include "puzzle/powerups/BasePowerUp.h"
#include "puzzle/powerups/PowerUpManager.h"

/// A pot of glue.
class JoinPower : public BasePowerUp {
public:
    static engine::RefPtr<JoinPower> create(GameBoard* board, engine::Vec2 position) {
        return engine::makeNode<JoinPower>(board, position);
    }
    JoinPower(GameBoard* board, engine::Vec2 position) : BasePowerUp(board, position, PowerType::Join, "glue.png") {}

    engine::Vec2 getAnimationDestination() const override { return getPlaceAtTop(2); }

private:
    void addPowerToGameBoard() override { getPowerUps().addJoinPower(); }
};
