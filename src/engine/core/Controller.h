#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"

#include <memory>
#include <thread>
#include <vector>

namespace engine {

class ActionRunner;
class InputDispatcher;
class Node;
class Scene;
class Scheduler;
class View;

/// The heart of the engine: the scene stack and the order of a frame. Main thread only, but for isMainThread().
class Controller {
public:
    enum class Drawing { Skip, Draw };

    Controller();
    ~Controller();

    /// The view is the host's, and must stay until shutDown(). The calling thread becomes the main thread.
    void setView(View* newView);
    View* getView() const { return view; }
    bool isMainThread() const { return std::this_thread::get_id() == mainThread; }

    /// The design size, in points.
    Size getWindowSize() const;
    /// A picture's pixels to a point.
    float getContentScaleFactor() const { return contentScaleFactor; }
    void setContentScaleFactor(float factor) { contentScaleFactor = factor; }

    /// The stack changes at once, the running scene at the frame's scene change.
    void pushScene(RefPtr<Scene> scene);
    /// On an empty stack this is a push.
    void replaceScene(RefPtr<Scene> scene);
    /// The last scene is never popped.
    void popScene();
    void popToRootScene();
    std::size_t getSceneCount() const { return stack.size(); }
    Scene* getRunningScene() const { return runningScene.get(); }
    bool isSceneChangePending() const;

    /// A root above every scene, drawn last and touched first; the host's alerts live here.
    Node& getOverlay();

    /// Pausing stops actions, updates and timers; input, the main-thread queue and drawing go on.
    void pause() { paused = true; }
    void resume() { paused = false; }
    bool isPaused() const { return paused; }

    /// While the frame loop is stopped, runFrame() does nothing.
    void stopFrameLoop() { frameLoopRunning = false; }
    void startFrameLoop() { frameLoopRunning = true; }
    bool isFrameLoopRunning() const { return frameLoopRunning; }

    /// Everything of one frame that comes after its input.
    void runFrame(Drawing drawing = Drawing::Draw);
    /// Makes the pending scene change and draws, without letting time pass. Safe inside any handler.
    void drawFrameNow();

    void keepUntilFrameEnds(RefPtr<RefCounted> object);

    /// Leaves and releases every scene, and forgets the view.
    void shutDown();

    Scheduler& getScheduler() const { return *scheduler; }
    ActionRunner& getActionRunner() const { return *actionRunner; }
    InputDispatcher& getInput() const { return *input; }

private:
    void discardTopScene();
    void changeScene();
    void draw();
    void releaseRemoved();

    std::unique_ptr<Scheduler> scheduler;
    std::unique_ptr<ActionRunner> actionRunner;
    std::unique_ptr<InputDispatcher> input;
    View* view = nullptr;
    std::thread::id mainThread = std::this_thread::get_id();
    float contentScaleFactor = 1;

    std::vector<RefPtr<Scene>> stack;
    std::vector<RefPtr<Scene>> discarded;
    RefPtr<Scene> runningScene;
    RefPtr<Node> overlay;
    std::vector<RefPtr<RefCounted>> removed;
    bool changingScene = false;
    bool paused = false;
    bool frameLoopRunning = true;
};

Controller& controller();

} // namespace engine
