/*
 * Makes the boxes that can be dragged, joined and sliced in two. Joining and slicing do not change
 * a value in place: they create new weights, hand them position and rotation through putInMyPlace,
 * and then remove the old ones. That hand-over uses this weight's parent, so the old weight has to
 * leave last. Touch areas are much larger than the pictures, so neighbouring weights settle among
 * themselves which one is nearest to the finger.
 */
#include "level/draggable/Weight.h"

#include "engine/core/Controller.h"
#include "level/GameBoard.h"
#include "level/LevelConfiguration.h"
#include "level/objects/Boundaries.h"
#include "level/objects/SwipeHit.h"
#include "level/physics/PhysicsUtil.h"
#include "puzzle/connectors/BeamBalanceConnector.h"
#include "puzzle/powerups/PowerUpManager.h"
#include "shell/NodeTags.h"
#include "shell/platform/CLSLOG.h"
#include "shell/util/NodeHelpers.h"
#include "shell/util/VantorelUtil.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr auto LandingSound = "Assets/audio/sounds/userInputObject/metal_tin_impacts_soft_01.aac";
constexpr float SideInCells = 1.5f;
constexpr float NumberShare = 0.6f;
constexpr float AngularDamping = 50;
constexpr int LastOwnPicture = 10;
constexpr int HeaviestWoodenBox = 20;

std::string getPicture(int value) {
    // The sign does not matter to the picture: 7 and -7 both use box7. Zero uses box1, 11 to 20
    // share box10, and from 21 on it is the metal one.
    const int size = std::abs(value);
    const std::string kind = size > HeaviestWoodenBox ? "metal" : std::to_string(std::clamp(size, 1, LastOwnPicture));
    return "Game-Assets/image/vantorel/levelObjects/box" + kind + ".png";
}

} // namespace

RefPtr<Weight> Weight::create(GameBoard* board, int value, bool showText, bool nonMovable) {
    return makeNode<Weight>(board, value, showText, nonMovable);
}

Weight::Weight(GameBoard* board, int value, bool showText, bool nonMovable)
    : UserInputObject(board, value, showText, nonMovable) {
    setObjectType(ObjectType::Weight);
    setName("Weight");
}

Size Weight::getSingleUnitScaledSize(const GameBoard* board) {
    // The side does not depend on the value: cells 40 points wide give 60 for every weight.
    const float side = SideInCells * board->getLevelConfiguration()->getCellInPoints().width;
    return {side, side};
}

RefPtr<Sprite> Weight::getIndividualWeight(Size sizeInPixels) {
    auto sample = Sprite::create(getPicture(1));
    // The size comes in pixels and is turned into points, then doubled: 100 pixels at a scale
    // factor of 2 give a width of 100 points.
    scaleToWidth(*sample, 2 * sizeInPixels.width / controller().getContentScaleFactor());
    return sample;
}

bool Weight::init() {
    const float side = getSingleUnitScaledSize(getGameBoard()).width;
    setTexture(getPicture(getValue()));
    // The scale depends on the picture's own width, so the texture has to be set before this.
    scaleToWidth(*this, side);
    if (getShowText())
        addValueLabel(getValue(), NumberShare * side);
    return true;
}

void Weight::onExit() {
    UserInputObject::onExit();
    CLSLOG("I have got the on exit in weight: ");
}

void Weight::activatePhysics() {
    CLSLOG("Weight Activating physics: %s", className().c_str());
    createWeightBody();
    CLSLOG("Mass %f ", body->GetMass());
}

void Weight::createWeightBody() {
    // This has to come first, as the damping and the gravity scale are set on the body it makes.
    createBoxBody(CollisionCategory::LooseObject);
    body->SetAngularDamping(AngularDamping);
    resetGravitationalScale();
}

void Weight::resetGravitationalScale() {
    if (body)
        body->SetGravityScale(getDefaultGravityScale());
}

Rect Weight::getTouchRect(const Node& node) const {
    const bool tablet = VantorelUtil::isTablet();
    CLSLOG("Content Size: %f, %f, %d", node.getContentSize().width, node.getContentSize().height, tablet);
    // The margin follows the window's pixels, not the weight: a window 2000 pixels wide gives 100
    // across on a tablet and 500 elsewhere.
    const Size pixels = windowSize * controller().getContentScaleFactor();
    return Rect({}, node.getContentSize())
        .expanded(pixels.width / (tablet ? 20 : 4), pixels.height / (tablet ? 50 : 4));
}

bool Weight::isWithinReach(const Touch& touch) const {
    // Siblings ask this of each other, so a weight with touch switched off cannot keep the touch
    // from one further away.
    return isTouchEnabled() && getTouchRect(*this).contains(convertToNodeSpace(touch.location));
}

