#pragma once

#include "puzzle/tips/hand/HandTip.h"

/// Base of the tips whose hand taps a child of the scene, which alone is lifted above the mask.
class TapTip : public HandTip {
protected:
    explicit TapTip(int targetTag) : targetTag(targetTag) {}

    /// Switches the target's touches on, and they stay on.
    void setUp() override;
    /// In the scene's space.
    virtual engine::Vec2 getFingertip(const engine::Node& node) const;

private:
    void show() override;
    void cleanup() override;

    int targetTag;
    engine::WeakPtr<engine::Node> target;
};
