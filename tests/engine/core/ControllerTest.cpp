/*
 * Checks the controller's scene stack, the order of work within a frame, timers, the main-thread
 * queue and notifications. Scenes and callbacks write words to the diary, and running a frame and
 * reading it shows what happened and when. Much of it concerns changes made while the thing
 * changed is in use, such as a timer that schedules itself again.
 */
#include "engine/actions/Actions.h"
#include "engine/core/Boxed.h"
#include "engine/core/CoreTest.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"

#include <thread>

using namespace engine;
using namespace support;

namespace {

class ControllerTest : public CoreTest {
protected:
    // Writes its entering, leaving, cleanup and updates to the test's diary, so that a transition
    // can be read as one line.
    struct Telling : Scene {
        Telling(ControllerTest& test, std::string word) : test(test), word(std::move(word)) {}
        void onEnter() override { test.note("enter-" + word)(); }
        void onExit() override { test.note("exit-" + word)(); }
        void cleanup() override { test.note("cleanup-" + word)(); }
        void update(float) override { test.note("update")(); }
        ControllerTest& test;
        std::string word;
    };

    RefPtr<Scene> telling(const std::string& word) { return makeNode<Telling>(*this, word); }

    std::string nextFrame() {
        runFrames();
        return readDiary();
    }
};

TEST_F(ControllerTest, OnlyScenesThatLeaveTheStackAreCleanedUp) {
    controller().replaceScene(telling("a"));
    // A scene change waits for the next frame, so the old scene is still running here.
    EXPECT_EQ(controller().getRunningScene(), scene);
    EXPECT_EQ(nextFrame(), "enter-a");
    controller().pushScene(telling("b"));
    EXPECT_EQ(nextFrame(), "exit-a enter-b");

    // Both changes fall into one frame, so b gives way to c directly, and a, which lies beneath,
    // is not entered in between.
    controller().popScene();
    controller().pushScene(telling("c"));
    EXPECT_EQ(nextFrame(), "exit-b cleanup-b enter-c");

    controller().pushScene(telling("d"));
    // Carries out the waiting push at once instead of in the next frame.
    controller().drawFrameNow();
    EXPECT_EQ(readDiary(), "exit-c enter-d");
    controller().popToRootScene();
    // Only a is left on the stack by now, and the last scene cannot be popped. c is cleaned up
    // without an exit because it already left when d came.
    controller().popScene();
    EXPECT_EQ(nextFrame(), "exit-d cleanup-d cleanup-c enter-a");
}

TEST_F(ControllerTest, AFrameHasItsOrderAndAPauseStopsOnlyTime) {
    const auto running = telling("a");
    controller().replaceScene(running);
    nextFrame();
    const auto queueFromAnotherThread = [&] {
        // The temporary thread is joined at the end of this statement, so the task is sure to be
        // queued before the frame runs.
        std::jthread([&] { controller().getScheduler().runOnMainThread(note("queue")); });
    };
    running->schedule("timer", 0, note("timer"));
    running->scheduleUpdate();
    running->runAction(act::repeatForever(act::call(note("action"))));
    queueFromAnotherThread();
    // The order belongs to the frame and not to the registration above, where the timer came
    // before the update and the action.
    EXPECT_EQ(nextFrame(), "action update timer queue");

    controller().pause();
    queueFromAnotherThread();
    EXPECT_EQ(nextFrame(), "queue");
}

TEST_F(ControllerTest, TimersKeepTheirBeatAndAKeyHoldsOneTimer) {
    scene->schedule("beat", 0.5f, note("replaced"));
    // Replaces the timer above, as the key is the same. Three calls are due at 0.1, 0.6 and 1.1
    // seconds, which are frames 6, 36 and 66, so 65 frames see two of them.
    scene->schedule("beat", 0.5f, 3, 0.1f, note("beat"));
    runFrames(65);
    EXPECT_EQ(readDiary(), "beat beat");
    EXPECT_EQ(nextFrame(), "beat");
    runFrames(60);
    EXPECT_EQ(readDiary(), "") << "three calls, and no more";

    // A timer set under its own key from within its callback must survive the end of the old one,
    // and it waits for the next frame.
    scene->scheduleOnce("again", 0, [&] { scene->scheduleOnce("again", 0, note("again")); });
    EXPECT_EQ(nextFrame(), "");
    EXPECT_EQ(nextFrame(), "again");
}

TEST_F(ControllerTest, ClearingTheQueueDropsEvenTheTasksOfThisFrame) {
    Scheduler& scheduler = controller().getScheduler();
    scheduler.runOnMainThread([&] { scheduler.clearMainThreadQueue(); });
    scheduler.runOnMainThread(note("dropped"));
    EXPECT_EQ(nextFrame(), "");
}

TEST_F(ControllerTest, ObserversMayComeAndGoDuringAPost) {
    NotificationCenter center;
    const RefCounted removed, added;
    auto first = makeRef<RefCounted>();
    const WeakPtr<RefCounted> watched = first;
    // The first handler changes the list while it is being walked. The observer removed here must
    // not be called although its turn was still to come, and the one added must wait for the next
    // post.
    center.addObserver(first.get(), "news", [&](RefCounted* payload) {
        center.removeAllObservers(&removed);
        center.addObserver(&added, "news", note("added"));
        first.reset();
        // Reads the weak pointer after the last outside reference is dropped: the observer must
        // outlive its own handler. Afterwards it is gone, so the second post reaches just the
        // added one.
        note(watched ? std::to_string(*unbox<int>(payload)) : "destroyed in its own handler")();
    });
    center.addObserver(&removed, "news", note("removed"));

    center.post("news", box(7));
    EXPECT_EQ(readDiary(), "7");
    center.post("news");
    EXPECT_EQ(readDiary(), "added");
}

} // namespace
