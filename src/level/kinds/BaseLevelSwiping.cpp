/*
 * Turns a swipe into a slice through the objects it crosses. The touch callbacks move a trail and
 * collect points in `swipe`; when the finger lifts, castRay() sends one straight ray from the
 * first to the last position, whatever curve was drawn between. Box2D answers through
 * ReportFixture(), which only fills crossedObjects, and the objects are asked after the cast,
 * nearest first. Positions are in this layer's coordinates and become metres only for Box2D.
 */
#include "level/kinds/BaseLevel.h"

#include "engine/core/Controller.h"
#include "engine/input/InputDispatcher.h"
#include "level/GameBoard.h"
#include "level/LevelConfiguration.h"
#include "level/objects/LevelObject.h"
#include "level/overlays/SwipeTrail.h"
#include "level/physics/PhysicsUnits.h"
#include "level/physics/PhysicsUtil.h"
#include "puzzle/powerups/PowerUpManager.h"
#include "shell/NodeTags.h"
#include "shell/platform/CLSLOG.h"

#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>

using namespace engine;

namespace {

// With cells 50 points wide, a swipe has to be longer than 52.5 points.
constexpr float ShortestSwipeInCells = 1.05f;
// A swipe that begins or ends right at an object does not reach it.
constexpr float EarliestHit = 0.05f;
// On a swipe of 200 points, crossings in the first and last 10 points are dropped.
constexpr float LatestHit = 0.95f;

} // namespace

void BaseLevel::enableTouches() {
    swipeListener = TouchListener::create();
    swipeListener->onBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
    swipeListener->onMoved = [this](const Touch& touch) { onTouchMoved(touch); };
    swipeListener->onEnded = [this](const Touch& touch) { onTouchEnded(touch); };
    controller().getInput().addTouchListener(swipeListener, this);
}

// Runs when the level ends and again in onExit(), by which time the member is already null. The
// exchanged reference lives until the call returns.
void BaseLevel::disableSwipes() {
    controller().getInput().removeTouchListener(std::exchange(swipeListener, nullptr).get());
}

bool BaseLevel::onTouchBegan(const Touch& touch) {
    CLSLOG("onTouchbegan");
    resetMotionStreak();
    addMotionStreakPoint(convertToNodeSpace(touch.location));
    return true;
}

void BaseLevel::onTouchMoved(const Touch& touch) {
    addMotionStreakPoint(convertToNodeSpace(touch.location));
}

void BaseLevel::onTouchEnded(const Touch& touch) {
    CLSLOG("onTouchEnded");
    // Both ends are converted with the layer's present position, so they fit the objects even if
    // the view has scrolled since the touch began.
    const Vec2 start = convertToNodeSpace(touch.startLocation);
    const Vec2 end = convertToNodeSpace(touch.location);
    addMotionStreakPoint(end);
    if (isPlayerMoving())
        return;

    const float shortest = ShortestSwipeInCells * gameBoard->getLevelConfiguration()->getSizeOfCell().width;
    if (const float length = start.distance(end); length > shortest)
        castRay(start, end);
    else
        CLSLOG("Looks like minimum distance not reached dist:%f minDist:%f", length, shortest);
}

void BaseLevel::resetMotionStreak() {
    removeChildByTag(MotionStreakTag);
    swipe.swipePoints.clear();
    addChild(createSwipeTrail(), MotionStreakZOrder, MotionStreakTag);
}

// Governs only the trail and its points. The ray is cast regardless, and each object decides in
// onRayCast() what a hit does.
bool BaseLevel::shouldAddMotionStreak() const {
    return gameBoard->getPowerUpManager()->canSlice();
}

void BaseLevel::addMotionStreakPoint(Vec2 point) {
    if (!shouldAddMotionStreak())
        return;
    if (Node* trail = getChildByTag(MotionStreakTag))
        trail->setPosition(point);
    swipe.swipePoints.push_back(point);
}

void BaseLevel::castRay(Vec2 start, Vec2 end) {
    CLSLOG("cast a ray x:%f y:%f x2:%f y2:%f", start.x, start.y, end.x, end.y);
    // Box2D asserts that a ray has some length, so the ends are compared in the units it will get.
    if (toMetres(start) == toMetres(end))
        return;
    swipe.rayStart = start;
    swipe.rayEnd = end;
    // A slice destroys bodies, which the cast would not survive: it only takes notes.
    gameBoard->getLevelConfiguration()->getWorld().RayCast(this, toMetres(start), toMetres(end));
    // Emptied before any object is asked, so the next cast starts with no old notes. The
    // references keep an object alive even if an earlier slice takes it out of the level.
    std::vector<CrossedObject> crossed = std::exchange(crossedObjects, {});
    // Box2D reports fixtures in no particular order.
    std::ranges::stable_sort(crossed, {}, &CrossedObject::fraction);

    float reach = 1;
    for (const auto& [object, point, fraction] : crossed) {
        if (fraction > reach)
            break;
        swipe.point = point;
        swipe.fraction = fraction;
        // An answer shortens the swipe as in Box2D's own casts: after 0.4, a hit at 0.6 is no
        // longer asked, but another at 0.4 still is. An object with several crossed fixtures is
        // asked once for each.
        if (const float answer = object->onRayCast(swipe); answer >= SwipeHit::Stop)
            reach = std::min(reach, answer);
    }
}

float BaseLevel::ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2&, float fraction) {
    LevelObject* object = PhysicsUtil::getLevelObject(fixture->GetBody());
    if (!object)
        return SwipeHit::Ignore;
    if (fraction < EarliestHit || fraction > LatestHit) {
        CLSLOG("Fraction: %f", fraction);
        return SwipeHit::Ignore;
    }
    const b2Vec2 start = toMetres(swipe.rayStart);
    const b2Vec2 end = toMetres(swipe.rayEnd);
    CLSLOG("cast a ray1232 x:%f y:%f x2.1:%f y2.1:%f x3.1:%f y3.1:%f", point.x, point.y, start.x, start.y, end.x,
           end.y);
    crossedObjects.push_back({object, toPoints(point), fraction});
    return SwipeHit::GoOn;
}
