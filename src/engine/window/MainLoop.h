#pragma once

#include "engine/window/FrameClock.h"

union SDL_Event;

namespace engine {

class Application;
class WindowView;

/// Runs the controller's frames in real time and hands the window's events to the input dispatcher.
///
/// Escape is the back key, F11 switches full screen, and a minimised window is the application's background.
class MainLoop {
public:
    /// The view must be the controller's already, and the application launched.
    MainLoop(WindowView& view, Application& application);

    /// Returns when the window is closed, on Ctrl+Q, SIGTERM or SIGINT, or after `requestQuit`.
    void run();
    /// Any thread.
    static void requestQuit();

private:
    void runDueFrames();
    void waitForNextFrame();
    void handle(const SDL_Event& event);
    void handleWindowEvent(int kind);
    void handleMouse(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void setInBackground(bool value);
    void cancelTouch();

    WindowView& view;
    Application& application;
    FrameClock clock;
    /// Frames in a row without an event or a change on screen.
    int quietFrames = 0;
    bool touching = false;
    bool inBackground = false;
    bool quitting = false;
};

} // namespace engine
