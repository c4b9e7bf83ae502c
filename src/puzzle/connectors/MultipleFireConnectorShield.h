#pragma once

#include "level/objects/LevelObject.h"

/// The dome over a log with several fires, and a child of that log. It bursts a balloon that would not put them all
/// out, and gives the child another. After the first balloon that is big enough it stops nothing any more.
class MultipleFireConnectorShield : public LevelObject {
public:
    /// Its content size is measured in lengths of the log, which scales it.
    static engine::RefPtr<MultipleFireConnectorShield> create(GameBoard* board, engine::Vec2 position);
    using LevelObject::LevelObject;

    bool init() override;
    std::string className() const override { return "MultipleFireConnectorShield"; }
    /// The shield must have its parent and its scale by now.
    void activatePhysics() override;
    void updatePhysicsPosition() const override;
    bool beginContact(LevelObject* other) override;

private:
    /// These two are in the level's space.
    float getWidthInLevel() const;
    engine::Vec2 getBodyPosition() const;

    bool breached = false;
};
