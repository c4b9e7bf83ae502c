/*
 * Runs the queued tasks, the timers and the per-frame updates, each in a pass of its own. A mutex
 * guards the task queue, and tasks run outside it, so a task may queue another. Timers and updates
 * hold their nodes weakly and lock them for each pass; a node that is not running keeps its
 * entries, but its time stands still.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"

// Entries are only emptied when they are removed, and swept out after a pass, so a callback may add and remove freely.

namespace engine {

void Scheduler::runOnMainThread(std::function<void()> task) {
    const std::scoped_lock lock(queueMutex);
    queue.push_back(std::move(task));
}

void Scheduler::clearMainThreadQueue() {
    // Declared before the lock, so the tasks are destroyed after the mutex is free: a destructor
    // that queues a task would otherwise deadlock.
    std::vector<std::function<void()>> dropped;
    const std::scoped_lock lock(queueMutex);
    dropped.swap(queue);
    ++queueClearings;
}

void Scheduler::runMainThreadQueue() {
    std::vector<std::function<void()>> tasks;
    {
        const std::scoped_lock lock(queueMutex);
        tasks.swap(queue);
    }
    const unsigned clearings = queueClearings;
    // A clearing made by one of these tasks changes the count, which stops the rest of the batch.
    for (const auto& task : tasks)
        if (clearings == queueClearings)
            task();
}

void Scheduler::addTimer(Node& owner, std::string_view key, Timing timing, std::function<void()> callback) {
    removeTimer(owner, key);
    timers.push_back(
        std::make_shared<Timer>(Timer{&owner, std::string(key), timing, timing.firstAfter, std::move(callback)}));
}

void Scheduler::removeTimer(const Node& owner, std::string_view key) {
    for (const auto& timer : timers)
        if (timer->owner.get() == &owner && timer->key == key)
            timer->owner.reset();
}

void Scheduler::removeTimers(const Node& owner) {
    for (const auto& timer : timers)
        if (timer->owner.get() == &owner)
            timer->owner.reset();
}

void Scheduler::runTimers(float seconds) {
    const auto current = timers;
    for (const auto& timer : current)
        if (const auto owner = timer->owner.lock(); owner && owner->isRunning())
            advance(*timer, seconds);
    std::erase_if(timers, [](const auto& timer) { return !timer->owner; });
}

void Scheduler::advance(Timer& timer, float seconds) {
    timer.remaining -= seconds;
    while (timer.owner && timer.remaining <= TimeTolerance) {
        if (timer.timing.calls != Forever && --timer.timing.calls <= 0)
            timer.owner.reset();
        // Overshoot carries over: an interval of 0.1 with 0.02 left and a pass of 0.25 starts at
        // -0.23, and three calls bring it to 0.07. An interval of 0 waits for one more pass of the
        // same length.
        timer.remaining = timer.timing.interval > 0 ? timer.remaining + timer.timing.interval : seconds;
        timer.callback();
    }
}

void Scheduler::addUpdate(Node& node) {
    updated.emplace_back(&node);
}

void Scheduler::removeUpdate(const Node& node) {
    for (auto& entry : updated)
        if (entry.get() == &node)
            entry.reset();
}

void Scheduler::runUpdates(float seconds) {
    // The count is taken first, so a node added by an update waits for the next pass, and indexing
    // survives the vector's growth.
    for (std::size_t index = 0, count = updated.size(); index < count; ++index)
        if (const auto node = updated[index].lock(); node && node->isRunning())
            node->update(seconds);
    std::erase_if(updated, [](const auto& node) { return !node; });
}

} // namespace engine
