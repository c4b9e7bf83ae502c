#pragma once

#include "level/objects/LevelObject.h"

/// Base of the taps that produce a level's objects.
class BaseFactory : public LevelObject {
public:
    using LevelObject::LevelObject;

    virtual void onPlayerReachedFinishLine() { enableTouch(false); }
};
