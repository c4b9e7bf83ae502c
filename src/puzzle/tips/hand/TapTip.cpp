/*
 * Finds the target by its tag, stacks mask, target and hand in the target's parent, and loops the
 * tapping hand with a spoken hint until the tip ends.
 */
#include "puzzle/tips/hand/TapTip.h"

#include "presentation/voice/VoiceLine.h"
#include "puzzle/tips/hand/Gesture.h"
#include "shell/NodeTags.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int HandLift = 2000;
/// The pause menu must cover the hand too.
constexpr int HighestHandZOrder = PauseMenuZOrder - 1;

} // namespace

void TapTip::setUp() {
    target = findInScene(targetTag);
    if (!target)
        return;
    enableTouchesOnObject(true, targetTag);

    Node& hand = initialiseGesture();
    // The hand is placed its full height below the fingertip: a tip at y 500 and a height of 120
    // give 380.
    getGesture()->setPosition(getFingertip(*target.get()) - Vec2{0, getGesture()->getScaledHeight()});

    Node* scene = target->getParent();
    const int z = target->getZOrder();
    scene->addChild(&hand, std::min(z + HandLift, HighestHandZOrder));
    addMask(scene, z);
    target->setZOrder(z + 1);
    startHintLoop();
}

Vec2 TapTip::getFingertip(const Node& node) const {
    return node.getPosition();
}

void TapTip::show() {
    sayNowAndThen(VoiceLine::TapHere);
    showMask(getGesture()->getRootNode()->getParent());
    revealHand(Gesture::TapAnimation, true);
}

void TapTip::cleanup() {
    HandTip::cleanup();
    // Taking one off, rather than restoring a stored value, keeps any other change made to the z
    // order meanwhile.
    if (target)
        target->setZOrder(target->getZOrder() - 1);
}
