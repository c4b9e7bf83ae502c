/*
 * Keeps the scene stack and drives each frame. Stack calls only edit the stack and list what was
 * dropped; changeScene() later compares the top with the running scene and makes the exit, cleanup
 * and enter calls. Dropped scenes then stay alive until the frame's end, as code of theirs may
 * still be running.
 */
#include "engine/core/Controller.h"

#include "engine/actions/ActionRunner.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/core/View.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {

Controller::Controller()
    : scheduler(std::make_unique<Scheduler>()),
      actionRunner(std::make_unique<ActionRunner>()),
      input(std::make_unique<InputDispatcher>()) {}

Controller::~Controller() = default;

void Controller::setView(View* newView) {
    view = newView;
    mainThread = std::this_thread::get_id();
}

Size Controller::getWindowSize() const {
    return view ? view->getDesignSize() : Size{};
}

void Controller::pushScene(RefPtr<Scene> scene) {
    if (scene)
        stack.push_back(std::move(scene));
}

void Controller::replaceScene(RefPtr<Scene> scene) {
    if (scene && !stack.empty())
        discardTopScene();
    pushScene(std::move(scene));
}

void Controller::popScene() {
    if (stack.size() > 1)
        discardTopScene();
}

void Controller::popToRootScene() {
    while (stack.size() > 1)
        discardTopScene();
}

void Controller::discardTopScene() {
    discarded.push_back(stack.back());
    stack.pop_back();
}

bool Controller::isSceneChangePending() const {
    return !stack.empty() && stack.back() != runningScene;
}

// Entered on creation, because no scene change ever reaches it.
Node& Controller::getOverlay() {
    if (!overlay) {
        overlay = Node::create();
        overlay->enter();
    }
    return *overlay;
}

void Controller::runFrame(Drawing drawing) {
    if (!frameLoopRunning)
        return;
    if (!paused) {
        actionRunner->step(FrameSeconds);
        scheduler->runUpdates(FrameSeconds);
        scheduler->runTimers(FrameSeconds);
    }
    // The queue runs before the scene change, so a scene pushed from it is already drawn in this
    // frame.
    scheduler->runMainThreadQueue();
    changeScene();
    if (drawing == Drawing::Draw)
        draw();
    releaseRemoved();
}

void Controller::drawFrameNow() {
    changeScene();
    draw();
}

void Controller::changeScene() {
    // A handler called below may ask for a frame and come back here; the nested call leaves the
    // change to the outer one.
    if (std::exchange(changingScene, true))
        return;
    const RefPtr<Scene> next = stack.empty() ? nullptr : stack.back();
    const bool changes = next != runningScene;
    if (changes && runningScene)
        runningScene->exit();
    // Takes the list away first, so that a cleanup which drops further scenes fills a new list
    // instead of the one being walked.
    for (const auto& scene : std::exchange(discarded, {})) {
        // A scene that was pushed again, or is on the stack twice, is still needed and is not
        // cleaned up.
        if (std::ranges::find(stack, scene) == stack.end())
            scene->cleanup();
        keepUntilFrameEnds(scene);
    }
    runningScene = next;
    if (changes && next)
        next->enter();
    changingScene = false;
}

void Controller::draw() {
    if (view)
        view->present(runningScene.get(), getOverlay());
}

void Controller::keepUntilFrameEnds(RefPtr<RefCounted> object) {
    removed.push_back(std::move(object));
}

void Controller::releaseRemoved() {
    // A destructor may remove further nodes.
    while (!removed.empty())
        std::exchange(removed, {});
}

void Controller::shutDown() {
    // Were the flag still set, changeScene() would return at once and the loop below would never
    // end.
    changingScene = false;
    // Repeats because exit and cleanup handlers may push new scenes.
    while (!stack.empty() || runningScene) {
        while (!stack.empty())
            discardTopScene();
        changeScene();
    }
    getOverlay().removeAllChildren();
    scheduler->clearMainThreadQueue();
    input->cancelTouch();
    releaseRemoved();
    // With no node left running these only sweep out what the dead nodes left behind.
    actionRunner->step(0);
    scheduler->runTimers(FrameSeconds);
    releaseRemoved();
    paused = false;
    frameLoopRunning = true;
    view = nullptr;
}

Controller& controller() {
    static auto& instance = *new Controller;
    return instance;
}

} // namespace engine
