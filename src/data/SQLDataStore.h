#pragma once

#include <memory>
#include <string>

class Database;

/// Places and opens the player database, and owns the one connection that all facades share.
class SQLDataStore {
public:
    /// Copies the seed database into the writable folder when there is no player database (or over it, with `force`),
    /// opens it and creates missing tables.
    ///
    /// Throws a `DatabaseError` that names the file when the copy fails or the database is damaged. A failed copy
    /// leaves no database behind, and a damaged one is left as it is.
    static void bootstrapPersistantStoreIfRequired(bool force);

    /// Throws `std::logic_error` before the first bootstrap.
    static std::shared_ptr<Database> getDatabase();

    static std::string getDatabasePath();

private:
    /// Runs at the end of every bootstrap; this platform needs nothing.
    static void platformSpecificBootStrap(const std::string& /*path*/, bool /*force*/) {}
};
