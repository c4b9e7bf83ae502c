#pragma once

// The calls that the host makes into the game. Any thread may make them; the work is done on the main thread.
extern "C" {

void Java_com_vantorel_nativeinfo_NativeAlert_alertDidDismiss(const char* alertId, int button);

/// Copies the parent and the students of an older installation into the shared configuration.
void Java_com_vantorel_figurecraft_migration_AppMigratorWrapper_onMigrateTo28();

/// This game sends no reports.
void Java_com_vantorel_crittersums2_scheduler_EmailReportService_onTrySendingEmailReports();
}
