/*
 * Runs the hand for the tips that derive from it. start() puts setUp() off by a frame; there a
 * subclass makes the hand with initialiseGesture(), adds the root node to the level and calls
 * startHintLoop(), whose rounds call its show() and then hide the hand. The functions that reveal,
 * drag or hide the hand use it without a test, so it must have been made before.
 */
#include "puzzle/tips/hand/HandTip.h"

#include "engine/actions/Actions.h"
#include "puzzle/tips/hand/Gesture.h"
#include "shell/util/NodeHelpers.h"

using namespace engine;

namespace {

constexpr float HandShareOfWindowWidth = 0.125f;
constexpr float GrabSeconds = 0.5f;
constexpr float MoveSeconds = 1;

} // namespace

void HandTip::start() {
    Tip::start();
    onNextFrame([this] { setUp(); });
}

void HandTip::cleanup() {
    Tip::cleanup();
    // Taken out of the member first, so that getGesture() answers null from here on. A tip that
    // ends before it has a hand skips this.
    if (const RefPtr<Gesture> hand = std::move(gesture)) {
        hand->onBeforeExit();
        hand->getRootNode()->removeFromParent();
    }
}

void HandTip::setGesture(Gesture* hand) {
    gesture = hand;
}

Node& HandTip::initialiseGesture() {
    setGesture(Gesture::create().get());
    gesture->initCharacter();
    Node& root = *gesture->getRootNode();
    scaleToWidth(root, windowSize.width * HandShareOfWindowWidth);
    root.setVisible(false);
    return root;
}

void HandTip::startHintLoop(float restSeconds) {
    const auto showAgain = [this] {
        // Counted before the showing, so the first one is number 1 and sayNowAndThen() speaks at
        // 1, 3, 5 and so on.
        ++showings;
        show();
    };
    // With 2 seconds before, 3 of showing and 8 of rest, the hand first appears after 2 seconds
    // and then every 13.
    runOnScene(act::repeatForever(act::sequence({
        act::after(getRepeatAfter(), showAgain),
        act::after(getRepeatFor(), [this] { hideHand(); }),
        act::delay(restSeconds),
    })));
}

void HandTip::sayNowAndThen(const char* line) const {
    if (showings % 2 == 1)
        say({line});
}

void HandTip::revealHand(const char* animation, bool loop) {
    gesture->resetCharacter();
    gesture->setVisible(true);
    gesture->stopOtherAnimationsAndStartLoop(animation, loop);
}

void HandTip::hideHand() {
    gesture->setVisible(false);
    gesture->resetCharacter();
}

void HandTip::dragHand(Vec2 from, Vec2 to) {
    gesture->getRootNode()->setPosition(from);
    revealHand(Gesture::GrabAnimation, false);
    const auto letGo = [this] { gesture->stopOtherAnimationsAndStartLoop(Gesture::DropAnimation, false); };
    gesture->runAction(act::sequence({dragMove(to), act::call(letGo)}));
}

// Waits half a second for the grab, then moves for one. Of the 3 seconds that a drag tip shows its
// hand, the other half is left for letting go.
RefPtr<Action> HandTip::dragMove(Vec2 to) {
    return act::sequence({act::delay(GrabSeconds), act::moveTo(MoveSeconds, to)});
}
