#pragma once

#include "engine/core/WeakPtr.h"

#include <functional>
#include <limits>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;

/// Per-frame updates and timers, which game code reaches through Node, and the queue of work for the main thread.
class Scheduler {
public:
    static constexpr int Forever = std::numeric_limits<int>::max();

    struct Timing {
        float firstAfter = 0;
        /// 0 means every frame.
        float interval = 0;
        int calls = Forever;
    };

    /// Runs the task near the end of this frame or in the next, also while paused. Any thread.
    void runOnMainThread(std::function<void()> task);
    /// Drops the tasks that have not begun. Any thread.
    void clearMainThreadQueue();

    /// Replaces the owner's timer of that key. Its time starts with the next pass over the timers.
    void addTimer(Node& owner, std::string_view key, Timing timing, std::function<void()> callback);
    void removeTimer(const Node& owner, std::string_view key);
    void removeTimers(const Node& owner);

    void addUpdate(Node& node);
    void removeUpdate(const Node& node);

    void runUpdates(float seconds);
    void runTimers(float seconds);
    void runMainThreadQueue();

private:
    struct Timer {
        WeakPtr<Node> owner;
        std::string key;
        Timing timing;
        float remaining;
        std::function<void()> callback;
    };

    static void advance(Timer& timer, float seconds);

    std::vector<WeakPtr<Node>> updated;
    std::vector<std::shared_ptr<Timer>> timers;

    std::mutex queueMutex;
    std::vector<std::function<void()>> queue;
    std::atomic<unsigned> queueClearings = 0;
};

} // namespace engine
