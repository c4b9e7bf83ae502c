#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"
#include "engine/core/WeakPtr.h"

#include <functional>

/// Moves a node at a constant speed towards another node or a moving point. It ends on arrival, unless it follows
/// for ever.
class MoveToNodeAction final : public engine::Action {
public:
    /// Answers the goal in the space of the moving node's parent.
    using PositionBlock = std::function<engine::Vec2()>;

    /// Speeds are in points a second. Once the target node is gone, the goal is (0, 0).
    static engine::RefPtr<MoveToNodeAction> createWithSpeedTargetNode(float speed, engine::Node* node);
    static engine::RefPtr<MoveToNodeAction> createWithSpeedTargetNodeFollowInfinite(float speed, engine::Node* node,
                                                                                    bool followInfinite);
    static engine::RefPtr<MoveToNodeAction> createWithSpeedPositionUpdateBlock(float speed, PositionBlock block);
    static engine::RefPtr<MoveToNodeAction>
    createWithSpeedPositionUpdateBlockFollowInfinite(float speed, PositionBlock block, bool followInfinite);

    ~MoveToNodeAction() override;

    // Given both, the action heeds the block and not the node.
    void initWithSpeedTargetNode(float newSpeed, engine::Node* node) {
        initWithSpeedTargetNodeFollowInfinite(newSpeed, node, false);
    }
    void initWithSpeedTargetNodeFollowInfinite(float newSpeed, engine::Node* node, bool follow);
    void initWithSpeedPositionUpdateBlock(float newSpeed, PositionBlock block) {
        initWithSpeedPositionUpdateBlockFollowInfinite(newSpeed, std::move(block), false);
    }
    void initWithSpeedPositionUpdateBlockFollowInfinite(float newSpeed, PositionBlock block, bool follow);

    /// Runs on the first arrival, and also when the action is destroyed before it is done.
    void setActionCompletedBlock(std::function<void()> block) { actionCompletedBlock = std::move(block); }
    const std::function<void()>& getActionCompletedBlock() const { return actionCompletedBlock; }

    /// The copy neither follows for ever nor has the completion block.
    engine::RefPtr<engine::Action> clone() const override;
    void startWithTarget(engine::Node* node) override;
    float step(float seconds) override;
    bool isDone() const override { return done; }

private:
    engine::Vec2 goal() const;

    float speed = 0;
    engine::WeakPtr<engine::Node> targetNode;
    PositionBlock positionUpdateBlock;
    bool followInfinite = false;
    std::function<void()> actionCompletedBlock;
    bool arrivedOnce = false;
    bool done = false;
};
