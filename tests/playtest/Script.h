#pragma once

#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace playtest {

/// Why a line could not be carried out, or what it expected in vain.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Words = std::span<const std::string>;

struct Line {
    /// "file:number"
    std::string place;
    std::filesystem::path folder;
    std::vector<std::string> words;
};

/// The lines of one run of the game.
using Run = std::vector<Line>;

/// Reads a script with everything it includes, cut into runs at each "restart". Throws Failure.
std::vector<Run> readScript(const std::filesystem::path& file);

/// A line that stands in no file. Throws Failure.
Line parseLine(const std::string& text);
/// The text that reads as these words.
std::string toText(Words words);

/// These throw Failure.
float toNumber(const std::string& word);
int toInteger(const std::string& word);

} // namespace playtest
