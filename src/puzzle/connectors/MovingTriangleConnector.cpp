/*
 * Lets a handle divide a fixed number of units between two parts and fills each part with one
 * block. The handle's position is the single source for both lengths: dragging moves it, and the
 * bars, numbers and fit checks are derived from it. The shown numbers alone lag behind, in
 * leftUnits and rightUnits, until a flying bat lands. Taking the first block through canConsume()
 * ends the dragging, and the gap counts as connected once both parts are filled.
 */
#include "puzzle/connectors/MovingTriangleConnector.h"

#include "engine/actions/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "level/LevelConfiguration.h"
#include "level/draggable/UserInputObject.h"
#include "presentation/voice/VoiceLine.h"
#include "presentation/voice/VoiceOverFactory.h"
#include "puzzle/PuzzleEvents.h"
#include "shell/SharedPictures.h"
#include "shell/platform/CLSLOG.h"
#include "shell/util/NodeHelpers.h"
#include "shell/util/VantorelRandom.h"
#include "shell/util/VantorelUtil.h"

#include <algorithm>
#include <cmath>

using namespace engine;
using std::to_string;

namespace {

constexpr auto LightBlueBar = "Game-Assets/image/vantorel/levelObjects/LightBlueBar.png";
constexpr auto MoveSound = "Assets/audio/sounds/connector/wood_tree_branch_move_12.aac";
constexpr float MoveVolume = 0.5f;
constexpr auto LandingSound = "Assets/audio/sounds/connector/collect_item_04.aac";
constexpr float LandingVolume = 0.15f;

constexpr int HandleZOrder = -1;
constexpr float HandleHeightInCells = 10;
constexpr std::uint8_t HeldHandleOpacity = 130;
/// Of a unit. Rounding must not keep the handle from the first and the last place.
constexpr float PlaceTolerance = 0.01f;

constexpr int FriendlyNumber = 10;
constexpr int UnfriendlyMovesBeforeHelp = 3;

// Bats in flight get tags from a range of their own, above RightNumberBatTag, so that
// showRightNumber() does not remove one when it replaces the standing number.
constexpr int FirstMovingBatTag = 1000;
constexpr int LastMovingBatTag = 10000;
constexpr float FlightSeconds = 0.7f;
constexpr float FlightHeightInCells = 2.5f;

VoiceOverFactory& voices() {
    return *VoiceOverFactory::getSharedInstance();
}

bool tossACoin() {
    // True for a last digit of 5 to 9, which is half of the numbers from 0 to 9999.
    return VantorelRandom::getSharedInstance()->randomBetweenAnd(0, 9999) % 10 >= 5;
}

} // namespace

RefPtr<MovingTriangleConnector> MovingTriangleConnector::create(GameBoard* board, Vec2 start, Vec2 end, int leftUnits,
                                                                int totalUnits) {
    return makeNode<MovingTriangleConnector>(board, start, end, leftUnits, totalUnits);
}

MovingTriangleConnector::MovingTriangleConnector(GameBoard* board, Vec2 start, Vec2 end, int leftUnits, int totalUnits)
    : BlockGap(board, start.midpoint(end), start, end),
      unitLength(getConfiguration().getCellVsBlockScale() * getCellInPoints().width),
      totalUnits(std::max(totalUnits, 1)),
      initialLeftUnits(std::clamp(leftUnits, 0, this->totalUnits)),
      initialRightUnits(this->totalUnits - initialLeftUnits) {
    setConnectorType(ConnectorType::MovingTriangle);
}

bool MovingTriangleConnector::init() {
    // The handle comes first, since the bars and both distances are read from its position.
    addHandle();
    enableTouch(true);
    renderPath();
    leftUnits = getDistanceLeft();
    rightUnits = getDistanceRight();
    showLeftNumber(leftUnits);
    showRightNumber(rightUnits);
    return true;
}

void MovingTriangleConnector::addHandle() {
    const Size cell = getCellInPoints();
    movableTriangle = Triangle::create(getGameBoard(), TriangleType::Moving, false);
    movableTriangle->setName("handle");
    stretchToSize(*movableTriangle, {cell.width, HandleHeightInCells * cell.height});
    addChild(movableTriangle, HandleZOrder);

    // The casts matter: 3 of 10 units must give a share of 0.3, where whole numbers would give 0.
    // The point is in the parent's space, and the handle as a child needs it relative to the gap.
    lastTrianglePosition = getPositionOfMovingTriangle(float(initialLeftUnits) / float(totalUnits));
    movableTriangle->setPosition(lastTrianglePosition - getPosition());
}

