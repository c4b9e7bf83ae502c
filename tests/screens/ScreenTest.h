/*
 * Lets tests build single screens and reach their nodes by name. The lookups walk the running
 * scene from the top and pass over what is hidden, so a test finds only what could be seen;
 * reading text and tapping both go through them.
 */
#pragma once

#include "engine/scene/Label.h"
#include "presentation/widgets/IconWithText.h"
#include "support/GameTest.h"
#include "support/Nodes.h"

#include <stdexcept>

/// A game test in which screens can be built without the launch.
class ScreenTest : public support::GameTest {
protected:
    explicit ScreenTest(const host::Options& options = {}) : GameTest(options) { loadSpriteSheets(); }
};

/// The visible nodes of that name, anywhere beneath `root`.
inline std::vector<engine::Node*> allNamed(std::string_view name,
                                           engine::Node& root = *engine::controller().getRunningScene()) {
    std::vector<engine::Node*> found;
    for (const auto& child : root.getChildren()) {
        // A hidden node hides its whole subtree from the search, even children that are themselves
        // visible.
        if (!child->isVisible())
            continue;
        if (child->getName() == name)
            found.push_back(child.get());
        std::ranges::copy(allNamed(name, *child), std::back_inserter(found));
    }
    return found;
}

inline bool shows(std::string_view name) {
    return !allNamed(name).empty();
}

/// The topmost one.
template <class T = engine::Node>
T& named(std::string_view name) {
    const auto found = allNamed(name);
    if (found.empty())
        throw std::runtime_error("nothing is named " + std::string(name));
    // Parents come before their children and siblings in child order, so the last match is taken.
    // A node of another type makes the cast throw std::bad_cast.
    return dynamic_cast<T&>(*found.back());
}

inline std::string textOf(std::string_view name) {
    return named<engine::Label>(name).getString();
}

inline engine::Vec2 centreOf(std::string_view name) {
    return support::centreOf(named(name));
}

// Sends the touch to a point on the screen, not to the node.
inline void tap(std::string_view name) {
    support::tap(centreOf(name));
}
