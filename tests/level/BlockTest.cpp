/*
 * Moves, joins and cuts blocks through simulated touches and checks which blocks are left and what
 * the gesture cost. Places are given in cells of 32 points and turned into screen positions by
 * onScreen(). A typical test opens a map whose gap stops the player, makes a gesture, and reads
 * looseValues(), the step count and the remaining power-ups. Big blocks fold into rows of ten and
 * have cases of their own, and the last two tests compare the floors of two editions.
 */
#include "engine/input/InputDispatcher.h"
#include "engine/skeleton/SkeletonNode.h"
#include "level/draggable/BigBlock.h"
#include "presentation/voice/VoiceCounter.h"
#include "puzzle/connectors/Connector.h"
#include "shell/NodeTags.h"
#include "shell/edition/PackageIds.h"
#include "support/LevelTest.h"

#include <array>

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

/// The player stops without scrolling the view.
LevelMap gapOf(int value) {
    // For gapOf(5) the ground runs from 0 to 11, the gap from 11 to 16, and the ground again from
    // 16 to 48.
    return LevelMap().ground(0, 11).gap(11, value).ground(11 + static_cast<float>(value), 48);
}

class BlockTest : public LevelTest {
protected:
    // The number of frames sets the speed: ten give a stroke with points along its way, one gives
    // a single long jump.
    static void swipeCells(Vec2 from, Vec2 to, int frames = 10) { swipe(onScreen(from), onScreen(to), frames); }
};

TEST_F(BlockTest, ADroppedBlockFloatsWhereItIsLeft) {
    openLevelAndWait(Bridge, gapOf(5).block({20, 16}, 3));
    drag(onScreen(loose(3)), onScreen({24, 12}));
    // Two seconds are enough for a falling block to leave its place, so staying within a point
    // shows that it floats. Letting go in mid-air also costs no step.
    runSeconds(2);
    EXPECT_LT(onScreen(loose(3)).distance(onScreen({24, 12})), 1);
    EXPECT_EQ(board().getStepsPerformed(), 0);
}

TEST_F(BlockTest, ADropCountsEvenWhenTheHandArrivesAndLetsGoWithinOneFrame) {
    openLevelAndWait(Bridge, gapOf(5).block({20, 16}, 5));
    InputDispatcher& input = controller().getInput();
    // No frame is run between these three calls, so the gap has to notice the block from the
    // touches themselves and cannot wait for a later frame.
    input.beginTouch(onScreen(loose(5)));
    input.moveTouch(onScreen(first<Connector>()));
    input.endTouch(onScreen(first<Connector>()));
    EXPECT_TRUE(first<Connector>().isConnected());
}

TEST_F(BlockTest, ARefusedBlockBouncesUpButStaysInReach) {
    openLevelAndWait(Bridge, gapOf(5).set("blockSize", "105").block({20, 16}, 3));
    dragOnto(loose(3), first<Connector>());
    EXPECT_FALSE(first<Connector>().isConnected());
    // The refused 3 ends three cells, or 96 points, above the gap that wanted a 5.
    EXPECT_NEAR(loose(3).getPosition().y, first<Connector>().getPosition().y + 3 * 32, 1);

    tap(onScreen(*scene().getChildByTag(BlockFactoryTag)));
    runSeconds(3);
    dragOnto(loose(105), first<Connector>());
    // The far larger 105 is refused as well, but its top has to stay below 768 points so that the
    // player can still take hold of it.
    EXPECT_LT(loose(105).getBoundingBox().maxY(), 768);
}

TEST_F(BlockTest, ABlockKeepsItsNumberAndSizeUnlessTheGapTakesIt) {
    // The second gap keeps the player, and the view, where they are.
    openLevelAndWait(Bridge, gapOf(4).set("cellVsBlockScale", "0.5").gap(8, 1).block({20, 16}, 4).block({20, 20}, 4));
    Connector& gap = first<Connector>();
    UserInputObject& taken = loose(4);
    dragOnto(taken, gap);
    EXPECT_EQ(taken.getTag(), SnappedUserInputObjectTag);
    EXPECT_EQ(taken.getChildByTag(BlockNumberBatTag), nullptr);
    // The gap takes the block at the map's scale: 4 cells at 0.5 make 2 cells, or 64 points. The
    // refused one below keeps its full 4 cells.
    EXPECT_FLOAT_EQ(taken.getScaledSize().width, 2 * 32);

    // The first block has been snapped and is no longer loose, so the same call now finds the
    // other one.
    UserInputObject& refused = loose(4);
    dragOnto(refused, gap);
    EXPECT_EQ(refused.getTag(), UserInputObjectTag);
    EXPECT_NE(refused.getChildByTag(BlockNumberBatTag), nullptr);
    EXPECT_FLOAT_EQ(refused.getScaledSize().width, 4 * 32);
}

