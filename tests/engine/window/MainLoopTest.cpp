/*
 * Tests the frame clock alone with made-up times, and then the main loop with a real Window on
 * SDL's dummy video driver. The fixture is the Application that the loop reports to, and puts a
 * white layer in the scene. Its tests push SDL events into the queue, let the loop work through
 * them and return, and read the outcome from the view's count of painted frames or from the diary
 * that callbacks fill.
 */
#include "engine/window/MainLoop.h"

#include "engine/core/Application.h"
#include "engine/core/Controller.h"
#include "engine/input/InputDispatcher.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/ColorLayer.h"
#include "engine/window/Window.h"
#include "engine/window/WindowView.h"
#include "support/EngineTest.h"

#include <SDL2/SDL.h>

#include <csignal>
#include <cstdlib>

using namespace engine;
using namespace support;
using testing::ElementsAre;

namespace {

TEST(FrameClockTest, KeepsSixtyFramesASecondCatchesUpAndDropsLongGaps) {
    using namespace std::chrono_literals;
    FrameClock::Clock::time_point now;
    FrameClock clock;
    // A step of 4ms mostly yields no frame, one of 40ms two or three, as 2.4 are due on average.
    // Over ten seconds each period has to come to about 600.
    for (const auto displayPeriod : {4ms, 17ms, 40ms}) {
        clock.restart(now);
        int frames = 0;
        for (const auto end = now + 10s; now < end; now += displayPeriod) {
            frames += clock.takeDueFrames(now);
        }
        EXPECT_NEAR(frames, 600, 3);
    }
    // Five seconds would owe 300 frames. The clock hands out four and drops the rest, so asking
    // again at the same moment yields none. After that, 17ms is just over a sixtieth of a second,
    // and one frame is due.
    EXPECT_EQ(clock.takeDueFrames(now + 5s), 4);
    EXPECT_EQ(clock.takeDueFrames(now + 5s), 0);
    EXPECT_EQ(clock.takeDueFrames(now + 5s + 17ms), 1);
}

/// A frame of 400 × 300 points, twice enlarged in a window that leaves a bar of 100 pixels on either side.
class MainLoopTest : public testing::Test, public Application {
protected:
    MainLoopTest() {
        controller().setView(&view);
        const auto scene = Scene::create();
        layer = ColorLayer::create(Color::White);
        scene->addChild(layer);
        controller().pushScene(scene);
        runFrames();
    }
    ~MainLoopTest() override { controller().shutDown(); }

    // Called in the initialiser of the window member, so the variable is set before the Window is
    // constructed.
    static Window::Options withoutDisplay() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        return {.title = "Test", .size = {1000, 600}};
    }

    bool didFinishLaunching() override { return true; }
    void didEnterBackground() override { diary.emplace_back("background"); }
    void willEnterForeground() override { diary.emplace_back("foreground"); }

    // The quit is requested before the loop starts, so that run() returns by itself. The tests
    // count on the events queued earlier being handled first.
    void runThrough(std::vector<SDL_Event> events) {
        for (SDL_Event& event : events) {
            SDL_PushEvent(&event);
        }
        MainLoop::requestQuit();
        MainLoop(view, *this).run();
    }

    // Coordinates are pixels of the window from its top left corner, not points of the frame.
    static SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event event{};
        event.button.type = type;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        return event;
    }

    static SDL_Event windowEvent(Uint8 kind) {
        SDL_Event event{};
        event.window.type = SDL_WINDOWEVENT;
        event.window.event = kind;
        return event;
    }

    // The view refers to the window, so the window must be declared first: it is then built before
    // the view and destroyed after it.
    Window window{withoutDisplay()};
    WindowView view{window, {400, 300}, 132};
    RefPtr<ColorLayer> layer;
    std::vector<std::string> diary;
};

TEST_F(MainLoopTest, TheFrameIsFittedBetweenBarsAndDrawnOnlyWhenItChanges) {
    // The scale is the smaller of 1000/400 and 600/300, which is 2. The frame is thus 800 pixels
    // wide and covers the columns 100 to 899.
    const Bitmap shot = view.capture();
    EXPECT_THAT(colorAt(shot, 99, 300), looksLike(Color::Black));
    EXPECT_THAT(colorAt(shot, 100, 0), looksLike(Color::White));
    EXPECT_THAT(colorAt(shot, 899, 599), looksLike(Color::White));
    EXPECT_THAT(colorAt(shot, 900, 300), looksLike(Color::Black));

    controller().runFrame();
    controller().runFrame();
    EXPECT_EQ(view.getPaintedFrameCount(), 1u);
    layer->setOpacity(254);
    controller().runFrame();
    EXPECT_EQ(view.getPaintedFrameCount(), 2u);
    // An exposed window has to be painted again although the scene has not changed. The loop and
    // the frame after it together add exactly one painting.
    runThrough({windowEvent(SDL_WINDOWEVENT_EXPOSED)});
    controller().runFrame();
    EXPECT_EQ(view.getPaintedFrameCount(), 3u);
}

TEST_F(MainLoopTest, TheLeftButtonIsAFingerInsideTheFrameAndMinimisingCancelsIt) {
    const auto note = [this](const std::string& what) {
        // The text is captured by value because the callback outlives the reference it came in.
        return [this, what](const Touch& touch) {
            diary.push_back(what + " " + std::to_string(std::lround(touch.location.x)) + "," +
                            std::to_string(std::lround(touch.location.y)));
            return true;
        };
    };
    const auto listener = makeRef<TouchListener>();
    listener->onBegan = note("began");
    listener->onEnded = note("ended");
    listener->onCancelled = note("cancelled");
    controller().getInput().addTouchListener(listener, layer.get());

    // A point is ((x - 100) / 2, 300 - y / 2), so the pixel 300,100 becomes 100,250. The presses
    // in the bar and with the right button leave no trace. The release at 2000 is held to the
    // frame's edge, 400. Minimising twice reports the background once, and the last release finds
    // no finger to lift.
    runThrough({mouse(SDL_MOUSEBUTTONDOWN, 50, 300), mouse(SDL_MOUSEBUTTONUP, 300, 300),
                mouse(SDL_MOUSEBUTTONDOWN, 300, 100, SDL_BUTTON_RIGHT), mouse(SDL_MOUSEBUTTONDOWN, 300, 100),
                mouse(SDL_MOUSEBUTTONUP, 2000, 400), mouse(SDL_MOUSEBUTTONDOWN, 100, 600),
                windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_MINIMIZED),
                windowEvent(SDL_WINDOWEVENT_RESTORED), mouse(SDL_MOUSEBUTTONUP, 100, 600)});
    EXPECT_THAT(
        diary, ElementsAre("began 100,250", "ended 400,100", "began 0,0", "cancelled 0,0", "background", "foreground"));
}

TEST_F(MainLoopTest, SigtermEndsTheLoop) {
    // No quit is requested here. The signal arrives while the loop runs, and has to end it in good
    // order instead of killing the process, as it does by default.
    layer->scheduleOnce("terminate", 0, [] { std::raise(SIGTERM); });
    MainLoop(view, *this).run();
    EXPECT_GE(view.getPaintedFrameCount(), 1u);
}

} // namespace
