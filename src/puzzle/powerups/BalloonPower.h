/*
 * Adds one balloon use when collected, the count that WaterFactory checks before it pumps, and
 * flies to BasePowerUp's default place, the middle of the window's top edge.
 */
#pragma once

#include "puzzle/powerups/BasePowerUp.h"
#include "puzzle/powerups/PowerUpManager.h"

/// A water balloon.
class BalloonPower : public BasePowerUp {
public:
    static engine::RefPtr<BalloonPower> create(GameBoard* board, engine::Vec2 position) {
        return engine::makeNode<BalloonPower>(board, position);
    }
    BalloonPower(GameBoard* board, engine::Vec2 position)
        : BasePowerUp(board, position, PowerType::Balloon, "water_balloon.png") {}

    std::string className() const override { return "BalloonPower"; }

private:
    void addPowerToGameBoard() override { getPowerUps().addBalloonPower(); }
};
