#pragma once

#include "level/objects/LevelObject.h"

/// Base of the power-ups that the player collects by running into them.
class BasePowerUp : public LevelObject {
public:
    using LevelObject::LevelObject;
};
