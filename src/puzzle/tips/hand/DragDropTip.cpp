/*
 * Shows a hand dragging one child of the level layer to another. setUp() adds the mask and the
 * hand and starts the loop, which calls show() once a round; that asks findDragged() and
 * findTarget() anew, lifts both nodes above the mask and sends the hand from one to the other.
 * Calling awaitStop() is left to the subclasses, which differ in when they begin to listen.
 */
#include "puzzle/tips/hand/DragDropTip.h"

#include "engine/core/Controller.h"
#include "engine/core/NotificationCenter.h"
#include "presentation/voice/VoiceLine.h"
#include "puzzle/connectors/Connector.h"
#include "puzzle/tips/TipsFormat.h"
#include "puzzle/tips/hand/Gesture.h"
#include "puzzle/tips/hand/Leftmost.h"

using namespace engine;

namespace {

// These must keep rising: the target lies above the mask, the dragged object passes over the
// target, and the hand is above them all.
constexpr int MaskZOrder = 2;
constexpr int TargetZOrder = 3;
constexpr int DraggedZOrder = 4;
constexpr int HandZOrder = 5;

constexpr float HandHeightsPerReach = 1.2f;

/// A child who is ahead of the tutorial may leave it only objects that belong to another puzzle.
bool isInView(const Node& object) {
    const float x = object.getParent()->convertToWorldSpace(object.getPosition()).x;
    return x > 0 && x < controller().getWindowSize().width;
}

} // namespace

int DragDropTip::getDragNodeTag() const {
    return getData()[TipKey::DragNodeTag].asInt();
}

int DragDropTip::getDropNodeTag() const {
    return getData()[TipKey::DropNodeTag].asInt();
}

void DragDropTip::setUp() {
    Node* level = findLevelLayer();
    if (!level)
        return;
    addMask(level, MaskZOrder);
    level->addChild(&initialiseGesture(), HandZOrder);
    startHintLoop();
}

void DragDropTip::awaitStop() {
    notifications().addObserver(this, getStopNotification(), [this] { snappedToSimpleConnector(); });
}

void DragDropTip::show() {
    Node* level = findLevelLayer();
    Node* dragged = level ? findDragged(*level) : nullptr;
    Node* target = dragged ? findTarget(*level, *dragged) : nullptr;
    if (!target || !isInView(*dragged)) {
        // A mask with nothing above it would leave the child nothing to touch.
        removeMask(level);
        return;
    }

    const bool joining = getDragNodeTag() == getDropNodeTag();
    sayNowAndThen(joining ? VoiceLine::JoinThem : getLine(*target));
    // In a join the right object is dragged to the left one. With the dragged one at x 100 and the
    // target at 300, the two change places.
    if (joining && target->getPosition().x > dragged->getPosition().x)
        std::swap(dragged, target);
    dragged->setZOrder(DraggedZOrder);
    target->setZOrder(TargetZOrder);
    showMask(level);

    // Lowers both ends of the path alike, because the fingertip is above the hand's position: a
    // hand 120 high is placed 100 below the object.
    const Vec2 reach{0, getGesture()->getScaledHeight() / HandHeightsPerReach};
    dragHand(dragged->getPosition() - reach, getDropPositionForNode(*target) - reach);
}

Node* DragDropTip::findTarget(Node& level, const Node& dragged) {
    return findLeftmost(level, [&](const Node& node) { return isTarget(node, dragged); });
}

bool DragDropTip::isTarget(const Node& node, const Node& dragged) const {
    return node.getTag() == getDropNodeTag() && &node != &dragged && isValid(node);
}

// Only a connector can be filled; a node of another class passes.
bool DragDropTip::isValid(const Node& node) {
    const auto* connector = dynamic_cast<const Connector*>(&node);
    return !connector || !connector->isConnected();
}

// With a nested tag the hand aims at that part: a target at (200, 50) with a part at (10, 30)
// gives (210, 80). If the key or the child is absent, the target's own position counts.
Vec2 DragDropTip::getDropPositionForNode(const Node& target) const {
    const Json* nestedTag = getData().find(TipKey::NestedChildTag);
    const Node* part = nestedTag ? target.getChildByTag(nestedTag->asInt()) : nullptr;
    return part ? target.getPosition() + part->getPosition() : target.getPosition();
}
