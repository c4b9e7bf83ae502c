/*
 * Creates the table for grades and finds a grade by its code.
 */
#include "data/sql/SQLGradeFacade.h"

void SQLGradeFacade::bootstrapTable() {
    getDatabase()->run("create table if not exists Grades ("
                       "   entityId integer primary key autoincrement not null,"
                       "   code  text,"
                       "   name  text);");
}

engine::RefPtr<GradeModel> SQLGradeFacade::findByGradeCode(const std::string& code) {
    // Nothing makes codes unique; of several matches the last row read wins.
    return selectOne(getFindByPredicateQuery("code = ?"), code);
}
