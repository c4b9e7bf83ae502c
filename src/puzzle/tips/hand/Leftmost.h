#pragma once

#include "engine/scene/Node.h"

/// Of the children that pass the test, the one furthest left, and of equals the earlier; null if none passes.
template <class Test>
engine::Node* findLeftmost(const engine::Node& parent, Test passes) {
    engine::Node* leftmost = nullptr;
    for (const auto& child : parent.getChildren())
        if (passes(*child) && (!leftmost || child->getPosition().x < leftmost->getPosition().x))
            leftmost = child.get();
    return leftmost;
}
