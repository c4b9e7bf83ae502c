#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// The finger, in the window's points.
struct Touch {
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

} // namespace engine