TEST_F(BlockTest, ABatFarOutsideTheWindowRestsUntilItComesNear) {
    // Both bats start in the same frame, so they fly in step.
    openLevelAndWait(Bridge,
                     LevelMap(120).ground(0, 11).gap(11, 5).ground(16, 120).block({20, 16}, 3).block({100, 16}, 3));
    // Copies the six numbers of each part's transform, so that two poses can be compared with ==
    // and an earlier one is not changed by later frames.
    const auto poseOf = [](const UserInputObject& block) {
        std::vector<std::array<float, 6>> pose;
        const Node& bat = *block.getChildByTag(BlockNumberBatTag);
        for (const auto& part : bat.getChildrenOfType<SkeletonNode>().at(0)->getSkeleton().getParts()) {
            const Affine& it = part.transform;
            pose.push_back({it.a, it.b, it.c, it.d, it.tx, it.ty});
        }
        return pose;
    };
    const std::vector<RefPtr<UserInputObject>> blocks = all<UserInputObject>();
    ASSERT_EQ(blocks.size(), 2);
    UserInputObject& near = *blocks[0];
    UserInputObject& far = *blocks[1];
    // The names depend on the order in which the blocks are found, so it is checked before
    // anything is built on it.
    ASSERT_LT(near.getPosition().x, far.getPosition().x);

    // Also serves as the starting pose of the near bat, since both started together.
    const auto resting = poseOf(far);
    runSeconds(0.5f);
    EXPECT_NE(poseOf(near), resting);
    EXPECT_EQ(poseOf(far), resting);

    // Brought to four cells above the near block, the far bat must match its pose after one frame.
    // It therefore makes up for the time it rested and does not go on from where it stopped.
    far.setTransformWithPhysics(near.getPosition() + Vec2(0, 4 * 32), 0);
    runFrames(1);
    EXPECT_EQ(poseOf(far), poseOf(near));
}

TEST_F(BlockTest, Joining) {
    struct Case {
        const char* what;
        const char* glue;
        const char* largest;
        const char* panelHidden;
        std::vector<int> values;
        bool boing;
        int complaints;
    };
    // The blocks add up to 7 + 9 = 16, so a limit of 16 lets them join and 15 does not. Without
    // glue the voice complains if the power-up panel is shown; if it is hidden, the refusal is the
    // "boing" instead.
    for (const Case& each : std::vector<Case>{{"fits", "1", "16", "0", {16}, false, 0},
                                              {"too large", "1", "15", "0", {7, 9}, true, 0},
                                              {"no glue", "0", "16", "0", {7, 9}, false, 1},
                                              {"no glue, no panel", "0", "16", "1", {7, 9}, true, 0}}) {
        SCOPED_TRACE(each.what);
        // Otherwise the "boing" of the second case would still be found in the third, which
        // expects none.
        playedSounds.clear();
        openLevelAndWait(Bridge, gapOf(2)
                                     .set("joinPower", each.glue)
                                     .set("maxBlockSize", each.largest)
                                     .set("powerUpPanelNotShown", each.panelHidden)
                                     .block({20, 18}, 9)
                                     .block({20, 12}, 7));
        dragOnto(loose(9), loose(7));
        const bool joined = each.values.size() == 1;
        EXPECT_THAT(looseValues(), ElementsAreArray(each.values));
        EXPECT_EQ(board().getStepsPerformed(), joined ? 1 : 0);
        // The bool counts as 0 or 1, so a successful join takes one glue, 1 - 1 = 0, and a refusal
        // takes none.
        EXPECT_EQ(powerUps().getJoinPower(), std::stoi(each.glue) - joined);
        EXPECT_EQ(hasPlayed("boing"), each.boing);
        EXPECT_EQ(board().getVoiceCounter()->getOutOfGlueCount(), each.complaints);
        leaveLevel();
    }
}

TEST_F(BlockTest, NeitherATapNorADropWhileThePlayerRunsJoins) {
    openLevel(Bridge, LevelMap(80).ground(0, 80).set("joinPower", "1").block({24, 16}, 2).block({24, 15}, 3));
    // Touches the 2 above its middle, away from the 3 that lies one cell below. The blocks are
    // close together, yet a tap without a drag must leave them apart.
    tap(onScreen(loose(2)) + Vec2(0, 10));
    EXPECT_THAT(looseValues(), ElementsAre(2, 3));

    drag(onScreen(loose(2)) + Vec2(0, 10), onScreen({28, 19}), 5);
    // The second drop has to happen while the player is walking, so the test waits for that and
    // then drags within two frames.
    ASSERT_TRUE(runUntil([] { return level().isPlayerMoving(); }));
    drag(onScreen(loose(2)), onScreen(loose(3)), 2);
    EXPECT_THAT(looseValues(), ElementsAre(2, 3));
    EXPECT_EQ(powerUps().getJoinPower(), 1);
}

