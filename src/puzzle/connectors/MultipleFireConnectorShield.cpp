/*
 * Builds the dome over a log and decides which balloons get through to its fires. The parent log
 * sets the scale and adds the dome as a child before activatePhysics() makes a kinematic body with
 * a solid circle and a wider sensor circle. A contact then either bursts the balloon, which is
 * handed back after a short timer, or sets the breached flag, after which the dome lets balloons
 * pass. The body lives in the level's space, so the log has to ask for it to be moved along.
 */
#include "puzzle/connectors/MultipleFireConnectorShield.h"

#include "level/draggable/UserInputObject.h"
#include "level/physics/PhysicsUnits.h"
#include "level/physics/PhysicsUtil.h"
#include "puzzle/connectors/FireConnector.h"
#include "puzzle/powerups/PowerUpManager.h"
#include "shell/platform/CLSLOG.h"
#include "shell/util/VantorelUtil.h"

using namespace engine;

namespace {

constexpr auto ShieldPicture = "Game-Assets/image/vantorel/levelObjects/shield.png";
constexpr Size SizeInLogLengths{1.5f, 1.2f};

// Shares of the shield's width.
constexpr float BodyHeight = 1.f / 4;
// On a log 200 points long the shield is 300 wide, so the solid circle has a radius of about 109
// points, the sensor one of about 158, and their body sits 75 points above the log's position.
constexpr float SolidRadius = 1 / 2.75f;
constexpr float SensorRadius = 1 / 1.9f;

constexpr Material Solid{.density = 1, .friction = 0, .restitution = 0.2f};
constexpr Material Sensor{.density = 1, .friction = 0, .restitution = 0.2f, .sensor = true};

constexpr auto RemovalTimer = "BALLOON_REMOVER";
constexpr float RemovalSeconds = 0.1f;

void burst(UserInputObject& balloon) {
    VantorelUtil::applyWaterBurstingEffect(&balloon, balloon.getContentSize(), balloon.getContentSize().centre());
    // The ends of the log stick out of the solid circle, and the balloon flies on for a moment.
    PhysicsUtil::setFilterOnAllFixtures(balloon.getPhysicsBody(), CollisionCategory::BurstWater);
    // The timer is the balloon's own, so that a second balloon does not cancel it.
    balloon.scheduleOnce(RemovalTimer, RemovalSeconds, [&balloon] {
        balloon.deactivatePhysicsObject();
        balloon.setVisible(false);
        balloon.getPowerUps().addBalloonPower();
    });
}

} // namespace

RefPtr<MultipleFireConnectorShield> MultipleFireConnectorShield::create(GameBoard* board, Vec2 position) {
    return makeNode<MultipleFireConnectorShield>(board, position);
}

bool MultipleFireConnectorShield::init() {
    if (!setTexture(ShieldPicture))
        return false;
    setName("Shield");
    setAnchorPoint(anchor::Bottom);
    setContentSize(SizeInLogLengths);
    return true;
}

float MultipleFireConnectorShield::getWidthInLevel() const {
    // The shield's own scale has the log's scale divided out, so it is multiplied in again to get
    // a width in level points.
    return getScaledSize().width * getParent()->getScaleX();
}

Vec2 MultipleFireConnectorShield::getBodyPosition() const {
    return getParentPosition() + Vec2(0, BodyHeight * getWidthInLevel());
}

void MultipleFireConnectorShield::activatePhysics() {
    CLSLOG("MultipleFireConnectorShield Activating physics: %s", className().c_str());
    CLSLOG("sield pos %f %f", getPosition().x, getPosition().y);
    body = PhysicsUtil::createBody(getWorld(), b2_kinematicBody, getBodyPosition(), this);
    PhysicsUtil::addCircle(*body, SolidRadius * getWidthInLevel(), CollisionCategory::Shield, Solid);
    PhysicsUtil::addCircle(*body, SensorRadius * getWidthInLevel(), CollisionCategory::Shield, Sensor);
}

void MultipleFireConnectorShield::updatePhysicsPosition() const {
    // There is no body before activatePhysics() or once the shield has been deactivated, yet the
    // log may still be moved. Box2D wants metres and radians where nodes use points and degrees.
    if (body)
        body->SetTransform(toMetres(getBodyPosition()), toRadians(getRotation()));
}

bool MultipleFireConnectorShield::beginContact(LevelObject* other) {
    CLSLOG("came to shield contact");
    if (!other) {
        CLSLOG("colliding object is null");
        return false;
    }
    auto* balloon = dynamic_cast<UserInputObject*>(other);
    const auto* fire = dynamic_cast<const FireConnector*>(getParent());
    if (!balloon || !fire || breached)
        return false;
    // Each of the two circles reports the balloon, and it must be given back only once.
    if (!balloon->isVisible())
        return true;
    // The balloon need not match the sum exactly: one that falls short by no more than
    // GreatestRest gets through as well.
    if (balloon->getValue() + FireConnector::GreatestRest < fire->getFireIntensity()) {
        burst(*balloon);
        return true;
    }
    breached = true;
    // With the solid circle turned into a sensor, nothing bounces off the dome any more, while the
    // log under it can still be hit.
    PhysicsUtil::setSensorOnAllFixtures(body, true);
    return false;
}
