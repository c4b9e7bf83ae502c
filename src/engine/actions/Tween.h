#pragma once

#include "engine/actions/TimedAction.h"

#include <functional>

namespace engine {

/// A timed action made of two functions in place of a class of its own.
class Tween final : public TimedAction {
public:
    using Updater = std::function<void(float progress)>;
    /// Reads the node's state at the start, and answers the function that changes it from there.
    using Starter = std::function<Updater(Node&)>;

    Tween(float duration, Starter starter) : TimedAction(duration), starter(std::move(starter)) {}

    RefPtr<Action> clone() const override { return makeRef<Tween>(getDuration(), starter); }

    void startWithTarget(Node* node) override {
        TimedAction::startWithTarget(node);
        updater = starter(*node);
    }

private:
    void update(float progress) override { updater(progress); }

    Starter starter;
    Updater updater;
};

} // namespace engine
