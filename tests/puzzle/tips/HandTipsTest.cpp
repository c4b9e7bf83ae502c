/*
 * Checks the tips that lead the player with a hand: dragging blocks and weights, cutting a block
 * and moving the handle of a split gap. Steps are written as JSON text, started through the base
 * fixture and observed from outside, by where the fingertip is on the screen, which lines were
 * spoken and whether the mask is visible. A drag tip runs until its stop notification is posted,
 * whereas the cutting and handle tips end through what the player does. Times are chosen around
 * the phases of a showing, so changing the pace of the hand means changing them too.
 */
#include "level/draggable/Block.h"
#include "level/objects/Chain.h"
#include "level/objects/ChainLink.h"
#include "puzzle/connectors/BeamBalanceConnector.h"
#include "puzzle/connectors/MovingTriangleConnector.h"
#include "puzzle/tips/TipsTest.h"

using namespace engine;
using namespace support;
using testing::ElementsAre;

namespace {

constexpr float Ground = LevelMap::GroundLevel;

class HandTipsTest : public TipsTest {
protected:
    // Builds a drag step that ends at the notification "done". Further keys in `more` are pasted
    // in directly after a number, so the text has to begin with a comma.
    static std::string dragStep(const std::string& type, int from, int to, const std::string& more = "") {
        return R"({"type": ")" + type + R"(", "stopNotification": "done", "dragNodeTag": )" + std::to_string(from) +
               R"(, "dropNodeTag": )" + std::to_string(to) + more + "}";
    }

    /// Starts a drag tip and expects its first showing to lead from the one node to the other.
    static void expectDrag(const std::string& step, const Node& from, const Node& to) {
        // The fingertip is at the start after 0.5 seconds and at the target after 1.6, each within
        // 8 points. Posting "done" ends the tip, so a step passed in here must have that as its
        // stop notification.
        start(step);
        runSeconds(0.5f);
        EXPECT_LT(findFingertip().value().distance(onScreen(from)), 8);
        runSeconds(1.1f);
        EXPECT_LT(findFingertip().value().distance(onScreen(to)), 8);
        post("done");
    }

    void openBeam(const char* left, const char* right) {
        openLevelAndWait(Balancing,
                         LevelMap(64)
                             .ground(0, 20)
                             .ground(30, 64)
                             .weight({32, 4}, 4)
                             .weight({35, 4}, 3)
                             .connector({20, Ground}, {30, Ground},
                                        {{"ctype", "BEAM_BALANCE"}, {"left_weight", left}, {"right_weight", right}}));
        runSeconds(20);
    }

