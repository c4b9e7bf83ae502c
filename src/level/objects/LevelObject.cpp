/*
 * Ties a sprite to an optional Box2D body, to a touch listener and to work that must wait for the
 * end of a physics step. Placing goes from node to body through setTransformWithPhysics(), and
 * from body to node through followBody(), converting points and degrees to metres and radians and
 * back. Subclasses make the body and choose which direction they use.
 */
#include "level/objects/LevelObject.h"

#include "engine/core/Controller.h"
#include "engine/core/NotificationCenter.h"
#include "engine/input/InputDispatcher.h"
#include "level/GameBoard.h"
#include "level/LevelConfiguration.h"
#include "level/LevelEvents.h"
#include "level/objects/SwipeHit.h"
#include "level/physics/PhysicsUnits.h"
#include "level/physics/PhysicsUtil.h"
#include "shell/platform/CLSLOG.h"
#include "shell/util/VantorelUtil.h"

#include <box2d/b2_world.h>

using namespace engine;

LevelObject::LevelObject(GameBoard* board, Vec2 position)
    : windowSize(controller().getWindowSize()), gameBoard(board), homePosition(position) {
    Sprite::setPosition(position);
}

// Looks through the whole world and not just at `body`, since an object can own more than one, as
// Player does. The world is still there, because the board is released only after this has run.
LevelObject::~LevelObject() {
    // Only forgetting is safe at any moment: this may run inside a step, and others may still be joined to the body.
    for (b2Body* each = getWorld().GetBodyList(); each; each = each->GetNext())
        if (PhysicsUtil::getLevelObject(each) == this)
            each->GetUserData().pointer = 0;
}

void LevelObject::onExit() {
    Sprite::onExit();
    // The listener made by enableTouch() and the waiting work both hold a bare `this`, so they
    // must be gone before the object can be destroyed.
    setListener(nullptr);
    deactivatePhysicsObject();
    notifications().removeAllObservers(this);
    customEvents().removeAllObservers(this);
    unscheduleAll();
}

LevelConfiguration& LevelObject::getConfiguration() const {
    return *gameBoard->getLevelConfiguration();
}

PowerUpManager& LevelObject::getPowerUps() const {
    return *gameBoard->getPowerUpManager();
}

b2World& LevelObject::getWorld() const {
    return getConfiguration().getWorld();
}

Size LevelObject::getSizeOfCell() const {
    return getConfiguration().getSizeOfCell();
}

Size LevelObject::getCellInPoints() const {
    return getConfiguration().getCellInPoints();
}

// Zero for an object without a parent.
Vec2 LevelObject::getParentPosition() const {
    return getParent() ? getParent()->getPosition() : Vec2();
}

void LevelObject::activatePhysics() {
    CLSLOG("Activating physics: %s", className().c_str());
}

void LevelObject::deletePhysicsObject() {
    if (!body)
        return;
    CLSLOG("Deleting physics: %s", className().c_str());
    // `body` is already null when the destruction begins, so nothing that runs during it can reach
    // the dying body, and a second call returns early.
    getWorld().DestroyBody(std::exchange(body, nullptr));
}

void LevelObject::deactivatePhysicsObject() {
    afterPhysicsStep([this] { actualDeactivatePhysicsObject(); });
}

void LevelObject::actualDeactivatePhysicsObject() {
    // Matters when this is called directly: it cancels whatever the object was still waiting to
    // do.
    notifications().removeObserver(this, LevelNotification::AfterPhysicsUpdate);
    CLSLOG("Deactivating physics: %s", className().c_str());
    PhysicsUtil::makeIntangible(body);
    unscheduleUpdate();
}

void LevelObject::removeFromLevel() {
    // Has to come first: leaving the parent may release the last reference and destroy this
    // object.
    deletePhysicsObject();
    removeFromParent();
}

void LevelObject::afterPhysicsStep(std::function<void()> work) {
    notifications().addObserver(this, LevelNotification::AfterPhysicsUpdate, [this, work = std::move(work)] {
        // Unregistering before the work lets `work` itself call afterPhysicsStep(); done
        // afterwards, this would throw away the new wait.
        notifications().removeObserver(this, LevelNotification::AfterPhysicsUpdate);
        work();
    });
}

void LevelObject::setTransformWithPhysics(Vec2 position, float degrees) {
    setBlockTransformVisually(position, degrees, true);
    if (body)
        body->SetTransform(toMetres(position), toRadians(degrees));
}

// Nodes turn clockwise, so 30 becomes a rotation of -30. Only the node treats 180 as 0; in
// setTransformWithPhysics() the body still gets the full 180.
void LevelObject::setBlockTransformVisually(Vec2 position, float degrees, bool shown) {
    setPosition(position);
    // A gap that was drawn from right to left must not turn its block upside down.
    setRotation(degrees == 180 ? 0 : -degrees);
    setVisible(shown);
}

void LevelObject::updatePhysicsPosition() const {
    if (body)
        body->SetTransform(toMetres(getPosition()), toRadians(getRotation()));
}

void LevelObject::resetPosition() {
    CLSLOG("LevelObject: ResetPosition");
    setRotation(getDefaultRotation());
    setPosition(homePosition);
    setVisible(true);
    // Named with its class, so that an override does not run here.
    LevelObject::updatePhysicsPosition();
    CLSLOG("DONE LevelObject: ResetPosition");
}

void LevelObject::followBody() {
    if (!body)
        return;
    const Vec2 position = toPoints(body->GetPosition());
    // The body's angle is anticlockwise and the node's clockwise, hence the sign: 0.5 radians
    // shows as about -28.6 degrees.
    setRotation(-toDegrees(body->GetAngle()));
    // An override of the setter would move the body in turn.
    Sprite::setPosition(position);
}

void LevelObject::enableTouch(bool on) {
    if (!on) {
        setListener(nullptr);
        return;
    }
    // Each call makes a new listener, and setListener() drops the previous one, so turning touch
    // on twice does not deliver a touch twice.
    const auto touches = TouchListener::create();
    touches->swallows = true;
    touches->onBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
    touches->onMoved = [this](const Touch& touch) { onTouchMoved(touch); };
    touches->onEnded = touches->onCancelled = [this](const Touch& touch) { onTouchEnded(touch); };
    setListener(touches);
}

void LevelObject::enableTouchRecursively(bool on) {
    enableTouch(on);
    if (!on)
        for (const auto& child : getChildrenOfType<LevelObject>())
            child->enableTouchRecursively(false);
}

void LevelObject::setListener(RefPtr<TouchListener> newListener) {
    InputDispatcher& input = controller().getInput();
    input.removeTouchListener(listener.get());
    listener = std::move(newListener);
    if (listener)
        input.addTouchListener(listener, this);
}

Rect LevelObject::getTouchRect(const Node& node) const {
    // In a window of 900 by 600 the margins are 30 across and 20 up, or 6 up on a tablet. They
    // apply in the node's own space, so a node at half scale gets half of them on screen.
    const float verticalMargin = windowSize.height / (VantorelUtil::isTablet() ? 100 : 30);
    return Rect({}, node.getContentSize()).expanded(windowSize.width / 30, verticalMargin);
}

bool LevelObject::onTouchBegan(const Touch& touch) {
    // The touch is converted first, as the rectangle starts at the node's own origin.
    if (!getTouchRect(*this).contains(convertToNodeSpace(touch.location)))
        return false;
    onTouchBeganInRect(touch);
    return true;
}

float LevelObject::onRayCast(const SwipeHit&) {
    return SwipeHit::Ignore;
}