void MovingTriangleConnector::setPosition(Vec2 position) {
    Connector::setPosition(position);
    // The remembered place is in the parent's space, so it has to follow when the gap moves. This
    // reads the handle, which must therefore exist by now.
    lastTrianglePosition = getTrianglePosition();
}

// Measuring

int MovingTriangleConnector::getUnitsUpTo(Vec2 split) const {
    // Measured along the line and rounded, so small errors in the position do no harm: with units
    // of 32 points, a distance of 97 gives 3.
    return static_cast<int>(std::lround(ratio(getStartPosition().distance(split), unitLength, 0)));
}

int MovingTriangleConnector::getDistanceLeft() const {
    return getUnitsUpTo(getTrianglePosition());
}

bool MovingTriangleConnector::hasFriendlyPart() const {
    // A part of 0 also passes, as 0 is a multiple of ten.
    return getDistanceLeft() % FriendlyNumber == 0 || getDistanceRight() % FriendlyNumber == 0;
}

bool MovingTriangleConnector::canBeSplitFriendly() const {
    // A total of 10 is not enough, because 10 and 0 would leave one side empty. From 11 on, 10 and
    // 1 will do.
    return totalUnits > FriendlyNumber;
}

Vec2 MovingTriangleConnector::getPositionOfMovingTriangle(float share) const {
    return getStartPosition().lerp(getEndPosition(), share);
}

Vec2 MovingTriangleConnector::getPositionOnConnectorForAGivenX(float x) const {
    const Vec2 start = getStartPosition();
    // Keeps the point on a sloping gap: from (0, 0) to (200, 100), an x of 50 is a quarter of the
    // way and gives a y of 25.
    return {x, getPositionOfMovingTriangle(ratio(x - start.x, getEndPosition().x - start.x, 0)).y};
}

// Dragging the handle

bool MovingTriangleConnector::onTouchBegan(const Touch& touch) {
    const Rect grip = movableTriangle->getTouchRect(*movableTriangle);
    if (!grip.contains(movableTriangle->convertToNodeSpace(touch.location)))
        return false;
    movableTriangle->setOpacity(HeldHandleOpacity);
    return true;
}

void MovingTriangleConnector::onTouchMoved(const Touch& touch) {
    // Measured from the handle and not from the last touch, so slow movements add up until they
    // make a whole unit.
    const float pull = convertToNodeSpace(touch.location).x - movableTriangle->getPosition().x;
    // The cast cuts towards zero: with units of 32 points, a pull of 70 moves the handle by 2
    // units and a pull of -31 not at all.
    const int units = static_cast<int>(ratio(pull, unitLength, 0));
    if (units == 0)
        return;
    CLSLOG("Number of blocks moved! %d", units);

    const Vec2 split = getPositionOnConnectorForAGivenX(getTrianglePosition().x + float(units) * unitLength);
    // A pull beyond the last place is refused as a whole, not shortened; the handle stays until
    // the finger is over a place that is allowed.
    if (leavesAUnitOnEachSide(split) && split != lastTrianglePosition)
        moveHandleTo(split);
}

void MovingTriangleConnector::onTouchEnded(const Touch& /*touch*/) {
    movableTriangle->setOpacity(Opaque);
}

bool MovingTriangleConnector::leavesAUnitOnEachSide(Vec2 split) const {
    // The distance is taken from the gap's centre. With a length of 320 and units of 32, the reach
    // is 128.32: the place one unit from an end, at 128, is allowed, and the end itself, at 160,
    // is not.
    const float reach = getLengthOfConnector() / 2 - unitLength * (1 - PlaceTolerance);
    return split.distance(getPosition()) <= reach && getUnitsUpTo(split) < totalUnits;
}

void MovingTriangleConnector::moveHandleTo(Vec2 split) {
    // Has to be worked out before the handle moves, because getDistanceLeft() reads the handle.
    const int leftGain = getUnitsUpTo(split) - getDistanceLeft();
    movableTriangle->setPosition(split - getPosition());
    lastTrianglePosition = split;

    encourageFriendlySplit();
    // The bars are redrawn before the units fly, since the bats find their start and goal from the
    // bars.
    renderPath();
    flyUnitsAcross(leftGain);
    VantorelUtil::getSharedInstance()->playSoundVolumePitchPan(MoveSound, MoveVolume, 1, 0);
    notifications().post(PuzzleNotification::TriangleMoved, this);
}

void MovingTriangleConnector::encourageFriendlySplit() {
    if (hasFriendlyPart()) {
        unfriendlyMoveCount = 0;
        voices().stopVoiceOver(false);
    } else if (++unfriendlyMoveCount > UnfriendlyMovesBeforeHelp && !voices().isPlaying()) {
        unfriendlyMoveCount = 0;
        playHelpVO();
    }
}

