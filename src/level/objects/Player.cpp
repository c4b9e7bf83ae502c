/*
 * Moves the character through the level and stops it where the way ends. A built bridge starts the
 * run once the physics step is over; from then on each level update copies the body's position to
 * the node, asks PhysicsUtil whether the way is open, and either renews the running speed or
 * stops. Starting and stopping each switch the animation, sound, state and body speeds before they
 * post their notification. A second body, where the edition has one, is given the same speeds as
 * the first.
 */
#include "level/objects/Player.h"

#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "level/LevelAssets.h"
#include "level/LevelEvents.h"
#include "level/draggable/UserInputObject.h"
#include "level/physics/PhysicsUnits.h"
#include "level/physics/PhysicsUtil.h"
#include "presentation/characters/Zupo.h"
#include "shell/NodeTags.h"
#include "shell/edition/AppDetails.h"
#include "shell/platform/CLSLOG.h"
#include "shell/util/NodeHelpers.h"
#include "shell/util/VantorelUtil.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace engine;

namespace {

constexpr int CharacterZOrder = 10;

constexpr auto RunningSound = "Assets/audio/sounds/player/pencil_sketch_draw_write_squibble_02_med_04.aac";
constexpr auto RunningSoundTimer = "RunningSound";
constexpr float RunningSoundSeconds = 1.822f;
constexpr float RunningSoundDelay = 0.01f;
// At 1.822 seconds apart, a hundred repeats cover about 182 seconds of running.
constexpr int RunningSoundRepeats = 100;

constexpr Material Rubber{.density = 1, .friction = 0, .restitution = 0.2f};
// A sensor reports overlaps but pushes nothing, so it can reach ahead without blocking the player.
constexpr Material Feeler{.sensor = true};

/// What the editions' runners differ in.
struct Build {
    float heightInCells = 3;
    float metresPerSecond = 4.8f;
    /// How many of its heights ahead the player notices a gap.
    float reach = 1.6f;
    bool hasSecondBody = true;
};

// Fields that are not named keep their defaults: the second case changes only the reach, and stays
// 3 cells high at 4.8 metres per second with a second body.
Build getBuild() {
    if (AppDetails::isSumLanternApp())
        return {.heightInCells = 4.5f, .metresPerSecond = 4, .reach = 1.7f, .hasSecondBody = false};
    if (AppDetails::isTallyArchesApp())
        return {.reach = 1.1f};
    return {};
}

void drive(b2Body* body, b2Vec2 velocity, float gravityScale, float friction) {
    // The second body is missing in one edition, and both are missing before activatePhysics();
    // testing here spares the callers.
    if (!body)
        return;
    body->SetLinearVelocity(velocity);
    body->SetGravityScale(gravityScale);
    body->GetFixtureList()->SetFriction(friction);
}

/// The angle, in degrees, of the ground's segment that lies straight below or above `place` and nearest to it.
float findSlope(const b2Body& ground, b2Vec2 place) {
    std::optional<float> nearest;
    float slope = 0;
    for (const b2Fixture* fixture = ground.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        // The cast below is valid only for chain shapes.
        if (fixture->GetType() != b2Shape::e_chain)
            continue;
        const auto& chain = static_cast<const b2ChainShape&>(*fixture->GetShape());
        for (int i = 0; i + 1 < chain.m_count; ++i) {
            // Vertices are relative to the ground's body but are compared with a world position,
            // which relies on that body standing unturned at the origin.
            const b2Vec2 from = chain.m_vertices[i];
            const b2Vec2 along = chain.m_vertices[i + 1] - from;
            // Skips segments that are upright or run from right to left, which also keeps the
            // division below from meeting zero. Both ends count as inside.
            if (along.x <= 0 || place.x < from.x || place.x > from.x + along.x)
                continue;
            // For a segment from (0, 0) to (4, 2) and a place at (2, 3), the ground is at 1 and
            // the distance is 2; the slope is about 26.6 degrees.
            const float distance = std::abs(from.y + along.y * (place.x - from.x) / along.x - place.y);
            if (!nearest || distance < *nearest) {
                nearest = distance;
                slope = toDegrees(std::atan2(along.y, along.x));
                CLSLOG("Connecting polyline: %f, %f, %f, %f, %f, %f, %d, %f, %f", from.x, from.y, from.x + along.x,
                       from.y + along.y, place.x, place.y, i, slope, distance);
            }
        }
    }
    // Still 0, so level, if no segment lies at this x.
    return slope;
}

} // namespace

