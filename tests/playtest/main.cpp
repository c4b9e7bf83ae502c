/*
 * Plays a script or a number of random events to the game and reports the result as the exit
 * status: 0 for a pass, 1 for a failure, 2 for bad usage. The options fill one Driver::Settings,
 * which goes on to either the random or the scripted play. A script's runs are played in order
 * until one fails, all but the last in a forked child. Exceptions that leave the play end up as a
 * message on the error stream and status 1.
 */
#include "playtest/Driver.h"
#include "playtest/RandomPlay.h"
#include "support/Paths.h"
#include "support/TemporaryDirectory.h"

#include <CLI/CLI.hpp>

#include <cstring>
#include <iostream>
#include <sys/wait.h>
#include <unistd.h>

using namespace playtest;

namespace {

constexpr int BadUsage = 2;

/// A process for each run, since the game's singletons last as long as theirs.
bool playInOwnProcess(const Driver::Settings& settings, const Run& run) {
    // Output still buffered here would be copied by the fork and could be printed by both
    // processes.
    std::cout.flush();
    const pid_t child = fork();
    if (child == 0) {
        bool passed = false;
        try {
            passed = Driver(settings).play(run);
        } catch (const std::exception& error) {
            std::cerr << "playtest: " << error.what() << '\n';
        }
        // The child must not return into the caller's loop over the runs. std::exit also leaves
        // the stack frames above alone, so the child does not destroy the parent's temporary data
        // folder.
        std::exit(passed ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0)
        throw std::system_error(errno, std::generic_category(), "cannot start the game");
    if (WIFSIGNALED(status))
        std::cerr << "playtest: the game died: " << strsignal(WTERMSIG(status)) << '\n';
    // Zero means a normal exit with status 0; a signal or another exit status makes it nonzero.
    return status == 0;
}

int playRandomly(const Driver::Settings& settings, int events) {
    // Told first, since a sanitizer ends the process without warning.
    std::cout << "# random play with seed " << settings.seed << std::endl;
    Driver driver(settings);
    return RandomPlay(driver, settings.seed).play(events) ? EXIT_SUCCESS : EXIT_FAILURE;
}

int playScript(const Driver::Settings& settings, const std::string& script) {
    const std::vector<Run> runs = readScript(script);
    for (const Run& run : runs) {
        // The last run stays in this process, where a debugger finds it.
        const bool passed = &run == &runs.back() ? Driver(settings).play(run) : playInOwnProcess(settings, run);
        if (!passed)
            return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

int run(int argc, char** argv) {
    // Serves both to check --screen and to translate it, so the lookup after parsing finds its
    // key.
    const std::map<std::string, host::Screen> screens = {
        {"tablet", host::Screen::Tablet}, {"wide", host::Screen::WideTablet}, {"phone", host::Screen::Phone}};
    std::string screen = "tablet";
    std::string shots = "shots";
    std::string script;
    int randomEvents = 0;
    Driver::Settings settings;

    CLI::App command("Plays a script to the real game, without a display. See docs/play-scripts.md.");
    command.add_option("--screen", screen, "The device")->check(CLI::IsMember(screens))->capture_default_str();
    command.add_option("--data-dir", settings.host.dataDirectory, "The game's data; an empty folder by default");
    command.add_option("--seed", settings.seed, "For the game's chance")->capture_default_str();
    command.add_option("--shots", shots, "Where screenshots go")->capture_default_str();
    command.add_flag("--verbose", settings.host.verbose, "Show the game's log");
    command.add_flag("--no-shots", settings.skipsScreenshots, "Pass over the script's screenshot lines");
    command.add_flag("--echo", settings.echo, "Print each line before it is played");
    CLI::App& what = *command.add_option_group("What to play")->require_option(1);
    what.add_option("script", script, "The script");
    what.add_option("--random", randomEvents, "So many random events")->check(CLI::PositiveNumber);
    try {
        command.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError, but with exit code 0, and counts as
        // success.
        return command.exit(error) == 0 ? EXIT_SUCCESS : BadUsage;
    }

    settings.shots = shots;
    settings.host.screen = screens.at(screen);
    settings.host.assetsDirectory = support::assetsDirectory();
    settings.host.headless = true;
    settings.host.locale = "en_GB.UTF-8";
    // Has to live until the play returns, since the settings may point into this folder.
    const support::TemporaryDirectory emptyData;
    if (settings.host.dataDirectory.empty())
        settings.host.dataDirectory = emptyData.path();
    return randomEvents > 0 ? playRandomly(settings, randomEvents) : playScript(settings, script);
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
