/*
 * Builds four edge shapes as the left, right, bottom and top walls of the window, then shifts the
 * sides and the ceiling as the level layer scrolls. The floor stays where it was made. The wall
 * bodies have no owning object and `body` stays unset, so deletePhysicsObject() leaves them in the
 * world. Before activatePhysics() the update methods do nothing.
 */
#include "level/objects/Boundaries.h"

#include "level/LevelAssets.h"
#include "level/physics/PhysicsUnits.h"
#include "level/physics/PhysicsUtil.h"
#include "shell/platform/CLSLOG.h"

#include <box2d/b2_edge_shape.h>

using namespace engine;

namespace {

// In metres, and beyond the reach of any level.
constexpr float WallHeight = 100000;
constexpr float FloorLength = 1000000;

// `position` is in points, while `from` and `to` are already in metres and relative to it.
b2Body* createWall(b2World& world, Vec2 position, b2Vec2 from, b2Vec2 to, CollisionFilter filter) {
    b2Body* wall = PhysicsUtil::createBody(world, b2_kinematicBody, position, nullptr);
    b2EdgeShape edge;
    edge.SetTwoSided(from, to);
    PhysicsUtil::addFixture(*wall, edge, filter);
    return wall;
}

void moveWall(b2Body* wall, Vec2 position) {
    if (wall)
        wall->SetTransform(toMetres(position), 0);
}

} // namespace

RefPtr<Boundaries> Boundaries::create(GameBoard* board) {
    return makeNode<Boundaries>(board);
}

bool Boundaries::init() {
    setTexture(LevelAssets::Transparent);
    return true;
}

void Boundaries::activatePhysics() {
    CLSLOG("Boundaries Activating physics: %s", className().c_str());
    b2World& world = getWorld();
    const float top = toMetres(windowSize.height);
    leftWall = createWall(world, {}, {0, 0}, {0, WallHeight}, CollisionCategory::LeftWall);
    rightWall = createWall(world, {windowSize.width, 0}, {0, 0}, {0, WallHeight}, CollisionCategory::RightWall);
    createWall(world, {}, {0, 0}, {FloorLength, 0}, CollisionCategory::Floor);
    ceiling = createWall(world, {}, {0, CeilingShare * top}, {FloorLength, top}, CollisionCategory::Ceiling);
    CLSLOG("DONE Boundaries Activating physics: %s", className().c_str());
}

void Boundaries::updateLeftBoundary(Vec2 layerPosition) {
    // The wall moves against the layer: a layer at x = -300 puts it at 300.
    moveWall(leftWall, {-layerPosition.x, 0});
}

void Boundaries::updateRightBoundary(Vec2 layerPosition) {
    moveWall(rightWall, {windowSize.width - layerPosition.x, 0});
}

void Boundaries::updateTopBoundary(Vec2 layerPosition) {
    moveWall(ceiling, {0, -layerPosition.y});
}

float Boundaries::getCeilingHeight() const {
    return CeilingShare * windowSize.height + (ceiling ? toPoints(ceiling->GetPosition()).y : 0);
}

void Boundaries::setCeilingHeight(float height) {
    // The body's offset counts from 0.95 of the window: with 1000 points, a height of 700 stores
    // -250, and getCeilingHeight() adds 950 back.
    moveWall(ceiling, {0, height - CeilingShare * windowSize.height});
}
