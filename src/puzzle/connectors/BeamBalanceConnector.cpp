/*
 * Simulates a beam on a hinge with weights on its chains, and connects it once it is level under
 * equal loads. activatePhysics needs the beam to have a parent; it builds the bodies and, after a
 * short delay, hangs the preset weights and sets ready. Each change of load nudges the beam, and
 * update copies the body's angle to the node, locks a solved beam, keeps a balanced one moving and
 * tests for success. Chains are siblings of the beam, not its children, so moving, hiding and
 * touch switching are passed on to them by hand.
 */
#include "puzzle/connectors/BeamBalanceConnector.h"

#include "engine/core/NotificationCenter.h"
#include "level/GameBoard.h"
#include "level/LevelAssets.h"
#include "level/LevelConfiguration.h"
#include "level/LevelEvents.h"
#include "level/builders/UserInputObjectBuilder.h"
#include "level/draggable/UserInputObject.h"
#include "level/draggable/UserInputObjectConnectorJoint.h"
#include "level/objects/Chain.h"
#include "level/objects/ChainLink.h"
#include "level/physics/PhysicsUnits.h"
#include "level/physics/PhysicsUtil.h"
#include "shell/NodeTags.h"
#include "shell/platform/CLSLOG.h"
#include "shell/util/NodeHelpers.h"
#include "shell/util/VantorelUtil.h"

#include <box2d/b2_revolute_joint.h>

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr int ChainZOrder = 0;
constexpr int HungWeightZOrder = 0;
constexpr int HungBalloonZOrder = 3;

// Thirty degrees to either side.
constexpr float GreatestTilt = Pi / 6;
constexpr float PivotRadiusInThicknesses = 1.f / 20;
// Two thresholds: the beam counts as balanced within two degrees, but is frozen only within one,
// so it can go on settling after the puzzle is solved.
constexpr float BalancedDegrees = 2;
constexpr float LockingDegrees = 1;
constexpr float LockedDamping = 30;

constexpr auto LoadingTimer = "LoadBeam";
constexpr float LoadingDelay = 0.05f;
constexpr auto EquationTimer = "UpdateEquation";
constexpr float EquationSeconds = 0.5f;

/// From this torque on the nudge grows with the load, a step for each multiple of it.
constexpr int HeavyTorque = 25;
// In radians per second.
constexpr float StandstillSpeed = 0.000001f;
constexpr float SlowestLevelling = 0.05f;

// The index of the third list of weights.
constexpr std::size_t TestWeightList = 2;
constexpr int TestWeightColumns = 3;
constexpr float TestWeightSpacing = 1.f / 10;

} // namespace

RefPtr<BeamBalanceConnector> BeamBalanceConnector::create(GameBoard* board, Vec2 start, Vec2 end,
                                                          TokenLists predefinedWeights, Chains chains) {
    return makeNode<BeamBalanceConnector>(board, start, end, std::move(predefinedWeights), std::move(chains));
}

BeamBalanceConnector::BeamBalanceConnector(GameBoard* board, Vec2 start, Vec2 end, TokenLists predefinedWeights,
                                           Chains chains)
    : Connector(board, getRaisedMidpoint(board, start, end), start, end),
      predefinedWeightsOnChain(std::move(predefinedWeights)) {
    // The arms are worked out from the beam's position and length, so the base class must have
    // been constructed first.
    setChains(std::move(chains));
    setConnectorType(ConnectorType::BeamBalance);
    setName("Beam");
}

BeamBalanceConnector::~BeamBalanceConnector() = default;

bool BeamBalanceConnector::init() {
    // The connector's own picture is transparent; the beam and the fence are children drawn over
    // it.
    if (!setTexture(LevelAssets::Transparent))
        return false;
    setContentSize({getLengthOfConnector(), getCellInPoints().width});
    addPictures();
    return true;
}

void BeamBalanceConnector::addPictures() {
    const Size size = getContentSize();
    const std::string& theme = getConfiguration().getTheme();

    const auto beam = Sprite::create(LevelAssets::themed(theme, "BeamBalance.png"));
    stretchToSize(*beam, size);
    beam->setPosition(size.centre());
    addChild(beam);

    const auto fence = Sprite::create(LevelAssets::themed(theme, "BeamFence.png"));
    scaleToWidth(*fence, size.width);
    fence->setAnchorPoint(anchor::Bottom);
    fence->setPosition(size.at(anchor::Top));
    addChild(fence);
}

