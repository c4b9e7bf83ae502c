/*
 * Checks how a student's progress through the levels is opened, scored, marked as current and
 * kept. The tests write through the level facade and read the rows back, often after reopening the
 * database, so that they see what was stored. A second student stands by to show that one player's
 * writes do not reach another's rows.
 */
#include "data/DataTest.h"

#include <limits>

namespace {

// As the upper limit given to findNextLevelFor, this rules out no level.
constexpr int AnyLevel = std::numeric_limits<int>::max();

class Progress : public DataTest {
protected:
    // Rows come in level order, so level 1 is at index 0, and `at` throws if the level is missing.
    // Fetching anew on each call shows the latest stored state.
    engine::RefPtr<StudentLevelModel> row(int level) { return progress.fetchAllForStudent(ann).at(level - 1); }
    void play(int level) { progress.markAsCurrent(ann, row(level)->getEntityId()); }

    /// Another student comes first, so that no id of Ann's equals a level's.
    const int bo = addStudent("Bo");
    const int ann = addStudent("Ann");
};

TEST_F(Progress, ANewStudentHasOnlyTheLowestSequenceOpen) {
    // Gives level 7 the lowest sequence before Cy exists, so that opening the first level by id
    // instead of by sequence would be noticed.
    execute("update Levels set sequence = 0 where entityId = 7");
    const int cy = addStudent("Cy");
    const auto rows = progress.fetchAllForStudent(cy);
    EXPECT_EQ(rows.front()->getLevel()->getEntityId(), 7);
    EXPECT_EQ(rows.front()->getStudent()->getLogin(), "Cy");
    for (const auto& level : rows)
        EXPECT_EQ(level->getStatus(), level == rows.front() ? "IN_PROGRESS" : "NOT_STARTED");
    // An open level is not yet a current one: nothing has been marked for Cy, and without a
    // current level there is no next one.
    EXPECT_FALSE(progress.getCurrentLevel(cy));
    EXPECT_FALSE(progress.findNextLevelFor(cy, AnyLevel));
}

TEST_F(Progress, TheBestResultAndEveryAttemptAreThereAfterReopening) {
    struct Result {
        std::string status;
        int steps;
        int stars;
    };
    // Each row builds on the ones before, so their order matters. After the failure with 6 steps,
    // a win with 9 steps and 1 star gives COMPLETED, 6 and 1: steps keep their minimum, stars
    // their maximum, and COMPLETED is never taken back.
    const std::pair<Result, Result> attemptsAndBest[] = {
        {{"FAILED", 6, 0}, {"FAILED", 6, 0}},       // a failure's steps count as the fewest
        {{"COMPLETED", 9, 1}, {"COMPLETED", 6, 1}}, // a win with more steps
        {{"FAILED", 8, 0}, {"COMPLETED", 6, 1}},    // completed for good
        {{"COMPLETED", 7, 3}, {"COMPLETED", 6, 3}}, // more stars alone
        {{"FAILED", 4, 0}, {"COMPLETED", 4, 3}},    // fewer steps alone
        {{"COMPLETED", 4, 3}, {"COMPLETED", 4, 3}}, // nothing new
    };
    for (const auto& [attempt, best] : attemptsAndBest) {
        progress.createStudentLevelEntry(ann, 1, attempt.status, attempt.steps, attempt.stars);
        openDatabase();
        EXPECT_EQ(row(1)->getStatus(), best.status);
        EXPECT_EQ(row(1)->getMinStepsToSolveLevel(), best.steps);
        EXPECT_EQ(row(1)->getMaxNumberOfStars(), best.stars);
    }
    // Ann has no level 999, so this must add no attempt to the six listed below.
    progress.createStudentLevelEntry(ann, 999, "COMPLETED", 1, 3);

    EXPECT_EQ(query("select status, stepsToSolveLevel, numberOfStars from StudentLevelAttempts"),
              "FAILED|6|0; COMPLETED|9|1; FAILED|8|0; COMPLETED|7|3; FAILED|4|0; COMPLETED|4|3");
    const auto attempt = FacadeFactory::getSharedStudentLevelAttemptFacadeInstance()->findByEntityId(2);
    EXPECT_EQ(attempt->getStepsToSolveLevel(), 9);
    EXPECT_EQ(attempt->getNumberOfStars(), 1);
    EXPECT_EQ(attempt->getStudentLevel()->getEntityId(), row(1)->getEntityId());
    EXPECT_TRUE(progress.fetchAllForStudent(bo).front()->isInProgress());
}

TEST_F(Progress, TheNextLevelFollowsTheCurrentOneAndStaysOpen) {
    play(1);
    // The limit of 1 keeps level 2 out of reach, and asking must not open it either. With a limit
    // of 2 the same lookup opens it and stores that.
    EXPECT_FALSE(progress.findNextLevelFor(ann, 1));
    EXPECT_TRUE(row(2)->isNotStarted());
    EXPECT_TRUE(progress.findNextLevelFor(ann, 2)->isInProgress());

    openDatabase();
    EXPECT_TRUE(row(2)->isInProgress());
    EXPECT_TRUE(row(3)->isNotStarted());

    // An attempt does not move the current mark, so the next level is still 2. It must come back
    // completed and not be reset to in progress.
    progress.createStudentLevelEntry(ann, 2, "COMPLETED", 3, 3);
    EXPECT_TRUE(progress.findNextLevelFor(ann, AnyLevel)->isCompleted());

    play(40);
    EXPECT_FALSE(progress.findNextLevelFor(ann, AnyLevel));
}

TEST_F(Progress, EachStudentHasOneCurrentLevel) {
    // Bo's mark is set first, so that moving Ann's from 2 to 5 would show if it cleared his too.
    progress.markAsCurrent(bo, progress.fetchAllForStudent(bo).front()->getEntityId());
    play(2);
    play(5);
    EXPECT_FALSE(row(2)->isCurrentLevel());
    EXPECT_EQ(progress.getCurrentLevel(ann)->getLevel()->getSequence(), 5);
    EXPECT_EQ(progress.getCurrentLevel(bo)->getLevel()->getSequence(), 1);
}

TEST_F(Progress, AFailedWriteLeavesTheProgressAsItWas) {
    play(1);
    const std::string before = dump();

    // The condition lets the update that clears the old mark through and stops the one that sets
    // the new mark, so a half-done switch has to be undone.
    failEvery("update on StudentLevels when new.isCurrent = 1");
    EXPECT_THROW(play(2), DatabaseError);
    stopFailing();
    failEvery("insert on StudentLevelAttempts");
    EXPECT_THROW(progress.createStudentLevelEntry(ann, 1, "COMPLETED", 2, 3), DatabaseError);
    stopFailing();

    EXPECT_EQ(dump(), before);
}

} // namespace
