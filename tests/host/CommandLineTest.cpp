/*
 * Checks how command lines become Options or an ExitCode, and what is printed on the way. The
 * parser writes to streams handed to it, so the tests can read help, version and errors as text. A
 * last test checks the frame computed for a tablet from the window's size.
 */
#include "host/CommandLine.h"

#include <gmock/gmock.h>

#include <sstream>

using namespace host;
using testing::HasSubstr;

namespace {

class CommandLineTest : public testing::Test {
protected:
    // Empties both streams first, so that a test sees only what its latest call printed. The
    // program's name goes in front, as in a real argv. A test that gets the other alternative than
    // it expects fails, because std::get throws.
    std::variant<Options, ExitCode> parse(std::vector<const char*> words) {
        out = {};
        errors = {};
        words.insert(words.begin(), "pivot-puzzle");
        return parseCommandLine(static_cast<int>(words.size()), words.data(), out, errors);
    }

    std::ostringstream out;
    std::ostringstream errors;
};

TEST_F(CommandLineTest, EveryOptionArrives) {
    const auto options = std::get<Options>(
        parse({"--fullscreen", "--window", "1280x720", "--device", "phone", "--data-dir", "a b", "--verbose"}));
    EXPECT_TRUE(options.fullscreen && options.verbose && !options.headless);
    EXPECT_EQ(options.windowSize, (engine::PixelSize{1280, 720}));
    EXPECT_FALSE(options.screen->tablet);
    EXPECT_EQ(options.dataDirectory, "a b");

    EXPECT_FALSE(std::get<Options>(parse({"--device", "tablet"})).screen) << "a tablet takes the window's shape";
}

TEST_F(CommandLineTest, HelpAndVersionGoToStandardOutput) {
    EXPECT_EQ(std::get<ExitCode>(parse({"--help"})), ExitCode::Success);
    EXPECT_THAT(out.str(), HasSubstr("--data-dir DIR"));
    EXPECT_EQ(std::get<ExitCode>(parse({"--version"})), ExitCode::Success);
    // The expression must match the whole output, so nothing of the help before it may remain.
    EXPECT_THAT(out.str(), testing::MatchesRegex("Pivot Puzzle [0-9.]+\n"));
}

TEST_F(CommandLineTest, AMistakeGetsOneLineThatNamesIt) {
    // The first word of each list is the one the error must name, even where its value is at
    // fault. 99999999999 is a number, but too large for a 32-bit integer.
    const std::vector<std::vector<const char*>> mistakes{{"--colour"},          {"stray"},
                                                         {"--window"},          {"--window", "big"},
                                                         {"--window", "800x"},  {"--window", "0x0"},
                                                         {"--data-dir", ""},    {"--window", "800x600x2"},
                                                         {"--device", "watch"}, {"--window", "99999999999x600"}};
    for (const auto& words : mistakes) {
        EXPECT_EQ(std::get<ExitCode>(parse(words)), ExitCode::BadUsage) << words.back();
        EXPECT_THAT(errors.str(), HasSubstr(words.front()));
        EXPECT_EQ(std::ranges::count(errors.str(), '\n'), 1);
    }
}

TEST(ScreenTest, TheTabletTakesTheWindowsShapeWithinLimits) {
    // The height stays 1536 and the width follows the window's shape: 1536 * 1920 / 1080 is
    // 2730.7, cut to 2730. The upright window would give 1024 and is raised to 2048; the very wide
    // one would give 5461 and is held at 3413.
    const std::pair<engine::PixelSize, int> cases[] = {
        {{1024, 768}, 2048}, {{1920, 1080}, 2730}, {{600, 900}, 2048}, {{5120, 1440}, 3413}};
    for (const auto& [window, width] : cases)
        EXPECT_EQ(Screen::tabletShapedLike(window).frame, (engine::PixelSize{width, 1536}));
}

} // namespace
