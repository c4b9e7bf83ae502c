#pragma once

/// Carries an installation's data from one version of the app to the next. Main thread only.
class AppMigrations {
public:
    /// Shares the parent's address and every student with the maker's other apps. The student who is logged in, or
    /// else the last one, ends as the active one.
    static void addExistingUserAndStudentInGlobalDB();

    static void resetCurrentLanguage();
    static void handleAssetUpgrade();
    static void deleteSourceAppDetails();

    /// The curriculum migrations copy new content from the seed into an older player database, wholly or not at all.
    /// Running one a second time throws a `DatabaseError`.
    static void migrateFractionAndDecimals();
    static void migrateGeometryKGAndTablesAndDivisionTill12();
};