RefPtr<Player> Player::create(GameBoard* board, Vec2 position) {
    return makeNode<Player>(board, position);
}

Player::Player(GameBoard* board, Vec2 position) : LevelObject(board, position) {
    resetToOriginalVelocity();
}

Player::~Player() = default;

bool Player::init() {
    setTexture(LevelAssets::Transparent);
    setTag(PlayerTag);
    setName("PLAYER");

    setZupo(Zupo::create().get());
    zupo->initCharacter();
    Node& figure = *zupo->getRootNode();
    const float height = getBuild().heightInCells * getCellInPoints().height;
    scaleToHeight(figure, height);
    addChild(&figure, CharacterZOrder);
    // The width comes from the figure after scaling, so the order matters; both placements below
    // use this size.
    setContentSize({figure.getScaledSize().width, height});
    zupo->setPosition(getContentSize().at(anchor::Bottom));
    setPosition(getPosition() + getContentSize().at(anchor::Top));

    // A touch on the player goes no further.
    enableTouch(true);
    customEvents().addObserver(this, LevelEvent::BridgeBuilt, [this] { startMovingPlayer(); });
    return true;
}

bool Player::onTouchBegan(const Touch& touch) {
    // A draggable object under the finger goes before the player, which then leaves the touch
    // unclaimed. Objects with touch turned off do not count.
    const auto isUnderFinger = [&touch](const RefPtr<UserInputObject>& object) {
        return object->isTouchEnabled() &&
               object->getTouchRect(*object).contains(object->convertToNodeSpace(touch.location));
    };
    return std::ranges::none_of(getParent()->getChildrenOfType<UserInputObject>(), isUnderFinger) &&
           LevelObject::onTouchBegan(touch);
}

void Player::setZupo(Zupo* character) {
    zupo = character;
}

void Player::onEnter() {
    LevelObject::onEnter();
    showLoop(Zupo::Thinking, Zupo::IdleAnimation);
    // Works with or without bodies, since drive() passes over null.
    holdStill();
    notifications().addObserver(this, LevelNotification::OnUpdate, [this] { actualUpdate(); });
    CLSLOG("Player listening for updates!");
}

void Player::onExit() {
    LevelObject::onExit();
    onBeforeExit();
    stopPlayerSound();
    CLSLOG("Player exited!");
}

void Player::onBeforeExit() {
    zupo->onBeforeExit();
}

void Player::activatePhysics() {
    CLSLOG("Player Activating physics: %s", className().c_str());
    const Build build = getBuild();
    const float height = getContentSize().height;

    body = PhysicsUtil::createBody(getWorld(), b2_dynamicBody, getPosition(), this);
    PhysicsUtil::addCircle(*body, height / 2, CollisionCategory::PlayerBody, Rubber);
    // With a height of 100 and the default reach of 1.6, the solid circle has a radius of 50 and
    // the sensor one of 160.
    PhysicsUtil::addCircle(*body, height * build.reach, CollisionCategory::PlayerSensor, Feeler);

    if (build.hasSecondBody) {
        // Kinematic, so gravity and collisions do not move it; it goes only where its velocity
        // takes it. It starts one height lower and has the same owner, so a contact of either body
        // leads to this player.
        secondBody = PhysicsUtil::createBody(getWorld(), b2_kinematicBody, getPosition() - Vec2(0, height), this);
        PhysicsUtil::addCircle(*secondBody, height / 2, CollisionCategory::Nothing, Rubber);
        // Uses the default reach of 1.6 even where the edition shortens the first sensor to 1.1.
        PhysicsUtil::addCircle(*secondBody, height * Build().reach, CollisionCategory::PlayerSensor, Feeler);
    }
    CLSLOG("Player: Activate physics is complete");
}

void Player::deactivatePhysicsObject() {
    LevelObject::deactivatePhysicsObject();
    // From here on, a newly built bridge no longer starts a run.
    customEvents().removeObserver(this, LevelEvent::BridgeBuilt);
    PhysicsUtil::makeIntangible(secondBody);
}

