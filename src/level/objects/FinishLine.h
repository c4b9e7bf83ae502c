#pragma once

#include "level/objects/LevelObject.h"

/// The exit sign. The player wins by touching it.
class FinishLine : public LevelObject {
public:
    /// Its centre lies one height above `position`.
    static engine::RefPtr<FinishLine> create(GameBoard* board, engine::Vec2 position);
    using LevelObject::LevelObject;

    bool init() override;
    std::string className() const override { return "FinishLine"; }
    void activatePhysics() override;
    bool beginContact(LevelObject* other) override;

private:
    void addSign();
    void addCaption();
};
