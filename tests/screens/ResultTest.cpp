/*
 * Checks how a finished level is scored, recorded and left again. The star rule is tested as a
 * plain function; the other tests open a level, set its outcome and step count by hand, and show
 * the result layer over it. From there the clock drives everything: points are counted, stars
 * appear, and the scene gives way to the next level, the same level or the screen beneath.
 */
#include "screens/result/DefaultResultLayer.h"

#include "data/FacadeFactory.h"
#include "level/GameBoard.h"
#include "level/kinds/BaseLevel.h"
#include "screens/ScreenTest.h"
#include "shell/edition/PackageIds.h"
#include "shell/settings/Session.h"
#include "support/LevelTest.h"

using namespace engine;
using support::LevelMap;
using support::runSeconds;
using testing::AnyOf;

namespace {

using StarRuleTest = support::GameTest;

// With a minimum of 4 the points are the minimum plus the stars: 5 steps give 2 stars and 6
// points. Twice the minimum, 8 steps, earns nothing. With a minimum of 1 the stars add no points,
// so 0 steps give 3 stars but 1 point. The last field of the score equals the stars in all these
// cases.
TEST_F(StarRuleTest, FewerStepsEarnMoreStarsAndPoints) {
    const struct {
        int minimum;
        int steps;
        int stars;
        int points;
    } cases[] = {{4, 4, 3, 7}, {4, 5, 2, 6}, {4, 6, 1, 5}, {4, 7, 1, 5}, {4, 8, 0, 0},
                 {1, 0, 3, 1}, {1, 1, 1, 1}, {1, 2, 0, 0}, {0, 0, 1, 0}};
    for (const auto& [minimum, steps, stars, points] : cases)
        EXPECT_EQ(scoreWin(steps, minimum), (Score{stars, points, stars})) << steps << " steps for " << minimum;
}

TEST_F(StarRuleTest, TheSiblingEditionPraisesAShortestSolution) {
    pretendPackageIs(PackageId::SumLanternPaid);
    // Here praise parts from stars: 1 step of 1 earns 2 stars but the praise of 3, where the table
    // above gives 1 and 1.
    EXPECT_EQ(scoreWin(1, 1), (Score{.stars = 2, .points = 1, .praise = 3}));
}

class ResultTest : public support::LevelTest {
protected:
    /// Zupo waits at a gap meanwhile, so that the level does not end by itself.
    void finish(GameEndReason reason, int steps, int number = 1) {
        const auto map = LevelMap().set("minimumSteps", "4").ground(0, 14).gap(14, 5).ground(19, 48).block({6, 16}, 5);
        // The following level needs a map too, since a win moves on to it; the last level has no
        // successor.
        if (number < LastLevel)
            prepareLevel(Bridge, map.text(), number + 1);
        openLevel(Bridge, map, number);
        board().setGameOverReason(reason);
        for (int step = 0; step < steps; ++step)
            board().addStepsPerformed();
        DefaultResultLayer::showResultLayer(&scene(), &board());
    }

    // Relies on one row per level in level order, starting with level 1. A missing row makes at()
    // throw instead of reading past the end.
    static RefPtr<StudentLevelModel> progressIn(int number) {
        const int studentId = Session::getSharedInstance()->getLoggedInStudentId();
        return FacadeFactory::getSharedStudentLevelFacadeInstance()->fetchAllForStudent(studentId).at(number - 1);
    }

    static constexpr int LastLevel = 40;
};

TEST_F(ResultTest, AWinIsOnRecordAndTheNextLevelOpenBeforeAnythingMoves) {
    finish(GameEndReason::Win, 5);
    // No frame has run since the layer was shown, so the record is written within that call and
    // does not depend on the animation.
    EXPECT_EQ(progressIn(1)->getStatus(), "COMPLETED");
    EXPECT_EQ(progressIn(1)->getMaxNumberOfStars(), 2);
    EXPECT_EQ(progressIn(1)->getMinStepsToSolveLevel(), 5);
    EXPECT_EQ(progressIn(2)->getStatus(), "IN_PROGRESS");
    EXPECT_EQ(progressIn(3)->getStatus(), "NOT_STARTED");
}

TEST_F(ResultTest, CountsThePointsThenTheStarsThenMovesToTheNextLevel) {
    finish(GameEndReason::Win, 4);
    EXPECT_THAT(textOf("result_message"), AnyOf("Awesome!", "Excellent work!", "Fantastic!"));

    // Seven points are counted by 0.45 s; the stars come at 1.45, 1.95 and 2.45 s; it leaves at 0.95 + 2.2 + 3 s.
    runSeconds(1.3f);
    EXPECT_EQ(textOf("result_points"), "Points: 7");
    EXPECT_FALSE(shows("result_star"));
    runSeconds(0.4f);
    EXPECT_EQ(allNamed("result_star").size(), 1u);
    EXPECT_FALSE(shows("trophy"));
    runSeconds(0.5f);
    EXPECT_TRUE(shows("trophy"));
    // This brings the clock to 6.0 s, just short of the departure at 6.15 s, and the next 0.4 s
    // carry it past.
    runSeconds(3.8f);
    EXPECT_EQ(allNamed("result_star").size(), 3u);
    EXPECT_FALSE(shows("result_star_base"));

    runSeconds(0.4f);
    EXPECT_FALSE(isResultShowing());
    EXPECT_EQ(board().getLevelEntityId(), 2);
    // The next level replaces the finished one, so the stack does not grow with each win.
    EXPECT_EQ(controller().getSceneCount(), 2u);
}

TEST_F(ResultTest, AWinInTooManyStepsHasNoStarsButMovesOn) {
    // Eight steps are twice the minimum of 4, the first count that earns no star; the win still
    // counts and opens the next level.
    finish(GameEndReason::Win, 8);
    EXPECT_THAT(textOf("result_message"), AnyOf("Have another go!", "Let's try again!", "You can do it!"));
    runSeconds(5);
    EXPECT_EQ(board().getLevelEntityId(), 2);
    EXPECT_EQ(progressIn(1)->getMaxNumberOfStars(), 0);
}

TEST_F(ResultTest, AFailureBringsAFreshCopyOfTheLevel) {
    finish(GameEndReason::PowerExhausted, 3);
    // The weak pointer does not keep the board alive. Once it is empty, the old board is gone, and
    // the board with the same level id is a new one.
    const WeakPtr<GameBoard> failed = &board();
    EXPECT_EQ(progressIn(1)->getStatus(), "FAILED");
    EXPECT_EQ(progressIn(2)->getStatus(), "NOT_STARTED");

    runSeconds(4.5f);
    EXPECT_TRUE(isResultShowing());
    runSeconds(0.4f);
    EXPECT_FALSE(failed);
    EXPECT_EQ(board().getLevelEntityId(), 1);
    EXPECT_EQ(controller().getSceneCount(), 2u);
}

TEST_F(ResultTest, AfterTheLastLevelItReturnsToTheScreenBeneath) {
    finish(GameEndReason::Win, 4, LastLevel);
    runSeconds(7);
    // With no level after the last, the level's scene is popped, leaving the one it was opened
    // from.
    EXPECT_EQ(controller().getSceneCount(), 1u);
}

} // namespace
