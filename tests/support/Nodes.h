#pragma once

#include "engine/scene/Node.h"

#include <string_view>

namespace support {

/// The first node of that name beneath `root`, at any depth, or null.
engine::Node* findDescendant(const engine::Node& root, std::string_view name);

/// The middle of the node's content, in the window's points.
engine::Vec2 centreOf(const engine::Node& node);

/// Taps the middle of the node of that name in the running scene. Fails the test when there is none.
void tapNamed(std::string_view name);

} // namespace support
