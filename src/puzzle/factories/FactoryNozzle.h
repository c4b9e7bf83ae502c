#pragma once

#include "level/objects/LevelObject.h"

/// Rides on the player, aims at the next fire and throws the water balloon.
class FactoryNozzle : public LevelObject {
public:
    static engine::RefPtr<FactoryNozzle> create(GameBoard* board);
};
