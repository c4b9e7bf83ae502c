#pragma once

#include "level/objects/LevelObject.h"

namespace engine {
class Label;
}

/// Base of the taps that produce a level's objects. A factory stands on the scene, beside the level layer, so that it
/// does not scroll; what it produces belongs to the level layer.
class BaseFactory : public LevelObject {
public:
    static constexpr int FactoryLabelTag = 355;

    /// The limit is a total of values, not a number of objects.
    BaseFactory(int tag, GameBoard* board, engine::Vec2 position, int unitValue, int limit);

    void onEnter() override;
    void update(float seconds) override;
    std::string className() const override { return "BaseFactory"; }
    /// A body that meets nothing.
    void activatePhysics() override;
    void onTouchBeganInRect(const engine::Touch& touch) override;

    int getUnitValue() const { return unitValue; }
    /// One tap: tries to produce, and tells the tips.
    void onProduceUserInputObject();
    virtual void onPlayerReachedFinishLine() { enableTouch(false); }

protected:
    virtual void produceUserInputObject() = 0;

    /// Null while the factory is not on a level's scene.
    engine::Node* getLevelLayer() const;
    engine::RefPtr<engine::Label> createValueLabel(float fontSize) const;
    bool isExhausted() const { return produced >= limit; }
    /// Counts the child's step and the value.
    void countProduction(int value);

private:
    long long produced = 0;
    int limit;
    int unitValue;
};