void MovingTriangleConnector::playHelpVO() const {
    voices().getVoiceOver({VoiceLine::MoveThisLog, VoiceLine::FriendlyNumbers})->play();
}

void MovingTriangleConnector::removeTouches() {
    // Dragging can end here while the handle is still held, so the dimming from onTouchBegan() is
    // undone as well.
    movableTriangle->setOpacity(Opaque);
    movableTriangle->enableTouch(false);
    enableTouch(false);
}

void MovingTriangleConnector::setAsImmutable() {
    movableTriangle->setVisible(false);
    removeTouches();
}

// Showing the parts

void MovingTriangleConnector::renderPath() {
    addBar(SharedPictures::OrangeBar, getStartPosition(), getTrianglePosition(), ConnectorBarTag);
    addBar(LightBlueBar, getTrianglePosition(), getEndPosition(), RightBarTag);
    notifyChange();
}

void MovingTriangleConnector::showLeftNumber(int value) {
    removeChildByTag(NumberBatTag);
    // A filled part shows no number. This also holds when a bat lands after the block was taken.
    if (!leftFilled)
        addNumberBat(ConnectorBarTag, value, NumberBatTag);
}

void MovingTriangleConnector::showRightNumber(int value) {
    removeChildByTag(RightNumberBatTag);
    if (!rightFilled)
        addNumberBat(RightBarTag, value, RightNumberBatTag);
}

/// The part that shrank shows its new number at once; the other when the bat with the difference has landed.
void MovingTriangleConnector::flyUnitsAcross(int leftGain) {
    // A negative gain means that the handle went left and units pass to the right. From 6 and 4 to
    // 4 and 6 the gain is -2: the left shows 4 at once, a bat with 2 flies over, and the right
    // changes from 4 to 6 when it lands.
    const bool movedLeft = leftGain < 0;
    if (movedLeft)
        showLeftNumber(getDistanceLeft());
    else
        showRightNumber(getDistanceRight());

    const int batTag = VantorelRandom::getSharedInstance()->randomBetweenAnd(FirstMovingBatTag, LastMovingBatTag);
    const Vec2 goal = getPointAboveBar(movedLeft ? RightBarTag : ConnectorBarTag);
    addNumberBat(movedLeft ? ConnectorBarTag : RightBarTag, std::abs(leftGain), batTag)
        ->runAction(act::sequence({act::jumpTo(FlightSeconds, goal, FlightHeightInCells * getCellInPoints().height, 1),
                                   act::call([this, leftGain] { landUnits(leftGain); }), act::removeSelf()}));
}

void MovingTriangleConnector::landUnits(int leftGain) {
    VantorelUtil::getSharedInstance()->playSoundVolumePitchPan(LandingSound, LandingVolume, 1, 0);
    const bool movedLeft = leftGain < 0;
    if (movedLeft)
        CLSLOG("Going LEFT: %d, nextValue: %d", rightUnits, rightUnits - leftGain);
    else
        CLSLOG("Going RIGHT: %d, nextValue: %d", leftUnits, leftUnits + leftGain);

    // Several bats can be in the air, so each landing books only its own units. From 5 and 5, two
    // quick moves left by one unit make the right show 6 and then 7, while the left shows the 3
    // that the handle already stands for.
    leftUnits += leftGain;
    rightUnits -= leftGain;
    showLeftNumber(movedLeft ? getDistanceLeft() : leftUnits);
    showRightNumber(movedLeft ? rightUnits : getDistanceRight());
}

// Taking blocks

bool MovingTriangleConnector::isRightOfHandle(const UserInputObject& object) const {
    return object.getPosition().x > getTrianglePosition().x;
}

Vec2 MovingTriangleConnector::getEndNear(const UserInputObject& object) const {
    return isRightOfHandle(object) ? getEndPosition() : getStartPosition();
}

bool MovingTriangleConnector::canAttach(UserInputObject* object) {
    // A part without length takes a block of whatever value. Otherwise the value must match
    // exactly: at 6 and 4, a block of 4 fits on the right but not on the left.
    const auto fits = [object](int units) { return units == 0 || units == object->getValue(); };
    if (isRightOfHandle(*object))
        return !rightFilled && fits(getDistanceRight());
    // An object exactly level with the handle belongs to neither side and is refused.
    return object->getPosition().x < getTrianglePosition().x && !leftFilled && fits(getDistanceLeft());
}

