/*
 * Matches byte strings against small patterns by walking the pattern text itself, with no separate
 * tree. compile() first measures the atom at every position, then checks the structure and chains
 * the alternatives of each group. search() tries start positions from left to right;
 * matchSequence() steps through the atoms by the measured lengths and relies on matchRepetition()
 * and matchGroup(), which call it in turn. The object keeps the pointer to the pattern, so that
 * text must outlive it. After a failed compile() the pointer is null and searches find nothing.
 */
#include "shell/util/CompiledRegex.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <string_view>

namespace {

constexpr int Unbounded = 1 << 30;
constexpr int NoGroup = -1;
constexpr std::string_view Openers = "([{";
constexpr std::string_view Closers = ")]}";
constexpr std::string_view Quantifiers = "*+?{";

bool isOneOf(std::string_view bytes, char byte) {
    return bytes.find(byte) != std::string_view::npos;
}

/// The length of the atom with which the text begins; 0 when it has no end.
std::size_t measureAtom(std::string_view text) {
    if (text[0] == '\\')
        return text.size() > 1 ? 2 : 0;
    const std::size_t kind = Openers.find(text[0]);
    if (kind == std::string_view::npos)
        return 1;
    // Only brackets of the opening kind are counted, and escaped ones are skipped: "(a(b)c)*"
    // gives 7. A ')' in a set inside a group therefore needs a backslash.
    int depth = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\\')
            ++at;
        else if (text[at] == Openers[kind])
            ++depth;
        else if (text[at] == Closers[kind] && --depth == 0)
            return at + 1;
    }
    return 0;
}

struct Bounds {
    int least;
    int most;
};

int readCount(std::string_view digits) {
    int count = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    // Reading stops at the first non-digit, so "2,5" gives 2 and text without a leading number
    // gives 0. A number too large for int counts as unbounded.
    return result.ec == std::errc::result_out_of_range ? Unbounded : std::clamp(count, 0, Unbounded);
}

Bounds readBounds(std::string_view quantifier) {
    switch (quantifier[0]) {
    case '*':
        return {0, Unbounded};
    case '+':
        return {1, Unbounded};
    case '?':
        return {0, 1};
    default:
        break;
    }
    // "{3}" gives 3 to 3, "{2,5}" gives 2 to 5, "{2,}" has no upper limit and "{,4}" starts from
    // 0.
    const std::string_view inside = quantifier.substr(1, quantifier.size() - 2);
    const int least = readCount(inside);
    const std::size_t comma = inside.find(',');
    if (comma == std::string_view::npos)
        return {least, std::max(least, 1)};
    const std::string_view upper = inside.substr(comma + 1);
    return {least, upper.empty() ? Unbounded : std::max(readCount(upper), 1)};
}

/// `set` is what stands between the square brackets.
bool isInSet(std::string_view set, unsigned char byte) {
    const bool negated = set.starts_with('^');
    std::size_t at = negated ? 1 : 0;
    const auto take = [&] {
        // An escaped byte is literal within a set: "[\d]" matches the letter d, not a digit.
        if (set[at] == '\\' && at + 1 < set.size())
            ++at;
        return static_cast<unsigned char>(set[at++]);
    };
    while (at < set.size()) {
        const unsigned char low = take();
        unsigned char high = low;
        // A '-' that ends the set starts no range and is taken as a plain byte.
        if (at + 1 < set.size() && set[at] == '-') {
            ++at;
            high = take();
        }
        if (byte >= low && byte <= high)
            return !negated;
    }
    return negated;
}

bool matchesEscape(char escaped, char byte) {
    struct ByteClass {
        char letter;
        char complement;
        std::string_view set;
    };
    static constexpr ByteClass Classes[] = {
        {'d', 'D', "0-9"}, {'w', 'W', "0-9A-Za-z_"}, {'s', 'S', " \t\r\n\v\f"}, {'a', 'A', "A-Za-z"},
        {'l', 'L', "a-z"}, {'u', 'U', "A-Z"},        {'x', 'X', "0-9A-Fa-f"},   {'h', 'H', "0-9A-Za-z"},
    };
    for (const auto& [letter, complement, set] : Classes) {
        // A capital letter asks for the opposite: "\D" on '7' finds the byte in the set, but the
        // letter isn't 'd', so the result is false.
        if (escaped == letter || escaped == complement)
            return isInSet(set, static_cast<unsigned char>(byte)) == (escaped == letter);
    }
    return escaped == byte;
}

bool matchesByte(std::string_view atom, char byte) {
    switch (atom[0]) {
    case '.':
        return true;
    case '[':
        return isInSet(atom.substr(1, atom.size() - 2), static_cast<unsigned char>(byte));
    case '\\':
        return matchesEscape(atom[1], byte);
    default:
        return atom[0] == byte;
    }
}

// Outside sets, only a leading '^' is special; elsewhere it is matched as an ordinary byte.
int firstAtomOf(const char* pattern) {
    return pattern[0] == '^' ? 1 : 0;
}

} // namespace

const char* tCompiledRegex::compile(const char* source) {
    const std::size_t size = std::strlen(source);
    pattern = source;
    patternLength = static_cast<int>(std::min(size, next.size()));
    if (size <= next.size()) {
        // Has to come first, since linkSequence() steps by these offsets and overwrites part of
        // the copy made from them.
        fillNextOffsets();
        if (linkSequence(firstAtomOf(pattern), patternLength, NoGroup))
            return source + size;
    }
    pattern = nullptr;
    return nullptr;
}

