/*
 * Follows the tutorial by looking at it: finds the hand in the running scene, reads from its drawn
 * parts where it presses, and repeats that path with touches. followHand waits for a hand, has
 * watchGesture sample findFingertip frame by frame over one press, and replays the points through
 * press, slide and lift. It counts as success when that same hand node stops running.
 */
#include "support/Fingertip.h"

#include "engine/core/Controller.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonNode.h"
#include "support/Gestures.h"

#include <algorithm>
#include <vector>

using namespace engine;

namespace support {

namespace {

constexpr float SecondsToAppear = 60;
constexpr float SecondsToGo = 5;
/// The ring that marks the touch is drawn right after the clear bounds; the set-up pose has none.
constexpr std::size_t RingPart = 1;
constexpr std::size_t PartsWithRing = 5;
constexpr float PressedRingAlpha = 0.5f;
constexpr float PointsPerSkeletonUnit = 0.5f;

Node* findHandIn(Node& node) {
    // An invisible node hides its whole subtree, so a hand beneath it does not count either.
    if (!node.isVisible())
        return nullptr;
    if (node.getName() == "Gesture")
        return &node;
    for (const auto& child : node.getChildren())
        if (Node* hand = findHandIn(*child))
            return hand;
    return nullptr;
}

Vec2 keepInWindow(Vec2 point) {
    const Size window = controller().getWindowSize();
    // The hand may be drawn partly outside, but the finger stays in the window: in one 1024 wide,
    // x = 1030 becomes 1024.
    return {std::clamp(point.x, 0.f, window.width), std::clamp(point.y, 0.f, window.height)};
}

/// One point for each frame of the next whole press; empty if none comes.
std::vector<Vec2> watchGesture() {
    std::vector<Vec2> path;
    // A press that is already under way is let pass first, so that the recording starts at the
    // beginning of one.
    if (!runUntil([] { return !findFingertip(); }) ||
        !runUntil([] { return findFingertip().has_value(); }, SecondsToAppear))
        return path;
    // The condition itself does the recording. runUntil asks it before each frame, so the press
    // found above gives the first point and no frame is skipped.
    runUntil([&] {
        const auto point = findFingertip();
        if (point)
            path.push_back(keepInWindow(*point));
        return !point;
    });
    return path;
}

} // namespace

Node* findHand() {
    Scene* scene = controller().getRunningScene();
    return scene ? findHandIn(*scene) : nullptr;
}

std::optional<Vec2> findFingertip() {
    const Node* hand = findHand();
    if (!hand)
        return std::nullopt;
    const auto figure = hand->getChildrenOfType<SkeletonNode>().at(0);
    const auto parts = figure->getSkeleton().getParts();
    // With too few parts, the one at RingPart is not the ring. A ring at alpha 0.5 counts as
    // pressed, a fainter one as lifted.
    if (parts.size() < PartsWithRing || parts[RingPart].tint.alpha < PressedRingAlpha)
        return std::nullopt;
    // The ring's origin is taken through its part's transform and then scaled: (200, 120) in the
    // skeleton becomes (100, 60) in the figure's space.
    return figure->convertToWorldSpace(parts[RingPart].transform.apply(Vec2{}) * PointsPerSkeletonUnit);
}

std::optional<std::string> followHand() {
    if (!runUntil([] { return findHand() != nullptr; }, SecondsToAppear))
        return "no hand came";
    // The reference keeps the node alive after the scene has dropped it, so that isRunning() can
    // still be asked at the end.
    const RefPtr<Node> hand = findHand();
    const std::vector<Vec2> path = watchGesture();
    if (path.empty())
        return "the hand showed nothing";

    press(path.front());
    // One frame for each recorded step keeps the hand's own pace. A path of 30 points makes 29
    // slides; a single point makes none, just a press and a lift.
    for (std::size_t frame = 1; frame < path.size(); ++frame)
        slide(path[frame - 1], path[frame], 1);
    lift(path.back());
    if (!runUntil([&] { return !hand->isRunning(); }, SecondsToGo))
        return "doing what the hand showed did not move the tutorial on";
    return std::nullopt;
}

} // namespace support