void Player::deletePhysicsObject() {
    LevelObject::deletePhysicsObject();
    customEvents().removeObserver(this, LevelEvent::BridgeBuilt);
    if (secondBody) {
        CLSLOG("Destroying physics body1!");
        getWorld().DestroyBody(std::exchange(secondBody, nullptr));
    }
}

void Player::startMovingPlayer() {
    // The start sets the body's transform, which Box2D does not allow inside a step, and the event
    // may arrive in one.
    afterPhysicsStep([this] { actualStartMovingPlayer(); });
}

void Player::actualStartMovingPlayer() {
    // The body may have been destroyed during the wait, and a second bridge must not restart the
    // animation and sound of a run under way.
    if (!body || isPlayerRunning())
        return;
    CLSLOG("Player::actualStartMovingPlayer");
    showLoop(Zupo::Pugg, Zupo::runAnimation());
    schedule(RunningSoundTimer, RunningSoundSeconds, RunningSoundRepeats, RunningSoundDelay,
             [this] { playRunningSound(); });
    // Sets the player upright again, since the last stop may have tilted it to a slope.
    setTransformWithPhysics(toPoints(body->GetPosition()), 0);
    playerState = PlayerState::Running;
    setMoveVelocity();
    notifications().post(LevelNotification::PlayerStartedMoving);
    CLSLOG("DONE Player::actualStartMovingPlayer");
}

void Player::actualUpdate() {
    if (!body)
        return;
    setPosition(toPoints(body->GetPosition()));
    // Asked on every update, running or not. An open way alone does not start a standing player;
    // that takes the bridge event.
    if (!PhysicsUtil::shouldMovePlayer(this))
        stopPlayer();
    else if (isPlayerRunning())
        setMoveVelocity();
}

void Player::stopPlayer() {
    // While the way is blocked actualUpdate() calls this each time, so without the state test the
    // notification would be posted again and again.
    if (!body || playerState == PlayerState::Stopped)
        return;
    CLSLOG("Stopping the player!");
    showLoop(Zupo::Thinking, Zupo::IdleAnimation);
    stopPlayerSound();
    playerState = PlayerState::Stopped;
    holdStill();
    updatePlayerRotationByPolylineAngle();
    notifications().post(LevelNotification::PlayerStoppedMoving);
    CLSLOG("Finished stopping the player!");
}

void Player::setMoveVelocity() const {
    // Only the horizontal speed is imposed; the vertical one is kept so that the player can fall
    // or follow a slope. At 4.8 and falling at 2, both bodies get (4.8, -2). Callers must have
    // checked `body`.
    const b2Vec2 running(velocity, body->GetLinearVelocity().y);
    for (b2Body* each : {body, secondBody})
        drive(each, running, 1, 0);
}

void Player::holdStill() const {
    // With gravity off, any speed that is left from a slope would carry the player away.
    for (b2Body* each : {body, secondBody})
        drive(each, b2Vec2_zero, 0, 1);
}

void Player::updatePlayerRotationByPolylineAngle() {
    const b2Body* ground = PhysicsUtil::findAttachedPolyline(this);
    // Without ground the player keeps its present angle.
    if (!ground)
        return;
    CLSLOG("Player::updatePlayerRotationByPolylineAngle");
    setTransformWithPhysics(toPoints(body->GetPosition()), findSlope(*ground, body->GetPosition()));
    CLSLOG("DONE Player::updatePlayerRotationByPolylineAngle");
}

void Player::resetToOriginalVelocity() {
    velocity = getBuild().metresPerSecond;
}

void Player::playRunningSound() {
    runningSoundId = VantorelUtil::getSharedInstance()->playSound(RunningSound);
}

void Player::stopPlayerSound() {
    // Only the latest sound's id is kept. The timer must go as well, or it would soon play the
    // next one.
    VantorelUtil::getSharedInstance()->stopSound(runningSoundId);
    unschedule(RunningSoundTimer);
}

void Player::startVictoryDance() {
    zupo->stopOtherAnimationsAndStartLoop(Zupo::VictoryAnimation, true);
}

void Player::showLoop(int face, const char* animation) {
    zupo->resetCharacter();
    zupo->setState(face);
    zupo->stopOtherAnimationsAndStartLoop(animation, true);
}
