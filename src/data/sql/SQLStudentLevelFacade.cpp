/*
 * Keeps each student's progress through the levels. `bootstrapForStudent` lays down a row per
 * level, and the other methods build on those rows: results are merged into them, one is marked as
 * current, and the next level is searched from there. Every result for an existing row is also
 * logged as an attempt, in the same transaction as the merge.
 */
#include "data/sql/SQLStudentLevelFacade.h"

#include "data/FacadeFactory.h"

#include <algorithm>

void SQLStudentLevelFacade::bootstrapTable() {
    getDatabase()->run("create table if not exists StudentLevels ("
                       "   entityId integer primary key autoincrement not null,"
                       "   studentId integer,"
                       "   levelId integer,"
                       "   status text,"
                       "   isCurrent integer,"
                       "   completionDate integer,"
                       "   minTimeTaken integer,"
                       "   maxScore integer,"
                       "   minStepsToSolveLevel integer,"
                       "   maxNumberOfStars integer,"
                       "   remoteId text);");
}

void SQLStudentLevelFacade::bootstrapForStudent(int studentId, const std::string& /*login*/) {
    const auto database = getDatabase();
    // One statement adds a row for each level that exists now. None is current until
    // `markAsCurrent` is called.
    database->run(
        "insert into StudentLevels (studentId, levelId, status, isCurrent) select ?, entityId, ?, 0 from Levels",
        studentId, LevelStatus::NotStarted);
    // Opens the level with the lowest sequence. The caller's transaction covers both statements.
    database->run("update StudentLevels set status = ? where studentId = ? "
                  "and levelId in (select entityId from Levels order by sequence limit 1)",
                  LevelStatus::InProgress, studentId);
}

void SQLStudentLevelFacade::createStudentLevelEntry(int studentId, int levelId, const std::string& status, int steps,
                                                    int stars) {
    // Without a row for this student and level nothing is recorded, not even the attempt.
    const auto stored = selectOne(getFindByPredicateQuery("levelId = ? and studentId = ? limit 1"), levelId, studentId);
    if (!stored)
        return;

    getDatabase()->transaction([&] {
        // May return without writing; the attempt below is added all the same.
        keepBestResult(*stored, status, steps, stars);
        FacadeFactory::getSharedStudentLevelAttemptFacadeInstance()->createStudentLevelAttemptEntry(
            stored->getEntityId(), status, steps, stars);
    });
}

void SQLStudentLevelFacade::keepBestResult(const StudentLevelModel& stored, const std::string& status, int steps,
                                           int stars) {
    const int storedSteps = stored.getMinStepsToSolveLevel();
    const int storedStars = stored.getMaxNumberOfStars();
    const bool isFewestSteps = storedSteps < 1 || steps < storedSteps;
    // A completed level is written only for an improvement. With 10 steps and 2 stars stored, a
    // run of 12 steps and 2 stars changes nothing, while 12 steps and 3 stars stores 10 and 3,
    // each the better value.
    if (stored.isCompleted() && !isFewestSteps && stars <= storedStars)
        return;

    // A completed level stays completed, whatever the status of a later run.
    updateFieldsByEntityId(stored.getEntityId(), {{"status", stored.isCompleted() ? stored.getStatus() : status},
                                                  {"minStepsToSolveLevel", isFewestSteps ? steps : storedSteps},
                                                  {"maxNumberOfStars", std::max(stars, storedStars)}});
}

// Finds the level after the current one, and may write. With the current level at sequence 3 and a
// maximum of 5, levels 4 and 5 qualify and 4 is returned; with a maximum of 3 the result is null.
engine::RefPtr<StudentLevelModel> SQLStudentLevelFacade::findNextLevelFor(int studentId, int maxSequence) {
    auto next =
        selectOne("select s.* from StudentLevels s join Levels l on s.levelId = l.entityId "
                  "where s.studentId = ? and l.sequence <= ? and l.sequence > "
                  "(select ifnull(li.sequence, 0) from StudentLevels si join Levels li on si.levelId = li.entityId "
                  "where si.studentId = ? and si.isCurrent = 1) order by l.sequence limit 1",
                  studentId, maxSequence, studentId);
    if (next)
        markInProgressIfNeeded(*next);
    return next;
}

void SQLStudentLevelFacade::markInProgressIfNeeded(StudentLevelModel& progress) {
    // Completed, failed and already started levels keep their status.
    if (!progress.isNotStarted())
        return;
    getDatabase()->run("update StudentLevels set status = ? where entityId = ? ;", LevelStatus::InProgress,
                       progress.getEntityId());
    // The model was read before the update, so the caller would otherwise still see the old
    // status.
    progress.setStatus(LevelStatus::InProgress);
}

ModelList<StudentLevelModel> SQLStudentLevelFacade::fetchAllForStudent(int studentId) {
    // The join serves only the ordering by level sequence; `s.*` keeps the level's columns out of
    // the model.
    return selectAll("select s.* from StudentLevels s join Levels l on s.levelId = l.entityId "
                     "where s.studentId = ? order by l.sequence ",
                     studentId);
}

void SQLStudentLevelFacade::markAsCurrent(int studentId, int studentLevelId) {
    const auto database = getDatabase();
    database->transaction([&] {
        // Clearing must come first, or it would also reset the newly marked row. The transaction
        // keeps a failure in between from leaving the student without a current level.
        database->run("update StudentLevels set isCurrent = ? where studentId = ? ;", 0, studentId);
        database->run("update StudentLevels set isCurrent = ? where entityId = ? ;", 1, studentLevelId);
    });
}

engine::RefPtr<StudentLevelModel> SQLStudentLevelFacade::getCurrentLevel(int studentId) {
    // Null until a level is marked; if several are, the lowest entity id wins.
    return selectOne(
        "select s.* from StudentLevels s where s.studentId = ? and s.isCurrent = 1 order by s.entityId LIMIT 1 ",
        studentId);
}
