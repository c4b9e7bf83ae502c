/*
 * Searches the scene tree depth first and turns the node it finds into a point to tap. The tapping
 * functions start from the running scene, so that must be in place before they are called.
 */
#include "support/Nodes.h"

#include "engine/core/Controller.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "presentation/widgets/IconWithText.h"
#include "support/Gestures.h"

#include <gtest/gtest.h>

using namespace engine;

namespace support {

Node* findDescendant(const Node& root, std::string_view name) {
    for (const auto& child : root.getChildren()) {
        // A child is tested before its own subtree, and that subtree before the next sibling. The
        // root itself is never tested.
        if (Node* found = child->getName() == name ? child.get() : findDescendant(*child, name))
            return found;
    }
    return nullptr;
}

Node* findText(const Node& root, std::string_view text) {
    for (const auto& child : root.getChildren()) {
        const auto* label = dynamic_cast<const Label*>(child.get());
        if (Node* found = label && label->getString() == text ? child.get() : findText(*child, text))
            return found;
    }
    return nullptr;
}

Vec2 centreOf(const Node& node) {
    if (const auto* button = dynamic_cast<const IconWithText*>(&node))
        return button->convertToWorldSpace(button->position());
    return node.convertToWorldSpace(node.getContentSize().centre());
}

void tapNamed(std::string_view name) {
    const Node* node = findDescendant(*controller().getRunningScene(), name);
    // ASSERT_NE returns from this function only, so the calling test goes on after the failure,
    // without the tap.
    ASSERT_NE(node, nullptr) << "nothing is named " << name;
    tap(centreOf(*node));
}

void tapText(std::string_view text) {
    const Node* label = findText(*controller().getRunningScene(), text);
    ASSERT_NE(label, nullptr) << "no label says " << text;
    tap(centreOf(*label));
}

} // namespace support
