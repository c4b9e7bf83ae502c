/*
 * Runs work on the main thread; only a caller already there finds it finished when the call
 * returns.
 */
#include "shell/platform/MainThread.h"

#include "engine/core/Controller.h"
#include "engine/core/Scheduler.h"

void performOnMainThread(std::function<void()> work) {
    if (engine::controller().isMainThread())
        work();
    else
        engine::controller().getScheduler().runOnMainThread(std::move(work));
}
