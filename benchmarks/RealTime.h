#pragma once

#include "engine/window/MainLoop.h"
#include "host/Host.h"

#include "Figures.h"

#include <thread>

namespace benchmarks {

/// Lets the game's own loop run for a while, and answers the percentage of a core that it uses once it has settled.
inline double runInRealTime(host::Host& host) {
    using namespace std::chrono_literals;
    double use = 0;
    {
        const std::jthread watcher([&use] {
            std::this_thread::sleep_for(1s);
            use = processorUseDuring([] { std::this_thread::sleep_for(2s); });
            engine::MainLoop::requestQuit();
        });
        host.run();
    }
    return use;
}

} // namespace benchmarks
