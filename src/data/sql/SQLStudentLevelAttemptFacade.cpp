/*
 * Creates the table for single attempts at a level and adds rows to it.
 */
#include "data/sql/SQLStudentLevelAttemptFacade.h"

void SQLStudentLevelAttemptFacade::bootstrapTable() {
    getDatabase()->run("create table if not exists StudentLevelAttempts ("
                       "   entityId integer primary key autoincrement not null,"
                       "   studentLevelId integer,"
                       "   status text,"
                       "   completionDate integer,"
                       "   timeTaken integer,"
                       "   score integer,"
                       "   stepsToSolveLevel integer,"
                       "   numberOfStars integer,"
                       "   remoteId text);");
}

void SQLStudentLevelAttemptFacade::createStudentLevelAttemptEntry(int studentLevelId, const std::string& status,
                                                                  int steps, int stars) {
    // `studentLevelId` is the entity id of a `StudentLevels` row, not a level's id. Columns left
    // out, such as the score, stay null. No transaction starts here, as `createStudentLevelEntry`
    // calls this inside its own and transactions do not nest.
    getDatabase()->run("insert into StudentLevelAttempts (studentLevelId, status, stepsToSolveLevel, numberOfStars) "
                       "values (?, ?, ?, ?)",
                       studentLevelId, status, steps, stars);
}
