#pragma once

#include "engine/actions/Action.h"

namespace engine {

/// An action of a known length, told as its progress from 0 to 1.
class TimedAction : public Action {
public:
    explicit TimedAction(float duration) : duration(duration) {}

    void startWithTarget(Node* node) override;
    float step(float seconds) override;
    bool isDone() const override { return done; }

    float getDuration() const { return duration; }

protected:
    /// The last call has exactly 1; with a duration of 0 it is the only one.
    virtual void update(float progress) = 0;
    void setDuration(float seconds) { duration = seconds; }

private:
    float duration;
    float elapsed = 0;
    bool done = false;
};

} // namespace engine
