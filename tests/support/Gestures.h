#pragma once

#include "engine/core/Geometry.h"
#include "engine/input/Key.h"

#include <functional>

/// Time and the finger, for the tests and the play driver. Gestures go through the real touch dispatch, at points of
/// the window, and let frames pass as a real finger would. Nothing is drawn.
namespace support {

/// From now on this is called in place of each undrawn frame; an empty function ends that.
void setFrameRunner(std::function<void()> runner);

void runFrames(int count = 1);
void runSeconds(float seconds);
/// Runs frames until the condition holds; false when it still does not after so many seconds of game time.
bool runUntil(const std::function<bool()>& condition, float seconds = 30);

void press(engine::Vec2 point);
/// Moves the finger that is down, in a straight line.
void slide(engine::Vec2 from, engine::Vec2 to, int frames);
void lift(engine::Vec2 point);

void tap(engine::Vec2 point);
/// Rests on the goal for a moment before it lifts.
void drag(engine::Vec2 from, engine::Vec2 to, int frames = 30);
void swipe(engine::Vec2 from, engine::Vec2 to, int frames = 10);
void hitKey(engine::Key key);

} // namespace support
