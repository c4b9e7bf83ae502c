/*
 * Keeps a nozzle on the player's back, aims it at the next unconnected connector and launches the
 * balloon joined to it. Every level update recomputes seat and angle, and the direction, the
 * barrel and the launch velocity all follow from the rotation set there. A press on the launch
 * button is put off until after the physics step, when the joint is cut and the balloon gets its
 * impulse. The dotted path uses the same velocity and is redrawn on request.
 */
#include "puzzle/factories/FactoryNozzle.h"

#include "engine/actions/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/Button.h"
#include "level/LevelEvents.h"
#include "level/draggable/UserInputObject.h"
#include "level/physics/PhysicsUnits.h"
#include "level/physics/PhysicsUtil.h"
#include "puzzle/PuzzleEvents.h"
#include "puzzle/connectors/Connector.h"
#include "puzzle/powerups/PowerUpManager.h"
#include "shell/NodeTags.h"
#include "shell/SharedPictures.h"
#include "shell/platform/CLSLOG.h"
#include "shell/util/NodeHelpers.h"

#include <box2d/b2_world.h>

#include <cmath>

using namespace engine;

namespace {

constexpr Size SizeInCells{1, 2.5f};
// The anchor near the top of the picture is the point the nozzle turns about and is seated by.
constexpr Vec2 Hinge{0.5f, 0.9f};
/// The picture points down, so this angle points it at the horizon.
constexpr float StraightAhead = 90;
/// From the player's middle, in player heights.
constexpr Vec2 Seat = Vec2(-0.25f, 0.5f) * 0.9f;

constexpr auto ButtonPicture = "Game-Assets/image/vantorel/levelObjects/shoot.png";
constexpr auto PressedButtonPicture = "Game-Assets/image/vantorel/levelObjects/shoot_pressed.png";
constexpr float ButtonWidthInCells = 3.5f;
constexpr float ButtonInsetInCells = 2;

constexpr int DotCount = 200;
constexpr int DotZOrder = 40;
constexpr std::uint8_t DotOpacity = 127;
constexpr float DotSizeInCells = 1.f / 8;
constexpr float DotStepInCells = 10;
constexpr float SlowestDotSpeed = 0.01f;
/// A share of the window's width.
constexpr float FarthestDottedTarget = 0.85f;

std::string getDotName(int index) {
    // A name for each index lets removeProjectilePath() find the dots again without a list of
    // them.
    return "VELK_PATH_NAME_" + std::to_string(index);
}

} // namespace

RefPtr<FactoryNozzle> FactoryNozzle::create(GameBoard* board) {
    return makeNode<FactoryNozzle>(board);
}

bool FactoryNozzle::init() {
    if (!setTexture(SharedPictures::WaterNozzle))
        return false;
    stretchToSize(*this, SizeInCells * getCellInPoints().width);
    setAnchorPoint(Hinge);
    // The box is made from the scaled size, so the stretch comes first, and the transform below
    // needs the body.
    activatePhysics();
    CLSLOG("FactoryNozzle::init");
    setTransformWithPhysics(getPosition(), StraightAhead);
    CLSLOG("DONE FactoryNozzle::init");
    setTag(FactoryNozzleTag);
    setName("Nozzle");
    return true;
}

void FactoryNozzle::activatePhysics() {
    CLSLOG("Factory Nozzle Activating physics: %s", className().c_str());
    body = PhysicsUtil::createBody(getWorld(), b2_kinematicBody, getPosition(), this);
    PhysicsUtil::addBox(*body, getScaledSize(), CollisionCategory::Untouchable);
}

void FactoryNozzle::onEnter() {
    LevelObject::onEnter();
    addLaunchButton();
    notifications().addObserver(this, LevelNotification::OnUpdate, [this] { actualUpdate(); });
}

void FactoryNozzle::onExit() {
    LevelObject::onExit();
    CLSLOG("FactoryNozzle exited!");
}

Node* FactoryNozzle::getLevelLayer() const {
    // The nozzle's parent is the level and its grandparent the scene. The lookup by tag then
    // returns null if the parent chain is incomplete or the scene holds no level.
    const Node* scene = getParent() ? getParent()->getParent() : nullptr;
    return scene ? scene->getChildByTag(GameBoardTag) : nullptr;
}

void FactoryNozzle::addLaunchButton() {
    const Node* level = getLevelLayer();
    if (!level)
        return;
    const float cell = getCellInPoints().width;
    const auto button = Button::create(ButtonPicture, PressedButtonPicture);
    scaleToWidth(*button, ButtonWidthInCells * cell);
    // With cells of 20 points in a window 1000 wide this is (960, 40).
    button->setPosition({windowSize.width - ButtonInsetInCells * cell, ButtonInsetInCells * cell});
    button->setName("launchButton");
    // The button belongs to the scene and not to the nozzle, so its callback holds a counted
    // reference that keeps the nozzle alive.
    button->setClickCallback([nozzle = RefPtr<FactoryNozzle>(this)](Widget&) { nozzle->throwUserInputObject(); });

    // Not at once: the scene may be in the middle of entering its children.
    Node* scene = level->getParent();
    scene->runAction(act::call([scene, button] { scene->addChild(button, LaunchButtonZOrder, LaunchButtonTag); }));
}

void FactoryNozzle::actualUpdate() {
    const Node* player = getParent()->getChildByTag(PlayerTag);
    if (!player)
        return;
    // The seat turns with the player. For an upright player 100 points high it is 22.5 points
    // behind the middle and 45 above it.
    const Vec2 seat = (Seat * player->getContentSize().height).rotated(-toRadians(player->getRotation()));
    const Vec2 position = player->getPosition() + seat;
    setTransformWithPhysics(position, getRotationAngle(position));
}

