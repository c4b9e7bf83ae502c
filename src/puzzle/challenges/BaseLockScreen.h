#pragma once

#include "level/objects/LevelObject.h"

/// Base of the maths challenges after a won level. It ends by posting "show_outrow_screen".
class BaseLockScreen : public LevelObject {
public:
    using LevelObject::LevelObject;
};
