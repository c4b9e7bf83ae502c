#pragma once

#include "engine/core/WeakPtr.h"
#include "engine/scene/Node.h"

#include <map>
#include <string>

namespace playtest {

/// Remembers everything that levels were made of, to tell what outlives its level.
class Leftovers {
public:
    /// Takes note of the running level's nodes, its board and the owner of its world.
    void watch();
    /// The classes of what is still alive of the levels that were left; "none" when all is gone.
    std::string describe() const;

private:
    struct Item {
        engine::WeakPtr<const engine::RefCounted> object;
        engine::WeakPtr<engine::Node> scene;
        std::string kind;
    };

    void noteTree(const engine::Node& node, engine::Node& scene);

    std::map<const engine::RefCounted*, Item> items;
};

} // namespace playtest
