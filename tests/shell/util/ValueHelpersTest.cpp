/*
 * Checks the helpers that turn text, colors, random draws and JSON into plain values, mostly at
 * the edges of their input. The helpers need no running game, so these are plain tests without a
 * fixture. Tables hold the cases where one function has many, and the random draws are judged by
 * the set of values they produce.
 */
#include "shell/util/EnumUtil.h"
#include "shell/util/VantorelColor.h"
#include "shell/util/VantorelDateUtil.h"
#include "shell/util/VantorelJson.h"
#include "shell/util/VantorelRandom.h"
#include "shell/util/VantorelUtil.h"

#include <gmock/gmock.h>

#include <limits>
#include <set>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

TEST(TextHelpersTest, LevelDataIsReadByItsDigits) {
    // A minus counts after leading white space but not after another character, so "\f-7" is -7
    // and "b-5" is 5. Digits are joined across what lies between them, no digits give 0, and too
    // large a number stops at the int maximum.
    const std::pair<const char*, int> cases[] = {{" 123\v", 123},
                                                 {"\f-7", -7},
                                                 {"b-5", 5},
                                                 {"1x2", 12},
                                                 {"#", 0},
                                                 {"", 0},
                                                 {"99999999999999999999999", std::numeric_limits<int>::max()}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(VantorelUtil::extractIntegerFromString(text), number) << text;

    // Spaces stay, and a trailing comma adds an empty last field; empty text still gives one
    // field.
    EXPECT_THAT(VantorelUtil::convertCSVStringToArray("a,, b,"), ElementsAre("a", "", " b", ""));
    EXPECT_THAT(VantorelUtil::convertCSVStringToArray(""), ElementsAre(""));
}

TEST(TextHelpersTest, OnlyALabelThatEndsInAWholeNumberSplits) {
    EXPECT_EQ(VantorelUtil::extractStringFrom("Level12"), "Level");
    EXPECT_EQ(VantorelUtil::extractNumberFrom("Level12"), 12);
    // The first number is taken here, although the text goes on after it.
    EXPECT_EQ(VantorelUtil::extractNumberFrom("a1b2"), 1);
    for (const char* text : {"", "Level", "12a", "a1/2"})
        EXPECT_FALSE(VantorelUtil::splitStringIntoTextAndNumber(text)) << text;
}

TEST(TextHelpersTest, TrimmingNeverCutsACharacterInTwo) {
    // The three dots count towards the limit, so 5 leaves room for two letters.
    EXPECT_EQ(VantorelUtil::trimToLength("abcdef", 5), "ab...");
    EXPECT_EQ(VantorelUtil::trimToLength("abcdef", 6), "abcdef");
    // A limit too small for the dots leaves the text whole and still appends them.
    EXPECT_EQ(VantorelUtil::trimToLength("abcdef", 2), "abcdef...");
    // The limit counts bytes: 6 less the dots leaves 3, which would end inside the two-byte ë, so
    // the cut moves back to "Zo".
    EXPECT_EQ(VantorelUtil::trimToLength("Zoë Smith", 6), "Zo...");
}

TEST(TextHelpersTest, SizesAndTimes) {
    EXPECT_EQ(VantorelUtil::unitToFontSize(0.25f), 24);
    EXPECT_EQ(VantorelUtil::unitToFontSize(0.3125f), 30);
    // The two sizes above fit a factor of 96, but that would give 67.2 here, so the sizes do not
    // follow one factor.
    EXPECT_EQ(VantorelUtil::unitToFontSize(0.7f), 70);
    // The sign is not counted, and this value has no positive counterpart in an int.
    EXPECT_EQ(VantorelUtil::lengthOfInteger(std::numeric_limits<int>::min()), 10);
    EXPECT_EQ(VantorelUtil::timeLeftInMinutes(125), "2:05");
    EXPECT_THAT(VantorelDateUtil::getHoursMinutesSecondsFromSeconds(3725), ElementsAre("0", "1", "0", "2", "0", "5"));
    // 100 hours do not fit two digits, so the tens become "10" and the list keeps its six entries.
    EXPECT_THAT(VantorelDateUtil::getHoursMinutesSecondsFromSeconds(360000),
                ElementsAre("10", "0", "0", "0", "0", "0"));
}

TEST(EnumUtilTest, ReasonsOutOfRangeAreUnknown) {
    // 5 is the last reason with a name; the values just outside the range, at both ends, must not
    // reach past it.
    EXPECT_EQ(EnumUtil::toString(GameEndReason{5}), "FailedLockScreen");
    EXPECT_EQ(EnumUtil::toString(GameEndReason{6}), "Unknown");
    EXPECT_EQ(EnumUtil::toString(GameEndReason{-1}), "Unknown");
}

TEST(VantorelColorTest, HueSaturationAndBrightness) {
    // Halves are cut and not rounded, 127.5 to 127. A hue of 400 degrees gives the red of 0 and
    // does not wrap round to 40, and no saturation gives grey.
    const struct {
        float degrees, saturation, brightness;
        Color expected;
    } cases[] = {{0, 1, 1, {255, 0, 0}},     {30, 1, 1, {255, 127, 0}},  {90, 1, 1, {127, 255, 0}},
                 {150, 1, 1, {0, 255, 127}}, {210, 1, 1, {0, 127, 255}}, {270, 1, 1, {127, 0, 255}},
                 {330, 1, 1, {255, 0, 127}}, {400, 1, 1, {255, 0, 0}},   {120, 0, 0.5f, {127, 127, 127}}};
    for (const auto& [degrees, saturation, brightness, expected] : cases) {
        EXPECT_EQ(VantorelColor::colorWithHueSaturationBrightnessAlpha(toRadians(degrees), saturation, brightness, 0)
                      .getColor4B(),
                  expected)
            << degrees;
    }
    // Parts outside 0 to 1 are clamped, so 2 becomes 255 and -1 becomes 0.
    EXPECT_EQ(VantorelColor::colorWithRedGreenBlue(2, 0.5f, -1).getColor4B(), (Color{255, 127, 0}));
}

TEST(VantorelRandomTest, DrawsCoverTheRangeAndAvoidWhatIsExcluded) {
    const VantorelRandom& random = *VantorelRandom::getSharedInstance();
    const auto outcomes = [](const std::function<int()>& draw) {
        std::set<int> seen;
        // With a handful of even outcomes, 1000 draws practically cannot miss one.
        for (int count = 0; count < 1000; ++count)
            seen.insert(draw());
        return seen;
    };
    // The bounds may come in either order and both can be drawn; a negative lower bound counts as
    // 0.
    EXPECT_THAT(outcomes([&] { return random.randomBetweenAnd(5, 2); }), ElementsAre(2, 3, 4, 5));
    EXPECT_THAT(outcomes([&] { return random.randomBetweenAnd(-3, 1); }), ElementsAre(0, 1));
    EXPECT_THAT(outcomes([&] { return random.randomBetweenAndExcludingNumbers(1, 4, {2, 4}); }), ElementsAre(1, 3));
    EXPECT_THAT(outcomes([&] { return random.randomBetweenAndExcluding(1, 3, "2"); }), ElementsAre(1, 3));
    // All three numbers lose their fraction first, so this draws from 1 to 3 without 2.
    EXPECT_THAT(outcomes([&] { return random.randomBetweenAndExcluding(1.9f, 3.9f, 2.5f); }), ElementsAre(1, 3));
    EXPECT_EQ(random.randomIntBetweenAndExcluding(7, 7, 7), 7) << "gives up rather than drawing for ever";
    EXPECT_THAT(random.generateUUID(), testing::MatchesRegex("[a-zA-Z0-9]{36}"));
}

TEST(VantorelJsonTest, MissingMembersHaveDefaultsAndWrongOnesThrow) {
    const Json json =
        *Json::parse(R"({"n": -2.9, "price": 10.50, "yes": true, "list": ["a", 1], "path": [[3, 4, 5], 6], "x": [3]})");

    // The fraction is dropped towards zero, giving -2 and not -3.
    EXPECT_EQ(VantorelJson::getJsonValueAsInt(json, "n"), -2);
    EXPECT_EQ(VantorelJson::getJsonValueAsIntOrBool(json, "yes"), 1);
    // The number keeps its spelling, final zero included.
    EXPECT_EQ(VantorelJson::getJsonValueAsString(json, "price"), "10.50");
    EXPECT_THAT(VantorelJson::buildStringArray(json, "list"), ElementsAre("a", "1"));
    // A position takes the first two numbers of its list, and an entry that is no list becomes an
    // empty position.
    EXPECT_THAT(VantorelJson::buildPositionsArray(json["path"]), ElementsAre(ElementsAre(3, 4), IsEmpty()));

    EXPECT_EQ(VantorelJson::getJsonValueAsIntOrBool(json, "absent"), -1);
    EXPECT_EQ(VantorelJson::getJsonValueAsString(json, "absent"), "null");
    EXPECT_FALSE(VantorelJson::getJsonValueAsBool(json, "absent"));
    // A member that is present but no array gives an empty list, while a wrong element inside an
    // array throws, as below.
    EXPECT_THAT(VantorelJson::buildIntegerArray(json, "n"), IsEmpty());

    EXPECT_THROW(VantorelJson::getJsonValueAsInt(json, "yes"), Json::TypeError);
    EXPECT_THROW(VantorelJson::getJsonValueAsString(json, "list"), Json::TypeError);
    EXPECT_THROW(VantorelJson::buildIntegerArray(json, "list"), Json::TypeError);
    // The list has one number, and a position needs two.
    EXPECT_THROW(VantorelJson::buildPositionArray(json, "x"), Json::IndexError);
}

} // namespace
