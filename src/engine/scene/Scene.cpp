/*
 * Creates scenes whose content size is read from the window at construction.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Controller.h"

namespace engine {

RefPtr<Scene> Scene::create() {
    return makeNode<Scene>();
}

Scene::Scene() {
    Node::setContentSize(controller().getWindowSize());
}

} // namespace engine
