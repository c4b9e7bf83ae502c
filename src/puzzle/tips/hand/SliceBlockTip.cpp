/*
 * Teaches cutting by moving a hand and a drawn trail over a block. setUp() notes the block's z
 * order and smallest split size, and after a delay show() raises the block above the mask and
 * starts the trail's cycle together with a timer that shows the hand only while the block rests.
 * The BlockSliced notification ends the tip, and cleanup() gives the noted values back. Hand and
 * trail are children of the block, so they move with it.
 */
#include "puzzle/tips/hand/SliceBlockTip.h"

#include "engine/actions/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "level/LevelEvents.h"
#include "level/draggable/Block.h"
#include "level/overlays/Mask.h"
#include "level/overlays/SwipeTrail.h"
#include "presentation/voice/VoiceLine.h"
#include "puzzle/tips/hand/Gesture.h"
#include "shell/NodeTags.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

using namespace engine;

namespace {

constexpr int SliceStreakTag = 90211;
constexpr auto VisibilityTimer = "ShowHideSliceTip";

constexpr int MaskZOrder = 801;
constexpr int BlockZOrder = 802;
constexpr int HandZOrder = 803;
constexpr int TrailZOrder = 804;

constexpr Vec2 FingertipAnchor{0, 0.93f};
constexpr float HandRotation = 90;

// The hand's slice animation keeps pace with these. Lengths are shares of the window's width.
constexpr float TrailStart = 1.f / 6;
constexpr float TrailStride = 1.f / 150;
constexpr int TrailSteps = 50;
constexpr float SecondsBeforeTrail = 0.15f;
constexpr float SecondsPerStep = 0.053f;
constexpr float SecondsAfterTrail = 1.185f;

constexpr int CyclesPerReminder = 3;
/// Counted over all slice tips, so that the very first cycle speaks.
int trailCycles = CyclesPerReminder - 1;

} // namespace

void SliceBlockTip::start() {
    HandTip::start();
    notifications().addObserver(this, LevelNotification::BlockSliced, [this] { blockSliced(); });
}

void SliceBlockTip::setSecondaryAction(Action* cycle) {
    // The old cycle is stopped before its reference is replaced, since cleanup() can stop only the
    // one held here.
    stop(secondaryAction);
    secondaryAction = cycle;
}

void SliceBlockTip::setUp() {
    Node* level = findLevelLayer();
    block = level ? level->getChildByTag<Block>(UserInputObjectTag) : nullptr;
    if (!block)
        return;
    scene = level->getParent();
    blockZOrder = block->getZOrder();
    blockMinSplitSize = block->getMinSplitBlockSize();
    block->enableTouch(false);

    Node& hand = initialiseGesture();
    block->addChild(&hand, HandZOrder, SliceHintTag);
    addMask(level, MaskZOrder);
    hand.setAnchorPoint(FingertipAnchor);
    hand.setRotation(HandRotation);
    runOnScene(act::after(getRepeatAfter(), [this] { show(); }));
}

void SliceBlockTip::show() {
    // The tip's own reference keeps the block alive, so one that was removed during the delay
    // still exists but has no parent.
    if (!block->getParent())
        return;
    block->enableTouch(false);
    addMotionStreak(*block);
    block->setZOrder(BlockZOrder);
    // A block of 10 gets a smallest part of 5, which leaves only the cut into 5 and 5.
    block->setMinSplitBlockSize(block->getValue() / 2);

    getGesture()->getRootNode()->setPosition(block->getContentSize().centre());
    revealHand(Gesture::SliceAnimation, true);
    // The direct call settles the hand's visibility at once, without waiting for the timer's first
    // tick.
    enableShowHideSliceTip();
    scene->schedule(VisibilityTimer, 0, [this] { enableShowHideSliceTip(); });
}

void SliceBlockTip::enableShowHideSliceTip() {
    const b2Body* body = block->getPhysicsBody();
    // A missing body, a body without fixtures or a sensor as its first fixture counts as not at
    // rest.
    const bool atRest = body && body->GetFixtureList() && !body->GetFixtureList()->IsSensor();
    getGesture()->setVisible(atRest);
    if (atRest)
        showMask(findLevelLayer());
    if (Mask* dimming = getMask(findLevelLayer()))
        dimming->enableTouch(false);
}

void SliceBlockTip::addMotionStreak(Block& sliced) {
    const auto cycle = act::repeatForever(act::sequence({
        act::call([this] { resetTrail(); }),
        act::delay(SecondsBeforeTrail),
        act::repeat(act::after(SecondsPerStep, [this] { stepTrail(); }), TrailSteps),
        act::delay(SecondsAfterTrail),
    }));
    setSecondaryAction(cycle.get());
    sliced.runAction(cycle);
}

void SliceBlockTip::resetTrail() {
    trailStep = 0;
    block->removeChildByTag(SliceStreakTag);
    block->addChild(createSwipeTrail(), TrailZOrder, SliceStreakTag);
    // The count starts at 2 and is raised before the test, so cycles 1, 4, 7 and so on speak.
    if (++trailCycles % CyclesPerReminder == 0)
        say({VoiceLine::CutHere});
}

// In a window 1500 wide the trail starts 250 above the block's centre and drops 10 a step, so step
// 49, the last, lies 240 below it.
void SliceBlockTip::stepTrail() {
    const float rise = windowSize.width * (TrailStart - TrailStride * float(trailStep++));
    if (Node* trail = block->getChildByTag(SliceStreakTag))
        trail->setPosition(block->getContentSize().centre() + Vec2{0, rise});
}

void SliceBlockTip::cleanup() {
    HandTip::cleanup();
    stop(secondaryAction);
    if (scene)
        scene->unschedule(VisibilityTimer);
    // A block that has left the running scene gets nothing back, and a consumed one stays
    // untouchable.
    if (block && block->isRunning()) {
        block->removeChildByTag(SliceStreakTag);
        block->setZOrder(blockZOrder);
        block->setMinSplitBlockSize(blockMinSplitSize);
        block->enableTouch(!block->isAlreadyConsumed());
    }
}
