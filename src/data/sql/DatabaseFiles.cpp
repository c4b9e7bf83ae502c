/*
 * Installs the player database from the seed among the game's assets, and removes it again. The
 * seed is written to a copy, which is opened and checked before it may take the place of the
 * database at `path`.
 */
#include "data/sql/DatabaseFiles.h"

#include "data/DatabaseError.h"
#include "data/sql/Database.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Files.h"

#include <sqlite3.h>

using namespace engine;

namespace {

constexpr const char* SeedFolder = "Game-Assets/db/";

void removeJournals(const std::string& path) {
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        files::remove(path + suffix);
}

// Opening is the whole test: the `Database` constructor throws when its checks fail.
bool isSoundDatabase(const std::string& path) {
    bool sound = true;
    try {
        const Database database(path);
    } catch (const DatabaseError&) {
        sound = false;
    }
    // The connection has closed at the end of the `try` block, so its journals can go.
    removeJournals(path);
    return sound;
}

} // namespace

void DatabaseFiles::copySeedTo(const std::string& path) {
    const std::string seedPath = std::string(SeedFolder) + Name;
    const auto seed = FileUtils::instance().readAsset(seedPath);
    if (!seed)
        throw DatabaseError(SQLITE_CANTOPEN, path, "its seed " + seedPath + " cannot be read");

    bool damaged = false;
    const bool written = files::writeAtomically(path, *seed, [&](const std::string& copy) {
        damaged = !isSoundDatabase(copy);
        // SQLite would replay an earlier database's journals into the new one.
        if (!damaged)
            removeJournals(path);
        return !damaged;
    });
    // Tested first, so that a refused copy is reported as damaged and not as a failed write.
    if (damaged)
        throw DatabaseError(SQLITE_CORRUPT, path, "the copy of its seed " + seedPath + " is damaged");
    if (!written)
        throw DatabaseError(SQLITE_IOERR, path, "the file cannot be written");
}

void DatabaseFiles::remove(const std::string& path) {
    files::remove(path);
    removeJournals(path);
}
