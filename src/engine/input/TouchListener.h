#pragma once

#include "engine/core/RefPtr.h"
#include "engine/input/Touch.h"

#include <functional>

namespace engine {

/// Add one to the InputDispatcher. Only onBegan is required.
class TouchListener final : public RefCounted {
public:
    static RefPtr<TouchListener> create() { return makeRef<TouchListener>(); }

    /// Answers whether it claims the touch, and so gets the rest of it.
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;

    /// The wheel turned by so many notches (up is positive) over that point. Answers whether it took the turn.
    std::function<bool(Vec2 location, float notches)> onWheel;

    /// Hides a claimed touch from the listeners after it.
    bool swallows = false;
};

} // namespace engine
