/*
 * Finds objects that outlive their level. watch has to be called while a level is running; it
 * keeps weak pointers, so that noting an object does not itself keep it alive, and describe later
 * names the kinds whose scene is gone or has stopped.
 */
#include "playtest/Leftovers.h"

#include "level/GameBoard.h"
#include "level/LevelConfiguration.h"
#include "level/kinds/BaseLevel.h"
#include "playtest/LevelWords.h"
#include "playtest/NodeTree.h"

#include <set>

using namespace engine;

namespace playtest {

void Leftovers::watch() {
    // Dead entries go first: a new object may get the address of a dead one, and would then be
    // taken as noted.
    std::erase_if(items, [](const auto& entry) { return !entry.second.object; });
    const BaseLevel* level = findLevel();
    if (!level)
        return;
    Node* scene = level->getParent();
    const GameBoard* board = level->getGameBoard();
    items.try_emplace(board, Item{board, scene, "GameBoard"});
    items.try_emplace(board->getLevelConfiguration(), Item{board->getLevelConfiguration(), scene, "world"});
    noteTree(*scene, *scene);
}

void Leftovers::noteTree(const Node& node, Node& scene) {
    if (!items.contains(&node))
        items.emplace(&node, Item{&node, &scene, classNameOf(node)});
    // Children are visited even below a known node, since new ones may have been added.
    for (const auto& child : node.getChildren())
        noteTree(*child, scene);
}

std::string Leftovers::describe() const {
    std::set<std::string> kinds;
    for (const auto& [address, item] : items)
        if (item.object && !(item.scene && item.scene->isRunning()))
            kinds.insert(item.kind);
    return joinOrNone({kinds.begin(), kinds.end()});
}

} // namespace playtest
