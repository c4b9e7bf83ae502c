/*
 * Handles weights and balloons as a child would, loose in the level or hung from the chains of a
 * beam, and checks their values, the steps counted and the powers left. Loose objects are dragged,
 * joined and sliced; hung ones are first left a few seconds to settle, because the gestures aim at
 * where an object is on screen at that moment. The tests tell the two apart by looking at the
 * loose values and at what the left chain says is attached.
 */
#include "engine/scene/DrawNode.h"
#include "level/draggable/FlyingWeight.h"
#include "level/draggable/UserInputObjectConnectorJoint.h"
#include "level/draggable/Water.h"
#include "level/objects/Chain.h"
#include "level/objects/ChainLink.h"
#include "presentation/voice/VoiceCounter.h"
#include "puzzle/connectors/BeamBalanceConnector.h"
#include "support/LevelTest.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

class WeightTest : public LevelTest {
protected:
    // Exactly one cut and one join are granted, so a test can tell whether either was used up.
    static LevelMap yard() { return LevelMap().set("slicePower", "1").set("joinPower", "1").ground(0, 48).gap(11, 1); }

    /// A beam high enough for three weights to hang free.
    static LevelMap beam(const char* left, const char* right) {
        return yard().connector({14, 18}, {24, 18},
                                {{"ctype", "BEAM_BALANCE"}, {"left_weight", left}, {"right_weight", right}});
    }

    // Relies on the left chain being found before the right one, which is then at index 1.
    static Chain& leftChain() { return first<Chain>(); }

    // Searches loose objects as well and returns the first match, so values should be unique
    // within a test. The exception makes a missing weight fail the test instead of giving a bad
    // reference.
    static UserInputObject& hung(int value) {
        for (const auto& object : all<UserInputObject>())
            if (object->getValue() == value)
                return *object;
        throw std::runtime_error("no such weight");
    }

    static void swipeAcross(const Node& object) {
        // Starts and ends 110 points to either side, so that the swipe passes right across the
        // object and does not begin on it.
        swipe(onScreen(object) - Vec2(110, 0), onScreen(object) + Vec2(110, 0), 2);
    }
};

TEST_F(WeightTest, WeightsFallToTheRestingFloorAndBalloonsRiseToTheCeiling) {
    openLevelAndWait(Balancing, yard().weight({20, 12}, 7).weight({24, 12}, -2));
    runSeconds(3);
    // The resting floor is at a tenth of the window's height, 76.8 of 768 points, and the ceiling
    // for balloons is at 0.95 of it, 729.6.
    EXPECT_NEAR(loose(7).getBoundingBox().minY(), 76.8f, 1);
    EXPECT_NEAR(loose(-2).getBoundingBox().maxY(), 0.95f * 768, 1);
    EXPECT_TRUE(hasPlayed("metal_tin_impacts")) << "the weight's landing";
}

TEST_F(WeightTest, WhatAMouseLetsGoOutsideTheWindowComesBack) {
    const auto map = LevelMap().ground(0, 14).gap(14, 5).ground(19, 48).weight({20, 4}, 7).block({24, 14}, 3);
    openLevelAndWait(Balancing, map);
    const Rect window({}, controller().getWindowSize());
    for (const int value : {7, 3}) {
        // One point beyond each edge of the window: left, right, below and above.
        for (const Vec2 outside : {Vec2(-200, 400), Vec2(1300, 400), Vec2(500, -300), Vec2(500, 1000)}) {
            drag(onScreen(loose(value)), outside);
            runSeconds(2);
            EXPECT_TRUE(window.contains(onScreen(loose(value)))) << value << " at " << outside.x << ", " << outside.y;
        }
    }
}

TEST_F(WeightTest, AWeightWhoseTouchIsSwitchedOffInADragFalls) {
    openLevelAndWait(Balancing, yard().weight({20, 4}, 7));
    press(onScreen(loose(7)));
    // Switching touch on when it already is must not interrupt the drag, which the slide after it
    // shows. Only switching it off lets go of the weight.
    loose(7).enableTouch(true);
    slide(onScreen(loose(7)), onScreen({20, 16}), 5);
    EXPECT_NEAR(loose(7).getPosition().y, 16 * 32, 1);
    loose(7).enableTouch(false);
    runSeconds(2);
    EXPECT_NEAR(loose(7).getBoundingBox().minY(), 76.8f, 1);
}

