/*
 * Taps the pipe and the pump that supply a level and checks what comes out, how many steps are
 * charged and when the supply ends. The factories hang on the scene while the level beneath them
 * scrolls, so taps are aimed at their current place on the screen. Block pipes make a new object
 * for each tap, whereas the pump goes on filling the same balloon until its water is used up.
 */
#include "engine/core/NotificationCenter.h"
#include "level/draggable/BigBlock.h"
#include "level/draggable/FlyingWeight.h"
#include "level/draggable/Water.h"
#include "level/overlays/WaterIndicator.h"
#include "puzzle/PuzzleEvents.h"
#include "puzzle/factories/BlockFactory.h"
#include "puzzle/factories/WaterFactory.h"
#include "puzzle/factories/WeightFactory.h"
#include "shell/NodeTags.h"
#include "support/LevelTest.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class FactoriesTest : public LevelTest {
protected:
    static LevelMap withBlockSize(const std::string& sizes) {
        return LevelMap().set("blockSize", sizes).set("slicePower", "1").ground(0, 20).gap(20, 5);
    }
    static Vec2 pipe() { return onScreen(*scene().getChildByTag(BlockFactoryTag)); }

    void openFireLevel(int balloons) {
        // The store of 8 is no multiple of the 5 that one pump gives, so the second pump gets just
        // the remaining 3.
        openLevelAndWait(FireWater, LevelMap()
                                        .set("blockSize", "5")
                                        .set("maximumFactoryCapacity", "8")
                                        .set("balloonPower", std::to_string(balloons))
                                        .ground(0, 48)
                                        .connector({20, 9}, {23, 9}, {{"ctype", "FIRE"}, {"intensity", "8"}}));
    }
    static void pump() {
        tap(onScreen(*scene().getChildByTag(WaterFactoryTag)->getChildByTag(WaterFactory::WaterButtonTag)));
        runFrames(2);
    }
};

TEST_F(FactoriesTest, OneTapDropsOneBlockOnEndUnderThePipeOfAScrolledLevel) {
    openLevelAndWait(Bridge, withBlockSize("2,3"));
    // Without a scroll, level and scene coordinates would agree and the comparison of x below
    // would prove nothing.
    ASSERT_LT(level().getPosition().x, 0);
    tap(pipe());

    EXPECT_THAT(looseValues(), ElementsAre(3));
    EXPECT_EQ(board().getStepsPerformed(), 1);
    EXPECT_NEAR(onScreen(loose(3)).x, pipe().x, 0.01);
    EXPECT_NEAR(std::abs(loose(3).getRotation()), 90, 0.01);
}

TEST_F(FactoriesTest, ThePipeRunsDryByValueButStillTellsTheTips) {
    openLevelAndWait(Bridge, withBlockSize("150"));
    int taps = 0;
    notifications().addObserver(&scene(), PuzzleNotification::TappedOnBlockFactory, [&] { ++taps; });
    // The stock is counted by value: four blocks use 4 * 150 = 600 and the rest is too little for
    // a fifth. The fifth tap is still announced but costs no step.
    for (int count = 0; count < 5; ++count)
        tap(pipe());

    EXPECT_EQ(all<BigBlock>().size(), 4u);
    EXPECT_EQ(board().getStepsPerformed(), 4);
    EXPECT_EQ(taps, 5);
    EXPECT_TRUE(hasPlayed("bubble_effect_02"));
}

TEST_F(FactoriesTest, AHiddenPipeIsDeafUntilItsTouchIsTurnedOn) {
    openLevelAndWait(Bridge, withBlockSize("2").set("blockFactoryNotShown", "true"));
    auto* factory = scene().getChildByTag<BlockFactory>(BlockFactoryTag);
    tap(pipe());
    EXPECT_FALSE(factory->isVisible());
    EXPECT_THAT(looseValues(), IsEmpty());

    // Turning the touch on is enough for the pipe to answer; nothing here makes it visible first.
    factory->enableTouch(true);
    tap(pipe());
    EXPECT_THAT(looseValues(), ElementsAre(2));
}

TEST_F(FactoriesTest, APipeOfWeightsRunsDryAndOneOfBalloonsDoesNot) {
    openLevelAndWait(Balancing, withBlockSize("2"));
    // Three taps each: the pipe of 100 stops after two weights, while the one of -100 delivers all
    // three. The list of loose values runs from low to high, not in the order of the taps.
    for (const int value : {100, -100}) {
        const auto factory = show(WeightFactory::create(BlockFactoryTag, &board(), {500, 600}, value));
        for (int count = 0; count < 3; ++count)
            tap(onScreen(*factory));
    }
    EXPECT_THAT(looseValues(), ElementsAre(-100, -100, -100, 100, 100));
    EXPECT_EQ(all<FlyingWeight>().size(), 3u);
}

TEST_F(FactoriesTest, ThePumpFillsOneBalloonWithWhatWaterIsLeft) {
    openFireLevel(1);
    pump();
    EXPECT_THAT(looseValues(), ElementsAre(5));
    // The second pump raises the same balloon from 5 to 8 and the third finds no water, so two
    // steps are charged and not three.
    pump();
    pump();

    EXPECT_THAT(looseValues(), ElementsAre(8));
    EXPECT_EQ(board().getStepsPerformed(), 2);
    EXPECT_FALSE(scene().getChildByTag<WaterIndicator>(WaterIndicatorTag)->hasWater());
}

TEST_F(FactoriesTest, ThePumpGivesNothingWithoutABalloonOrAfterTheFinish) {
    openFireLevel(0);
    pump();
    // With a balloon in hand, the finish is the one thing left that can stop the second pump.
    powerUps().addBalloonPower();
    scene().getChildByTag<WaterFactory>(WaterFactoryTag)->onPlayerReachedFinishLine();
    pump();

    EXPECT_THAT(all<Water>(), IsEmpty());
    EXPECT_EQ(board().getStepsPerformed(), 0);
}

} // namespace