void BeamBalanceConnector::setChains(Chains newChains) {
    chains = std::move(newChains);
    arms.clear();
    for (const auto& chain : chains) {
        // The arm runs from -1 at the left end to 1 at the right. On a beam 400 long, a chain 150
        // left of the centre gets 2 * -150 / 400 = -0.75. The arms match the chains by index.
        const float arm = 2 * ratio(chain->getPosition().x - getPosition().x, getLengthOfConnector(), 0);
        // Rounded, because the torques are compared exactly.
        arms.push_back(std::round(arm * 100) / 100);
    }
}

void BeamBalanceConnector::setQuestionAndAnswer(std::string newQuestion, int newAnswer) {
    question = std::move(newQuestion);
    answer = newAnswer;
}

void BeamBalanceConnector::onEnter() {
    Connector::onEnter();
    scheduleUpdate();
    schedule(EquationTimer, EquationSeconds, [this] { updateEquation(); });
}

void BeamBalanceConnector::activatePhysics() {
    CLSLOG("BeamBalanceConnector Activating physics: %s", className().c_str());
    // Until the preset weights hang, a bare, level beam could pass for a solved one.
    ready = false;
    body = PhysicsUtil::createBody(getWorld(), b2_dynamicBody, getPosition(), this);
    PhysicsUtil::addBox(*body, getScaledSize(), CollisionCategory::Beam, {.density = 1});

    // A kinematic body isn't moved by forces, so the pivot holds the beam up and carries the hinge
    // at its centre.
    pivotBody = PhysicsUtil::createBody(getWorld(), b2_kinematicBody, getPosition(), nullptr);
    PhysicsUtil::addCircle(*pivotBody, getScaledSize().height * PivotRadiusInThicknesses, CollisionCategory::Beam);
    auto& hinge = static_cast<b2RevoluteJoint&>(*PhysicsUtil::addHinge(*pivotBody, {}, *body, {}));
    hinge.SetLimits(-GreatestTilt, GreatestTilt);
    hinge.EnableLimit(true);

    for (const auto& chain : chains) {
        // Chains go into the beam's parent, so the beam must have been added to the level before
        // this.
        getParent()->addChild(chain, ChainZOrder);
        chain->activatePhysics(this);
    }
    scheduleOnce(LoadingTimer, LoadingDelay, [this] {
        addPredefinedWeights();
        addEquations();
        // Set last, when the starting loads are in place, because onConnectedWith tests for
        // balance only from then on.
        ready = true;
    });
}

void BeamBalanceConnector::addPredefinedWeights() {
    // List i belongs to chain i, and whatever has no counterpart is left out. Each chain that gets
    // a weight needs at least one link, as the weight starts from the last one.
    for (std::size_t i = 0; i < std::min(chains.size(), predefinedWeightsOnChain.size()); ++i)
        for (const std::string& token : predefinedWeightsOnChain[i])
            addWeightToChain(token, chains[i]->getLinks().back()->getPosition());
}

void BeamBalanceConnector::addWeightToChain(const std::string& token, Vec2 position) {
    const auto object = UserInputObjectBuilder::create(getGameBoard())->build(position, token);
    if (!object)
        return;
    // The weight joins the level before it snaps.
    getParent()->addChild(object);
    updateZOrderOnSnapping(object.get());
    object->snapToConnector(this);
}

void BeamBalanceConnector::addTestWeights() {
    if (predefinedWeightsOnChain.size() <= TestWeightList)
        return;
    const auto builder = UserInputObjectBuilder::create(getGameBoard());
    int count = 0;
    for (const std::string& token : predefinedWeightsOnChain[TestWeightList]) {
        // The columns are -1, 0 and 1, then start over. In a window 1000 wide, four weights go to
        // -100, 0, 100 and again -100 from the beam's centre.
        const auto column = static_cast<float>(count++ % TestWeightColumns - 1);
        const auto object =
            builder->build(getPosition() + Vec2(column * windowSize.width * TestWeightSpacing, 0), token);
        if (!object)
            return;
        getParent()->addChild(object, NewObjectZOrder);
    }
}

