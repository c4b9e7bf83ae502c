#pragma once

#include "level/objects/LevelObject.h"

/// Invisible walls that keep draggable objects inside the window.
class Boundaries : public LevelObject {
public:
    /// Of the window's height.
    static constexpr float CeilingShare = 0.95f;

    static engine::RefPtr<Boundaries> create(GameBoard* board);
    using LevelObject::LevelObject;

    bool init() override;
    std::string className() const override { return "Boundaries"; }
    void activatePhysics() override;

    /// Each moves its wall to the window's edge, for a level layer that has scrolled to `layerPosition`.
    void updateLeftBoundary(engine::Vec2 layerPosition);
    void updateRightBoundary(engine::Vec2 layerPosition);
    void updateTopBoundary(engine::Vec2 layerPosition);

    /// Where loose balloons come to rest, in the parent's space.
    float getCeilingHeight() const;
    void setCeilingHeight(float height);

private:
    b2Body* leftWall = nullptr;
    b2Body* rightWall = nullptr;
    b2Body* ceiling = nullptr;
};
