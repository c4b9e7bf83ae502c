/*
 * Moves a node in a straight line at a constant speed towards a goal that is worked out afresh on
 * every step, so a moving goal is chased. The factories all end in one of two init functions,
 * which store either a node or a block. goal() turns whichever is there into a point in the space
 * of the moving node's parent, and step() walks towards that point.
 */
#include "presentation/effects/MoveToNodeAction.h"

#include "engine/scene/Node.h"

using namespace engine;

RefPtr<MoveToNodeAction> MoveToNodeAction::createWithSpeedTargetNode(float speed, Node* node) {
    return createWithSpeedTargetNodeFollowInfinite(speed, node, false);
}

RefPtr<MoveToNodeAction> MoveToNodeAction::createWithSpeedTargetNodeFollowInfinite(float speed, Node* node,
                                                                                   bool followInfinite) {
    auto action = makeRef<MoveToNodeAction>();
    action->initWithSpeedTargetNodeFollowInfinite(speed, node, followInfinite);
    return action;
}

RefPtr<MoveToNodeAction> MoveToNodeAction::createWithSpeedPositionUpdateBlock(float speed, PositionBlock block) {
    return createWithSpeedPositionUpdateBlockFollowInfinite(speed, std::move(block), false);
}

RefPtr<MoveToNodeAction> MoveToNodeAction::createWithSpeedPositionUpdateBlockFollowInfinite(float speed,
                                                                                            PositionBlock block,
                                                                                            bool followInfinite) {
    auto action = makeRef<MoveToNodeAction>();
    action->initWithSpeedPositionUpdateBlockFollowInfinite(speed, std::move(block), followInfinite);
    return action;
}

void MoveToNodeAction::initWithSpeedTargetNodeFollowInfinite(float newSpeed, Node* node, bool follow) {
    speed = newSpeed;
    targetNode = node;
    followInfinite = follow;
}

void MoveToNodeAction::initWithSpeedPositionUpdateBlockFollowInfinite(float newSpeed, PositionBlock block,
                                                                      bool follow) {
    speed = newSpeed;
    positionUpdateBlock = std::move(block);
    followInfinite = follow;
}

MoveToNodeAction::~MoveToNodeAction() {
    if (!done && actionCompletedBlock)
        actionCompletedBlock();
}

// If the target node is gone, the copy gets the empty block and heads for (0, 0), just as this
// action would.
RefPtr<Action> MoveToNodeAction::clone() const {
    return targetNode ? createWithSpeedTargetNode(speed, targetNode.get())
                      : createWithSpeedPositionUpdateBlock(speed, positionUpdateBlock);
}

// Clears both flags so that the action can run again and report its first arrival anew.
void MoveToNodeAction::startWithTarget(Node* node) {
    Action::startWithTarget(node);
    arrivedOnce = done = false;
}

Vec2 MoveToNodeAction::goal() const {
    if (positionUpdateBlock)
        return positionUpdateBlock();
    if (!targetNode)
        return {};
    // A node without a parent stands in the world.
    const Node* from = targetNode->getParent();
    // The two nodes may have different parents, so the point goes through world space. With
    // unscaled parents at (100, 0) and (50, 0), a target at (10, 0) is at (110, 0) in the world
    // and (60, 0) for the moving node.
    const Node* to = getTarget()->getParent();
    const Vec2 world = from ? from->convertToWorldSpace(targetNode->getPosition()) : targetNode->getPosition();
    return to ? to->convertToNodeSpace(world) : world;
}

float MoveToNodeAction::step(float seconds) {
    Node& node = *getTarget();
    const Vec2 destination = goal();
    const Vec2 way = destination - node.getPosition();
    const float stride = speed * seconds;
    // At speed 200 a step of 0.05 s covers 10 points. From 30 away the node moves 10 nearer; from
    // 4 away it lands on the goal below and cannot overshoot.
    if (stride <= way.length()) {
        node.setPosition(node.getPosition() + way.normalized() * stride);
        return 0;
    }
    node.setPosition(destination);
    // An endless follower never becomes done and keeps snapping to the goal, so arrivedOnce stops
    // the block from running here on every later step.
    done = !followInfinite;
    if (!std::exchange(arrivedOnce, true) && actionCompletedBlock)
        actionCompletedBlock();
    return 0;
}