void BeamBalanceConnector::updateZOrderOnSnapping(UserInputObject* object) {
    // Values below 1 are drawn in front as balloons, the rest level with the chains.
    object->setZOrder(object->getValue() < 1 ? HungBalloonZOrder : HungWeightZOrder);
}

void BeamBalanceConnector::setTransformWithPhysics(Vec2 position, float degrees) {
    // Taken before the base class changes the position, or it would be zero and the chains would
    // stay behind.
    const Vec2 offset = position - getPosition();
    LevelObject::setTransformWithPhysics(position, degrees);
    if (pivotBody)
        pivotBody->SetTransform(toMetres(position), 0);
    for (const auto& chain : chains)
        chain->setTransformWithPhysics(chain->getPosition() + offset, degrees);
}

void BeamBalanceConnector::enableTouchRecursively(bool on) {
    Connector::enableTouchRecursively(on);
    for (const auto& chain : chains)
        chain->enableTouchRecursively(on);
}

void BeamBalanceConnector::setVisibleRecursively(bool shown) {
    setVisible(shown);
    for (const auto& chain : chains)
        chain->setVisibleRecursively(shown);
}

Chain* BeamBalanceConnector::getClosestChain(Vec2 point) const {
    const auto closest = std::ranges::min_element(
        chains, {}, [point](const auto& chain) { return chain->getPosition().distance(point); });
    // Without chains there is no closest one, and the result is null. On a tie the earlier chain
    // wins.
    return closest == chains.end() ? nullptr : closest->get();
}

bool BeamBalanceConnector::isOnSide(const Chain& chain, bool left) const {
    // A chain exactly at the centre is on neither side and adds no torque.
    return left ? chain.getPosition().x < getPosition().x : chain.getPosition().x > getPosition().x;
}

float BeamBalanceConnector::getTorque(bool left) const {
    float torque = 0;
    for (std::size_t i = 0; i < chains.size(); ++i)
        if (isOnSide(*chains[i], left))
            torque += arms[i] * static_cast<float>(chains[i]->getWeightAttached());
    return torque;
}

bool BeamBalanceConnector::canConsume(LevelObject* object) {
    // A solved beam takes no more weights.
    if (isConnected() || !dynamic_cast<UserInputObject*>(object))
        return false;
    Chain* chain = getClosestChain(object->getPosition());
    return chain && chain->canConsume(object);
}

void BeamBalanceConnector::onConsume(LevelObject* object) {
    auto* load = dynamic_cast<UserInputObject*>(object);
    if (!load || !load->getPhysicsBody() || isConnected())
        return;
    // The joint comes first, so that the later steps see the load attached. onConnectedWith may
    // already connect the beam if it happens to be level.
    getParent()->addChild(UserInputObjectConnectorJoint::create(getGameBoard(), this, load));
    onConnectedWith(load);
    onLoadChanged();
    PhysicsUtil::setFilterOnAllFixtures(load->getPhysicsBody(), CollisionCategory::HungWeight);
}

void BeamBalanceConnector::onCannotConsume(UserInputObject*) {
    strikeLightning(getContentSize().at(anchor::Bottom), getLengthOfConnector());
}

b2Body* BeamBalanceConnector::getSnappingBody(UserInputObject* object) {
    const Chain* chain = getClosestChain(object->getPosition());
    if (!chain || chain->getLinks().empty())
        return nullptr;
    // A negative value pulls upwards, so it is attached to the chain's starting link.
    if (object->getValue() < 0)
        return chain->getStartingLink();
    // Other objects hang below one another: the first from the last link, the next from the object
    // that was hung before it.
    const std::vector<UserInputObject*> stack = chain->getLinks().back()->getHangingObjects();
    return stack.empty() ? chain->getLastLink() : stack.back()->getPhysicsBody();
}

Vec2 BeamBalanceConnector::getSnappingPosition(UserInputObject* object) {
    const LevelObject* support = PhysicsUtil::getLevelObject(getSnappingBody(object));
    // The point is the middle of the support's lower edge; without a support it is the beam's own
    // position.
    return support ? support->getPosition() - Vec2(0, support->getScaledSize().height / 2) : getPosition();
}

