/*
 * Creates the table for levels and finds a level by its id or by its place in the sequence.
 */
#include "data/sql/SQLLevelFacade.h"

void SQLLevelFacade::bootstrapTable() {
    getDatabase()->run("create table if not exists Levels ("
                       "   entityId integer primary key not null,"
                       "   name text,"
                       "   code text,"
                       "   type text,"
                       "   jsonFile text,"
                       "   sequence integer);");
}

engine::RefPtr<LevelModel> SQLLevelFacade::findLevel(int entityId) {
    return findByEntityId(entityId);
}

engine::RefPtr<LevelModel> SQLLevelFacade::findFirstLevel() {
    // Null while the table is empty. SQLite sorts a null sequence before any number.
    return selectOne("select * from Levels order by sequence asc limit 1");
}
