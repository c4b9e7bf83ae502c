#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>

/// A small backtracking pattern matcher over bytes.
///
/// It knows a leading "^", ".", sets, the classes \d \w \s \a \l \u \x \h (and their complements in capitals), groups
/// with "|", and "*", "+", "?" and "{n}", "{n,}", "{n,m}". A group keeps the first of its alternatives that matches,
/// whatever follows.
class tCompiledRegex {
public:
    static constexpr int NoMatch = -1;

    /// Answers the pattern's terminating zero. The pattern is not copied, so it must outlive the searches.
    ///
    /// Null, after which nothing matches, for a pattern of more than 256 bytes, a bracketed part of more than 255,
    /// brackets that do not pair, a "|" outside a group, a backslash at the end, and a quantifier that repeats nothing
    /// or whose upper bound is below its lower.
    const char* compile(const char* source);

    /// The start of the leftmost match, with its length in `length`; null and NoMatch when there is none. An empty
    /// match counts only at the end of the text, or for an empty pattern.
    const char* search(const char* text, std::int32_t* length) const;

private:
    using Offsets = std::array<std::uint8_t, 256>;
    /// What each repetition came to at each place of the text. Working that out anew for every way of getting there
    /// would take exponential time.
    using Known = std::array<std::unordered_map<const char*, int>, 256>;

    void fillNextOffsets();
    bool linkSequence(int from, int to, int group);

    // Each takes places in the pattern and a place in the text, and answers the bytes matched or NoMatch.
    int matchSequence(int from, int to, const char* text, Known& known) const;
    int matchRepetition(int atom, int to, const char* text, Known& known) const;
    int matchAtom(int atom, const char* text, Known& known) const;
    int matchGroup(int group, const char* text, Known& known) const;

    const char* pattern = nullptr;
    int patternLength = 0;
    /// The length of the atom that starts at each place.
    Offsets next{};
    /// From a "(" or "|" to the next alternative, or to past the group when there is none.
    Offsets alternative{};
};

/// Compiles the pattern and searches the text.
const char* regex_search(const char* pattern, const char* text, std::int32_t* length);
