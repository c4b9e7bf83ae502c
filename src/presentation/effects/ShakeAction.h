#pragma once

#include "engine/actions/TimedAction.h"
#include "engine/core/Geometry.h"

/// Jolts a node about the place where it would otherwise be, and leaves it there.
class ShakeAction final : public engine::TimedAction {
public:
    static constexpr int EveryFrame = 0;

    /// `amplitude` is the largest offset on each axis; with `dampening` it falls to nothing by the end.
    static engine::RefPtr<ShakeAction>
    createWithDurationAmplitudeDampeningShakes(float duration, engine::Vec2 amplitude, bool dampening, int shakes);
    static engine::RefPtr<ShakeAction> createWithDurationAmplitude(float duration, engine::Vec2 amplitude);
    static engine::RefPtr<ShakeAction> createWithDurationAmplitudeDampening(float duration, engine::Vec2 amplitude,
                                                                            bool dampening);
    static engine::RefPtr<ShakeAction> createWithDurationAmplitudeShakes(float duration, engine::Vec2 amplitude,
                                                                         int shakes);

    ShakeAction() : TimedAction(0) {}
    ShakeAction* initWithDurationAmplitudeDampeningShakes(float seconds, engine::Vec2 newAmplitude, bool dampens,
                                                          int shakeCount);

    engine::RefPtr<engine::Action> clone() const override;
    void startWithTarget(engine::Node* node) override;
    void stop() override;

private:
    void update(float progress) override;
    void moveToOffset(engine::Vec2 offset);

    engine::Vec2 amplitude;
    bool dampening = true;
    int shakes = EveryFrame;
    int shakesDone = 0;
    engine::Vec2 lastOffset;
};
