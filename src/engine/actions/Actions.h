#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <functional>
#include <vector>

/// The stock actions. Times are in seconds; each reads its node's state when it starts, not when it is made.
namespace engine::act {

using ActionList = std::vector<RefPtr<Action>>;

/// One after another, carrying left-over time. Null entries are skipped.
RefPtr<Action> sequence(ActionList steps);
/// Side by side, until the longest is done.
RefPtr<Action> together(ActionList parts);
RefPtr<Action> repeat(RefPtr<Action> body, int times);
/// A body that takes no time runs once a frame.
RefPtr<Action> repeatForever(RefPtr<Action> body);

RefPtr<Action> delay(float seconds);
RefPtr<Action> call(std::function<void()> callback);
RefPtr<Action> callWithNode(std::function<void(Node&)> callback);
/// A delay, then a call.
RefPtr<Action> after(float seconds, std::function<void()> callback);
RefPtr<Action> show();
RefPtr<Action> hide();
/// With cleanup, which stops the sequence: make it the last step.
RefPtr<Action> removeSelf();

RefPtr<Action> moveTo(float seconds, Vec2 position);
/// Adds to whatever else moves the node.
RefPtr<Action> moveBy(float seconds, Vec2 offset);
RefPtr<Action> jumpTo(float seconds, Vec2 position, float height, int jumps);
RefPtr<Action> scaleTo(float seconds, float scale);
RefPtr<Action> scaleTo(float seconds, float scaleX, float scaleY);
RefPtr<Action> scaleBy(float seconds, float factor);
RefPtr<Action> rotateBy(float seconds, float degrees);
RefPtr<Action> fadeTo(float seconds, std::uint8_t opacity);
RefPtr<Action> fadeIn(float seconds);
RefPtr<Action> fadeOut(float seconds);

} // namespace engine::act
