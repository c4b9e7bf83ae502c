/*
 * Once a body exists and the player is near enough, update() lights the log, and from then on
 * water lowers one counter, fireIntensity, through onConsume() and updateFireIntensity(). While
 * something still burns, the flames and the number bat are rebuilt from the new value; at zero,
 * onConnectedWith() clears both, gives up the body and announces the bridge. Objects come in
 * through beginContact() or updateConnectorWithNewValues(), and both hand them to take().
 */
#include "puzzle/connectors/FireConnector.h"

#include "engine/core/NotificationCenter.h"
#include "engine/scene/ParticleSystem.h"
#include "level/LevelAssets.h"
#include "level/LevelConfiguration.h"
#include "level/LevelEvents.h"
#include "level/draggable/UserInputObject.h"
#include "level/objects/Player.h"
#include "level/physics/PhysicsUtil.h"
#include "presentation/characters/Bat.h"
#include "shell/platform/CLSLOG.h"
#include "shell/util/NodeHelpers.h"
#include "shell/util/VantorelUtil.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr auto SplashSound = "Assets/audio/sounds/connector/wood_tree_branch_move_08.wav";

constexpr auto BurnOutTimer = "FIRE_AUTO_EXTINGUISH";
constexpr float BurnOutSeconds = 1;

constexpr float SmallestFlamesInCells = 1 / 2.5f;
// An exponent, so flames grow far more slowly than the number: intensity 1 gives 0.4 of a cell,
// and 2048 gives only four times that, 1.6 cells.
constexpr float FlameGrowth = 2.f / 11;

constexpr int RemovedNumberBatTag = 1347;
constexpr int BatZOrder = 100;
constexpr float BatFontUnit = 0.3f;
constexpr Size BatInCells{3, 1.5f};

} // namespace

RefPtr<FireConnector> FireConnector::create(GameBoard* board, Vec2 start, Vec2 end, int intensity) {
    return makeNode<FireConnector>(board, start, end, intensity);
}

FireConnector::FireConnector(GameBoard* board, Vec2 start, Vec2 end, int intensity)
    : Connector(board, getRaisedMidpoint(board, start, end), start, end),
      originalTotalFireIntensity(intensity),
      fireIntensity(intensity) {
    setConnectorType(ConnectorType::Fire);
    setName("Fire");
}

FireConnector::~FireConnector() {
    CLSLOG("FireConnector destroyed and with it everything!");
}

bool FireConnector::init() {
    if (!setTexture(LevelAssets::Transparent))
        return false;
    // The stretch must come before addLogs(), because giveSize() divides by the scale that is set
    // here.
    stretchToSize(*this, {getLengthOfConnector(), getCellInPoints().width});
    addLogs();
    return true;
}

void FireConnector::addLogs() {
    const float cell = getCellInPoints().width;
    const long count = std::lround(getLengthOfConnector() / cell);
    for (long i = 0; i < count; ++i) {
        const auto log = Sprite::create(LevelAssets::themed(getConfiguration().getTheme(), "log.png"));
        giveSize(*log, {cell, cell});
        // Centres the row on the log, in steps of one log width. With three logs the offsets are
        // minus one width, 0 and plus one width; they are subtracted, so the first log lies
        // furthest right.
        const float offset = log->getScaledSize().width / 2 * static_cast<float>(2 * i - count + 1);
        log->setPosition(getContentSize().centre() - Vec2(offset, 0));
        addChild(log);
    }
}

void FireConnector::giveSize(Node& child, Size size) const {
    // Children inherit this node's stretch, so the wanted size is divided by the scale first.
    // Without that, flames and bats would be distorted along with the log.
    stretchToSize(child, {ratio(size.width, getScaleX()), ratio(size.height, getScaleY())});
}

void FireConnector::onEnter() {
    Connector::onEnter();
    scheduleUpdate();
}

void FireConnector::onExit() {
    Connector::onExit();
    CLSLOG("onExit from Fire conector");
}

void FireConnector::activatePhysics() {
    CLSLOG("FireConnector Activating physics: %s", className().c_str());
    body = PhysicsUtil::createBody(getWorld(), b2_kinematicBody, getPosition(), this);
    PhysicsUtil::addBox(*body, getScaledSize(), CollisionCategory::OpenConnector);
}

void FireConnector::update(float) {
    // Without a body the log cannot catch fire, so activatePhysics() has to come first. Once lit,
    // it is not lit again from here.
    if (!body || hasBeenLit())
        return;
    const Player* player = PhysicsUtil::findPlayer(getWorld());
    // The difference is signed: a player who is already past the log gives a negative value and
    // lights it too.
    if (player && getPosition().x - player->getPosition().x <= windowSize.width) {
        addFireAndBats();
        fireLitCount = 1;
    }
}

void FireConnector::addFireAndBats() {
    // The flames go first: addFireSprite() also clears the old number, and the bat takes its place
    // from the new holder.
    addFireSprite();
    addNumberBat(getChildByTag(FireSpriteTag), getFireIntensity());
}

void FireConnector::addFireSprite() {
    cleanupFire();
    addFlames(0.5f, fireIntensity, FireSpriteTag);
}

