/*
 * Turns touches, keys and waiting into frames of the shared controller. Whatever lets time pass
 * does so through runFrames, so a runner set in place of the plain frame sees each of them. Each
 * touch is handed to the input dispatcher and followed by a frame, which lets the game react
 * before the next one. Seconds are counted in frames, not by the clock.
 */
#include "support/Gestures.h"

#include "engine/core/Controller.h"
#include "engine/core/Time.h"
#include "engine/input/InputDispatcher.h"

#include <cmath>

using namespace engine;

namespace support {

namespace {

constexpr int RestFrames = 6;

// Shared by the whole process; it stays until setFrameRunner is called again.
std::function<void()> frameRunner;

int framesIn(float seconds) {
    return static_cast<int>(std::lround(seconds * FramesPerSecond));
}

} // namespace

void setFrameRunner(std::function<void()> runner) {
    frameRunner = std::move(runner);
}

void runFrames(int count) {
    while (count-- > 0) {
        // With a runner set, the controller is not stepped here; that is left to the runner.
        if (frameRunner)
            frameRunner();
        else
            controller().runFrame(Controller::Drawing::Skip);
    }
}

void runSeconds(float seconds) {
    runFrames(framesIn(seconds));
}

bool runUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is asked before the first frame and once more after the last. If it holds
    // already, no frame runs.
    for (int frames = framesIn(seconds); !condition(); --frames) {
        if (frames <= 0)
            return false;
        runFrames();
    }
    return true;
}

void press(Vec2 point) {
    controller().getInput().beginTouch(point);
    runFrames();
}

void slide(Vec2 from, Vec2 to, int frames) {
    // Starts at 1 because the finger is already at `from`: with 10 frames it moves to a tenth of
    // the way, then two tenths, and ends exactly on `to`.
    for (int frame = 1; frame <= frames; ++frame) {
        controller().getInput().moveTouch(from.lerp(to, static_cast<float>(frame) / static_cast<float>(frames)));
        runFrames();
    }
}

void lift(Vec2 point) {
    controller().getInput().endTouch(point);
    runFrames();
}

void tap(Vec2 point) {
    press(point);
    runFrames(2);
    lift(point);
}

void drag(Vec2 from, Vec2 to, int frames) {
    press(from);
    slide(from, to, frames);
    // These frames hold the finger still, which swipe leaves out. By default a drag takes 1 + 30 +
    // 6 + 1 = 38 frames, a swipe 1 + 10 + 1 = 12.
    runFrames(RestFrames);
    lift(to);
}

void swipe(Vec2 from, Vec2 to, int frames) {
    press(from);
    slide(from, to, frames);
    lift(to);
}

void hitKey(Key key) {
    controller().getInput().pressKey(key);
    controller().getInput().releaseKey(key);
    runFrames();
}

} // namespace support
