/*
 * Builds the message from path, reason and code, and sorts SQLite's primary result codes into
 * kinds. A code of neither kind, such as SQLITE_CORRUPT, answers false to both questions.
 */
#include "data/DatabaseError.h"

#include <sqlite3.h>

DatabaseError::DatabaseError(int code, const std::string& path, const std::string& reason)
    : std::runtime_error("Cannot use the database " + path + ": " + reason + " (SQLite result code " +
                         std::to_string(code) + ")"),
      resultCode(code) {}

bool DatabaseError::isRefusedStatement() const {
    return resultCode == SQLITE_ERROR;
}

bool DatabaseError::isDiskFailure() const {
    return resultCode == SQLITE_FULL || resultCode == SQLITE_READONLY || resultCode == SQLITE_IOERR ||
           resultCode == SQLITE_CANTOPEN;
}
