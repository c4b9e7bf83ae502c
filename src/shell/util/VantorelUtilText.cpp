/*
 * Small conversions between text and numbers, plus shortening and time formatting. The number
 * readers share numberOfAllDigits, which stops at the largest int instead of overflowing.
 * splitStringIntoTextAndNumber does the parsing for extractStringFrom and extractNumberFrom, so
 * both accept and refuse the same input. No state is kept between calls.
 */
#include "shell/util/VantorelUtil.h"

#include "engine/core/Utf8.h"
#include "engine/io/TextParsing.h"
#include "shell/platform/CLSLOG.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

namespace {

constexpr const char* Digits = "0123456789";
constexpr std::string_view Ellipsis = "...";
constexpr int MaxInt = std::numeric_limits<int>::max();

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

// Skips whatever is not a digit, so "1,250" gives 1250 and text without digits gives 0. The cap is
// applied at each step, so the 64-bit product cannot overflow however long the text is.
int numberOfAllDigits(const std::string& text) {
    std::int64_t number = 0;
    for (const char character : text) {
        if (isDigit(character))
            number = std::min<std::int64_t>(number * 10 + (character - '0'), MaxInt);
    }
    return static_cast<int>(number);
}

} // namespace

// A sign is not accepted: "-5" and empty text are both refused.
bool VantorelUtil::isInteger(const std::string& text) {
    return !text.empty() && std::ranges::all_of(text, isDigit);
}

// Counts by dividing, so the sign does not matter: 1200 gives 4 and -35 gives 2. For 0 the loop
// does not run and the result is 0.
int VantorelUtil::lengthOfInteger(int value) {
    int digits = 0;
    for (; value != 0; value /= 10)
        ++digits;
    return digits;
}

int VantorelUtil::extractIntegerFromString(const std::string& text) {
    const std::string word(engine::trimmed(text));
    // The sign is read after trimming, and only at the front: " -1,250" gives -1250, while "5-3"
    // gives 53.
    const int number = (word.starts_with('-') ? -1 : 1) * numberOfAllDigits(word);
    CLSLOG("string to convert %s %d", word.c_str(), number);
    return number;
}

std::vector<std::string> VantorelUtil::convertCSVStringToArray(const std::string& text) {
    const auto pieces = engine::split(text, ',');
    return {pieces.begin(), pieces.end()};
}

// Needs text that ends in a digit, and cuts at the first digit: "level12" gives "level" and 12,
// and "12" gives "" and 12. Of "a1b2" only the first run counts, giving "a" and 1. A slash after
// the first digit, as in "3/4", is refused.
std::optional<std::pair<std::string, int>> VantorelUtil::splitStringIntoTextAndNumber(const std::string& text) {
    if (text.empty() || !isDigit(text.back()))
        return std::nullopt;
    const auto firstDigit = text.find_first_of(Digits);
    const std::string number = text.substr(firstDigit);
    if (number.find('/') != std::string::npos)
        return std::nullopt;
    return std::pair(text.substr(0, firstDigit), numberOfAllDigits(number.substr(0, number.find_first_not_of(Digits))));
}

std::optional<std::string> VantorelUtil::extractStringFrom(const std::string& text) {
    const auto parts = splitStringIntoTextAndNumber(text);
    return parts ? std::optional(parts->first) : std::nullopt;
}

std::optional<int> VantorelUtil::extractNumberFrom(const std::string& text) {
    const auto parts = splitStringIntoTextAndNumber(text);
    return parts ? std::optional(parts->second) : std::nullopt;
}

std::string VantorelUtil::trimToLength(const std::string& text, int length) {
    if (length >= std::ssize(text))
        return text;
    if (length < std::ssize(Ellipsis))
        return text + std::string(Ellipsis);
    // Length counts bytes, dots included. Cutting inside a multi-byte character would leave broken
    // UTF-8, so the cut moves back to where that character starts: "abécdef" is 8 bytes, and a
    // length of 6 gives "ab...", not "ab" with half an é.
    auto kept = static_cast<std::size_t>(length) - Ellipsis.size();
    while (kept > 0 && !engine::utf8::startsCharacter(text[kept]))
        --kept;
    return text.substr(0, kept).append(Ellipsis);
}

int VantorelUtil::formattedDouble(double value) {
    // Converting a double outside the range of int is undefined, hence the clamp first; NaN would
    // pass through it, hence the test. The fraction is dropped: 2.9 gives 2 and -2.9 gives -2.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, -MaxInt, MaxInt));
}

std::string VantorelUtil::formattedDoubleString(double value) {
    // Holds the longest finite double: a sign, 309 digits, the point, two decimals and the closing
    // null make 314 of the 316 characters.
    std::array<char, std::numeric_limits<double>::max_exponent10 + 8> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.2f", value);
    return buffer.data();
}

// Minutes are not carried into hours: 125 gives "2:05" and 3600 gives "60:00".
std::string VantorelUtil::timeLeftInMinutes(int seconds) {
    std::array<char, 32> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%i:%02i", seconds / 60, seconds % 60);
    return buffer.data();
}

std::string VantorelUtil::wrap_timestamp(const std::string& text) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    std::array<char, 64> buffer{};
    // localtime_r fills the local struct, whereas localtime would share one buffer between
    // threads.
    std::strftime(buffer.data(), buffer.size(), "%d-%m-%Y %I:%M:%S", localtime_r(&now, &local));
    return std::string(buffer.data()) + ":  " + text;
}
