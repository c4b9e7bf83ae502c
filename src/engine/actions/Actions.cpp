/*
 * Builds the stock actions out of a few classes: Tween for whatever changes a node, and Sequence,
 * Together and Repeat for combining. A tween's starter runs when the action starts and captures
 * the node's state then; the updater it returns is called with the progress on each step. Instant
 * actions are tweens of length 0, whose updater runs once, with progress 1.
 */
#include "engine/actions/Actions.h"

#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Together.h"
#include "engine/actions/Tween.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace engine::act {

namespace {

RefPtr<Action> tween(float seconds, Tween::Starter starter) {
    return makeRef<Tween>(seconds, std::move(starter));
}

// The start scale is captured when this is called, which the starters do at the start of the
// action.
Tween::Updater scaling(Node& node, Vec2 to) {
    return [&node, to, from = Vec2{node.getScaleX(), node.getScaleY()}](float progress) {
        const Vec2 scale = from.lerp(to, progress);
        node.setScale(scale.x, scale.y);
    };
}

// Counts from the captured angle and sets the result outright, so other turns made meanwhile are
// overwritten.
Tween::Updater turning(Node& node, float degrees) {
    return [&node, degrees, from = node.getRotation()](float progress) { node.setRotation(from + degrees * progress); };
}

} // namespace

RefPtr<Action> sequence(ActionList steps) {
    return makeRef<Sequence>(std::move(steps));
}

RefPtr<Action> together(ActionList parts) {
    return makeRef<Together>(std::move(parts));
}

RefPtr<Action> repeat(RefPtr<Action> body, int times) {
    return makeRef<Repeat>(std::move(body), times);
}

RefPtr<Action> repeatForever(RefPtr<Action> body) {
    return makeRef<Repeat>(std::move(body), std::nullopt);
}

RefPtr<Action> delay(float seconds) {
    // The updater does nothing; only the tween's clock matters.
    return tween(seconds, [](Node&) { return [](float) {}; });
}

RefPtr<Action> call(std::function<void()> callback) {
    // The updater refers to the callback held by the starter, which the tween keeps as long as the
    // updater.
    return tween(0, [callback = std::move(callback)](Node&) { return [&callback](float) { callback(); }; });
}

RefPtr<Action> callWithNode(std::function<void(Node&)> callback) {
    return tween(0, [callback = std::move(callback)](Node& node) { return [&](float) { callback(node); }; });
}

RefPtr<Action> after(float seconds, std::function<void()> callback) {
    return sequence({delay(seconds), call(std::move(callback))});
}

RefPtr<Action> show() {
    return callWithNode([](Node& node) { node.setVisible(true); });
}

RefPtr<Action> hide() {
    return callWithNode([](Node& node) { node.setVisible(false); });
}

RefPtr<Action> removeSelf() {
    return callWithNode([](Node& node) { node.removeFromParent(); });
}

RefPtr<Action> moveTo(float seconds, Vec2 position) {
    // With no jumps the arc term is 0, which leaves a straight line.
    return jumpTo(seconds, position, 0, 0);
}

RefPtr<Action> moveBy(float seconds, Vec2 offset) {
    return tween(seconds, [offset](Node& node) {
        return [&node, offset, covered = 0.f](float progress) mutable {
            // Adds only the share gained since the last step. For an offset of 10, progress 0.25
            // and then 0.75 adds 2.5 and then 5.
            node.setPosition(node.getPosition() + offset * (progress - std::exchange(covered, progress)));
        };
    });
}

RefPtr<Action> jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.getPosition()](float progress) {
            // The fraction of the current jump. With 2 jumps, progress 0.25 gives 0.5, where 4 *
            // 0.5 * 0.5 = 1 puts the node at full height; progress 1 gives 0, so it lands exactly
            // on the target.
            const float inJump = std::fmod(progress * static_cast<float>(jumps), 1.f);
            node.setPosition(from.lerp(position, progress) + Vec2{0, 4 * height * inJump * (1 - inJump)});
        };
    });
}

RefPtr<Action> scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

RefPtr<Action> scaleTo(float seconds, float scaleX, float scaleY) {
    return tween(seconds, [=](Node& node) { return scaling(node, {scaleX, scaleY}); });
}

RefPtr<Action> scaleBy(float seconds, float factor) {
    // The goal is worked out from the scale at the start, so repeating a doubling three times ends
    // at eight times the size.
    return tween(seconds, [=](Node& node) { return scaling(node, Vec2{node.getScaleX(), node.getScaleY()} * factor); });
}

RefPtr<Action> rotateBy(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) { return turning(node, degrees); });
}

RefPtr<Action> fadeTo(float seconds, std::uint8_t opacity) {
    return tween(seconds, [=](Node& node) {
        return [&node, to = float(opacity), from = float(node.getOpacity())](float progress) {
            // The cast drops the fraction: halfway from 255 to 0 is 127.
            node.setOpacity(static_cast<std::uint8_t>(std::lerp(from, to, progress)));
        };
    });
}

RefPtr<Action> fadeIn(float seconds) {
    return fadeTo(seconds, Opaque);
}

RefPtr<Action> fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

} // namespace engine::act
