#pragma once

#include "level/draggable/UserInputObject.h"

/// A water balloon. The nozzle throws it; the child never drags it.
class Water : public UserInputObject {
public:
    /// The value is at least 1.
    static engine::RefPtr<Water> create(GameBoard* board, int value, bool showText, bool nonMovable);
    Water(GameBoard* board, int value, bool showText, bool nonMovable);

    /// The square of a balloon with that much water, in points.
    static engine::Size getSingleUnitScaledSize(const GameBoard* board, int amount);

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;
    std::string className() const override { return "Water"; }
    /// The body meets nothing until it is thrown.
    void activatePhysics() override;
    void resetGravitationalScale() override;
    bool canConsume(LevelObject* other) override;

    /// Changes the number, not the size.
    void updateQuantity(int newValue) override;

private:
    void addWaterValue();
};