// As when Zupo meets the finish line while the child holds a weight against the floor.
TEST_F(WeightTest, AHeldWeightMayLoseItsTouchInsideTheStep) {
    struct TakingAway : b2ContactListener {
        // Box2D calls this in the middle of a step, while the world is locked and bodies may be
        // neither created nor destroyed. Letting go of the weight has to cope with that.
        void BeginContact(b2Contact*) override { weight->enableTouch(false); }
        UserInputObject* weight = nullptr;
    } listener;
    openLevelAndWait(Balancing, yard().weight({20, 4}, 7));
    press(onScreen(loose(7)));
    slide(onScreen(loose(7)), onScreen({20, 6}), 5);

    // Set before the listener is attached, because the callback uses the pointer without checking
    // it.
    listener.weight = &loose(7);
    b2World& world = *loose(7).getPhysicsBody()->GetWorld();
    world.SetContactListener(&listener);
    // Height 2 is 64 points, below the resting floor at 76.8, so the weight is pushed against it
    // and a contact begins.
    slide(onScreen({20, 6}), onScreen({20, 2}), 10);
    // The world stores only the address of the listener, which lives on this function's stack, so
    // it must be detached before the function ends.
    world.SetContactListener(nullptr);
    runSeconds(2);
    EXPECT_NEAR(loose(7).getBoundingBox().minY(), 76.8f, 1);
}

TEST_F(WeightTest, JoiningGivesABoxOfAnySumButZero) {
    struct Case {
        int dragged;
        int target;
        std::vector<int> values;
    };
    // The sums are 21, -5 and 0. The last would leave nothing, so it is refused: both objects
    // stay, the join is not spent and a boing is heard.
    for (const Case& each : std::vector<Case>{{12, 9, {21}}, {-2, -3, {-5}}, {-4, 4, {-4, 4}}}) {
        SCOPED_TRACE(each.dragged);
        openLevelAndWait(Balancing, yard().weight({16, 12}, each.dragged).weight({22, 12}, each.target));
        runSeconds(2);
        dragOnto(loose(each.dragged), loose(each.target));
        const bool joined = each.values.size() == 1;
        EXPECT_THAT(looseValues(), ElementsAreArray(each.values));
        // Two balloons become a box of -5 and not a larger balloon, so a balloon is left only
        // where the join was refused.
        EXPECT_EQ(all<FlyingWeight>().empty(), joined);
        EXPECT_EQ(powerUps().canJoin(), !joined);
        EXPECT_EQ(hasPlayed("boing"), !joined);
        leaveLevel();
    }
}

TEST_F(WeightTest, SlicingHalvesWithoutUsingScissors) {
    for (const auto& [value, pieces] :
         std::map<int, std::vector<int>>{{5, {2, 3}}, {-5, {-3, -2}}, {1, {1}}, {-1, {-1}}}) {
        SCOPED_TRACE(value);
        openLevelAndWait(Balancing, yard().weight({20, 12}, value));
        runSeconds(2);
        swipeAcross(loose(value));
        EXPECT_THAT(looseValues(), ElementsAreArray(pieces));
        EXPECT_EQ(all<FlyingWeight>().size(), value < 0 ? pieces.size() : 0);
        // Two pieces mean one step and a single piece means none. The cut stays available in every
        // case, since only blocks would use it.
        EXPECT_EQ(board().getStepsPerformed(), pieces.size() - 1);
        EXPECT_EQ(powerUps().getSlicePower(), 1);
        leaveLevel();
    }
}

TEST_F(WeightTest, WaterGrowsSlowlyWithItsAmount) {
    openLevel(Balancing, yard());
    // 64 times the amount is only twice as wide, which is what a sixth root gives.
    EXPECT_FLOAT_EQ(Water::getSingleUnitScaledSize(&board(), 64).width,
                    2 * Water::getSingleUnitScaledSize(&board(), 1).width);
}

TEST_F(WeightTest, AChainCountsWeightsFromTheTopAndThenBalloonsUpToItsLimit) {
    openLevelAndWait(Balancing, beam("-1,2,3,4", "1,1,1,1,1,1,1,1,1,1,1"));
    // Three links for four objects: one for each weight, none for the balloon, which is listed
    // last although the map names it first.
    EXPECT_EQ(leftChain().getLinks().size(), 3);
    EXPECT_THAT(leftChain().getWeightArrayAttached(), ElementsAre(2, 3, 4, -1));
    // Eleven ones were asked for and ten are hung, so the last is left out.
    EXPECT_EQ(all<Chain>().at(1)->getWeightAttached(), 10);
}

