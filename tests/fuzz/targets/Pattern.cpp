#include "fuzz/Target.h"
#include "shell/util/CompiledRegex.h"

#include <cstring>

/// The input's first line is a pattern, and the rest a text. A match must lie inside the text.
void fuzz::tryInput(const std::string& input) {
    // A search may take the square of the text's length.
    constexpr std::size_t LongestText = 200;
    const std::size_t lineEnd = std::min(input.find('\n'), input.size());
    const std::string pattern = input.substr(0, lineEnd);
    const std::string text = input.substr(std::min(lineEnd + 1, input.size()), LongestText);

    std::int32_t length = 0;
    const char* start = regex_search(pattern.c_str(), text.c_str(), &length);
    const char* end = text.c_str() + std::strlen(text.c_str());
    const bool sound =
        start ? start >= text.c_str() && length >= 0 && length <= end - start : length == tCompiledRegex::NoMatch;
    if (!sound)
        std::abort();
}