Vec2 FactoryNozzle::getDirection() const {
    // A rotation of -90 gives a sum of 0 and so (1, 0), straight ahead. At -120 the sum is -30,
    // which points 30 degrees upwards.
    return Vec2(1, 0).rotated(-toRadians(getRotation() + StraightAhead));
}

Vec2 FactoryNozzle::getBarrel() const {
    return getDirection() * getScaledSize().height;
}

Vec2 FactoryNozzle::getPojectileVelocity() const {
    return getDirection() * LaunchSpeed;
}

float FactoryNozzle::getRotationAngle(Vec2 position) const {
    const Connector* target = PhysicsUtil::findNextDisconnectedConnector(getWorld());
    if (!target)
        return StraightAhead;
    // The shot starts at the tip, which is taken at the present rotation because the new one is
    // not known yet.
    const Vec2 way = target->getPosition() - (position + getBarrel());
    // Box2D's gravity points down and is negative; the formula wants a positive number in points.
    const float gravity = -toPoints(getWorld().GetGravity()).y;
    const float speedSquared = LaunchSpeed * LaunchSpeed;
    // The launch angle a solves y = x tan(a) - g x² / (2 v² cos²(a)), a quadratic in tan(a), and
    // this is its discriminant. For example, with gravity 300 and a target 300 points ahead at the
    // same height, its root is about 181401, the tangent (202500 - 181401) / 90000 = 0.234, and
    // the result about 103 degrees.
    const float discriminant =
        speedSquared * speedSquared - gravity * (2 * way.y * speedSquared + gravity * way.x * way.x);
    // Negative means that the target is out of reach at this speed, and the root would not be a
    // number.
    if (discriminant < 0)
        return StraightAhead;
    // Subtracting the root picks the flatter of the two arcs; adding it would give the steep one.
    return StraightAhead + toDegrees(std::atan(ratio(speedSquared - std::sqrt(discriminant), gravity * way.x, 0)));
}

void FactoryNozzle::throwUserInputObject() {
    if (!body)
        return;
    CLSLOG("Before throwing object!");
    // Box2D does not allow joints to be destroyed while the world is stepping.
    afterPhysicsStep([this] { actualThrowUserInputObject(); });
}

void FactoryNozzle::actualThrowUserInputObject() {
    CLSLOG("Got notificaton to throw water!");
    // The balloon is found through its joint, so it has to be looked up before the joints are
    // destroyed.
    if (b2Body* balloon = PhysicsUtil::getLastJoinedObject(body)) {
        PhysicsUtil::destroyJoints(*body);
        launch(*balloon);
    }
    notifications().post(PuzzleNotification::TappedOnLaunchButton);
}

void FactoryNozzle::launch(b2Body& balloon) const {
    const auto* water = dynamic_cast<const UserInputObject*>(PhysicsUtil::getLevelObject(&balloon));
    if (!water)
        return;
    CLSLOG("Already attached weight: %d", water->getValue());
    // The filter and the sensor flag are changed before the push, so the balloon is solid from the
    // start of its flight.
    PhysicsUtil::setFilterOnAllFixtures(&balloon, CollisionCategory::LooseObject);
    PhysicsUtil::setSensorOnAllFixtures(&balloon, false);
    // A push at a corner gives it some spin.
    const b2Vec2 corner = balloon.GetPosition() + toMetres(water->getScaledSize().centre());
    // An impulse of mass times velocity changes the speed by LaunchSpeed whatever the balloon
    // weighs.
    balloon.ApplyLinearImpulse(balloon.GetMass() * toMetres(getPojectileVelocity()), corner, true);
    getPowerUps().consumeBalloon();
}

void FactoryNozzle::showProjectile() {
    // The old dots go first, so they vanish even when the checks below allow no new ones.
    removeProjectilePath();
    Node* level = getLevelLayer();
    const Connector* target = PhysicsUtil::findNextDisconnectedConnector(getWorld());
    if (!level || !target || target->getPosition().x - getPosition().x > FarthestDottedTarget * windowSize.width)
        return;

    const float cell = getCellInPoints().width;
    const Vec2 velocity = getPojectileVelocity();
    // Rotations from 0 to 180 face left, where the velocity's x is negative. Giving x the same
    // sign keeps the time positive.
    const float side = (static_cast<int>(getRotation()) + 360) % 360 < 180 ? -1.f : 1.f;
    for (int i = 0; i < DotCount; ++i) {
        const float x = side * (getPosition().x + DotStepInCells * cell * static_cast<float>(i));
        const float time = x / (velocity.x == 0 ? SlowestDotSpeed : velocity.x);
        const float y = velocity.y * time + getWorld().GetGravity().y / 2 * time * time;
        const Vec2 place = getPosition() + getBarrel() + Vec2(x, y) / PointsPerMetre;
        if (place.y <= target->getPosition().y && place.x >= target->getPosition().x)
            continue;
        const auto dot = Sprite::create(SharedPictures::OrangeBar);
        stretchToSize(*dot, Size(cell, cell) * DotSizeInCells);
        dot->setOpacity(DotOpacity);
        dot->setPosition(place);
        level->addChild(dot, DotZOrder, getDotName(i));
    }
}

void FactoryNozzle::removeProjectilePath() {
    Node* level = getLevelLayer();
    // Without a level the loop ends before its first lookup, and with no dots shown after a single
    // one.
    for (int i = 0; level && i < DotCount && level->getChildByName(getDotName(i)); ++i)
        level->removeChildByName(getDotName(i));
}
