#include "engine/window/FrameClock.h"

#include <algorithm>

namespace engine {

int FrameClock::takeDueFrames(Clock::time_point now) {
    if (now < nextFrame) {
        return 0;
    }
    // Catching up starts half a frame late, or a display that paces us would make us stutter between none and two.
    const auto due = 1 + std::max<Clock::rep>(0, (now - nextFrame - FrameTime / 2) / FrameTime);
    if (due > MaxFramesAtOnce) {
        nextFrame = now + FrameTime;
        return MaxFramesAtOnce;
    }
    nextFrame += due * FrameTime;
    return static_cast<int>(due);
}

} // namespace engine
