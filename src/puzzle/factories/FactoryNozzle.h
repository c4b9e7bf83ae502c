#pragma once

#include "level/objects/LevelObject.h"

/// Rides on the player, aims at the next fire and throws the water balloon that is welded to its tip.
///
/// It is a child of the level layer, and puts its launch button beside that layer.
class FactoryNozzle : public LevelObject {
public:
    /// In points per second.
    static constexpr float LaunchSpeed = 450;

    static engine::RefPtr<FactoryNozzle> create(GameBoard* board);
    using LevelObject::LevelObject;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    std::string className() const override { return "FactoryNozzle"; }
    /// The body meets nothing.
    void activatePhysics() override;

    /// The angle, for setTransformWithPhysics(), at which a nozzle at `position` hits the next connector by the lower
    /// of the two arcs. 90, which is straight ahead, when there is nothing that it can hit.
    float getRotationAngle(engine::Vec2 position) const;
    /// In points per second, for the present rotation.
    engine::Vec2 getPojectileVelocity() const;
    /// The balloon leaves after the next step.
    void throwUserInputObject();

    /// Dots the balloon's way, in place of the dots drawn before.
    void showProjectile();
    void removeProjectilePath();

private:
    void addLaunchButton();
    void actualUpdate();
    void actualThrowUserInputObject();
    void launch(b2Body& balloon) const;
    /// From the nozzle's position to its tip.
    engine::Vec2 getBarrel() const;
    engine::Vec2 getDirection() const;
    /// Null unless it is in a scene.
    engine::Node* getLevelLayer() const;
};