TEST_F(BlockTest, Slicing) {
    struct Case {
        const char* what;
        int value;
        Vec2 from;
        Vec2 to;
        int frames;
        std::vector<int> values;
    };
    // The block's middle is at (20, 15).
    for (const Case& each : std::vector<Case>{{"the middle", 10, {20, 19}, {20, 11}, 10, {5, 5}},
                                              {"near the left end", 10, {17.6f, 19}, {17.6f, 11}, 10, {3, 7}},
                                              {"upwards, near the right end", 10, {24, 11}, {24, 19}, 10, {1, 9}},
                                              {"slanting", 10, {15, 18}, {23, 12}, 10, {4, 6}},
                                              {"one quick slanting stroke", 10, {14, 17}, {22, 13}, 1, {3, 7}},
                                              {"the very end", 10, {24.8f, 19}, {24.8f, 11}, 10, {10}},
                                              {"a single log", 1, {20, 19}, {20, 11}, 10, {1}},
                                              {"too short", 10, {20, 16}, {20, 14}, 10, {10}},
                                              {"only just reaching it", 10, {20, 19}, {20, 15.4f}, 10, {10}}}) {
        SCOPED_TRACE(each.what);
        openLevelAndWait(Bridge, gapOf(2).set("slicePower", "2").block({20, 15}, each.value));
        swipeCells(each.from, each.to, each.frames);
        // Each cut adds one piece, so {3, 7} means one cut: one step counted and 2 - 1 = 1
        // scissors left.
        const int cuts = static_cast<int>(each.values.size()) - 1;
        EXPECT_THAT(looseValues(), ElementsAreArray(each.values));
        EXPECT_EQ(board().getStepsPerformed(), cuts);
        EXPECT_EQ(powerUps().getSlicePower(), 2 - cuts);
        leaveLevel();
    }
}

TEST_F(BlockTest, ACurvedStrokeCutsWhereTheFingerCrossed) {
    openLevelAndWait(Bridge, gapOf(2).set("slicePower", "1").block({20, 15}, 10));
    // The finger crosses y = 15 at x = 17, two cells from the left end at 15, hence 2 and 8. A
    // straight line from the first point to the last would cross at 20 and give 5 and 5.
    const std::vector<Vec2> way{{20, 20}, {17, 17}, {17, 13}, {20, 10}};
    press(onScreen(way[0]));
    for (std::size_t i = 1; i < way.size(); ++i)
        slide(onScreen(way[i - 1]), onScreen(way[i]), 6);
    lift(onScreen(way.back()));
    EXPECT_THAT(looseValues(), ElementsAre(2, 8));
}

TEST_F(BlockTest, PiecesRestASecondBeforeTheyCanBeCutAndComeToRestSideBySide) {
    openLevelAndWait(Bridge, gapOf(2).set("slicePower", "5").block({26, 12}, 8));
    // The 8 spans 22 to 30, so this stroke leaves 7 and 1. The next one follows at once through
    // the middle of the 7, which is still resting and must stay whole.
    swipeCells({29, 17}, {29, 7});
    swipeCells({26, 18}, {26, 6});
    runSeconds(10);
    ASSERT_THAT(looseValues(), ElementsAre(1, 7));
    EXPECT_LT(loose(1).getBoundingBox().maxX(), loose(7).getBoundingBox().minX());
    for (const int value : {1, 7})
        EXPECT_LT(loose(value).getPosition().distance(onScreen({26, 12})), 5 * 32) << value;
}

TEST_F(BlockTest, PiecesCutAtTheWindowsEdgeStayInView) {
    openLevelAndWait(Bridge, gapOf(2).set("slicePower", "1").block({26, 16}, 12));
    // The 12 spans 20 to 32, so the cut at 22 gives 2 and 10. The pieces need room between them,
    // but the 10 may end at most half a cell beyond the old right edge, at 32.5.
    swipeCells({22, 20}, {22, 12});
    runSeconds(3);
    ASSERT_THAT(looseValues(), ElementsAre(2, 10));
    EXPECT_LT(loose(2).getBoundingBox().maxX(), loose(10).getBoundingBox().minX());
    EXPECT_LT(loose(10).getBoundingBox().maxX(), onScreen({32.5f, 16}).x);
}

TEST_F(BlockTest, WhatIsCutOffABigBlockComesToRestBesideIt) {
    openLevelAndWait(Bridge, gapOf(2).set("slicePower", "1").set("blockSize", "136"));
    tap(onScreen(*scene().getChildByTag(BlockFactoryTag)));
    runSeconds(3);
    drag(onScreen(loose(136)), onScreen({27, 11}));
    // The 136 folds into 14 rows with 6 logs in the top one. The cut takes 3 of those 6, leaving
    // 133.
    swipeCells({27, 19.5f}, {27, 3});
    runSeconds(3);
    ASSERT_THAT(looseValues(), ElementsAre(3, 133));
    EXPECT_LT(loose(3).getBoundingBox().maxX(), loose(133).getBoundingBox().minX());
}

