#pragma once

#include <chrono>

namespace engine {

/// Says when frames are due, sixty to a second of real time.
class FrameClock {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr Clock::duration FrameTime = std::chrono::nanoseconds(1'000'000'000 / 60);
    static constexpr int MaxFramesAtOnce = 4;

    /// The first frame is due at `now`.
    void restart(Clock::time_point now) { nextFrame = now; }
    /// How many frames to run now. What is owed beyond `MaxFramesAtOnce` is dropped.
    int takeDueFrames(Clock::time_point now);
    Clock::time_point getNextFrameTime() const { return nextFrame; }

private:
    Clock::time_point nextFrame;
};

} // namespace engine
