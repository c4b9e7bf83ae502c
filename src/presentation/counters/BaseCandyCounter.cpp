/*
 * Forwards visibility and actions to the root node that the subclass supplies, and ignores both
 * while there is none.
 */
#include "presentation/counters/BaseCandyCounter.h"

#include "engine/scene/Node.h"

void BaseCandyCounter::setVisible(bool visible) {
    if (engine::Node* root = getRootNode())
        root->setVisible(visible);
}

void BaseCandyCounter::runAction(const engine::RefPtr<engine::Action>& action) {
    if (engine::Node* root = getRootNode())
        root->runAction(action);
}
