/*
 * Turns the program's arguments into Options with CLI11. The option callbacks write straight into
 * the caller's Options while the arguments are parsed, and they throw CLI11's own errors for bad
 * values. One place then catches both those and the library's errors, and turns them into text and
 * an exit code.
 */
#include "host/CommandLine.h"

#include "engine/io/TextParsing.h"
#include "host/Product.h"

#include <CLI/CLI.hpp>

namespace host {
namespace {

constexpr engine::PixelSize SmallestWindow{320, 240};
constexpr engine::PixelSize LargestWindow{8192, 8192};

std::string toText(engine::PixelSize size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

// Reads text such as "1280x720". A side that is no number becomes 0, which is below the smallest
// window, so the range check rejects it along with sizes like 300x720. Both limits are themselves
// allowed.
engine::PixelSize parseWindowSize(const std::string& text) {
    const auto sides = engine::split(text, 'x');
    if (sides.size() == 2) {
        const int width = engine::parseNumber<int>(sides[0]).value_or(0);
        const int height = engine::parseNumber<int>(sides[1]).value_or(0);
        if (width >= SmallestWindow.width && width <= LargestWindow.width && height >= SmallestWindow.height &&
            height <= LargestWindow.height)
            return {width, height};
    }
    throw CLI::ValidationError("--window", "expected a size from " + toText(SmallestWindow) + " to " +
                                               toText(LargestWindow) + ", not '" + text + "'");
}

void describeOptions(CLI::App& app, Options& options) {
    const auto takeWindow = [&](const std::string& text) { options.windowSize = parseWindowSize(text); };
    // "tablet" clears the screen instead of choosing Screen::Tablet, so that the host can still
    // shape the tablet like the window.
    const auto takeDevice = [&](const std::string& device) {
        options.screen = device == "phone" ? std::optional(Screen::Phone) : std::nullopt;
    };
    // An empty folder name is refused because an empty dataDirectory means the default place,
    // which is not what the user asked for.
    const auto takeDataDirectory = [&](const std::string& directory) {
        if (directory.empty())
            throw CLI::ValidationError("--data-dir", "expected a folder");
        options.dataDirectory = directory;
    };

    app.set_help_flag("-h,--help", "Show this help");
    app.set_version_flag("--version", std::string(ProductName) + " " + productVersion(), "Show the version");
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen (F11 switches while playing)");
    app.add_option_function<std::string>("--window", takeWindow, "The window's size, such as 1280x720")
        ->option_text("WxH");
    app.add_option_function<std::string>("--device", takeDevice, "The layout to use; tablet by default")
        ->check(CLI::IsMember({"tablet", "phone"}))
        ->option_text("tablet|phone");
    app.add_option_function<std::string>("--data-dir", takeDataDirectory, "Keep players and progress in this folder")
        ->option_text("DIR");
    app.add_flag("--verbose", options.verbose, "Write the log to standard error");
}

} // namespace

std::variant<Options, ExitCode> parseCommandLine(int argc, const char* const* argv, std::ostream& out,
                                                 std::ostream& errors) {
    // Declared before the app, whose flags and callbacks keep references to it.
    Options options;
    CLI::App app(std::string(ProductName) + ": a maths puzzle game for children of five to ten.", ProgramName);
    describeOptions(app, options);
    try {
        app.parse(argc, argv);
        return options;
    } catch (const CLI::Success& request) {
        app.exit(request, out, errors);
        return ExitCode::Success;
    } catch (const CLI::ParseError& error) {
        errors << ProgramName << ": " << error.what() << " (see --help)\n";
        return ExitCode::BadUsage;
    }
}

} // namespace host
