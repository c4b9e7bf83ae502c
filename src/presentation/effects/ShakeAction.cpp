/*
 * Shakes a node by random offsets for a set time. All factories end in one init function, and the
 * timed base class then drives update() with the progress of the run. Each shake goes through
 * moveToOffset(), which takes back the last offset as it adds the new one, so stop() only has to
 * ask for a zero offset to undo the shaking.
 */
#include "presentation/effects/ShakeAction.h"

#include "engine/core/Random.h"
#include "engine/scene/Node.h"

using namespace engine;

RefPtr<ShakeAction> ShakeAction::createWithDurationAmplitudeDampeningShakes(float duration, Vec2 amplitude,
                                                                            bool dampening, int shakes) {
    return makeRef<ShakeAction>()->initWithDurationAmplitudeDampeningShakes(duration, amplitude, dampening, shakes);
}

RefPtr<ShakeAction> ShakeAction::createWithDurationAmplitude(float duration, Vec2 amplitude) {
    return createWithDurationAmplitudeDampening(duration, amplitude, true);
}

RefPtr<ShakeAction> ShakeAction::createWithDurationAmplitudeDampening(float duration, Vec2 amplitude, bool dampening) {
    return createWithDurationAmplitudeDampeningShakes(duration, amplitude, dampening, EveryFrame);
}

RefPtr<ShakeAction> ShakeAction::createWithDurationAmplitudeShakes(float duration, Vec2 amplitude, int shakes) {
    return createWithDurationAmplitudeDampeningShakes(duration, amplitude, true, shakes);
}

ShakeAction* ShakeAction::initWithDurationAmplitudeDampeningShakes(float seconds, Vec2 newAmplitude, bool dampens,
                                                                   int shakeCount) {
    setDuration(seconds);
    amplitude = newAmplitude;
    dampening = dampens;
    shakes = shakeCount;
    return this;
}

RefPtr<Action> ShakeAction::clone() const {
    return createWithDurationAmplitudeDampeningShakes(getDuration(), amplitude, dampening, shakes);
}

void ShakeAction::startWithTarget(Node* node) {
    TimedAction::startWithTarget(node);
    shakesDone = 0;
    lastOffset = {};
}

void ShakeAction::update(float progress) {
    // Spreads a limited number of shakes over the run. With 4 shakes, the first comes at once and
    // the second waits for progress 0.25. A fifth can come at progress 1, where dampening makes
    // its offset zero.
    if (shakes > EveryFrame && static_cast<float>(shakesDone) > progress * static_cast<float>(shakes))
        return;
    ++shakesDone;
    // With dampening, an amplitude of 8 at progress 0.25 reaches 6, so the offset lies between -6
    // and 6.
    const Vec2 reach = amplitude * (dampening ? 1 - progress : 1);
    moveToOffset({reach.x * random::real(-1, 1), reach.y * random::real(-1, 1)});
}

void ShakeAction::stop() {
    // The offset is taken back before the base class stops, because moveToOffset() needs the
    // target.
    if (getTarget())
        moveToOffset({});
    TimedAction::stop();
}

// Say the last offset was 3 and another action has since moved the node to x 113. A new offset of
// -2 gives 113 - 3 - 2 = 108, which is 2 left of its true place, 110.
void ShakeAction::moveToOffset(Vec2 offset) {
    // By the difference, so that whatever else moves the node meanwhile is kept.
    getTarget()->setPosition(getTarget()->getPosition() - std::exchange(lastOffset, offset) + offset);
}
