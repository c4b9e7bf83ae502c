/*
 * Turns script files into runs of lines, each line already split into words and carrying the place
 * that error messages name. Includes are resolved while reading, so callers get one flat sequence
 * per run. Single lines can also be parsed from text and written back, which lets generated steps
 * take the same form as those from a file.
 */
#include "playtest/Script.h"

#include "engine/io/TextParsing.h"

#include <fstream>
#include <utility>

namespace playtest {

namespace {

constexpr int MaxIncludeDepth = 8;

/// Double quotes keep blanks inside a word, and a word that starts with "#" starts a comment.
std::vector<std::string> splitIntoWords(const std::string& text, const std::string& place) {
    std::vector<std::string> words;
    bool quoted = false;
    bool inWord = false;
    for (const char character : text) {
        if (!quoted && std::isspace(static_cast<unsigned char>(character))) {
            inWord = false;
            continue;
        }
        if (!inWord && character == '#')
            break;
        // The first character opens the word even if it is a quote, so "" gives an empty word. A #
        // inside a word is kept: name:play#2 stays whole.
        if (!std::exchange(inWord, true))
            words.emplace_back();
        if (character == '"')
            quoted = !quoted;
        else
            words.back() += character;
    }
    if (quoted)
        throw Failure(place + ": a quote is not closed");
    return words;
}

void append(std::vector<Run>& runs, const std::filesystem::path& file, int depth) {
    std::ifstream stream(file);
    // Depth stands in for a search for cycles: the first file is at 0, includes may nest eight
    // deep, and the ninth level throws.
    if (!stream || depth > MaxIncludeDepth)
        throw Failure(file.string() + (stream ? ": includes itself" : ": cannot be read"));
    int number = 0;
    for (std::string text; std::getline(stream, text);) {
        const std::string place = file.string() + ":" + std::to_string(++number);
        const auto words = splitIntoWords(text, place);
        // The path is relative to the including file. Both files fill the same list, so a
        // "restart" in the included one also moves the lines after the include into the new run.
        if (words.size() == 2 && words[0] == "include")
            append(runs, (file.parent_path() / words[1]).lexically_normal(), depth + 1);
        else if (words.size() == 1 && words[0] == "restart")
            runs.emplace_back();
        else if (!words.empty())
            runs.back().push_back({place, file.parent_path(), words});
    }
}

template <class Number>
Number parse(const std::string& word) {
    if (const auto number = engine::parseNumber<Number>(word))
        return *number;
    throw Failure("\"" + word + "\" is not a number");
}

} // namespace

std::vector<Run> readScript(const std::filesystem::path& file) {
    // Lines are added to the last run, so one must exist before the first line is read.
    std::vector<Run> runs(1);
    append(runs, file, 0);
    return runs;
}

Line parseLine(const std::string& text) {
    return {text, {}, splitIntoWords(text, text)};
}

std::string toText(Words words) {
    std::string text;
    for (const std::string& word : words) {
        // Unquoted, these would read back as no word, as a comment or as two words.
        const bool needsQuotes = word.empty() || word.starts_with('#') || word.find(' ') != word.npos;
        text += (text.empty() ? "" : " ") + (needsQuotes ? '"' + word + '"' : word);
    }
    return text;
}

float toNumber(const std::string& word) {
    return parse<float>(word);
}

int toInteger(const std::string& word) {
    return parse<int>(word);
}

} // namespace playtest
