/*
 * Creates a scene and adds the given level layer to it.
 */
#include "level/LevelScene.h"

#include "level/kinds/BaseLevel.h"

engine::RefPtr<engine::Scene> LevelScene::createScene(BaseLevel* level) {
    auto scene = engine::Scene::create();
    scene->addChild(level);
    return scene;
}
