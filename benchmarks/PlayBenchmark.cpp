// Plays the game by script in a window.
//
//     play-benchmark tour       wins every level twice, drawing a sample of the frames
//     play-benchmark level N    goes through the picker and wins one level, drawing every frame
//     play-benchmark blocks     lets heaps of blocks fall

#include "engine/core/Random.h"
#include "support/LevelMap.h"

#include "RealTime.h"
#include "TimedGame.h"

#include <algorithm>
#include <iostream>

using namespace benchmarks;
using std::to_string;

namespace {

constexpr int LevelCount = 40;
constexpr int SampleInterval = 240;

bool always(const Frame&) {
    return true;
}

bool isPlayed(const Frame& frame) {
    return frame.playing;
}

// Most frames of a sampled run are not drawn, and their zero drawing time would pull the median
// down.
bool isPlayedAndDrawn(const Frame& frame) {
    return frame.playing && frame.drawing > 0;
}

// The field may be a pointer to a member of Frame or a callable that takes a Frame, since
// std::invoke accepts both. The order of the frames is kept.
template <class Field>
std::vector<double> collect(const Frames& frames, bool (*counts)(const Frame&), Field field) {
    std::vector<double> values;
    for (const Frame& frame : frames) {
        if (counts(frame))
            values.push_back(std::invoke(field, frame));
    }
    return values;
}

// The 100th percentile is the largest value, and 0 when no frames passed.
double longestOf(const Frames& frames) {
    return percentile(collect(frames, always, &Frame::whole), 100);
}

double mostDrawCallsOf(const Frames& frames) {
    return percentile(collect(frames, always, &Frame::drawCalls), 100);
}

// Adds up the three measured parts instead of taking the whole, which also holds input and the
// driver's searching.
double typicalFrameOf(const Frames& frames) {
    return median(collect(frames, isPlayedAndDrawn,
                          [](const Frame& frame) { return frame.physics + frame.ownWork + frame.drawing; }));
}

// Seeds the random numbers before the level opens, so that the solution meets the same chance in
// each run. It also leaves the interval at 1, so a caller that wants only a sample has to set it
// again afterwards.
Frames openLevel(TimedGame& game, int level) {
    // The chance with which the tests play the solution.
    engine::random::seed(1);
    game.setDrawingInterval(1);
    return game.play({"level " + to_string(level), "wait 0.05"});
}

void measureTour(TimedGame& game) {
    // Both passes run in one process, so the difference between the two memory figures shows what
    // playing the levels again adds.
    for (const char* memoryFigure : {"memory-once", "memory-twice"}) {
        for (int level = 1; level <= LevelCount; ++level) {
            printFigure("opening", longestOf(openLevel(game, level)));
            game.setDrawingInterval(SampleInterval);
            const Frames frames = game.playSolution(level);
            printFigure("frame", typicalFrameOf(frames));
            printFigure("draw-calls", mostDrawCallsOf(frames));
        }
        game.play({"home"});
        printFigure(memoryFigure, currentMemory());
    }
    printFigure("peak-memory", peakMemory());
}

void measureLevel(TimedGame& game, int level) {
    printFigure("picker", longestOf(game.play({"tap name:play", "wait until name:level_1", "wait 0.5"})));
    printFigure("opening", longestOf(openLevel(game, level)));

    Frames frames = game.playSolution(level);
    printFigure("frame", typicalFrameOf(frames));
    printFigure("draw-calls", mostDrawCallsOf(frames));
    printFigure("physics", mean(collect(frames, isPlayed, &Frame::physics)));
    printFigure("own-work", mean(collect(frames, isPlayed, &Frame::ownWork)));
    printFigure("own-work-99", percentile(collect(frames, isPlayed, &Frame::ownWork), 99));

    // The figures above need the frames in play, so these are dropped only now. What remains is
    // the time outside play, such as after the win, and two more seconds are watched for a slow
    // frame.
    std::erase_if(frames, isPlayed);
    printFigure("result", std::max(longestOf(frames), longestOf(game.play({"wait 2"}))));

    // The solution has ended the level, so it is opened afresh to have something to pause. The
    // real-time run comes last because it ends by asking the main loop to quit.
    openLevel(game, level);
    game.play({"wait 1", "tap name:pause", "wait until paused is yes"});
    printFigure("paused", runInRealTime(game.getHost()));
}

// Stacks the blocks in columns of five, filled from the bottom. Block 7 falls in column 1, layer
// 2, and so lands at x = 16 + 3 = 19 and y = 10 + 4 = 14. With 250 blocks the last column starts
// at x = 163, still within the 200 columns of the map.
std::string mapWithBlocks(int count) {
    constexpr int Layers = 5;
    constexpr int Columns = 200;
    constexpr float FirstX = 16;
    support::LevelMap map(Columns);
    map.ground(0, 8).gap(8, 5).ground(13, Columns);
    for (int block = 0; block < count; ++block) {
        const int column = block / Layers;
        const int layer = block % Layers;
        map.block({FirstX + 3 * static_cast<float>(column), 10 + 2 * static_cast<float>(layer)}, 2);
    }
    return map.text();
}

// Prints each figure once a round, three times in all. Only the game's own work is reported, so
// drawing a sample of the frames is enough.
void measureBlocks(TimedGame& game) {
    constexpr int Rounds = 3;
    const support::TemporaryDirectory maps;
    game.setDrawingInterval(SampleInterval);
    for (int round = 0; round < Rounds; ++round) {
        for (const int count : {50, 250}) {
            const std::string name = "blocks-" + to_string(count);
            game.play({"level 1 BRIDGE \"" + maps.write(name + ".tmx", mapWithBlocks(count)).string() + '"'});
            printFigure(name, median(collect(game.play({"wait 5"}), isPlayed, &Frame::ownWork)));
        }
    }
}

void measure(const std::vector<std::string>& arguments) {
    TimedGame game;
    if (arguments.size() == 1 && arguments[0] == "tour")
        measureTour(game);
    else if (arguments.size() == 2 && arguments[0] == "level")
        measureLevel(game, playtest::toInteger(arguments[1]));
    else if (arguments.size() == 1 && arguments[0] == "blocks")
        measureBlocks(game);
    else
        throw std::runtime_error("expected tour, level N or blocks");
}

} // namespace

int main(int argc, char** argv) {
    try {
        // Leaves out the program's name, so the mode is arguments[0].
        measure({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::cerr << "play-benchmark: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