bool Weight::onTouchBegan(const Touch& touch) {
    const Vec2 finger = getParent()->convertToNodeSpace(touch.location);
    const auto isNearer = [&](const RefPtr<Weight>& other) {
        return other->getPosition().distance(finger) < getPosition().distance(finger) && other->isWithinReach(touch);
    };
    // The large areas overlap, so a weight declines when a nearer sibling can take the touch: at
    // distances 30 and 50, the second gives way. The comparison is strict, so a weight never
    // blocks itself, and two at equal distance do not block each other.
    return std::ranges::none_of(getParent()->getChildrenOfType<Weight>(), isNearer) &&
           UserInputObject::onTouchBegan(touch);
}

void Weight::onTouchEnded(const Touch& touch) {
    // Above the ceiling a balloon would fly away for good, and a box would lie half out of sight.
    const auto* walls = getParent() ? getParent()->getChildByTag<Boundaries>(BoundariesTag) : nullptr;
    // Without boundaries among the siblings, the same limit is estimated from the window's height.
    const float ceiling = walls ? walls->getCeilingHeight() : Boundaries::CeilingShare * windowSize.height;
    // This limit is for the middle of the weight: a ceiling at 900 and a height of 60 give 870.
    const float highest = ceiling - getScaledSize().height / 2;
    if (!isNonMovable() && getPosition().y > highest)
        setTransformWithPhysics({getPosition().x, highest}, 0);
    // The base class refreshes contacts and decides where the object lands, so the position must
    // be corrected before this.
    UserInputObject::onTouchEnded(touch);
}

bool Weight::beginContact(LevelObject* other) {
    return landsOnRestingFloor(other, LandingSound);
}

bool Weight::canConsume(LevelObject* other) {
    const auto* piece = dynamic_cast<const UserInputObject*>(other);
    // A sum of zero is refused: 3 and -3 do not join, so no weight of value 0 comes out of a join.
    return piece && piece->getObjectType() == ObjectType::Weight && getValue() + piece->getValue() != 0 &&
           getPowerUps().canJoin();
}

void Weight::onConsume(LevelObject* other) {
    auto* target = dynamic_cast<UserInputObject*>(other);
    // Without a parent there would be nowhere to add the joined weight.
    if (!target || !getParent())
        return;
    // Signs count here: a 5 joined with a -2 becomes a 3. The result is always movable.
    const auto joined = Weight::create(getGameBoard(), target->getValue() + getValue(), getShowText(), false);
    // The joined weight takes the target's place, with the rotation cut to whole degrees towards
    // zero: 12.7 becomes 12 and -12.7 becomes -12.
    putInMyPlace(*joined, target->getPosition(), std::trunc(target->getRotation()));
    target->removeFromLevel();
    removeFromLevel();
}

float Weight::onRayCast(const SwipeHit& hit) {
    // Each of these cases leaves the weight whole and lets the swipe carry on to whatever lies
    // behind it.
    if (isAlreadyConsumed() || !getPowerUps().canSlice() || isNonMovable() || !getParent())
        return SwipeHit::GoOn;
    // A weight that hangs from a connected beam cannot be sliced.
    if (const Connector* beam = PhysicsUtil::findJoiningConnector(this); beam && beam->isConnected())
        return SwipeHit::GoOn;
    if (canBeHalved())
        getGameBoard()->performAsOneStep([&] { halve(hit); });
    // A weight that cannot be halved still ends the swipe.
    return SwipeHit::Stop;
}

void Weight::halve(const SwipeHit& hit) {
    // What hangs below would otherwise fall through the floor, which hung weights do not meet.
    rearrangeAttachedObjects();

    // The hit is turned back into the body's own frame, and half its sideways distance becomes the
    // vertical offset. On an upright box, a hit 20 points right of the middle gives (0, 10): the
    // first piece goes 10 down and the second 10 up.
    const Vec2 apart(0, (hit.point - getPosition()).rotated(-body->GetAngle()).x / 2);
    const int half = getValue() / 2;
    const auto first = createPiece(half);
    // Taking the rest instead of a second half keeps the total for odd values: 7 gives 3 and 4,
    // and -7 gives -3 and -4.
    const auto second = createPiece(getValue() - half);
    putInMyPlace(*first, getPosition() - apart, getRotation());
    putInMyPlace(*second, getPosition() + apart, getRotation());
    second->jumpLeft();
    removeFromLevel();
}

RefPtr<Weight> Weight::createPiece(int pieceValue) const {
    return Weight::create(getGameBoard(), pieceValue, getShowText(), false);
}

void Weight::putInMyPlace(Weight& successor, Vec2 position, float degrees) const {
    successor.setResetPosition(position);
    // The transform needs a body to move, so physics comes before it, and the successor joins the
    // scene only when it is already in place.
    successor.activatePhysics();
    successor.setTransformWithPhysics(position, degrees);
    getParent()->addChild(&successor, UserInputObjectZOrder);
}
