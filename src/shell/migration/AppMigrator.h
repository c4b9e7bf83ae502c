#pragma once

/// Asks the host to bring an older installation's data forward.
class AppMigrator {
public:
    static AppMigrator* getMigrator();

    /// The host decides whether anything is to be done, and answers later through its onMigrateTo28 entry.
    void migrate();
};
