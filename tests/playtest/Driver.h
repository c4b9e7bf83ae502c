#pragma once

#include "host/Host.h"
#include "playtest/Target.h"

#include <set>

namespace playtest {

/// Starts the real game without a display, and plays lines to it. One to a process.
class Driver {
public:
    struct Settings {
        host::Options host;
        std::filesystem::path shots;
        std::uint32_t seed = 1;
        /// Prints each line before it is played.
        bool echo = false;
        /// Passes over the "screenshot" lines, which cost more than all the play. A failure still leaves its picture.
        bool skipsScreenshots = false;
    };

    explicit Driver(const Settings& settings);
    ~Driver();

    /// False, after telling where and why and leaving a screenshot, when a line fails.
    bool play(const Run& lines);

    /// Throws Failure when the line fails, or the game missed an asset or showed an untranslated key meanwhile.
    void run(Words words);
    void run(const std::string& line) { run(parseLine(line).words); }

    Target target(const std::string& word) const { return {word, vocabulary}; }
    /// Why the condition does not hold now; nothing when it does.
    std::optional<std::string> findObjection(Words condition);
    bool holds(const std::string& condition) { return !findObjection(parseLine(condition).words); }

    /// Answers the file that it wrote.
    std::filesystem::path screenshot(const std::string& name);
    /// An asset problem whose line has this text in it is no failure, be it one of the launch.
    void allowProblem(const std::string& text);

    host::Host& getHost() { return host; }
    /// Of the script whose line is running.
    const std::filesystem::path& getFolder() const { return folder; }
    /// The names, without folder and ending, of the sounds started so far.
    std::set<std::string>& getHeardSounds() { return heardSounds; }

private:
    void watchGame();
    void noteProblem(std::string_view problem);
    void noteUntranslatedKeys();

    Vocabulary vocabulary;
    std::filesystem::path shots;
    bool echo;
    std::filesystem::path folder;
    std::set<std::string> problems;
    std::vector<std::string> allowedProblems;
    std::set<std::string> heardSounds;
    host::Host host;
};

} // namespace playtest
