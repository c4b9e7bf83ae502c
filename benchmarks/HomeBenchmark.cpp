// Starts the game as its own main() does, with none of the play driver's weight.
//
//     home-benchmark DATA        ends at the first picture of Home
//     home-benchmark DATA stay   stays on Home, and then minimised

#include "engine/core/Controller.h"
#include "engine/scene/Scene.h"
#include "screens/home/Home.h"

#include "RealTime.h"

#include <SDL.h>

#include <iostream>

using namespace benchmarks;

namespace {

void showHome() {
    engine::controller().runFrame();
    const engine::Scene* scene = engine::controller().getRunningScene();
    if (!scene || scene->getChildrenOfType<Home>().empty())
        throw std::runtime_error("the first picture is not of Home");
}

/// A virtual display has no window manager to do it.
void pretendMinimized() {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_MINIMIZED;
    SDL_PushEvent(&event);
}

void measure(const std::string& dataDirectory, bool stays) {
    host::Host host({.dataDirectory = dataDirectory, .windowSize = {{WindowWidth, WindowHeight}}});
    host.launch();
    showHome();
    printFigure("first-picture", nowInMilliseconds());
    if (!stays)
        return;
    runInRealTime(host);
    printFigure("peak-memory", peakMemory());
    pretendMinimized();
    printFigure("minimised", runInRealTime(host));
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (argc < 2)
            throw std::runtime_error("expected a data folder");
        measure(argv[1], argc > 2);
    } catch (const std::exception& error) {
        std::cerr << "home-benchmark: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
