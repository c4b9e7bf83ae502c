#pragma once

#include "puzzle/tips/hand/HandTip.h"

class MovingTriangleConnector;

/// Drags the handle of the leftmost split gap to where its left part is ten. It ends, freezing the handle, once the
/// child has left that for a while where either part is a multiple of ten.
class DragTriangleTip : public HandTip {
public:
    static constexpr int TriangleOutlineTag = 21;

    void start() override;
    float getRepeatFor() const override { return 3; }

private:
    void setUp() override;
    void show() override;
    void cleanup() override;

    void snappedToSimpleConnector(engine::RefCounted* payload);
    void check(MovingTriangleConnector& moved);

    engine::RefPtr<MovingTriangleConnector> connector;
    /// The handle's ghost, which goes with the hand.
    engine::RefPtr<engine::Node> outline;
    engine::RefPtr<engine::Action> pendingCheck;
};
