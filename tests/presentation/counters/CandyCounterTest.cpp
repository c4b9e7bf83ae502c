/*
 * Checks two candy counters: a bar that moves towards its new value in timed steps, and an icon
 * with a number beside it. Both are initialised with a count, a total and a place, and then
 * updated.
 */
#include "presentation/counters/DefaultCandyCounter.h"
#include "presentation/counters/ProgressBarCandyCounter.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

using namespace support;

namespace {

using CandyCounterTest = GameTest;

TEST_F(CandyCounterTest, TheBarMovesInTenStepsAndNeverOverfills) {
    const auto counter = ProgressBarCandyCounter::create();
    counter->initWithExistingCandiesCountTotalCandiesToCollectXYIconName(2, 10, 100, 100, "long");
    counter->addToParentZ(&scene(), 5);
    const auto valueAfter = [&](int existing, int total, float seconds) {
        counter->updateAndTotalCandiesToCollectAndTagAndIsVisible(existing, total, 0, true);
        runSeconds(seconds);
        return counter->getPowerBar()->getValue();
    };
    // From 20 to 50 in ten steps is 3 a step. Three steps fit into 0.35 seconds: 20 + 9 = 29.
    EXPECT_NEAR(valueAfter(5, 10, 0.35f), 29, 0.01f);
    // A total of 0 gives no new goal, and the bar finishes its way to 50.
    EXPECT_NEAR(valueAfter(7, 0, 1), 50, 0.01f);
    // The goal is 200, so a step is 15: 65, 80, 95. The next would pass 100 and is not taken.
    EXPECT_NEAR(valueAfter(20, 10, 1.1f), 95, 0.01f) << "three steps of 15 fit";
    EXPECT_THAT(assetProblems, testing::IsEmpty());

    counter->removeFromParent();
    counter->setPosition({1, 1});
    EXPECT_THAT(scene().getChildren(), testing::IsEmpty());
}

TEST_F(CandyCounterTest, TheIconCounterShowsTheCountBesideItsIcon) {
    loadSpriteSheets();
    const auto counter = DefaultCandyCounter::create();
    counter->initWithExistingCandiesCountTotalCandiesToCollectXYIconName(2, 10, 100, 100, "go_button");
    counter->updateAndTotalCandiesToCollectAndTagAndIsVisible(3, 10, 0, true);

    const engine::Label& label = *counter->getCandiesEaten()->getLabel();
    EXPECT_EQ(label.getString(), "3");
    EXPECT_NEAR(counter->getWidth(), 64, 0.01f);
    // The label starts one icon width to the right: 100 + 64.
    EXPECT_EQ(label.getPosition(), engine::Vec2(164, 100));
}

} // namespace
