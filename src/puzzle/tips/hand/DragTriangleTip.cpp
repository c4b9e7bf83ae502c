/*
 * Shows a hand and an outline dragging the handle of a split gap. setUp() picks the leftmost such
 * gap and starts the loop, and show() works out the path from where the handle is at that moment.
 * Apart from the loop, each TriangleMoved notification starts a timer on the gap that moved, and
 * check() ends the tip if the split is friendly when it runs out.
 */
#include "puzzle/tips/hand/DragTriangleTip.h"

#include "engine/actions/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "puzzle/PuzzleEvents.h"
#include "puzzle/connectors/MovingTriangleConnector.h"
#include "puzzle/tips/hand/Gesture.h"
#include "puzzle/tips/hand/Leftmost.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr auto OutlinePicture = "Game-Assets/image/vantorel/levelObjects/MovingConnector_outline.png";
constexpr float OutlineWidening = 1.4f;
constexpr Vec2 OutlineAnchor{0.5f, 1};

constexpr int MaskZOrder = 41;
constexpr int TargetZOrder = 42;
constexpr int HandZOrder = 43;

constexpr int FriendlyLeftPart = 10;
constexpr float RestSeconds = 8;
constexpr float SettleSeconds = 3;

/// How far the fingertip is beside the handle's middle: in widths of the hand, and at most in units of the gap.
constexpr float LeadInHands = 0.1f;
constexpr float LongestLeadInUnits = 0.4f;

} // namespace

void DragTriangleTip::start() {
    HandTip::start();
    notifications().addObserver(this, PuzzleNotification::TriangleMoved,
                                [this](RefCounted* payload) { snappedToSimpleConnector(payload); });
}

void DragTriangleTip::setUp() {
    Node* level = findLevelLayer();
    if (!level)
        return;
    const auto isSplitGap = [](const Node& node) { return dynamic_cast<const MovingTriangleConnector*>(&node); };
    connector = static_cast<MovingTriangleConnector*>(findLeftmost(*level, isSplitGap));
    // Nothing has been added to the level yet, and no loop starts. The observer from start()
    // stays, so a move can still end the tip.
    if (!connector)
        return;

    outline = Sprite::create(OutlinePicture);
    outline->setVisible(false);
    outline->setAnchorPoint(OutlineAnchor);
    level->addChild(outline, HandZOrder, TriangleOutlineTag);
    level->addChild(&initialiseGesture(), HandZOrder);
    addMask(level, MaskZOrder);
    connector->setZOrder(TargetZOrder);
    connector->getMovableTriangle()->setZOrder(TargetZOrder);
    startHintLoop(RestSeconds);
}

void DragTriangleTip::show() {
    connector->playHelpVO();
    showMask(findLevelLayer());

    const float unit = connector->getUnitLength();
    const Vec2 from = connector->getTrianglePosition();
    // The way to a left part of ten: with a unit of 20, a left part of 7 gives 60 to the right,
    // and one of 12 gives 40 to the left.
    const Vec2 to = from + Vec2{unit * float(FriendlyLeftPart - connector->getDistanceLeft()), 0};
    outline->setPosition(from);
    outline->setScaleX(connector->getMovableTriangle()->getScaleX() * OutlineWidening);
    outline->setVisible(true);
    // The same movement as the hand's, begun in the same call, which keeps the two side by side.
    outline->runAction(dragMove(to));

    // The handle only follows a finger that is a whole unit ahead, so the finger must end just past the place.
    const float lead = std::min(LeadInHands * getGesture()->getScaledWidth(), LongestLeadInUnits * unit);
    // The lead points the way the handle goes. For a hand 100 wide and a unit of 20 it is the
    // smaller of 10 and 8. Both ends get the same offset, so the path keeps its length.
    const Vec2 offset{to.x < from.x ? -lead : lead, -getGesture()->getScaledHeight()};
    dragHand(from + offset, to + offset);
}

// A payload that is no split gap, null included, ends the tip at once; a split gap first has to
// settle.
void DragTriangleTip::snappedToSimpleConnector(RefCounted* payload) {
    auto* moved = dynamic_cast<MovingTriangleConnector*>(payload);
    if (!moved)
        return stopAndExecuteNext();
    // Each move cancels the check before it, so the time counts from the last one: after moves at
    // 0 and 2 seconds the check comes at 5.
    stop(pendingCheck);
    pendingCheck = act::after(SettleSeconds, [this, moved] { check(*moved); });
    // Run on the gap and not through runOnScene(), which would stop the hint loop, the tip's one
    // action.
    moved->runAction(pendingCheck);
}

// An unfriendly split changes nothing: the hints go on, and the next move brings another check.
// The gap that is frozen is the one that moved, which need not be the one the hand points at.
void DragTriangleTip::check(MovingTriangleConnector& moved) {
    if (!moved.hasFriendlyPart())
        return;
    moved.setZOrder(0);
    moved.getMovableTriangle()->setZOrder(0);
    moved.removeTouches();
    stopAndExecuteNext();
}

void DragTriangleTip::cleanup() {
    HandTip::cleanup();
    // The base stops only its own action. This one runs on the gap and calls back into the tip, so
    // it must not outlast it.
    stop(pendingCheck);
    if (outline)
        outline->removeFromParent();
}
