#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <string>

namespace engine {
class Node;
}

/// The tutorial's hand as a child sees it: all that is known here comes from how it is drawn.
namespace support {

/// The root node of the hand that is showing, or null.
engine::Node* findHand();

/// Where in the window the hand presses; nothing while it is lifted or hidden.
std::optional<engine::Vec2> findFingertip();

/// Watches the hand make its gesture once, repeats that with the finger, and waits for the hand to go for good.
/// Answers what went wrong, if anything did.
std::optional<std::string> followHand();

} // namespace support
