#pragma once

#include "engine/scene/Scene.h"

class BaseLevel;

class LevelScene {
public:
    /// A plain scene whose only child is the level layer.
    static engine::RefPtr<engine::Scene> createScene(BaseLevel* level);
};
