#pragma once

#include "engine/scene/Node.h"

#include <string_view>

namespace support {

/// The first node of that name beneath `root`, at any depth, or null.
engine::Node* findDescendant(const engine::Node& root, std::string_view name);

/// The first label with exactly that text, likewise. A web page has a label for each word.
engine::Node* findText(const engine::Node& root, std::string_view text);

/// The middle of the node's content, or of the picture of an IconWithText, in the window's points.
engine::Vec2 centreOf(const engine::Node& node);

/// Taps the middle of the node of that name in the running scene. Fails the test when there is none.
void tapNamed(std::string_view name);
/// The same for a label.
void tapText(std::string_view text);

} // namespace support