void BeamBalanceConnector::onDisconnectedWith(UserInputObject* object) {
    Connector::onDisconnectedWith(object);
    onLoadChanged();
}

void BeamBalanceConnector::onLoadChanged() {
    applyAngularImpulse();
    notifyChange();
}

// The chains hang level with the pivot, so equal loads would leave the beam at whatever angle it has.
void BeamBalanceConnector::applyAngularImpulse() {
    const float left = getTorqueLeft();
    const float right = getTorqueRight();
    CLSLOG("Checking for torque: %f, %f, %f, %f", left, right, left + right, getContentSize().width);
    if (!body || !areTorquesOpposite())
        return;

    const int towardsLevel = getWayToLevel();
    // A negative product means that the beam is turning away from level; the small margin ignores
    // a beam that is practically still.
    const bool swingsAway = body->GetAngularVelocity() * static_cast<float>(towardsLevel) < -StandstillSpeed;
    // A calm, light beam gets strength 1. One that swings away with a right torque of 10 gets 1 +
    // 0 + 2 = 3, and a torque of 60 gives 1 + 2 + 2 = 5, whichever way the beam turns.
    const int extra = swingsAway || right >= HeavyTorque ? static_cast<int>(right) / HeavyTorque + 2 : 0;
    const auto strength = static_cast<float>(towardsLevel * (1 + extra));
    CLSLOG("Apply Impulse: %d, %f, %f", towardsLevel, body->GetAngularVelocity(), strength);
    nudge(strength);
}

void BeamBalanceConnector::nudge(float strength) {
    // The old spin is cleared so that the impulse alone sets the new speed. Half the width scales
    // it to the beam, and true wakes a sleeping body.
    body->SetAngularVelocity(0);
    body->ApplyAngularImpulse(getContentSize().width * strength / 2, true);
}

// The jolt of a new weight, or a swinging one, can undo the first nudge and leave a right answer hanging askew.
void BeamBalanceConnector::keepComingLevel() {
    const auto towardsLevel = static_cast<float>(getWayToLevel());
    // A locked beam is left alone, and so is one that already comes level fast enough.
    if (!body->IsFixedRotation() && body->GetAngularVelocity() * towardsLevel < SlowestLevelling && carriesEqualLoads())
        nudge(towardsLevel);
}

void BeamBalanceConnector::update(float) {
    if (body) {
        // The body turns in radians and in the opposite sense to the node, hence the minus sign.
        setRotation(-toDegrees(body->GetAngle()));
        // Locking goes first, so that a beam frozen in this frame isn't nudged any more.
        lockIfLevel();
        keepComingLevel();
    }
    // Null means that no weight was added: only the test for balance runs, and no step is counted.
    onConnectedWith(nullptr);
}

void BeamBalanceConnector::lockIfLevel() {
    if (!isConnected() || std::abs(getRotation()) >= LockingDegrees)
        return;
    // Fixing the rotation holds the beam at the angle it has now, which may be just under a degree
    // off level.
    body->SetAngularDamping(LockedDamping);
    body->SetFixedRotation(true);
}

void BeamBalanceConnector::onConnectedWith(UserInputObject* object) {
    if (object) {
        notifications().post(getSnappedNotificationName());
        getGameBoard()->addStepsPerformed();
        updateZOrderOnSnapping(object);
    }
    // Once connected, the method leaves here, so the voices, stars and event come only once.
    if (!ready || isConnected() || std::abs(getRotation()) >= BalancedDegrees)
        return;
    setConnected(true);
    // setConnected refuses unequal loads, as when a swinging beam merely passes through level, so
    // the result has to be read back.
    if (!isConnected())
        return;
    playVoices();
    VantorelUtil::applyStarsEffect(this, getContentSize(), getContentSize().centre(), true);
    customEvents().post(LevelEvent::BridgeBuilt, this);
}

void BeamBalanceConnector::setConnected(bool filled) {
    // A false argument is ignored too, so this method can't undo a solved beam.
    if (!filled || !carriesEqualLoads())
        return;
    Connector::setConnected(true);
    // Beam and chains stop taking touches, which keeps the solution as it is.
    enableTouchRecursively(false);
}
