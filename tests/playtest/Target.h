#pragma once

#include "engine/scene/Node.h"
#include "playtest/Vocabulary.h"

#include <optional>

namespace playtest {

/// A word that names nodes, and a point on them: "name:panel>kind:Button,tag:3#2@0.5,0.9".
class Target {
public:
    /// Throws Failure when the word is malformed.
    Target(const std::string& word, const Vocabulary& vocabulary);

    /// The shown nodes that match and reach into the window, from left to right, then from top to bottom.
    std::vector<engine::Node*> findAll() const;
    /// The first match; throws Failure when there is none.
    engine::Node& getNode() const;
    /// Where a finger goes; throws Failure when there is no match or the point lies outside the window.
    engine::Vec2 getPoint() const;

private:
    using Test = std::function<bool(engine::Node&)>;

    static Test parseStep(std::string_view text, const Vocabulary& vocabulary);
    bool matches(engine::Node& node) const;

    std::string word;
    /// The last is for the node, the others for its ancestors, outermost first.
    std::vector<Test> steps;
    /// From 1; negative counts from the right.
    std::optional<int> ordinal;
    engine::Vec2 shares = engine::anchor::Middle;
};

} // namespace playtest
