/*
 * Pins down a small regular expression matcher by tables of pattern, text, and the start and
 * length of the expected match. Most tests go through regex_search, which takes the pattern and
 * the text in one call; the last also compiles and searches with a tCompiledRegex of its own.
 */
#include "shell/util/CompiledRegex.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
    const char* pattern;
    const char* text;
    /// Both are -1 when nothing matches.
    int start;
    int length;
};

void expectMatches(std::initializer_list<Case> cases) {
    for (const auto& [pattern, text, start, length] : cases) {
        SCOPED_TRACE(std::string(pattern) + " in " + text);
        // Starts at a value that no case expects, so a length left unwritten is noticed, also when
        // nothing matches.
        std::int32_t foundLength = 99;
        const char* found = regex_search(pattern, text, &foundLength);
        EXPECT_EQ(found ? found - text : -1, start);
        EXPECT_EQ(foundLength, length);
    }
}

TEST(CompiledRegexTest, MatchesBytesSetsAndClasses) {
    // A ^ anchors only at the start of a pattern; in "a^" it is a plain character. The last but
    // one case runs from A to g: A, m, tab, x, _ and g, six bytes from offset 2.
    expectMatches({{"", "abc", 0, 0},
                   {"^b", "ab", -1, -1},
                   {"^a", "ab", 0, 1},
                   {"a^", "ba^", 1, 2},
                   {"a.", "a", -1, -1},
                   {"\\.", "a.b", 1, 1},
                   {"[^a-c]", "abcd", 3, 1},
                   {"[a\\]-]+", "x]-ay", 1, 3},
                   {"[(|]+", "a(|", 1, 2},
                   {"[\x80-\xff]+", "caf\xc3\xa9", 3, 2},
                   {"\\u\\l+\\s\\D\\w\\X", "I Am\tx_g", 2, 6},
                   {"\\a\\h\\x", "1a_b2f", 3, 3}});
}

// Trying every way to split 80 letters among 40 repetitions would take practically for ever, above
// all when the final b is missing.
TEST(CompiledRegexTest, ManyRepetitionsInARowComeToAnEnd) {
    std::string pattern;
    for (int count = 0; count < 40; ++count)
        pattern += ".*";
    const std::string text(80, 'a');
    expectMatches({{pattern.c_str(), text.c_str(), 0, 80}, {(pattern + 'b').c_str(), text.c_str(), -1, -1}});
}

TEST(CompiledRegexTest, RepeatsGreedilyAndGivesBackForWhatFollows) {
    // An unbounded star that finds no a in "bbb" reports an empty match at the end, offset 3, even
    // after ^.
    expectMatches({{"a+b", "xaab", 1, 3},
                   {"a.*b", "axbxbx", 0, 5},
                   {"ab?c", "ac", 0, 2},
                   {"\\d{2,3}", "a12345", 1, 3},
                   {"x{2}", "xxxx", 0, 2},
                   {"x{2,}", "xyxxx", 2, 3},
                   {"x{3}", "xx", -1, -1},
                   {"x{0}y,", "xxy,", 1, 3},
                   {"x{99999999999}", "xx", -1, -1},
                   {"a*", "bbb", 3, 0},
                   {"^a*", "bbb", 3, 0}});
}

TEST(CompiledRegexTest, AGroupKeepsItsFirstMatchingAlternative) {
    // Once an alternative has matched, the others are not tried again: (a|ab) takes a from "abc",
    // c then meets b, and the search fails.
    expectMatches({{"(cat|dog)s", "hotdogs", 3, 4},
                   {"(a|ab)c", "abc", -1, -1},
                   {"(a(b|c)|d|)e", "xace", 1, 3},
                   {"x(a|)", "x", 0, 1},
                   {"(a\\|b)", "a|b", 0, 3},
                   {"(ab)+c", "aababc", 1, 5}});
}

TEST(CompiledRegexTest, AnEmptyRepetitionStops) {
    // A group that matches nothing could repeat without moving on, so these cases must end as well
    // as give the right result.
    expectMatches({{"(a|)*b", "aab", 0, 3}, {"(a|){5}b", "ab", 0, 2}, {"(()*)+x", "yyyyyyyyyyyyyyyyyyyy", -1, -1}});
}

TEST(CompiledRegexTest, RefusesWhatItsTablesCannotDescribe) {
    using std::string;
    const string longGroup = "(" + string(254, 'a') + ")";
    for (const string& pattern :
         std::initializer_list<string>{"(a", "[a", "a{2", "a)", "a]", "a}", "a|b", "a\\", "*a", "a**", "(|+)", "a{3,2}",
                                       "([)]", string(257, 'a'), longGroup}) {
        SCOPED_TRACE(pattern);
        tCompiledRegex regex;
        // A pattern that works goes in first, so the search below shows that a refused one does
        // not leave it in force.
        regex.compile("a");
        EXPECT_EQ(regex.compile(pattern.c_str()), nullptr);
        std::int32_t length = 0;
        EXPECT_EQ(regex.search("aaab", &length), nullptr);
        EXPECT_EQ(length, -1);
    }
    const string longest(256, 'a');
    // Success returns the end of the pattern. 256 plain characters fit and 257 do not, nor does a
    // group that is 256 long with its parentheses.
    EXPECT_EQ(tCompiledRegex().compile(longest.c_str()), longest.c_str() + 256);
    expectMatches({{longest.c_str(), longest.c_str(), 0, 256}});
}

} // namespace
