/*
 * Opens a connection for each call and closes it on return, so nothing is held between calls.
 * Reading goes through one routine that turns rows into text; the dump runs it once for each
 * table.
 */
#include "support/Sql.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace support::sql {

namespace {

std::string rowsOf(const SQLite::Database& database, const std::string& statement) {
    std::string text;
    SQLite::Statement rows(database, statement);
    // The separator is empty for the first row only: rows (1, 2) and (3, NULL) give "1|2; 3|null".
    for (const char* separator = ""; rows.executeStep(); separator = "; ") {
        for (int column = 0; column < rows.getColumnCount(); ++column) {
            text += column == 0 ? separator : "|";
            text += rows.getColumn(column).getText("null");
        }
    }
    return text;
}

} // namespace

void execute(const std::string& path, const std::string& script) {
    SQLite::Database database(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    database.exec("pragma synchronous = off;" + script);
}

std::string query(const std::string& path, const std::string& statement) {
    return rowsOf(SQLite::Database(path, SQLite::OPEN_READWRITE), statement);
}

std::string dump(const std::string& path) {
    const SQLite::Database database(path, SQLite::OPEN_READWRITE);
    std::string text;
    // Ordering by name keeps the text independent of the order in which the tables were made.
    SQLite::Statement tables(database, "select name, sql from sqlite_master where type = 'table' order by name");
    while (tables.executeStep()) {
        text += tables.getColumn(1).getString() + '\n';
        text += rowsOf(database, "select * from " + tables.getColumn(0).getString()) + '\n';
    }
    return text;
}

} // namespace support::sql
