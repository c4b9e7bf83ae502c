#include "engine/actions/ActionRunner.h"

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace engine {

void ActionRunner::watch(Node& node) {
    if (!std::exchange(node.knownToActionRunner, true))
        nodes.emplace_back(&node);
}

void ActionRunner::step(float seconds) {
    // Taken first, so that an action started by a callback waits for the next frame on whichever node it runs.
    std::vector<std::pair<RefPtr<Node>, RefPtr<Action>>> due;
    std::erase_if(nodes, [&](const WeakPtr<Node>& node) {
        if (!node)
            return true;
        for (const auto& action : node->actions)
            due.emplace_back(node.get(), action);
        node->knownToActionRunner = !node->actions.empty();
        return node->actions.empty();
    });

    for (const auto& [node, action] : due) {
        if (!node->isRunning() || node != action->getTarget())
            continue;
        action->step(seconds);
        if (action->isDone())
            node->stopAction(action.get());
    }
}

} // namespace engine
