#pragma once

#include "engine/actions/CompoundAction.h"

#include <optional>

namespace engine {

class Repeat final : public CompoundAction {
public:
    /// Without a number of times it goes on for ever.
    Repeat(RefPtr<Action> body, std::optional<int> times) : CompoundAction({std::move(body)}), times(times) {}

    RefPtr<Action> clone() const override {
        return makeRef<Repeat>(parts.empty() ? nullptr : parts[0]->clone(), times);
    }

    void startWithTarget(Node* node) override {
        CompoundAction::startWithTarget(node);
        rounds = 0;
    }

    float step(float seconds) override {
        while (!isDone()) {
            const bool wholeRound = !parts[0]->getTarget();
            const float before = seconds;
            if (!finishPart(*parts[0], seconds))
                break;
            if (times)
                ++rounds;
            else if (wholeRound && seconds >= before)
                return 0; // Endless rounds that take no time would never let the frame end.
        }
        return seconds;
    }

    bool isDone() const override { return parts.empty() || (times && rounds >= *times); }

private:
    std::optional<int> times;
    int rounds = 0;
};

} // namespace engine