    /// The scissors keep the level from being lost meanwhile.
    void openSplitGap(int left, int total) {
        // The far ground begins where the gap ends: a total of 17 gives 14 + 17 = 31.
        const float end = 14 + float(total);
        openLevelAndWait(Bridge, LevelMap(64)
                                     .ground(0, 14)
                                     .ground(end, 64)
                                     .set("slicePower", "1")
                                     .connector({14, Ground}, {end, Ground},
                                                {{"ctype", "MOVING_TRIANGLE"},
                                                 {"left_distance", std::to_string(left)},
                                                 {"distance", std::to_string(total)}}));
    }
};

TEST_F(HandTipsTest, TheHandComesAndGoesWhileTheMaskStaysAndSpeaksEveryOtherTime) {
    openLevelAndWait(Bridge, bridge().block({24, 14}, 5));
    // With a delay of 2 seconds nothing may show at 1.9. The rounds below last 5 seconds: the hand
    // is there at 4.8, 9.8 and 14.8 and gone at 6.9, 11.9 and 16.9.
    start(dragStep("DragDropBlock", 1, 2, R"(, "repeatAfter": 2)"));
    runSeconds(1.9f);
    EXPECT_FALSE(findHand());
    EXPECT_FALSE(first<Mask>().isVisible());

    // The first and third showings speak and the second is silent, hence 1, 1, 2.
    for (const int spoken : {1, 1, 2}) {
        runSeconds(2.9f);
        ASSERT_TRUE(findHand());
        EXPECT_FLOAT_EQ(findHand()->getScaledSize().width, 128);
        EXPECT_EQ(timesSaid("Drag it over there_1"), spoken);
        runSeconds(2.1f);
        EXPECT_FALSE(findHand());
        EXPECT_TRUE(first<Mask>().isVisible());
    }
}

TEST_F(HandTipsTest, BlocksGoToTheLeftmostOpenGapOrOntoTheirLeftNeighbour) {
    openLevelAndWait(Bridge, LevelMap(64)
                                 .ground(0, 14)
                                 .gap(28, 2)
                                 .gap(14, 3)
                                 .gap(20, 2)
                                 .ground(30, 64)
                                 .block({20, 14}, 2)
                                 .block({27, 16}, 1));
    // The gaps come in the order of the map: 28, 14, 20. Once the one at 14 counts as connected,
    // the leftmost open gap is the one at 20, which is gaps[2].
    const auto gaps = all<Connector>();
    gaps[1]->setConnected(true);
    // Equal tags for drag and drop ask for joining: the 1 at 27 is led onto the 2 at 20, its
    // neighbour on the left. With different tags the target is a gap.
    expectDrag(dragStep("DragDropBlock", 1, 1), loose(1), loose(2));
    EXPECT_EQ(timesSaid("join them"), 1);
    expectDrag(dragStep("DragDropBlock", 1, 2, R"(, "nestedChildTag": 99)"), loose(2), *gaps[2]);
    EXPECT_EQ(finished, 2);
}

TEST_F(HandTipsTest, TheNamedWeightGoesToTheLighterChainUnlessTheTipIsInverse) {
    struct Case {
        const char* left;
        const char* right;
        bool inverse;
        std::size_t chain;
    };
    // With 2 and 5 the left chain is the lighter, so the normal target is chain 0 and the inverse
    // one chain 1; with 5 and 2 it is the other way round. Equal loads fall to chain 0, checked
    // here for the inverse case.
    for (const Case& each : {Case{"2", "5", false, 0}, Case{"2", "5", true, 1}, Case{"5", "2", false, 1},
                             Case{"5", "2", true, 0}, Case{"0", "0", true, 0}}) {
        SCOPED_TRACE(std::string(each.left) + " " + each.right + (each.inverse ? " inverse" : ""));
        openBeam(each.left, each.right);
        // Weights 4 and 3 both lie loose, so the key has to pick out the 3.
        const std::string keys = std::string(R"(, "weight": 3, "isInverse": )") + (each.inverse ? "true" : "false");
        expectDrag(dragStep("DragDropWeight", 1, 2, keys), loose(3),
                   *first<BeamBalanceConnector>().getChains()[each.chain]->getLinks().back());
        leaveLevel();
    }
}

TEST_F(HandTipsTest, ABeamWithOneChainIsAimedAtThatChain) {
    openLevelAndWait(Balancing,
                     LevelMap()
                         .ground(0, 14)
                         .ground(24, 48)
                         .weight({27, 4}, 3)
                         .connector({14, Ground}, {24, Ground}, {{"ctype", "BEAM_BALANCE"}, {"left_weight", "2"}}));
    runSeconds(20);
    expectDrag(dragStep("DragDropWeight", 1, 2), loose(3), *first<Chain>().getLinks().back());
}

TEST_F(HandTipsTest, AWeightIsPutDownInsideAScrolledWindow) {
    openBeam("5#", "2");
    start(dragStep("DragDropWeight", 10, 24, R"(, "weight": 2)"));
    runSeconds(4.6f);
    // The goal is fixed in the window, at a quarter of its width and height (1024 / 4 and 768 /
    // 4), and not tied to a place in the level.
    EXPECT_LT(findFingertip().value().distance({256, 192}), 8);
    EXPECT_EQ(timesSaid("RemoveThisWeight"), 1);
    post("done");
    EXPECT_FALSE(level().getChildByTag(27));
}

TEST_F(HandTipsTest, TheOnlyMaskCoversTheWindowWhileTheLevelScrolls) {
    openLevel(Bridge, bridge().block({24, 14}, 5));
    // A mask that exists before the tip starts has to be reused: exactly one is found further
    // down.
    Mask::create(&board(), 900, &level());
    start(dragStep("DragDropBlock", 1, 2));
    runSeconds(10);

    // Makes sure that the level has really scrolled, since otherwise a mask centred in the window
    // would prove nothing.
    ASSERT_LT(level().getPosition().x, -100);
    ASSERT_EQ(all<Mask>().size(), 1u);
    EXPECT_TRUE(first<Mask>().isVisible());
    EXPECT_LT(first<Mask>().getZOrder(), loose(5).getZOrder());
    EXPECT_LT(onScreen(first<Mask>()).distance({512, 384}), 0.01f);
}

TEST_F(HandTipsTest, AMaskWithNothingLeftToShowLetsTheChildGoOn) {
    openLevelAndWait(Bridge, bridge().block({24, 14}, 5));
    start(dragStep("DragDropBlock", 1, 2));
    runSeconds(1);
    // The block disappears in the middle of a showing. The mask must then hide itself instead of
    // staying up with nothing to point at.
    loose(5).removeFromLevel();
    runSeconds(3);
    EXPECT_FALSE(first<Mask>().isVisible());
}

TEST_F(HandTipsTest, TheBlockIsFreedWhenAnotherIsCutInItsPlace) {
    openLevelAndWait(Bridge, bridge().set("slicePower", "2").block({22, 16}, 8).block({32, 16}, 6));
    start(R"({"type": "SliceBlock"})");
    runSeconds(1);
    EXPECT_EQ(timesSaid("cut here"), 1);
    // The 8 is centred on 22 and spans 18 to 26, so a cut at 20 would give 2 and 6. While the tip
    // is running this swipe leaves it whole.
    swipe(onScreen(Vec2{20, 19}), onScreen(Vec2{20, 13}));
    EXPECT_THAT(looseValues(), ElementsAre(6, 8));

    // The 6 spans 29 to 35 and is cut in the middle into 3 and 3. That ends the tip, and the same
    // swipe as before now divides the 8.
    swipe(onScreen(Vec2{32, 19}), onScreen(Vec2{32, 13}));
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(loose(8).isTouchEnabled());
    swipe(onScreen(Vec2{20, 19}), onScreen(Vec2{20, 13}));
    EXPECT_THAT(looseValues(), ElementsAre(2, 3, 3, 6));
}

TEST_F(HandTipsTest, FollowingTheHandMakesTenFromEitherSide) {
    // The total is 17, so 10 on the left leaves 7. The hand leads up from 3 and 9 and down from 11
    // and 15. From 3 the split 7 and 10 would be nearer, but the left side is still the one that
    // becomes 10.
    for (const int left : {3, 9, 11, 15}) {
        openSplitGap(left, 17);
        start(R"({"type": "DragTriangle"})");
        EXPECT_EQ(followHand(), std::nullopt) << left;
        EXPECT_EQ(first<MovingTriangleConnector>().getDistanceLeft(), 10) << left;
        leaveLevel();
    }
}

TEST_F(HandTipsTest, TheHandleMustRestOnAFriendlySplit) {
    openSplitGap(5, 17);
    start(R"({"type": "DragTriangle"})");
    // Lets go 0.3 past the goal in the direction of travel: from 5 to 10 the drag ends at 24.3,
    // from 12 to 7 at 20.7.
    const auto moveHandle = [](float from, float to) {
        drag(onScreen(Vec2{14 + from, Ground - 2}), onScreen(Vec2{14 + to + (to > from ? 0.3f : -0.3f), Ground - 2}));
    };
    // Two seconds on 10 and 7 are too short, and 12 and 5 contains no ten, so five seconds there
    // do not count.
    moveHandle(5, 10);
    runSeconds(2);
    moveHandle(10, 12);
    runSeconds(5);
    EXPECT_EQ(finished, 0);

    // 7 and 10 is as good as 10 and 7. The rest has to last between 2.5 and 3 seconds in one
    // piece; if the earlier 2 seconds were added, the tip would already be over at the first
    // check.
    moveHandle(12, 7);
    runSeconds(2.5f);
    EXPECT_EQ(finished, 0);
    runSeconds(0.5f);
    EXPECT_EQ(finished, 1);
    // Once the tip is finished the handle no longer follows: the right side stays at 10 instead of
    // becoming 14.
    moveHandle(7, 3);
    EXPECT_EQ(first<MovingTriangleConnector>().getDistanceRight(), 10);
}

} // namespace