TEST_F(BlockTest, OneStrokeCutsEveryBlockWhileScissorsLast) {
    openLevelAndWait(Bridge, gapOf(2).set("slicePower", "2").block({20, 18}, 4).block({20, 15}, 6).block({20, 12}, 8));
    // The stroke runs downwards through the 4, then the 6, then the 8. Two scissors halve the
    // first two, and the 8 stays whole and brings one complaint.
    swipeCells({20, 21}, {20, 9});
    EXPECT_THAT(looseValues(), ElementsAre(2, 2, 3, 3, 8));
    EXPECT_EQ(board().getVoiceCounter()->getOutOfScissorsCount(), 1);
}

TEST_F(BlockTest, ABlockThatStandsOnEndIsCutAcross) {
    openLevelAndWait(Bridge, gapOf(2).set("slicePower", "1").set("blockSize", "6"));
    tap(onScreen(*scene().getChildByTag(BlockFactoryTag)));
    runSeconds(3);
    // One cell above the middle of a block six cells high: 3 - 1 = 2 logs lie above the stroke and
    // 4 below it.
    const Vec2 cut = onScreen(loose(6)) + Vec2(0, 32);
    swipe(cut - Vec2(120, 0), cut + Vec2(120, 0));
    EXPECT_THAT(looseValues(), ElementsAre(2, 4));
}

TEST_F(BlockTest, ABigBlockFoldsIntoTensAndIsCutOnlyInItsTopRow) {
    openLevelAndWait(Bridge, gapOf(2).set("slicePower", "1"));
    EXPECT_EQ(BigBlock::create(&board(), 20)->getContentSize(), Size(10 * 32, 2 * 32));

    // 23 makes two full rows and a third with 3 logs, so the height is three cells. The stroke
    // below passes through the whole block, yet it parts just that top row: 3 come off and 20
    // stay.
    const auto block = BigBlock::create(&board(), 23);
    EXPECT_EQ(block->getContentSize(), Size(10 * 32, 3 * 32));
    block->setPosition(onScreen({20, 15}));
    // This block comes from neither the map nor the factory, so the test gives it a body, makes it
    // float and adds it to the level itself.
    block->activatePhysics();
    block->makeBodyFloat();
    level().addChild(block);
    runSeconds(1.1f);
    swipeCells({24, 20}, {24, 10});
    EXPECT_THAT(looseValues(), ElementsAre(3, 20));
}

TEST_F(BlockTest, ABigBlockUnfoldsToSpanItsGapAndCarriesThePlayer) {
    // The scale makes the numbers fit: 120 logs at 0.1 cells each span 12 cells, just the width
    // from 11 to 23.
    openLevelAndWait(Bridge, LevelMap()
                                 .set("blockSize", "120")
                                 .set("cellVsBlockScale", "0.1")
                                 .ground(0, 11)
                                 .connector({11, 8}, {23, 8}, {{"ctype", "SIMPLE"}, {"distance", "120"}})
                                 .ground(23, 48));
    tap(onScreen(*scene().getChildByTag(BlockFactoryTag)));
    runSeconds(3);
    UserInputObject& block = loose(120);
    dragOnto(block, first<Connector>());
    const Rect box = block.getBoundingBox();
    EXPECT_NEAR(box.minX(), 11 * 32, 1);
    EXPECT_NEAR(box.maxX(), 23 * 32, 1);
    // The top has to be level with the ground at 8 cells, or the player could not walk across to
    // the finish.
    EXPECT_NEAR(box.maxY(), 8 * 32, 1);
    EXPECT_TRUE(runUntil(isResultShowing));
}

TEST_F(BlockTest, ThisEditionsFloorKeepsABlockThatIsDroppedIntoIt) {
    openLevelAndWait(Bridge, gapOf(2).block({20, 15}, 3));
    // The drop goes to y = 1, far below the road, where the block meets the floor.
    drag(onScreen(loose(3)), onScreen({20, 1}));
    EXPECT_THAT(looseValues(), ElementsAre(3));
    EXPECT_TRUE(hasPlayed("object_dropping"));
}

TEST_F(BlockTest, ASiblingEditionsFloorSwallowsIt) {
    // Set before the level is opened, so that the level is built as the other edition's. The same
    // drop as in the test above then leaves no block.
    pretendPackageIs(PackageId::TallyArchesPaid);
    openLevelAndWait(Bridge, gapOf(2).block({20, 15}, 3));
    drag(onScreen(loose(3)), onScreen({20, 1}));
    EXPECT_THAT(looseValues(), testing::IsEmpty());
}

} // namespace
