/*
 * Splits the text at commas, trims each piece and looks it up in a fixed table, where the match is
 * exact: "four" gives 4, but "Four" throws.
 */
#include "support/NumberWords.h"

#include "engine/io/TextParsing.h"

#include <map>

namespace support {

std::vector<int> digitsSpelledIn(const std::string& words) {
    static const std::map<std::string_view, int> digitOf = {{"zero", 0},  {"one", 1},  {"two", 2}, {"three", 3},
                                                            {"four", 4},  {"five", 5}, {"six", 6}, {"seven", 7},
                                                            {"eight", 8}, {"nine", 9}};
    std::vector<int> digits;
    for (const auto word : engine::split(words, ','))
        digits.push_back(digitOf.at(engine::trimmed(word)));
    return digits;
}

} // namespace support
