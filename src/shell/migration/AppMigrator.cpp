/*
 * Passes the request to the host's migrator through JavaBridge; the closing log marks the call's
 * return, not the migration's end.
 */
#include "shell/migration/AppMigrator.h"

#include "shell/platform/CLSLOG.h"
#include "shell/platform/JavaBridge.h"

AppMigrator* AppMigrator::getMigrator() {
    static AppMigrator instance;
    return &instance;
}

void AppMigrator::migrate() {
    CLSLOG("Starting the app migration now!");
    JavaBridge::invokeVoidMethod("migrate", HostClass::Migrator);
    CLSLOG("ENDING the app migration now!");
}
