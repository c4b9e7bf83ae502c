/*
 * Creates the Topics table.
 */
#include "data/sql/SQLTopicFacade.h"

void SQLTopicFacade::bootstrapTable() {
    // A table that already exists is left as it is, so a column added here does not reach older
    // databases.
    getDatabase()->run("create table if not exists Topics ("
                       "   entityId integer primary key autoincrement not null,"
                       "   code text,"
                       "   name text,"
                       "   category text,"
                       "   subCategory text,"
                       "   sequence integer,"
                       "   domainId integer);");
}
