#pragma once

#include "puzzle/powerups/BasePowerUp.h"

class Player;

/// A snowflake, which slows the player and frosts the window for a while, or until a gap is filled.
class SlowMotionPower : public BasePowerUp {
public:
    static constexpr int FrostOverlayTag = 12312;

    static engine::RefPtr<SlowMotionPower> create(GameBoard* board, engine::Vec2 position);
    SlowMotionPower(GameBoard* board, engine::Vec2 position);
    ~SlowMotionPower() override;

    engine::Vec2 getAnimationDestination() const override { return getPlaceOfScissorsIcon(); }

private:
    void collectPower() override;
    void addPowerToGameBoard() override;
    void afterAddingToGameBoard() override;

    void activatePowerup();
    void endSlowMoEffect();
    void endSlowMoEffectCallback() { endSlowMoEffect(); }
    Player* findPlayer() const;
    engine::Node* getLevelScene() const;
};
