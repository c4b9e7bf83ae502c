#pragma once

/// The game's side of the migration that the host starts.
class AppMigrator_Android {
public:
    static AppMigrator_Android* sharedInstance();

    /// Copies the parent and the students into the shared configuration. A failure is only logged.
    void addExistingUserAndStudentInGlobalDB();
};
