/*
 * Puts the player database in place, opens it and keeps the connection that the facades share.
 * Bootstrapping has to come first, since getDatabase() throws while there is no connection.
 */
#include "data/SQLDataStore.h"

#include "data/FacadeFactory.h"
#include "data/sql/Database.h"
#include "data/sql/DatabaseFiles.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Files.h"
#include "shell/platform/CLSLOG.h"

#include <stdexcept>

namespace {

std::shared_ptr<Database> sharedDatabase;

// Runs inside the bootstrap's transaction, so a failure at one table leaves none of the new ones
// behind.
void createMissingTables() {
    FacadeFactory::getSharedDomainFacadeInstance()->bootstrapTable();
    FacadeFactory::getSharedSkillFacadeInstance()->bootstrapTable();
    FacadeFactory::getSharedGradeFacadeInstance()->bootstrapTable();
    FacadeFactory::getSharedTopicFacadeInstance()->bootstrapTable();
    FacadeFactory::getSharedUserFacadeInstance()->bootstrapTable();
    FacadeFactory::getSharedLevelFacadeInstance()->bootstrapTable();
    FacadeFactory::getSharedStudentFacadeInstance()->bootstrapTable();
    FacadeFactory::getSharedStudentLevelFacadeInstance()->bootstrapTable();
    FacadeFactory::getSharedStudentLevelAttemptFacadeInstance()->bootstrapTable();
}

} // namespace

void SQLDataStore::bootstrapPersistantStoreIfRequired(bool force) {
    const std::string path = getDatabasePath();
    if (force || !engine::files::isFile(path)) {
        CLSLOG("Boot strapping the dtabase here %s", path.c_str());
        // Lets go of the old connection before its file is overwritten.
        sharedDatabase.reset();
        DatabaseFiles::copySeedTo(path);
        CLSLOG("Writing done for the DB!@#!#!@#!#!");
    }
    CLSLOG("Final Database Path %s", path.c_str());

    auto database = std::make_shared<Database>(path);
    database->makeCommitsDurable();
    // Published only after opening has succeeded, but before the tables are created, because the
    // facades reach the database through this shared connection.
    sharedDatabase = database;
    database->transaction(createMissingTables);
    platformSpecificBootStrap(path, force);
}

std::shared_ptr<Database> SQLDataStore::getDatabase() {
    if (!sharedDatabase)
        throw std::logic_error("The player database is used before it has been opened");
    return sharedDatabase;
}

std::string SQLDataStore::getDatabasePath() {
    return engine::FileUtils::instance().getWritablePath() + DatabaseFiles::Name;
}
