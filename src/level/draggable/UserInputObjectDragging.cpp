#include "level/draggable/UserInputObject.h"

#include "level/GameBoard.h"
#include "level/LevelConfiguration.h"
#include "level/kinds/BaseLevel.h"
#include "level/physics/PhysicsUtil.h"
#include "presentation/voice/VoiceCounter.h"
#include "puzzle/connectors/BeamBalanceConnector.h"
#include "puzzle/powerups/PowerUpManager.h"
#include "shell/NodeTags.h"
#include "shell/platform/CLSLOG.h"
#include "shell/util/VantorelUtil.h"

#include <box2d/b2_world.h>

#include <algorithm>

using namespace engine;

namespace {

constexpr auto BoingSound = "Assets/audio/sounds/userInputObject/cartoon_boing_jump_04.aac";
constexpr float BoingVolume = 0.5f;
/// A drag across less of the window's width than this is a tap, and joins nothing.
constexpr float ShortestJoinDrag = 1.f / 50;
constexpr float BounceInHeights = 3;
/// A refused object's top stays below this share of the window's height, where the child can reach it.
constexpr float HighestBounce = 0.9f;
/// Above this share of the window's height, the pause button and the pipe take the touches.
constexpr float ControlsRow = 0.8f;

/// A log floats where it is left, and could not be picked up again from behind a control.
void keepBelowControls(UserInputObject& object, float windowHeight) {
    const float highest = ControlsRow * windowHeight;
    if (object.getObjectType() == ObjectType::Block && object.getTag() == UserInputObjectTag &&
        object.getPosition().y > highest)
        object.setTransformWithPhysics({object.getPosition().x, highest}, -object.getRotation());
}

/// Closes the hole that an object has left between the neighbours that it was joined to.
void rehang(const std::vector<LevelObject*>& neighbours) {
    Connector* connector = nullptr;
    std::vector<UserInputObject*> objects;
    for (LevelObject* neighbour : neighbours) {
        if (auto* object = dynamic_cast<UserInputObject*>(neighbour))
            objects.push_back(object);
        else if (!connector)
            connector = dynamic_cast<Connector*>(neighbour);
    }
    if (objects.empty())
        return;

    UserInputObject* lower = objects[0];
    if (connector) {
        CLSLOG("Snapping the connector and the user input object!");
    } else if (objects.size() > 1) {
        CLSLOG("Joining the two user input objects now!");
        // A swinging stack may have its lower weight higher up, so go by which of the two still hangs.
        UserInputObject* upper = objects[1];
        if (!PhysicsUtil::findJoiningConnector(upper))
            std::swap(upper, lower);
        connector = PhysicsUtil::findJoiningConnector(upper);
        if (connector)
            CLSLOG("Fond a connector attached to the other set of objects, snapping to it!");
    }
    if (connector && connector->canConsume(lower))
        connector->onConsume(lower);
}

} // namespace

void UserInputObject::enableTouch(bool on) {
    if (on && held && isTouchEnabled())
        return;
    LevelObject::enableTouch(on);
    if (!held)
        return;
    // No touch will end this drag any more.
    const auto drop = [this] {
        letGo();
        resetUserInputObject();
    };
    // A sensor that turned solid inside the step would reach the solver with a contact that has no points.
    if (getWorld().IsLocked())
        afterPhysicsStep(drop);
    else
        drop();
}

void UserInputObject::letGo() {
    held = false;
    removeChildByTag(EffectTag);
    PhysicsUtil::setSensorOnAllFixtures(body, false);
}

void UserInputObject::onTouchBeganInRect(const Touch& touch) {
    LevelObject::onTouchBeganInRect(touch);
    if (nonMovable) {
        CLSLOG("Touch begain but we are not movable we will not do anything. Play a VO instead");
        getGameBoard()->getVoiceCounter()->playFrozenWeightNotRemovable(this);
        return;
    }
    if (!body)
        return;
    held = true;
    makeBodyFloat();
    PhysicsUtil::setSensorOnAllFixtures(body, true);
    PhysicsUtil::setFilterOnAllFixtures(body, CollisionCategory::DraggedObject);
    VantorelUtil::applyDragEffect(this, getContentSize(), getContentSize().centre(), isBigDragParticles());
    rearrangeAttachedObjects();
}

