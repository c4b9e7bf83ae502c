#include "data/sql/Database.h"

#include "data/DatabaseError.h"

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

#include <filesystem>

namespace {

/// How long to wait for another program, such as a backup, to let go of the file.
constexpr int BusyTimeoutMilliseconds = 5000;
constexpr int PrimaryResultCodeMask = 0xff;

void setCheckpointOnClose(SQLite::Database& connection, bool enabled) {
    sqlite3_db_config(connection.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, nullptr);
}

} // namespace

Database::Database(std::string file) : path(std::move(file)) {
    // SQLite would take an empty file for a new database, and discard the log that may hold what is left of it.
    std::error_code ignored;
    if (std::filesystem::file_size(path, ignored) == 0)
        throw DatabaseError(SQLITE_CORRUPT, path, "the file is empty");

    reportingErrors([&] {
        connection = std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE, BusyTimeoutMilliseconds);
    });
    setCheckpointOnClose(*connection, false);
    checkIntegrity();
    setCheckpointOnClose(*connection, true);
}

Database::~Database() = default;

void Database::checkIntegrity() const {
    if (prepare("pragma quick_check(1);").valueOr(std::string()) != "ok")
        throw DatabaseError(SQLITE_CORRUPT, path, "the file is damaged");
}

void Database::makeCommitsDurable() {
    run("pragma journal_mode = wal;");
    run("pragma synchronous = full;");
}

void Database::transaction(const std::function<void()>& work) {
    run("begin;");
    try {
        work();
        run("commit;");
    } catch (...) {
        // This fails when SQLite has rolled back by itself; either way the first error is the one to report.
        connection->tryExec("rollback;");
        throw;
    }
}

int Database::getLastInsertedRowId() const {
    return static_cast<int>(connection->getLastInsertRowid());
}

void Database::reportingErrors(const std::function<void()>& call) const {
    try {
        call();
    } catch (const SQLite::Exception& error) {
        // The library's own complaints, such as about a column that a row lacks, come without a code.
        const int code = error.getErrorCode() > 0 ? error.getErrorCode() & PrimaryResultCodeMask : SQLITE_ERROR;
        throw DatabaseError(code, path, error.what());
    }
}
