#pragma once

#include "playtest/Driver.h"
#include "support/TemporaryDirectory.h"

namespace benchmarks {

/// Times are in milliseconds.
struct Frame {
    /// Since the frame before: this holds the input, and a little of the play driver's own searching.
    double whole = 0;
    double physics = 0;
    /// Without input, physics and drawing.
    double ownWork = 0;
    /// Zero when the frame was not drawn, or was the same as the last.
    double drawing = 0;
    int drawCalls = 0;
    /// A level is running, and neither won nor lost yet.
    bool playing = false;
};

using Frames = std::vector<Frame>;

/// The game in a window, on empty data, played by script as fast as it can be. One to a process.
class TimedGame {
public:
    TimedGame();
    ~TimedGame();

    /// These answer the frames that passed, and throw when a line fails.
    Frames play(const std::vector<std::string>& lines);
    Frames playSolution(int level);

    /// Draws only every so-manyth frame from now on.
    void setDrawingInterval(int frames) { drawingInterval = frames; }
    host::Host& getHost() { return driver.getHost(); }

private:
    Frames playLines(const playtest::Run& lines);
    void runFrame();

    support::TemporaryDirectory data;
    playtest::Driver driver;
    Frames frames;
    double lastFrameEnd = 0;
    int drawingInterval = 1;
};

} // namespace benchmarks
