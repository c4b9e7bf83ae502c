#pragma once

#include "level/objects/LevelObject.h"

/// The invisible floor along the bottom of a level, on which falling objects land.
class UserInputObjectRestingFloor : public LevelObject {
public:
    /// Comes with its body.
    static engine::RefPtr<UserInputObjectRestingFloor> create(GameBoard* board);
    using LevelObject::LevelObject;

    bool init() override;
    std::string className() const override { return "UserInputObjectRestingFloor"; }
    void activatePhysics() override;

    /// The sibling editions let the child throw a block away by dropping it into the floor.
    bool canConsume(LevelObject* other) override;
    void onConsume(LevelObject* other) override;

private:
    void finishedExecutingTips() { tipsFinished = true; }

    bool tipsFinished = false;
};
