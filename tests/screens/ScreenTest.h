#pragma once

#include "engine/scene/Label.h"
#include "presentation/widgets/IconWithText.h"
#include "support/GameTest.h"

#include <stdexcept>

/// Finds and taps what a screen shows.
class ScreenTest : public support::GameTest {
protected:
    explicit ScreenTest(host::Options options = {}) : GameTest(std::move(options)) { loadSpriteSheets(); }

    /// The visible nodes of that name, anywhere in the running scene or beneath `root`.
    static std::vector<engine::Node*> allNamed(std::string_view name, engine::Node& root = scene()) {
        std::vector<engine::Node*> found;
        for (const auto& child : root.getChildren()) {
            if (!child->isVisible())
                continue;
            if (child->getName() == name)
                found.push_back(child.get());
            std::ranges::copy(allNamed(name, *child), std::back_inserter(found));
        }
        return found;
    }

    static bool shows(std::string_view name) { return !allNamed(name).empty(); }

    template <class T = engine::Node>
    static T& named(std::string_view name) {
        const auto found = allNamed(name);
        if (found.empty())
            throw std::runtime_error("nothing is named " + std::string(name));
        return dynamic_cast<T&>(*found.back());
    }

    static std::string textOf(std::string_view name) { return named<engine::Label>(name).getString(); }

    static engine::Vec2 centreOf(std::string_view name) {
        engine::Node* node = &named(name);
        if (const auto* icon = dynamic_cast<IconWithText*>(node))
            return icon->convertToWorldSpace(icon->position());
        return node->convertToWorldSpace(node->getContentSize().centre());
    }

    static void tap(std::string_view name) { support::tap(centreOf(name)); }
};
