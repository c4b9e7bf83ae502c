#pragma once

#include "puzzle/factories/BaseFactory.h"

class Water;

/// The button that pumps water from the level's gauge into the balloon on the nozzle.
class WaterFactory : public BaseFactory {
public:
    static constexpr int WaterButtonTag = 363;

    static engine::RefPtr<WaterFactory> create(int tag, GameBoard* board, engine::Vec2 position, int unitValue);
    WaterFactory(int tag, GameBoard* board, engine::Vec2 position, int unitValue);

    static engine::RefPtr<Water> createWater(GameBoard* board, int value, bool nonMovable);

    bool init() override;
    void onExit() override;
    void onPlayerReachedFinishLine() override;

    /// A press of the button; ignored while the factory's touch is off.
    void pumpWaterInBalloon();
    void removeScheduledPumpWater();

private:
    void addWaterPump();
    void produceUserInputObject() override;
    void actualProduceUserInputObject();
    void fillBalloon(LevelObject& nozzle, int amount);
    void hangNewBalloon(LevelObject& nozzle, int amount);
};
