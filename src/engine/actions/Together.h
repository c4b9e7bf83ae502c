/*
 * Steps its parts side by side and remembers which have finished.
 */
#pragma once

#include "engine/actions/CompoundAction.h"

#include <algorithm>

namespace engine {

class Together final : public CompoundAction {
public:
    using CompoundAction::CompoundAction;

    RefPtr<Action> clone() const override { return makeRef<Together>(cloneParts()); }

    void startWithTarget(Node* node) override {
        CompoundAction::startWithTarget(node);
        finished.assign(parts.size(), false);
    }

    float step(float seconds) override {
        float leastLeftOver = seconds;
        // A part's callback may stop the whole action, which clears the target and ends the loop.
        for (std::size_t index = 0; index < parts.size() && getTarget(); ++index) {
            float leftOver = seconds;
            // A finished part has no target, so without this flag finishPart() would start it
            // again.
            finished[index] = finished[index] || finishPart(*parts[index], leftOver);
            // Parts of 1 and 2 seconds given 3 leave 2 and 1, so 1 is left over. Parts finished
            // earlier count as leaving the full step.
            leastLeftOver = std::min(leastLeftOver, leftOver);
        }
        return leastLeftOver;
    }

    bool isDone() const override { return std::ranges::find(finished, false) == finished.end(); }

private:
    std::vector<bool> finished;
};

} // namespace engine
