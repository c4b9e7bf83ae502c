#pragma once

namespace engine {
class Node;
}

/// While the node is in the running scene, no touch reaches what lies beneath it. Its children are still asked first.
void addTouchShield(engine::Node& node);
