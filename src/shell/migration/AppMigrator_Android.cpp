/*
 * Runs the data layer's migration and stops standard exceptions here, so the caller does not see
 * them and the finishing log line is written after such a failure too.
 */
#include "shell/migration/AppMigrator_Android.h"

#include "data/AppMigrations.h"
#include "shell/platform/CLSLOG.h"

#include <exception>

AppMigrator_Android* AppMigrator_Android::sharedInstance() {
    static AppMigrator_Android instance;
    return &instance;
}

void AppMigrator_Android::addExistingUserAndStudentInGlobalDB() {
    CLSLOG("NOW ADDING TO GLOBAL DB MIGRATIONS.");
    try {
        AppMigrations::addExistingUserAndStudentInGlobalDB();
    } catch (const std::exception&) {
        CLSLOG("Exception not doing anything for now!");
    }
    CLSLOG("Finished addition to the global db Migrations.");
}
