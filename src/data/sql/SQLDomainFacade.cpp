/*
 * Creates the table for domains if it does not exist yet; an existing one keeps its columns.
 */
#include "data/sql/SQLDomainFacade.h"

void SQLDomainFacade::bootstrapTable() {
    getDatabase()->run("create table if not exists Domains ("
                       "   entityId integer primary key autoincrement not null,"
                       "   code text,"
                       "   name text);");
}
