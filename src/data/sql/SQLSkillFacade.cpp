/*
 * Creates the tables for skills and for their links to grades, and finds a grade's skills within
 * the user's curriculum.
 */
#include "data/sql/SQLSkillFacade.h"

#include "shell/settings/Session.h"

void SQLSkillFacade::bootstrapTable() {
    getDatabase()->run("create table if not exists Skills ("
                       "   entityId integer primary key autoincrement not null,"
                       "   code text,"
                       "   lastNAnswerToConsider integer,"
                       "   minAccuracy integer,"
                       "   minCorrectAnswers integer,"
                       "   name text,"
                       "   percentageCorrectAnswerPerPlay integer,"
                       "   sequence integer,"
                       "   topicId integer);");
    getDatabase()->run("create table if not exists Grade_Skills ("
                       "   entityId integer primary key autoincrement not null,"
                       "   gradeId integer,"
                       "   skillId integer,"
                       "   curriculumId integer);");
}

ModelList<SkillModel> SQLSkillFacade::findByGradeId(int gradeId) {
    // `s.*` limits the row to the columns that `setValues` expects; a bare `*` would add those of
    // the joined tables. Links whose skill or curriculum has no row drop out, and a skill linked
    // twice comes back twice. The order is unspecified.
    return selectAll("select s.* from Grade_Skills gs join Skills s on gs.skillId = s.entityId "
                     "join Curriculums c on gs.curriculumId = c.entityId where gs.gradeId = ? and c.code = ?",
                     gradeId, Session::getSharedInstance()->getUserCurriculumCode());
}
