/*
 * Gives a gap its place, its sensor body and its response to a dropped object. An accepted piece
 * goes through onConsume(), which first reports the connection and then fixes the piece in the gap
 * as solid ground; a refused one brings lightning instead. Subclasses steer this through the
 * virtual calls for the snapping position, the connected state and the notification names.
 */
#include "puzzle/connectors/Connector.h"

#include "engine/core/NotificationCenter.h"
#include "level/GameBoard.h"
#include "level/LevelConfiguration.h"
#include "level/LevelEvents.h"
#include "level/draggable/Block.h"
#include "level/physics/PhysicsUtil.h"
#include "presentation/characters/Lightning.h"
#include "shell/NodeTags.h"
#include "shell/platform/CLSLOG.h"
#include "shell/util/NodeHelpers.h"
#include "shell/util/VantorelUtil.h"

#include <cmath>

using namespace engine;

namespace {

constexpr auto SnapSound = "Assets/audio/sounds/userInputObject/item_pickup_swipe_01.aac";
constexpr auto LightningName = "lightning";
constexpr auto LightningSound = "Assets/audio/sounds/userInputObject/lightning.aac";
constexpr float LightningVolume = 0.5f;

} // namespace

Connector::Connector(GameBoard* board, Vec2 position, Vec2 start, Vec2 end)
    : LevelObject(board, position), startPosition(start), endPosition(end), lengthOfConnector(start.distance(end)) {
    // Calls the base class directly, since Connector::setPosition() would also shift the ends,
    // which are already where they belong.
    LevelObject::setPosition(position);
    setTag(ConnectorTag);
}

// Raises the middle straight up by half a cell, even when the line slopes.
Vec2 Connector::getRaisedMidpoint(const GameBoard* board, Vec2 start, Vec2 end) {
    return start.midpoint(end) + Vec2(0, board->getLevelConfiguration()->getCellInPoints().width / 2);
}

void Connector::setPosition(Vec2 position) {
    // Must be worked out before the base class stores the new position, or the offset would be
    // zero and the ends would stay behind.
    const Vec2 offset = position - getPosition();
    startPosition += offset;
    endPosition += offset;
    LevelObject::setPosition(position);
    updatePhysicsPosition();
}

void Connector::addToParent(Node* parent, int /*z*/) {
    parent->addChild(this, ConnectorZOrder);
}

// A gap running level from left to right has 0; one from (0, 0) to (10, 10) has 45.
float Connector::getTiltAngle() const {
    return toDegrees((endPosition - startPosition).angle());
}

void Connector::activatePhysics() {
    const float logHeight = Block::getSingleUnitSnappingScaledSize(getGameBoard()).height;
    const Vec2 span = endPosition - startPosition;
    CLSLOG("connector positions %f %f", getPosition().x, startPosition.midpoint(endPosition).x);

    body = PhysicsUtil::createBody(getWorld(), b2_kinematicBody, getPosition(), this);
    // The box is upright and encloses a sloping gap: a span of (100, 40) with blocks 20 high gives
    // 100 by 60, its middle 10 above the body.
    PhysicsUtil::addBox(*body, {std::abs(span.x), logHeight + std::abs(span.y)}, CollisionCategory::OpenConnector,
                        {.sensor = true}, {0, logHeight / 2});
}

// Objects that are not a UserInputObject are ignored. The connection is reported before the piece
// moves, so overrides of onConnectedWith() still see it where it was dropped.
void Connector::onConsume(LevelObject* object) {
    auto* piece = dynamic_cast<UserInputObject*>(object);
    if (!piece)
        return;
    CLSLOG("Connector::onConsume");
    onConnectedWith(piece);

    piece->setTransformWithPhysics(getSnappingPosition(piece), getTiltAngle());
    // A static body that is no sensor stays put and bears what stands on it, and the Ground
    // category makes it count as floor.
    if (b2Body* pieceBody = piece->getPhysicsBody()) {
        pieceBody->SetType(b2_staticBody);
        PhysicsUtil::setFilterOnAllFixtures(pieceBody, CollisionCategory::Ground);
        PhysicsUtil::setSensorOnAllFixtures(pieceBody, false);
    }
    piece->enableTouch(false);
    VantorelUtil::getSharedInstance()->playSound(SnapSound);
    CLSLOG("DONE Connector::onConsume");
}

void Connector::onConnectedWith(UserInputObject* object) {
    setConnected(object != nullptr);
    notifications().post(getSnappedNotificationName());
    // Reads the field rather than the object, because an override of setConnected() may decline.
    // The snapped notification has gone out by then either way, but BridgeBuilt is posted only for
    // a filled gap.
    if (!connected)
        return;
    customEvents().post(LevelEvent::BridgeBuilt, this);
    PhysicsUtil::setSensorOnAllFixtures(body, true);
}

// The object must not be null. The connected state is left as it is.
void Connector::onDisconnectedWith(UserInputObject* object) {
    object->detachedFromConnector(this);
    notifications().post(getDisconnectedNotificationName());
}

// An empty vector is the connector's own position in its own space, so the strike spans the whole
// gap around its middle.
void Connector::onCannotConsume(UserInputObject* /*object*/) {
    strikeLightning({}, lengthOfConnector);
}

void Connector::strikeLightning(Vec2 middle, float length) {
    const auto lightning = Lightning::create();
    lightning->initCharacter();

    Node* root = lightning->getRootNode();
    scaleToWidth(*root, length);
    root->setPosition(middle + Vec2{0, getCellInPoints().height / 2});
    root->setRotation(-getTiltAngle());
    // A strike that is over only hides itself.
    removeChildByName(LightningName);
    // The name is what lets the next strike find this one and remove it, so that finished strikes
    // don't pile up.
    addChild(root, getZOrder(), LightningName);

    lightning->stopOtherAnimationsAndStartLoop("strike", false);
    VantorelUtil::getSharedInstance()->playSoundVolumePitchPan(LightningSound, LightningVolume, 1, 0);
}

void Connector::notifyChange() const {
    if (changeCallback)
        changeCallback();
}
