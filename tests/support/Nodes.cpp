#include "support/Nodes.h"

#include "engine/core/Controller.h"
#include "engine/scene/Scene.h"
#include "support/Gestures.h"

#include <gtest/gtest.h>

using namespace engine;

namespace support {

Node* findDescendant(const Node& root, std::string_view name) {
    for (const auto& child : root.getChildren()) {
        if (Node* found = child->getName() == name ? child.get() : findDescendant(*child, name))
            return found;
    }
    return nullptr;
}

Vec2 centreOf(const Node& node) {
    return node.convertToWorldSpace(node.getContentSize().centre());
}

void tapNamed(std::string_view name) {
    const Node* node = findDescendant(*controller().getRunningScene(), name);
    ASSERT_NE(node, nullptr) << "nothing is named " << name;
    tap(centreOf(*node));
}

} // namespace support