void UserInputObject::rearrangeAttachedObjects() {
    if (!body)
        return;
    BeamBalanceConnector* beam = PhysicsUtil::findJoiningConnector(this);
    const std::vector<LevelObject*> neighbours = PhysicsUtil::findJoinedObjects(body);
    PhysicsUtil::destroyJoints(*body);
    if (beam) {
        getGameBoard()->performAsOneStep([&] {
            beam->onDisconnectedWith(this);
            rehang(neighbours);
        });
    }
}

void UserInputObject::onTouchMoved(const Touch& touch) {
    if (nonMovable || !body)
        return;
    setTransformWithPhysics(touch.location - getParentPosition(), 0);
    UserInputObject* other = PhysicsUtil::findAttachedInputObject(this);
    if (other && canConsume(other)) {
        applyMagicalAura();
        other->applyMagicalAura();
    }
}

void UserInputObject::onTouchEnded(const Touch& touch) {
    if (nonMovable || !body)
        return;
    // A quick hand arrives and lets go between two steps.
    PhysicsUtil::refreshContacts(getWorld());
    letGo();
    if (!dropOnConnector() && !dropOnOtherObject(touch) && !dropOnTaker() && !bounceOffConnector())
        resetUserInputObject();
    keepBelowControls(*this, windowSize.height);
}

bool UserInputObject::dropOnConnector() {
    Connector* connector = PhysicsUtil::findAttachedConnector(this);
    if (!connector)
        connector = PhysicsUtil::findJoiningConnector(PhysicsUtil::findAttachedLevelObject(this));
    // Whatever else it touches, an object that would be joined to a hanging one hangs instead.
    if (!connector)
        connector = PhysicsUtil::findJoiningConnector(PhysicsUtil::findAttachedInputObject(this));
    if (!connector)
        return false;
    const bool chainIsFull =
        dynamic_cast<BeamBalanceConnector*>(connector) && !connector->isConnected() && !connector->canConsume(this);
    if (chainIsFull)
        connector->onCannotConsume(this);
    snapToConnector(connector);
    return true;
}

bool UserInputObject::dropOnOtherObject(const Touch& touch) {
    const auto* level = dynamic_cast<const BaseLevel*>(getParent());
    UserInputObject* other = PhysicsUtil::findAttachedInputObject(this);
    if (!other || (level && level->isPlayerMoving()))
        return false;

    if (touch.location.distance(touch.startLocation) < windowSize.width * ShortestJoinDrag) {
        resetUserInputObject();
    } else if (canConsume(other)) {
        getGameBoard()->addStepsPerformed();
        getPowerUps().consumeJoin();
        onConsume(other);
    } else {
        refuseJoin();
    }
    return true;
}

void UserInputObject::refuseJoin() {
    if (!getConfiguration().getPowerUpPanelNotShown() && !getPowerUps().canJoin())
        getGameBoard()->getVoiceCounter()->playOutOfGlue();
    else
        VantorelUtil::getSharedInstance()->playSoundVolumePitchPan(BoingSound, BoingVolume, 1, 0);
    resetUserInputObject();
}

bool UserInputObject::dropOnTaker() {
    LevelObject* taker = PhysicsUtil::findAttachedLevelObject(this);
    if (!taker || dynamic_cast<UserInputObject*>(taker) || !taker->canConsume(this))
        return false;
    taker->onConsume(this);
    return true;
}

bool UserInputObject::bounceOffConnector() {
    Connector* connector = PhysicsUtil::findNearByConnector(this);
    if (!connector)
        return false;
    connector->onCannotConsume(this);

    const Vec2 from = getPosition();
    const float degrees = -getRotation();
    const float height = getScaledSize().height;
    const float highest = std::max(from.y, windowSize.height * HighestBounce - height / 2);
    resetUserInputObject();
    setTransformWithPhysics({from.x, std::min(from.y + BounceInHeights * height, highest)}, degrees);
    return true;
}
