#pragma once

#include "data/sql/Statement.h"

#include <functional>
#include <memory>
#include <string>

namespace SQLite {
class Database;
}

/// A connection to a SQLite file. Every failure is a `DatabaseError` that names the file.
class Database {
public:
    /// Opens an existing file and checks it; a damaged one is refused without being written to.
    explicit Database(std::string path);
    ~Database();

    /// Makes each commit survive a power cut, at the price of one sync. A commit that changes nothing costs none.
    void makeCommitsDurable();

    template <class... Arguments>
    Statement prepare(const std::string& sql, const Arguments&... arguments) const {
        Statement statement(*this, sql);
        (statement.bind(arguments), ...);
        return statement;
    }

    template <class... Arguments>
    void run(const std::string& sql, const Arguments&... arguments) {
        prepare(sql, arguments...).run();
    }

    /// Commits what `work` does, or rolls it back if it or the commit throws. Transactions do not nest.
    void transaction(const std::function<void()>& work);

    int getLastInsertedRowId() const;

private:
    friend class Statement;

    void checkIntegrity() const;
    /// Turns the library's exceptions into ours.
    void reportingErrors(const std::function<void()>& call) const;

    std::string path;
    std::unique_ptr<SQLite::Database> connection;
};
