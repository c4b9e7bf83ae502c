/*
 * Passes lines to two separate receivers, one for the log and one for asset problems. An asset
 * problem goes to both, the log first.
 */
#include "engine/core/Log.h"

#include <mutex>

namespace engine {

namespace {

class Outlet {
public:
    void connect(std::function<void(std::string_view)> newReceiver) {
        const std::scoped_lock lock(mutex);
        receiver = std::move(newReceiver);
    }

    void send(std::string_view line) {
        // Held during the call, so lines from several threads arrive one at a time and the
        // receiver cannot be replaced by another thread while it runs.
        const std::scoped_lock lock(mutex);
        if (receiver)
            receiver(line);
    }

private:
    // Recursive so that a receiver may log from inside its own call without deadlock.
    std::recursive_mutex mutex;
    std::function<void(std::string_view)> receiver;
};

// Never destroyed, since the destructors of other statics may still log.
Outlet& logOutlet() {
    static auto& outlet = *new Outlet;
    return outlet;
}

Outlet& problemOutlet() {
    static auto& outlet = *new Outlet;
    return outlet;
}

} // namespace

void log(std::string_view line) {
    logOutlet().send(line);
}

void setLogSink(std::function<void(std::string_view)> sink) {
    logOutlet().connect(std::move(sink));
}

void reportAssetProblem(std::string_view path, std::string_view reason) {
    const std::string line = std::string(path).append(": ").append(reason);
    log(line);
    problemOutlet().send(line);
}

void setAssetProblemWatcher(std::function<void(std::string_view)> watcher) {
    problemOutlet().connect(std::move(watcher));
}

} // namespace engine
