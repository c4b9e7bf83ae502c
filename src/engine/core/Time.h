#pragma once

namespace engine {

constexpr int FramesPerSecond = 60;

/// The game time of one frame, on any display.
constexpr float FrameSeconds = 1.f / FramesPerSecond;

/// A wait with no more than this left is over: sums of floats would otherwise end it a frame late.
constexpr float TimeTolerance = 1e-4f;

} // namespace engine
