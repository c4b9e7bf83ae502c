#pragma once

#include "puzzle/tips/hand/HandTip.h"

/// Base of the tips whose hand drags one child of the level layer onto another, until the stop notification comes.
/// The two are chosen afresh for every showing, and keep the z-orders that lift them above the mask.
class DragDropTip : public HandTip {
public:
    float getRepeatFor() const override { return 3; }

protected:
    void setUp() override;
    void awaitStop();

    /// Both may answer null, and nothing is shown this time.
    virtual engine::Node* findDragged(const engine::Node& level) const = 0;
    virtual engine::Node* findTarget(engine::Node& level, const engine::Node& dragged);
    /// What is said unless two objects are to be joined.
    virtual const char* getLine(const engine::Node& target) const = 0;

    int getDragNodeTag() const;
    int getDropNodeTag() const;
    /// Whether the node has the drop tag and is neither the dragged object nor a gap that is filled.
    bool isTarget(const engine::Node& node, const engine::Node& dragged) const;

private:
    void show() override;
    static bool isValid(const engine::Node& node);
    engine::Vec2 getDropPositionForNode(const engine::Node& target) const;
    void snappedToSimpleConnector() { stopAndExecuteNext(); }
};
