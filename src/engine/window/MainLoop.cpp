/*
 * Drives the game from one thread: each pass empties SDL's event queue, runs the frames that
 * FrameClock says are due, and sleeps until the next. Events become touches, keys, text and wheel
 * turns for the input dispatcher, or changes to the window and the application's state. When
 * nothing happens on screen and time stands still, or the window is minimised, the passes are
 * spaced out. The flags touching, inBackground and quitting carry state from one event to the
 * next.
 */
#include "engine/window/MainLoop.h"

#include "engine/core/Application.h"
#include "engine/core/Controller.h"
#include "engine/input/InputDispatcher.h"
#include "engine/window/Window.h"
#include "engine/window/WindowView.h"

#include <SDL.h>

#include <algorithm>
#include <thread>

namespace engine {
namespace {

/// How often a game in which no time passes looks for something to do.
constexpr std::chrono::milliseconds DozingInterval{50};
// Counted in passes of the loop, so about half a second when each pass runs one frame.
constexpr int QuietFramesBeforeDozing = 30;

Key keyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_DELETE:
        return Key::Delete;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_HOME:
        return Key::Home;
    case SDLK_END:
        return Key::End;
    // Characters do not depend on this: they come as SDL_TEXTINPUT events.
    default:
        return Key::Other;
    }
}

/// A mouse can be dragged out of the window, where no finger could go.
Vec2 keptInFrame(const WindowView& view, int pointerX, int pointerY) {
    const Vec2 point = view.toPoints(pointerX, pointerY);
    const Size frame = view.getDesignSize();
    return {std::clamp(point.x, 0.f, frame.width), std::clamp(point.y, 0.f, frame.height)};
}

} // namespace

MainLoop::MainLoop(WindowView& view, Application& application) : view(view), application(application) {}

void MainLoop::run() {
    quitting = false;
    // Time spent before the loop began is not owed as frames.
    clock.restart(FrameClock::Clock::now());
    while (true) {
        // Stops at the event that asks to quit, so whatever is queued behind it is not handled.
        for (SDL_Event event; !quitting && SDL_PollEvent(&event) != 0;) {
            handle(event);
        }
        if (quitting) {
            return;
        }
        runDueFrames();
        waitForNextFrame();
    }
}

void MainLoop::requestQuit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    // Going through SDL's queue, which any thread may push to, leaves the quitting flag to the
    // loop's own thread. A request made before run() still waits in the queue, though run() clears
    // the flag.
    SDL_PushEvent(&event);
}

void MainLoop::runDueFrames() {
    const std::uint64_t painted = view.getPaintedFrameCount();
    for (int left = clock.takeDueFrames(FrameClock::Clock::now()); left > 0; --left) {
        // Only the last of several due frames is drawn: with three due, two are skipped and the
        // third is painted. In the background none is.
        controller().runFrame(left == 1 && !inBackground ? Controller::Drawing::Draw : Controller::Drawing::Skip);
    }
    // The cap lets waitForNextFrame test for equality, and keeps the count from growing without
    // end.
    quietFrames = view.getPaintedFrameCount() == painted ? std::min(quietFrames + 1, QuietFramesBeforeDozing) : 0;
}

void MainLoop::waitForNextFrame() {
    const bool timeStandsStill = controller().isPaused() || !controller().isFrameLoopRunning();
    if (inBackground || (timeStandsStill && quietFrames == QuietFramesBeforeDozing)) {
        // Moving the clock's start forward, not just sleeping longer, keeps the doze from being
        // owed as frames to catch up. Events do not cut the sleep short, so input can wait as long
        // as the interval.
        clock.restart(FrameClock::Clock::now() + DozingInterval);
    }
    std::this_thread::sleep_until(clock.getNextFrameTime());
}

void MainLoop::handle(const SDL_Event& event) {
    // Any event ends the doze, even one that nothing below handles.
    quietFrames = 0;
    switch (event.type) {
    case SDL_QUIT:
        quitting = true;
        break;
    case SDL_WINDOWEVENT:
        handleWindowEvent(event.window.event);
        break;
    case SDL_RENDER_DEVICE_RESET:
        view.resetDevice();
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        handleKey(event);
        break;
    case SDL_TEXTINPUT:
        controller().getInput().typeText(event.text.text);
        break;
    default:
        handleMouse(event);
        break;
    }
}

void MainLoop::handleWindowEvent(int kind) {
    switch (kind) {
    case SDL_WINDOWEVENT_MINIMIZED:
        setInBackground(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        setInBackground(false);
        // What the window showed may be gone, so it has to be painted again even if the game has
        // not changed.
        view.invalidate();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        view.invalidate();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The button may be released over another window, and that release might not be reported
        // here.
        cancelTouch();
        break;
    default:
        break;
    }
}

/// SDL reports the first finger on a touch screen as the left mouse button.
void MainLoop::handleMouse(const SDL_Event& event) {
    InputDispatcher& input = controller().getInput();
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        const Vec2 location = view.toPoints(event.button.x, event.button.y);
        // A press outside the design area starts no touch, and the motion and release that follow
        // it are then ignored.
        if (Rect({}, view.getDesignSize()).contains(location)) {
            touching = true;
            input.beginTouch(location);
        }
    } else if (event.type == SDL_MOUSEMOTION && touching) {
        input.moveTouch(keptInFrame(view, event.motion.x, event.motion.y));
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT && touching) {
        touching = false;
        input.endTouch(keptInFrame(view, event.button.x, event.button.y));
    } else if (event.type == SDL_MOUSEWHEEL) {
        input.turnWheel(view.toPoints(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
    }
}

void MainLoop::handleKey(const SDL_Event& event) {
    const SDL_Keysym& key = event.key.keysym;
    const bool pressed = event.type == SDL_KEYDOWN;
    if (key.sym == SDLK_F11) {
        // A held key repeats, which would switch back and forth.
        if (pressed && event.key.repeat == 0) {
            view.getWindow().toggleFullscreen();
        }
    } else if (key.sym == SDLK_q && (key.mod & KMOD_CTRL) != 0) {
        // A press of Ctrl+Q, like F11, is used up here and does not reach the input dispatcher.
        quitting = pressed;
    } else if (pressed) {
        controller().getInput().pressKey(keyOf(key.sym));
    } else {
        controller().getInput().releaseKey(keyOf(key.sym));
    }
}

void MainLoop::setInBackground(bool value) {
    // Several window events can report the same change, but the application must hear of it once.
    if (inBackground == value) {
        return;
    }
    inBackground = value;
    if (inBackground) {
        // The touch ends before the application is told, so it does not enter the background with
        // a finger down.
        cancelTouch();
        application.didEnterBackground();
    } else {
        application.willEnterForeground();
    }
}

void MainLoop::cancelTouch() {
    if (touching) {
        // Later motion and release events are ignored until a new press sets this again.
        touching = false;
        controller().getInput().cancelTouch();
    }
}

} // namespace engine
