/*
 * Checks the actions that shake, move and fade a node, and the particle presets. One node in the
 * scene serves all the tests, as the thing moved or as the parent of the particles, and a counter
 * takes the completion calls. The expected values follow from 60 frames a second.
 */
#include "engine/scene/ParticleSystem.h"
#include "presentation/effects/MoveToNodeAction.h"
#include "presentation/effects/ParticlePresets.h"
#include "presentation/effects/ShakeAction.h"
#include "presentation/effects/VantorelFadeTo.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace support;

namespace {

class EffectsTest : public GameTest {
protected:
    RefPtr<Node> node = show(Node::create());
    int completions = 0;
};

TEST_F(EffectsTest, FourShakesJoltTheNodeAtEachQuarterWithinTheAmplitude) {
    // Runs a clone, so the copy has to carry over the amplitude, the duration and the number of
    // shakes.
    node->runAction(ShakeAction::createWithDurationAmplitudeDampeningShakes(1, {10, 0}, false, 4)->clone());
    int jolts = 0;
    // Stops one frame short of the full second, so a return to the start at the end is not counted
    // as a jolt.
    for (int frame = 0; frame < 59; ++frame) {
        const Vec2 before = node->getPosition();
        runFrames();
        jolts += node->getPosition() != before;
        EXPECT_LE(std::abs(node->getPosition().x), 10.001f);
        EXPECT_EQ(node->getPosition().y, 0);
    }
    EXPECT_EQ(jolts, 4);
}

TEST_F(EffectsTest, AShakeLeavesTheNodeWhereOtherActionsTookItEvenWhenCutShort) {
    node->runAction(ShakeAction::createWithDurationAmplitudeDampening(5, {10, 10}, false));
    node->runAction(act::moveBy(0.5f, {100, 0}));
    runSeconds(1);
    // The shake has four seconds left. Stopping it must take its offset back and leave the 100
    // from the other action.
    node->stopAllActions();
    EXPECT_LT(node->getPosition().distance({100, 0}), 0.01f);
}

TEST_F(EffectsTest, MoveToNodeArrivesAtConstantSpeedAcrossParents) {
    const auto holder = show(Node::create());
    const auto goal = Node::create();
    // The goal lies at 60 + 40 = 100 in the scene, while its own position says 40.
    holder->setPosition({60, 0});
    holder->addChild(goal);
    goal->setPosition({40, 0});

    auto move = MoveToNodeAction::createWithSpeedTargetNode(1800, goal.get());
    move->setActionCompletedBlock([this] { ++completions; });
    node->runAction(std::exchange(move, nullptr));
    runFrames(3);
    // 1800 a second is 30 a frame, so three frames make 90. The fourth would reach 120 but ends
    // exactly on 100.
    EXPECT_NEAR(node->getPosition().x, 90, 0.01f);
    EXPECT_EQ(completions, 0);
    runFrames(3);
    EXPECT_EQ(node->getPosition(), Vec2(100, 0));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(node->getRunningActionCount(), 0u);
}

TEST_F(EffectsTest, AFollowerReportsItsFirstArrivalAndItsEnd) {
    // Captured by reference, so the assignment further down moves the goal under the running
    // action.
    Vec2 goal{10, 0};
    auto follow = MoveToNodeAction::createWithSpeedPositionUpdateBlockFollowInfinite(
        600, [&] { return goal; }, true);
    follow->setActionCompletedBlock([this] { ++completions; });
    node->runAction(std::exchange(follow, nullptr));
    runFrames(5);
    goal = {10, 50};
    // At 10 a frame the 50 takes five of these frames. This second arrival is not reported; the
    // next completion comes from the stop.
    runFrames(10);
    EXPECT_EQ(node->getPosition(), goal);
    EXPECT_EQ(completions, 1);

    node->stopAllActions();
    runFrames();
    EXPECT_EQ(completions, 2);
}

TEST_F(EffectsTest, FadeToRoundsTheFractionDown) {
    node->runAction(VantorelFadeTo::create(0.3f, 0.5f));
    runSeconds(0.4f);
    // Half of 255 is 127.5.
    EXPECT_EQ(node->getOpacity(), 127);
}

TEST_F(EffectsTest, AStarBurstRemovesItselfWhileTheAmbientEffectsGoOn) {
    VantorelExplosion::createInWithPositionWithAngleWithAngleVarWithXGravityWithYGravityWithTotalParticles(
        node.get(), {500, 400}, 90, 360, 0, -10, 50, 77);
    FireParticles::createInPositionZ(node.get(), {100, 100}, 3);
    RainParticles::createIn(node.get());
    SnowParticles::createIn(node.get());
    runFrames(3);
    EXPECT_GT(node->getChildByTag<ParticleSystem>(77)->getParticleCount(), 10);

    runSeconds(5.5f);
    EXPECT_EQ(node->getChildByTag(77), nullptr);
    // Fire, rain and snow remain.
    EXPECT_EQ(node->getChildren().size(), 3u);
    EXPECT_THAT(assetProblems, testing::IsEmpty());
}

} // namespace
