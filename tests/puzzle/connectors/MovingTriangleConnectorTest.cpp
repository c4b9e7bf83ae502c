/*
 * Moves the handle that divides a gap into two parts and checks the split, the numbers on the bats
 * and the blocks that each part accepts. Pulls and drops go through simulated touches, so they
 * also cover the way from screen to level coordinates. The split changes at once while a bat still
 * carries the units across, so cases about the final numbers first run 0.8 s. Questions about
 * blocks and tools are put to the connector directly.
 */
#include "puzzle/connectors/MovingTriangleConnector.h"

#include "engine/core/NotificationCenter.h"
#include "engine/scene/Label.h"
#include "level/draggable/Block.h"
#include "presentation/voice/VoiceOverFactory.h"
#include "puzzle/PuzzleEvents.h"
#include "support/LevelTest.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

class MovingTriangleConnectorTest : public LevelTest {
protected:
    static constexpr float GapStart = 14;

    /// The scissors keep the level from being lost.
    static LevelMap withGap(int left, int total, Vec2 end = {}) {
        // Without an end the gap is level and one cell long for each unit. A given end makes it
        // slope, and total then has to match its length.
        return LevelMap()
            .set("slicePower", "1")
            .ground(0, GapStart)
            .connector({GapStart, 8}, end == Vec2{} ? Vec2{GapStart + total, 8} : end,
                       {{"ctype", "MOVING_TRIANGLE"},
                        {"left_distance", std::to_string(left)},
                        {"distance", std::to_string(total)}});
    }
    static MovingTriangleConnector& gap() { return first<MovingTriangleConnector>(); }

    /// One quick move of the finger.
    static void pullHandle(float cells) {
        // The grip lies 64 points below the triangle and is worked out anew for each pull, so a
        // pull starts from where the handle now rests. One cell is 32 points.
        const Vec2 grip = level().convertToWorldSpace(gap().getTrianglePosition()) - Vec2{0, 64};
        swipe(grip, grip + Vec2{32 * cells, 0}, 1);
    }
    // Units are counted from the start of the gap, so the place decides which part gets the block:
    // with a split of 3, units 1 and 6 lie in different parts.
    static void dropAt(int value, float units) { drag(onScreen(loose(value)), onScreen({GapStart + units, 7.5f})); }

    /// From left to right.
    static std::vector<std::string> batNumbers() {
        // A multimap keeps two numbers that share the same x; a plain map would lose one. Bats in
        // flight are listed too.
        std::multimap<float, std::string> byPlace;
        for (const auto& child : gap().getChildren())
            for (const auto& label : child->getChildrenOfType<Label>())
                byPlace.emplace(child->getPosition().x, label->getString());
        std::vector<std::string> numbers;
        for (const auto& [x, number] : byPlace)
            numbers.push_back(number);
        return numbers;
    }

    static bool canBeFilledWith(const std::vector<int>& values) {
        // Holds the references that keep the blocks alive until canAttach returns, since the list
        // passed on has plain pointers.
        std::vector<RefPtr<Block>> blocks;
        std::vector<UserInputObject*> objects;
        objects.reserve(values.size());
        for (const int value : values)
            objects.push_back(blocks.emplace_back(Block::create(&board(), value, false)).get());
        return gap().canAttach(objects);
    }
};

TEST_F(MovingTriangleConnectorTest, ABatCarriesTheUnitsFromOnePartToTheOther) {
    openLevelAndWait(Bridge, withGap(3, 10));
    int changes = 0;
    gap().setChangeCallback([&] { ++changes; });

    // 2.5 cells count as two whole units, 3 + 2 = 5. The right part gives up its 2 at once, the
    // left still shows 3, and the 2 is on its way between them. The order is left open because the
    // place of the flying bat is not fixed.
    pullHandle(2.5f);
    EXPECT_EQ(gap().getDistanceLeft(), 5);
    EXPECT_EQ(changes, 1);
    EXPECT_THAT(batNumbers(), UnorderedElementsAre("3", "2", "5"));
    runSeconds(0.8f);
    EXPECT_THAT(batNumbers(), ElementsAre("5", "5"));

    // Flights in both directions at once still end in the right numbers.
    for (const float cells : {3.2f, -1.2f, -4.2f, 1.2f})
        pullHandle(cells);
    runSeconds(0.8f);
    EXPECT_THAT(batNumbers(), ElementsAre("4", "6"));
}

TEST_F(MovingTriangleConnectorTest, TheHandleMovesByWholeUnitsAndLeavesOneOnEachSide) {
    openLevelAndWait(Bridge, withGap(3, 10));
    int moves = 0;
    notifications().addObserver(&scene(), PuzzleNotification::TriangleMoved, [&] { ++moves; });

    // 0.9 is less than a unit. From 3, a move of -3 would leave 0 on the left and one of 7 would
    // leave 0 on the right; both are refused outright, not cut down to the nearest split. The last
    // two go to 1 and 9, which makes two announced moves.
    for (const auto& [cells, left] : {std::pair{0.9f, 3}, {-3.2f, 3}, {7.2f, 3}, {-2.2f, 1}, {8.2f, 9}}) {
        pullHandle(cells);
        EXPECT_EQ(gap().getDistanceLeft(), left) << cells;
    }
    EXPECT_EQ(moves, 2);
}

