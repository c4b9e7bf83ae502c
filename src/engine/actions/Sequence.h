/*
 * Runs its parts in order, handing the time one leaves over to the next.
 */
#pragma once

#include "engine/actions/CompoundAction.h"

namespace engine {

class Sequence final : public CompoundAction {
public:
    using CompoundAction::CompoundAction;

    RefPtr<Action> clone() const override { return makeRef<Sequence>(cloneParts()); }

    void startWithTarget(Node* node) override {
        CompoundAction::startWithTarget(node);
        current = 0;
    }

    float step(float seconds) override {
        // With parts of 1 and 2 seconds, a step of 1.5 finishes the first and gives the second
        // 0.5. Parts that take no time pass the whole step on.
        while (!isDone() && finishPart(*parts[current], seconds))
            ++current;
        return seconds;
    }

    bool isDone() const override { return current == parts.size(); }

private:
    std::size_t current = 0;
};

} // namespace engine
