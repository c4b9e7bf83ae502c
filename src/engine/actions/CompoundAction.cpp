/*
 * Holds the parts of a combined action and runs them one step at a time for the subclasses,
 * passing stops and clones on to them.
 */
#include "engine/actions/CompoundAction.h"

namespace engine {

CompoundAction::CompoundAction(Parts actions) : parts(std::move(actions)) {
    std::erase(parts, nullptr);
}

void CompoundAction::stop() {
    // Counted rather than flagged, so that finishPart() notices a stop even if a callback has
    // started the action again since.
    ++stops;
    for (const auto& part : parts)
        if (part->getTarget())
            part->stop();
    Action::stop();
}

void CompoundAction::abandon() {
    for (const auto& part : parts)
        part->abandon();
    Action::abandon();
}

CompoundAction::Parts CompoundAction::cloneParts() const {
    Parts clones;
    for (const auto& part : parts)
        clones.push_back(part->clone());
    return clones;
}

bool CompoundAction::finishPart(Action& part, float& seconds) {
    const unsigned stopsBefore = stops;
    if (!part.getTarget())
        part.startWithTarget(getTarget());
    seconds = part.step(seconds);
    // A callback inside the step may have stopped this action, and its parts with it, so the part
    // is left alone.
    if (stops != stopsBefore || !part.isDone())
        return false;
    part.stop();
    return stops == stopsBefore;
}

} // namespace engine
