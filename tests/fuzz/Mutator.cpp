// libFuzzer's entry points. Changing bytes at random mostly breaks a text's syntax, and such an input never gets past
// the parser; so most changes here keep the syntax and attack the meaning.

#include "fuzz/Target.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string_view>
#include <utility>
#include <vector>

// Supplied by libFuzzer: changes the bytes in place and returns their new number, at most maxSize.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

// Several lie at the edges of number types: 2147483647 is the largest signed 32-bit integer,
// 4294967296 is one more than the largest unsigned one, and 1e308 fits a double but not a float.
constexpr std::array AwkwardNumbers{"0",     "1",      "-1",    "2",          "7",           "24",
                                    "100",   "-100",   "10000", "-10000",     "65536",       "1000000",
                                    "0.001", "0.0001", "1e-30", "2147483647", "-2147483648", "4294967296",
                                    "1e12",  "1e30",   "-1e30", "3e38",       "1e308",       "nan"};

// Edits its own copy of the text. All choices come from the seed, so the same input and seed give
// the same result.
class Editor {
public:
    Editor(std::string_view original, unsigned seed) : text(original), chance(seed) {}

    // Makes one to six edits, about half of them to numbers, and stops early once nothing is left.
    std::string edited() {
        for (std::size_t edits = 1 + below(6); edits > 0 && !text.empty(); --edits) {
            switch (below(6)) {
            case 0:
                // Both strings are drawn independently. Without any quoted text both spans are
                // empty, and nothing changes.
                replace(anyQuoted(), textOf(anyQuoted()));
                break;
            case 1:
                replace(anyLine(), "");
                break;
            case 2:
                // A span of length 0 makes this an insertion. The copy brings no line break, so
                // "a" and "b" on two lines can become "ba" and "b".
                replace({anyLine().start, 0}, textOf(anyLine()));
                break;
            default:
                // In a text without numbers the span is empty and lies at 0, so the number goes in
                // front of the text.
                replace(anyNumber(), AwkwardNumbers[below(AwkwardNumbers.size())]);
            }
        }
        return text;
    }

private:
    struct Span {
        std::size_t start = 0;
        std::size_t length = 0;
    };

    std::size_t below(std::size_t limit) { return chance() % limit; }
    std::string textOf(Span span) const { return text.substr(span.start, span.length); }
    void replace(Span span, const std::string& with) { text.replace(span.start, span.length, with); }

    /// One of the longest runs of characters that pass the test; empty if there is none.
    Span anyRun(auto belongs) {
        std::vector<Span> runs;
        bool inside = false;
        for (std::size_t index = 0; index < text.size(); ++index) {
            // The test must be called exactly once for each character, in order, since the one in
            // anyQuoted() remembers what came before.
            const bool wasInside = std::exchange(inside, belongs(text[index]));
            if (inside && !wasInside)
                runs.push_back({index, 0});
            if (inside)
                ++runs.back().length;
        }
        return runs.empty() ? Span() : runs[below(runs.size())];
    }
    Span anyLine() {
        return anyRun([](char letter) { return letter != '\n'; });
    }
    Span anyNumber() {
        return anyRun([](char letter) { return (letter >= '0' && letter <= '9') || letter == '.' || letter == '-'; });
    }
    Span anyQuoted() {
        return anyRun([quoted = false](char letter) mutable {
            // Each quotation mark flips the state and belongs to no run itself: in {"ab": 1} the
            // only run is ab.
            quoted = quoted != (letter == '"');
            return quoted && letter != '"';
        });
    }

    std::string text;
    std::minstd_rand chance;
};

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    // A third of the seeds still get plain byte changes, which also reach the parser's handling of
    // broken syntax.
    if (seed % 3 == 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    // Edits can lengthen the text, but the buffer holds only maxSize bytes.
    const std::string text = Editor({reinterpret_cast<const char*>(data), size}, seed).edited().substr(0, maxSize);
    std::ranges::copy(text, data);
    return text.size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The data does not end in a zero, so the string is built from both ends of the range.
    fuzz::tryInput({data, data + size});
    return 0;
}