bool MovingTriangleConnector::canConsume(LevelObject* object) {
    auto* piece = dynamic_cast<UserInputObject*>(object);
    if (!piece)
        return false;
    const bool right = isRightOfHandle(*piece);
    CLSLOG("triangle pos: %f blockPos: %f", getTrianglePosition().x, piece->getPosition().x);
    if (right)
        CLSLOG("trying to attach it with right block: %d, %d", piece->getValue(), getDistanceRight());
    else
        CLSLOG("trying to attach it with left block: %d, %d", piece->getValue(), getDistanceLeft());
    if (!canAttach(piece))
        return false;

    (right ? rightFilled : leftFilled) = true;
    removeChildByTag(right ? RightNumberBatTag : NumberBatTag);
    // The parts are measured from the handle, so it must not move any more once a block lies in
    // one of them.
    removeTouches();
    return true;
}

void MovingTriangleConnector::onCannotConsume(UserInputObject* object) {
    const Vec2 split = getTrianglePosition();
    const Vec2 end = getEndNear(*object);
    // The bolt spans the part that refused the object. Its centre is turned from the parent's
    // space into the gap's own.
    strikeLightning(split.midpoint(end) - getPosition(), split.distance(end));
}

Vec2 MovingTriangleConnector::getSnappingPosition(UserInputObject* object) {
    return getTrianglePosition().midpoint(getEndNear(*object)) + Vec2{0, snapBarHeight / 2};
}

std::string MovingTriangleConnector::getSnappedNotificationName() const {
    return PuzzleNotification::SnappedToMovingTriangleConnector;
}

void MovingTriangleConnector::setConnected(bool filled) {
    // After the first block one flag is still false, so the gap stays open even when the caller
    // passes true.
    Connector::setConnected(filled && leftFilled && rightFilled);

    const std::string pause = VoiceOverFactory::PauseLine;
    const std::string left = to_string(getDistanceLeft());
    const std::string right = to_string(getDistanceRight());
    if (isConnected())
        speakEquation({left, VoiceLine::Plus, right, pause, VoiceLine::EqualTo, pause, to_string(totalUnits), pause});
    else if ((leftFilled || rightFilled) && tossACoin())
        speakEquation({to_string(initialLeftUnits), VoiceLine::Plus, to_string(initialRightUnits),
                       VoiceLine::IsTheSameAs, left, VoiceLine::Plus, right, pause});
}

void MovingTriangleConnector::speakEquation(const std::vector<std::string>& lines) {
    // One equation is spoken per gap, so a comparison after the first block takes the place of the
    // sum at the end. One that is held back by another voice does not count as spoken.
    if (equationSpoken || voices().isPlaying())
        return;
    equationSpoken = true;
    voices().getVoiceOver(lines)->play();
}

// Whether the gap can still be filled

bool MovingTriangleConnector::isJoinRequired() {
    const int size = getFirstBlockSize();
    // Up to two block sizes, the handle can be put where neither part is longer than a block: with
    // size 10, a total of 18 can be 10 and 8. The long factor keeps the product from overflowing.
    if (isConnected() || totalUnits <= 2LL * size)
        return false;
    return (!leftFilled && getDistanceLeft() > size) || (!rightFilled && getDistanceRight() > size);
}

bool MovingTriangleConnector::isSliceRequired() {
    const int size = getFirstBlockSize();
    if (isConnected() || isMultipleOfBlockSize(totalUnits))
        return false;
    return (!leftFilled && getDistanceLeft() < size) || (!rightFilled && getDistanceRight() < size);
}

bool MovingTriangleConnector::canAttach(const std::vector<UserInputObject*>& objects) {
    if (isConnected())
        return true;
    // With one part filled the split is fixed, so only the open part still has to be supplied.
    if (leftFilled || rightFilled)
        return canSupply(leftFilled ? 0 : getDistanceLeft(), rightFilled ? 0 : getDistanceRight(), objects);

    // In a split that works, one part is as long as one of the objects or as a block from the pipe.
    const auto canSplitAt = [&](int left) {
        return left > 0 && left < totalUnits && canSupply(left, totalUnits - left, objects);
    };
    // With a total of 12, a pipe size of 5 and one object of 7, the split at 5 works: the pipe
    // gives the 5 and the object is the 7.
    return canSplitAt(getFirstBlockSize()) ||
           std::ranges::any_of(objects, [&](const UserInputObject* object) { return canSplitAt(object->getValue()); });
}

/// A size of 0 is not needed. The pipe gives its own size any number of times; an object serves once.
bool MovingTriangleConnector::canSupply(int left, int right, const std::vector<UserInputObject*>& objects) const {
    const auto has = [&](int size, int count) {
        return size == 0 || size == getFirstBlockSize() ||
               std::ranges::count(objects, size, &UserInputObject::getValue) >= count;
    };
    // Equal parts need two objects of that size, unless the pipe gives it: 6 and 6 cannot be
    // filled by a single 6. Without objects the answer is no, even where the pipe's size would
    // fit.
    return !objects.empty() && has(left, 1) && has(right, left == right ? 2 : 1);
}
