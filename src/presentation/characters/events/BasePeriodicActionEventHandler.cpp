/*
 * Counts matching events and acts once when the count runs out. The status goes from Idle to
 * Counting to Done, and a resetting event brings it back to Idle from either.
 */
#include "presentation/characters/events/BasePeriodicActionEventHandler.h"

#include "shell/util/VantorelRandom.h"

#include <algorithm>

namespace {

constexpr float ActionDelay = 0.5f;

int randomWait() {
    return VantorelRandom::getSharedInstance()->randomBetweenAnd(5, 8);
}

} // namespace

int BasePeriodicActionEventHandler::getWaitTimeoutLhs(const EventContext&) const {
    return randomWait();
}

int BasePeriodicActionEventHandler::getWaitTimeoutRhs(const EventContext&) const {
    return randomWait();
}

void BasePeriodicActionEventHandler::applyOnEventWithContext(const VantorelEvent& event, EventContext& context) {
    if (shouldResetState(event)) {
        status = Status::Idle;
    } else if (status == Status::Idle) {
        // The event that starts the count is not itself counted: with a wait of 5, the sixth
        // matching event in a row triggers the task.
        remainingEvents = std::min(getWaitTimeoutLhs(context), getWaitTimeoutRhs(context));
        status = Status::Counting;
    } else if (status == Status::Counting && isValidEvent(event) && --remainingEvents <= 0) {
        // The status stays Counting during the delay, so further events may queue the task again.
        // The check on entry lets only the first act.
        performSelectorWithObjectAfterDelay(
            [this, event, context = engine::RefPtr(&context)] { pereformPeriodTaskIfValid(event, *context); },
            ActionDelay, event.target.get(), this);
    }
}

void BasePeriodicActionEventHandler::pereformPeriodTaskIfValid(const VantorelEvent& event, EventContext& context) {
    if (status != Status::Counting)
        return;
    status = Status::Done;
    onPerformPeriodicActionWithContext(event, context);
}