TEST_F(WeightTest, TakingAWeightOutOfAStackClosesTheHoleInOneStep) {
    // Takes the top, the middle and the bottom weight in turn. The frozen 20 on the other side
    // outweighs the 9 here, so the beam stays unbalanced and the weights can be taken.
    for (const auto& [taken, left] : std::map<int, std::vector<int>>{{2, {3, 4}}, {3, {2, 4}}, {4, {2, 3}}}) {
        SCOPED_TRACE(taken);
        openLevelAndWait(Balancing, beam("2,3,4", "20#"));
        runSeconds(3);
        const int steps = board().getStepsPerformed();
        drag(onScreen(hung(taken)), onScreen({29, 5}));
        EXPECT_THAT(leftChain().getWeightArrayAttached(), ElementsAreArray(left));
        EXPECT_THAT(looseValues(), ElementsAre(taken));
        // The weights that move up to close the hole must not count as steps of their own.
        EXPECT_EQ(board().getStepsPerformed(), steps + 1);
        leaveLevel();
    }
}

TEST_F(WeightTest, SlicingAHungWeightTakesItOffInOneStepAndKeepsThoseBelow) {
    openLevelAndWait(Balancing, beam("7,6,1", "40#"));
    runSeconds(3);
    const int steps = board().getStepsPerformed();
    swipeAcross(hung(6));
    runSeconds(3);
    EXPECT_THAT(leftChain().getWeightArrayAttached(), ElementsAre(7, 1));
    // The 6 comes off as two loose threes. Taking it off and cutting it make one step together,
    // and the 1 that hung below moves up under the 7.
    EXPECT_THAT(looseValues(), ElementsAre(3, 3));
    EXPECT_EQ(board().getStepsPerformed(), steps + 1);
}

TEST_F(WeightTest, FrozenWeightsAndThoseOfABalancedBeamStay) {
    openLevelAndWait(Balancing, beam("6#", "2"));
    runSeconds(3);
    drag(onScreen(hung(6)), onScreen({29, 5}));
    swipeAcross(hung(6));
    EXPECT_THAT(leftChain().getWeightArrayAttached(), ElementsAre(6));
    // Neither the drag nor the swipe moves the frozen weight, and together they leave this counter
    // at 1.
    EXPECT_EQ(board().getVoiceCounter()->getFrozenWeight(), 1);
    leaveLevel();

    openLevelAndWait(Balancing, beam("6", "2,4"));
    // 6 against 2 + 4 balances, but the beam must also be connected and the player at rest before
    // the swipe, or it would come too early to test the finished state.
    ASSERT_TRUE(runUntil([] { return first<BeamBalanceConnector>().isConnected() && !level().isPlayerMoving(); }));
    runSeconds(1);
    swipeAcross(hung(6));
    EXPECT_THAT(leftChain().getWeightArrayAttached(), ElementsAre(6));
}

TEST_F(WeightTest, ATiedBalloonStopsSwingingSoThatItCanBeCaught) {
    openLevelAndWait(Balancing, beam("-3", "9#"));
    runSeconds(6);
    const float x = hung(-3).getPosition().x;
    // Looks several times, 0.4 seconds apart, since a balloon that still swings could pass its
    // middle at a single look.
    for (int look = 0; look < 6; ++look) {
        runSeconds(0.4f);
        EXPECT_NEAR(hung(-3).getPosition().x, x, 12);
    }
}

TEST_F(WeightTest, ABalloonHasOneStringForAsLongAsItIsTied) {
    openLevelAndWait(Balancing, beam("-4", "9#"));
    runSeconds(3);
    EXPECT_EQ(all<DrawNode>().size(), 1);

    // Off and on again within a frame, so that the new joint may well get the old one's address.
    UserInputObject& balloon = hung(-4);
    // Unties the balloon and ties it again before any frame runs, so a string that knew its joint
    // only by address could take the new one for the old. There must be one string afterwards, not
    // two or none.
    balloon.rearrangeAttachedObjects();
    balloon.snapToConnector(&first<BeamBalanceConnector>());
    runFrames(2);
    EXPECT_EQ(all<DrawNode>().size(), 1);

    // The halves are loose, so no string may remain on show.
    swipeAcross(balloon);
    runFrames(2);
    EXPECT_THAT(looseValues(), ElementsAre(-2, -2));
    EXPECT_EQ(all<DrawNode>().size(), 0);
}

} // namespace