Node* FireConnector::addFlames(float share, int intensity, int holderTag) {
    const float side =
        SmallestFlamesInCells * getCellInPoints().width * std::pow(static_cast<float>(intensity), FlameGrowth);
    const auto holder = Sprite::create(LevelAssets::Transparent);
    giveSize(*holder, {side, side});
    holder->setPosition(getContentSize().at({share, 0}));
    addChild(holder, 0, holderTag);
    const Vec2 source = holder->getContentSize().centre() + Vec2(0, side);
    ParticleSystem* flames = VantorelUtil::applyFireBurningEffect(holder.get(), {side, side}, source);
    // Keeps the effect in place if it finishes while the log still burns; removeFlames() turns
    // this round before it takes the holder away.
    flames->setAutoRemoveOnFinish(false);
    flames->setCarriesParticles(true);
    return holder.get();
}

Node* FireConnector::addNumberBat(const Node* holder, int value) {
    if (!holder)
        return nullptr;
    const auto bat = Bat::createFlying(value, BatFontUnit);
    giveSize(*bat, BatInCells * getCellInPoints().height);
    bat->setPosition(holder->getPosition() - Vec2(0, holder->getScaledSize().height));
    addChild(bat, BatZOrder, NumberBatTag);
    return bat.get();
}

void FireConnector::cleanupFire() {
    removeFireObjects();
    removeNumbersFromConnector();
}

void FireConnector::removeFireObjects() {
    // Ends because removeFlames() takes the found holder out of the children, so the next search
    // by tag gets another one or null.
    while (Node* holder = getChildByTag(FireSpriteTag)) {
        CLSLOG("Removing the fire sprite");
        removeFlames(*holder);
    }
}

void FireConnector::removeFlames(Node& holder) {
    if (ParticleSystem* flames = VantorelUtil::getEffectOnNode(&holder))
        flames->setAutoRemoveOnFinish(true);
    removeChild(&holder);
}

void FireConnector::removeNumbersFromConnector() {
    while (Node* bat = getChildByTag(NumberBatTag)) {
        // The bat stays a child and is only hidden, so it needs another tag. With the old one the
        // search would find the same bat again and the loop would not end.
        bat->setTag(RemovedNumberBatTag);
        bat->setVisible(false);
    }
}

bool FireConnector::beginContact(LevelObject* other) {
    if (isConnected())
        return false;
    // The object of this very contact: of two that land together, the log would find the same one twice.
    if (auto* object = dynamic_cast<UserInputObject*>(other)) {
        VantorelUtil::getSharedInstance()->playSound(SplashSound);
        take(object);
        return true;
    }
    return dynamic_cast<Player*>(other) != nullptr;
}

void FireConnector::updateConnectorWithNewValues() {
    if (!isConnected())
        take(PhysicsUtil::findAttachedInputObject(this));
}

void FireConnector::take(UserInputObject* object) {
    // Water that has been poured is hidden, but keeps its contacts until the step is over.
    if (!object || !object->isVisible())
        return;
    CLSLOG("Found the user input objec tto connect with: %d", object->getValue());
    object->snapToConnector(this);
}

bool FireConnector::canConsume(LevelObject* object) {
    // The value does not matter: water of whatever amount is accepted until the fire is out.
    return dynamic_cast<UserInputObject*>(object) && !isConnected();
}

void FireConnector::onConsume(LevelObject* object) {
    auto* water = dynamic_cast<UserInputObject*>(object);
    if (!water || !water->getPhysicsBody() || isConnected())
        return;
    updateFireIntensity(water->getValue());
    // A new pour cancels the running countdown, so a small rest gets its full second again.
    // Example: 10 burning and 7 poured leaves 3; one second later the timer takes off these 3 and
    // the fire is out. A rest of 5 gets no timer and waits for more water.
    unschedule(BurnOutTimer);
    if (getFireIntensity() >= 1 && getFireIntensity() <= GreatestRest)
        scheduleOnce(BurnOutTimer, BurnOutSeconds, [this] { updateFireIntensity(getFireIntensity()); });

    CLSLOG("Deactivating the water: %d", water->getValue());
    // Hidden first, so that take() ignores this object if its contact is reported again within the
    // same step.
    water->setVisible(false);
    water->deactivatePhysicsObject();
}

void FireConnector::updateFireIntensity(int water) {
    // Taking off at most what is left keeps the intensity from falling below zero: with 3 burning,
    // water of 5 takes off 3.
    fireIntensity -= std::min(fireIntensity, water);
    if (fireIntensity < 1)
        onConnectedWith(nullptr);
    else
        addFireAndBats();
}

void FireConnector::onConnectedWith(UserInputObject*) {
    // Reached from a pour as well as from the burn-out timer; this check keeps the bridge from
    // being announced twice.
    if (isConnected())
        return;
    cleanupFire();
    // We may be inside the world's step here, so the body can only leave after it.
    deactivatePhysicsObject();
    // Set before the two posts, so that listeners already find the log connected.
    setConnected(true);
    notifications().post(getSnappedNotificationName());
    CLSLOG("The fireconnector is connected, will send a bridge built event!");
    unscheduleUpdate();
    customEvents().post(LevelEvent::BridgeBuilt, this);
}

Vec2 FireConnector::getSnappingPosition(UserInputObject*) {
    return getPosition() + Vec2(0, getScaledSize().height);
}