/// What has no end or is too long gets 0. That is a fault only where an atom starts, and not inside a set, say.
void tCompiledRegex::fillNextOffsets() {
    for (int at = 0; at < patternLength; ++at) {
        const std::size_t size = measureAtom(pattern + at);
        next[at] = size <= std::numeric_limits<std::uint8_t>::max() ? static_cast<std::uint8_t>(size) : 0;
    }
    // A group without '|' keeps its own length here, which leads matchGroup() straight to the
    // closing bracket.
    alternative = next;
}

/// Checks the atoms of the whole pattern or of one group's inside, and chains that group's alternatives.
bool tCompiledRegex::linkSequence(int from, int to, int group) {
    int link = group;
    bool afterAtom = false;
    for (int at = from; at < to; at += next[at]) {
        const char byte = pattern[at];
        if (next[at] == 0 || at + next[at] > to || isOneOf(Closers, byte))
            return false;
        if (byte == '|') {
            if (group == NoGroup)
                return false;
            // In "(a|bc)" the group gets 3 and the '|' at index 2 gets 4, which lead to that '|'
            // and to the ')' at index 5. Both values fit a byte because the length of the whole
            // group did.
            alternative[link] = static_cast<std::uint8_t>(at + 1 - link);
            alternative[at] = static_cast<std::uint8_t>(to + 1 - at);
            link = at;
        } else if (isOneOf(Quantifiers, byte)) {
            const Bounds bounds = readBounds({pattern + at, next[at]});
            // A quantifier needs an atom right before it, so "*a" and "a**" are refused, as is
            // "a{3,2}" for its bounds.
            if (!afterAtom || bounds.most < bounds.least)
                return false;
        } else if (byte == '(' && !linkSequence(at + 1, at + next[at] - 1, at)) {
            return false;
        }
        afterAtom = byte != '|' && !isOneOf(Quantifiers, byte);
    }
    return true;
}

const char* tCompiledRegex::search(const char* text, std::int32_t* length) const {
    *length = NoMatch;
    if (!pattern)
        return nullptr;
    if (patternLength == 0) {
        *length = 0;
        return text;
    }
    const int first = firstAtomOf(pattern);
    const bool anchored = first > 0;
    const char* textEnd = text + std::strlen(text);
    // Shared by all start positions, since a result depends on the atom and the place in the text,
    // not on where the match began.
    Known known;
    for (const char* start = text; start < textEnd && (start == text || !anchored); ++start) {
        // Empty matches are passed over before the end of the text, so "b*" in "aab" finds the "b"
        // at index 2.
        if (const int matched = matchSequence(first, patternLength, start, known); matched > 0) {
            *length = matched;
            return start;
        }
    }
    *length = matchSequence(first, patternLength, textEnd, known);
    return *length == NoMatch ? nullptr : textEnd;
}

int tCompiledRegex::matchSequence(int from, int to, const char* text, Known& known) const {
    int total = 0;
    for (int atom = from; atom < to; atom += next[atom]) {
        const int following = atom + next[atom];
        const bool repeated = following < to && isOneOf(Quantifiers, pattern[following]);
        const int matched =
            repeated ? matchRepetition(atom, to, text + total, known) : matchAtom(atom, text + total, known);
        if (matched == NoMatch)
            return NoMatch;
        total += matched;
        // matchRepetition() has already matched everything up to `to`, so going on would count the
        // rest twice.
        if (repeated)
            break;
    }
    return total;
}

/// Matches the rest of the sequence too, after as many repetitions as still allow that.
int tCompiledRegex::matchRepetition(int atom, int to, const char* text, Known& known) const {
    // Without the stored results, nested repetitions could work out the same rest again and again.
    if (const auto found = known[atom].find(text); found != known[atom].end())
        return found->second;
    const int quantifier = atom + next[atom];
    const Bounds bounds = readBounds({pattern + quantifier, next[quantifier]});
    int best = NoMatch;
    int consumed = 0;
    // Later counts overwrite `best`, which makes the repetition greedy. For "a*ab" on "aab" the
    // rest fails after no 'a', fits after one, giving 3, and fails after two, so 3 remains.
    for (int count = 0;; ++count) {
        const int matched =
            count < bounds.most && text[consumed] != '\0' ? matchAtom(atom, text + consumed, known) : NoMatch;
        // An empty repetition could be made any number of times, so it meets the lower bound and ends the loop.
        if (count >= bounds.least || matched == 0) {
            if (const int rest = matchSequence(quantifier + next[quantifier], to, text + consumed, known);
                rest != NoMatch)
                best = consumed + rest;
        }
        if (matched <= 0)
            return known[atom][text] = best;
        consumed += matched;
    }
}

int tCompiledRegex::matchAtom(int atom, const char* text, Known& known) const {
    if (pattern[atom] == '(')
        return matchGroup(atom, text, known);
    return *text != '\0' && matchesByte({pattern + atom, next[atom]}, *text) ? 1 : NoMatch;
}

int tCompiledRegex::matchGroup(int group, const char* text, Known& known) const {
    const int closer = group + next[group] - 1;
    for (int link = group; link < closer;) {
        const int nextLink = link + alternative[link] - 1;
        // The first alternative that matches is final, even if what follows the group then fails:
        // "(a|ab)c" finds nothing in "abc", while "(ab|a)c" does.
        if (const int matched = matchSequence(link + 1, nextLink, text, known); matched != NoMatch)
            return matched;
        link = nextLink;
    }
    return NoMatch;
}

const char* regex_search(const char* pattern, const char* text, std::int32_t* length) {
    tCompiledRegex compiled;
    // The result needs no check, because after a failed compile() the search returns null and sets
    // the length to NoMatch.
    compiled.compile(pattern);
    return compiled.search(text, length);
}
