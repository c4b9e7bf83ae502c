/*
 * Reads the engine's node tree as a player sees it: which nodes are shown, what text they carry
 * and where they lie in the window. One visit covers the running scene and then the overlay, and
 * the listing of the tree is built on it, a line for each node. Nothing is kept between calls, so
 * an answer holds only for the moment it was asked.
 */
#include "playtest/NodeTree.h"

#include "engine/core/Controller.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EditBox.h"

#include <cmath>
#include <cxxabi.h>
#include <optional>
#include <sstream>

using namespace engine;

namespace playtest {

namespace {

// An invisible node hides its whole subtree, even children that are visible themselves. A null
// node ends the walk quietly.
void walk(Node* node, const std::function<void(Node&)>& visit) {
    if (!node || !node->isVisible())
        return;
    visit(*node);
    for (const auto& child : node->getChildren())
        walk(child.get(), visit);
}

std::string describe(const Node& node) {
    std::ostringstream line;
    for (const Node* ancestor = node.getParent(); ancestor; ancestor = ancestor->getParent())
        line << "  ";
    line << "kind:" << classNameOf(node);
    if (!node.getName().empty())
        line << " name:" << node.getName();
    if (node.getTag() != Node::NoTag)
        line << " tag:" << node.getTag();
    if (const std::string text = textOf(node); !text.empty())
        line << " text:\"" << text << '"';
    const Rect box = boxOf(node);
    line << " at " << std::lround(box.centre().x) << ',' << std::lround(box.centre().y) << " size "
         << std::lround(box.size.width) << 'x' << std::lround(box.size.height);
    return line.str();
}

} // namespace

void forEachShownNode(const std::function<void(Node&)>& visit) {
    walk(controller().getRunningScene(), visit);
    walk(&controller().getOverlay(), visit);
}

std::string classNameOf(const Node& node) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled.get();
    // Without a colon, rfind gives npos and adding 1 wraps to 0, so a class outside any namespace
    // keeps its full name.
    return name.substr(name.rfind(':') + 1);
}

std::string textOf(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node))
        return label->getString();
    const auto* editBox = dynamic_cast<const EditBox*>(&node);
    return editBox ? editBox->getText() : "";
}

Rect boxOf(const Node& node) {
    // The bounding box is measured in the parent's space, so it takes the parent's transform and
    // not the node's own.
    const Affine parentToWorld = node.getParent() ? node.getParent()->getNodeToWorldTransform() : Affine{};
    const Rect own = parentToWorld.apply(node.getBoundingBox());
    if (!own.size.isEmpty())
        return own;
    std::optional<Rect> children;
    for (const auto& child : node.getChildren())
        if (const Rect box = boxOf(*child); child->isVisible() && !box.size.isEmpty())
            children = children ? children->united(box) : box;
    // When no visible child has a size either, the empty box still tells the node's place.
    return children.value_or(own);
}

Rect windowBox() {
    return {{}, controller().getWindowSize()};
}

std::string describeTree() {
    std::string lines;
    forEachShownNode([&](const Node& node) { lines += describe(node) + "\n"; });
    return lines;
}

} // namespace playtest
