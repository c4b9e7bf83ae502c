/*
 * Receives the host's calls and passes those that need work on to the game's own classes.
 */
#include "shell/platform/NativeEntries.h"

#include "shell/migration/AppMigrator_Android.h"
#include "shell/platform/CLSLOG.h"
#include "shell/platform/MainThread.h"
#include "shell/platform/NativeAlert.h"

void Java_com_vantorel_nativeinfo_NativeAlert_alertDidDismiss(const char* alertId, int button) {
    // A std::string can't be built from null, so a null id becomes the empty text.
    NativeAlert::alertDidDismiss(alertId ? alertId : "", button);
}

void Java_com_vantorel_figurecraft_migration_AppMigratorWrapper_onMigrateTo28() {
    // Called from another thread, this returns before the migration has run.
    performOnMainThread([] {
        CLSLOG("#################Start migrating to 28");
        AppMigrator_Android::sharedInstance()->addExistingUserAndStudentInGlobalDB();
        CLSLOG("#################END - Migrating to 28");
    });
}

void Java_com_vantorel_crittersums2_scheduler_EmailReportService_onTrySendingEmailReports() {}
