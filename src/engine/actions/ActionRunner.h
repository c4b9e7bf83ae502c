#pragma once

#include "engine/core/WeakPtr.h"

#include <vector>

namespace engine {

class Node;

/// Steps the actions of the running nodes, in the order in which the nodes got them. The nodes own the actions.
class ActionRunner {
public:
    void watch(Node& node);
    void step(float seconds);

private:
    std::vector<WeakPtr<Node>> nodes;
};

} // namespace engine