TEST_F(MovingTriangleConnectorTest, OnASlopeTheBatsStillShowThePartsThatItTakes) {
    // The end lies 8 cells across and 6 up, so the gap is 10 long and one unit covers 0.8 cells
    // across. A pull of 4.2 is therefore 5.25 units, and the split goes from 2 to 2 + 5 = 7.
    openLevelAndWait(Bridge, withGap(2, 10, {GapStart + 8, 14}));
    pullHandle(4.2f);
    runSeconds(0.8f);
    EXPECT_EQ(gap().getDistanceLeft(), 7);
    EXPECT_THAT(batNumbers(), ElementsAre("7", "3"));
}

TEST_F(MovingTriangleConnectorTest, HelpComesAtTheFourthUnfriendlyMoveAndEndsAtAFriendlyOne) {
    openLevelAndWait(Bridge, withGap(5, 14));
    const auto isSpeaking = [] { return VoiceOverFactory::getSharedInstance()->isPlaying(); };
    // The silence is checked before each pull, so the help may start only with the fourth one,
    // from 8 to 9.
    for (int left = 6; left <= 9; ++left) {
        EXPECT_FALSE(isSpeaking()) << left;
        pullHandle(1.2f);
    }
    EXPECT_TRUE(isSpeaking());
    // The split becomes 10 and 4, which stops the voice.
    pullHandle(1.2f);
    EXPECT_FALSE(isSpeaking());
}

TEST_F(MovingTriangleConnectorTest, EachPartTakesOneBlockOfItsLength) {
    openLevelAndWait(Bridge, withGap(3, 10).block({11, 16}, 3).block({17, 16}, 3).block({26, 16}, 7));
    // Unit 6 lies in the right part, which needs 7, so the 3 stays loose.
    dropAt(3, 6);
    EXPECT_THAT(looseValues(), ElementsAre(3, 3, 7));

    dropAt(3, 1);
    EXPECT_THAT(batNumbers(), ElementsAre("7"));
    EXPECT_FALSE(gap().isConnected());
    // The left part already has its block, so the second 3 is turned away although its length
    // fits.
    dropAt(3, 1);
    EXPECT_THAT(looseValues(), ElementsAre(3, 7));

    // Taken before the drop, because a block that has been used is no longer found among the loose
    // ones.
    UserInputObject& seven = loose(7);
    dropAt(7, 8);
    EXPECT_TRUE(gap().isConnected());
    EXPECT_NEAR(seven.getBoundingBox().minX(), (GapStart + 3) * 32, 0.01);
}

TEST_F(MovingTriangleConnectorTest, SpeaksOneOfItsTwoEquations) {
    openLevelAndWait(Bridge, withGap(3, 10).block({11, 16}, 3).block({26, 16}, 7));
    dropAt(3, 1);
    runSeconds(15);
    dropAt(7, 8);
    runSeconds(6);
    EXPECT_TRUE(hasPlayed("plus"));
    // Comparing two truth values for inequality means that exactly one of the two wordings was
    // played.
    EXPECT_NE(hasPlayed("isTheSameAs"), hasPlayed("equal to"));
}

TEST_F(MovingTriangleConnectorTest, ABatThatLandsOnAFilledPartLeavesNoNumber) {
    openLevelAndWait(Bridge, withGap(3, 10).block({11, 16}, 5));
    pullHandle(2.2f);
    // The left part is filled while the bat with 2 units is still flying to it. Only the 5 of the
    // right part may remain after the landing.
    swipe(onScreen(loose(5)), onScreen({GapStart + 2, 7.5f}), 3);
    runSeconds(0.8f);
    EXPECT_THAT(batNumbers(), ElementsAre("5"));
}

TEST_F(MovingTriangleConnectorTest, TriesEverySplitBeforeItCallsTheGapLost) {
    // The pipe gives ones, so 11 alone is enough as 11 + 1. In 2, 9, 3 the 2 is left over. 5 and 6
    // make 11, and a third block cannot help because a part takes a single one.
    openLevelAndWait(Bridge, withGap(4, 12).set("blockSize", "1").block({11, 16}, 4));
    for (const auto& [values, possible] : std::vector<std::pair<std::vector<int>, bool>>{{{5, 7}, true},
                                                                                         {{2, 9, 3}, true},
                                                                                         {{11}, true},
                                                                                         {{6, 6}, true},
                                                                                         {{6}, false},
                                                                                         {{5, 6}, false},
                                                                                         {{}, false}})
        EXPECT_EQ(canBeFilledWith(values), possible) << testing::PrintToString(values);

    // A filled part fixes the split at 4 and 8, so 5 and 7 no longer do.
    dropAt(4, 2);
    EXPECT_FALSE(canBeFilledWith({5, 7}));
    EXPECT_TRUE(canBeFilledWith({8}));
}

TEST_F(MovingTriangleConnectorTest, KnowsWhichToolsItNeeds) {
    struct Case {
        int left;
        int total;
        bool join;
        bool slice;
    };
    openLevel(Bridge, withGap(3, 10).set("blockSize", "5"));
    // With a pipe of fives, 3 of 10 needs no tool because the handle can still make it 5 and 5.
    // The last two share the total of 13 but differ in slicing, so the present split counts as
    // well.
    for (const Case& each : {Case{5, 10, false, false},
                             {3, 10, false, false},
                             {3, 7, false, true},
                             {6, 13, true, false},
                             {2, 13, true, true}}) {
        const auto made = MovingTriangleConnector::create(&board(), {}, {32.f * each.total, 0}, each.left, each.total);
        EXPECT_EQ(made->isJoinRequired(), each.join) << each.left << " of " << each.total;
        EXPECT_EQ(made->isSliceRequired(), each.slice) << each.left << " of " << each.total;
    }
}

} // namespace
