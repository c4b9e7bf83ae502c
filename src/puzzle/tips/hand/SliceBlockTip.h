#pragma once

#include "puzzle/tips/hand/HandTip.h"

class Block;

/// Sweeps across the middle of the first block until a block has been cut. Meanwhile that block cannot be dragged and
/// can only be cut in half; the mask dims but lets the swipe through.
class SliceBlockTip : public HandTip {
public:
    void start() override;

    /// The trail's cycle.
    engine::Action* getSecondaryAction() const { return secondaryAction.get(); }
    void setSecondaryAction(engine::Action* cycle);

private:
    void setUp() override;
    void show() override;
    void cleanup() override;

    void addMotionStreak(Block& sliced);
    void resetTrail();
    void stepTrail();
    void enableShowHideSliceTip();
    void blockSliced() { stopAndExecuteNext(); }

    engine::RefPtr<Block> block;
    engine::WeakPtr<engine::Node> scene;
    engine::RefPtr<engine::Action> secondaryAction;
    int trailStep = 0;
    /// What the block gets back if it is another one that is cut.
    int blockZOrder = 0;
    int blockMinSplitSize = 1;
};
