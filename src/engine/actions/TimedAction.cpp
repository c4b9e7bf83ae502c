/*
 * Turns elapsed time into progress.
 */
#include "engine/actions/TimedAction.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void TimedAction::startWithTarget(Node* node) {
    Action::startWithTarget(node);
    elapsed = 0;
    done = false;
}

float TimedAction::step(float seconds) {
    elapsed += seconds;
    // Ending within the tolerance spares an extra frame for a rounding error.
    done = !(elapsed < duration - TimeTolerance);
    // With a duration of 1, going from 0.75 by 0.5 leaves 0.25. Taken before update(), whose
    // callback might restart the action.
    const float leftOver = done ? std::clamp(elapsed - duration, 0.f, seconds) : 0;
    update(done ? 1 : elapsed / duration);
    return leftOver;
}

} // namespace engine
