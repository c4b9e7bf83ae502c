/*
 * Plays script lines against the game and records a Frame for each frame that passes. The
 * constructor installs runFrame() as the frame runner, through which the driver lets time pass
 * while it works on a line. runFrame() appends to the shared list of frames, and playLines() hands
 * that list over at the end and leaves it empty for the next call.
 */
#include "TimedGame.h"

#include "engine/core/Controller.h"
#include "engine/window/WindowView.h"
#include "level/GameBoard.h"
#include "level/LevelConfiguration.h"
#include "playtest/LevelWords.h"
#include "support/Gestures.h"
#include "support/Paths.h"

#include "Figures.h"

#include <SDL.h>
#include <box2d/b2_world.h>

#include <algorithm>

using namespace engine;

namespace benchmarks {
namespace {

playtest::Driver::Settings settingsFor(const std::filesystem::path& data) {
    playtest::Driver::Settings settings;
    settings.host.dataDirectory = data;
    settings.host.windowSize = {WindowWidth, WindowHeight};
    settings.host.locale = "en_GB.UTF-8";
    settings.skipsScreenshots = true;
    return settings;
}

// The board is asked only once a level has been found. Aborted is the reason a board gives while
// the level is neither won nor lost.
bool isPlaying() {
    return playtest::findLevel() && playtest::runningBoard().getGameOverReason() == GameEndReason::Aborted;
}

} // namespace

// The temporary directory is declared before the driver, so it exists when the settings take its
// path and outlives the driver.
TimedGame::TimedGame() : driver(settingsFor(data.path())) {
    // Neither the driver's watch for faults nor the wait for the display is the game's work.
    controller().getOverlay().unscheduleAll();
    SDL_GL_SetSwapInterval(0);
    support::setFrameRunner([this] { runFrame(); });
    play({"wait 0.1"});
}

// The installed runner captures this object and must not outlive it.
TimedGame::~TimedGame() {
    support::setFrameRunner({});
}

Frames TimedGame::play(const std::vector<std::string>& lines) {
    playtest::Run parsed;
    for (const std::string& line : lines)
        parsed.push_back(playtest::parseLine(line));
    return playLines(parsed);
}

Frames TimedGame::playSolution(int level) {
    // Pads to two digits: level 7 reads "07.steps", level 12 "12.steps".
    const std::string name = (level < 10 ? "0" : "") + std::to_string(level) + ".steps";
    return playLines(playtest::readScript(support::sourceDirectory() / "tests/plays/levels" / name).front());
}

Frames TimedGame::playLines(const playtest::Run& lines) {
    // Starts the clock afresh, or the first frame would be charged with the time since the
    // previous call.
    lastFrameEnd = nowInMilliseconds();
    for (const playtest::Line& line : lines) {
        // Sounds last their real time while the script races on, so the mixer may have no channel left for one.
        if (std::ranges::count(line.words, "heard") > 0)
            continue;
        try {
            driver.run(line.words);
        } catch (const playtest::Failure& failure) {
            throw playtest::Failure(line.place + " (" + playtest::toText(line.words) + "): " + failure.what());
        }
    }
    return std::exchange(frames, {});
}

void TimedGame::runFrame() {
    Frame frame;
    const double start = nowInMilliseconds();
    // Drawing is skipped here so that it can be timed by itself below.
    controller().runFrame(Controller::Drawing::Skip);
    const double worked = nowInMilliseconds();

    // Counts from the start of the current call: an interval of 240 draws frames 0, 240 and 480,
    // so the first frame is always among them.
    if (frames.size() % drawingInterval == 0) {
        const auto& view = dynamic_cast<WindowView&>(getHost().getView());
        const std::uint64_t painted = view.getPaintedFrameCount();
        SDL_PumpEvents();
        controller().drawFrameNow();
        // An unchanged count means that nothing was painted, and the frame keeps its zero drawing
        // time.
        if (view.getPaintedFrameCount() != painted) {
            frame.drawing = nowInMilliseconds() - worked;
            frame.drawCalls = view.getDrawCallCount();
        }
    }
    frame.playing = isPlaying();
    if (frame.playing)
        frame.physics = playtest::runningBoard().getLevelConfiguration()->getWorld().GetProfile().step;
    // Physics is still 0 outside play. With 3 ms worked and 1.2 ms of physics, 1.8 ms remain.
    frame.ownWork = worked - start - frame.physics;

    const double end = nowInMilliseconds();
    frame.whole = end - std::exchange(lastFrameEnd, end);
    frames.push_back(frame);
}

} // namespace benchmarks
