/*
 * Gives the data tests a bootstrapped player database and the shared facades that read and write
 * it. The constructor opens the database, and a test calls openDatabase again to see what survives
 * a reopening. Comparing dumps around a write that a trigger makes fail shows whether it left
 * anything behind.
 */
#pragma once

#include "data/DatabaseError.h"
#include "data/FacadeFactory.h"
#include "data/SQLDataStore.h"
#include "support/Sql.h"
#include "support/StoresTest.h"

/// A player database fresh from the seed.
class DataTest : public support::StoresTest {
protected:
    static constexpr int Kindergarten = 6;

    DataTest() { openDatabase(); }

    static void openDatabase() { SQLDataStore::bootstrapPersistantStoreIfRequired(false); }
    static std::string dump() { return support::sql::dump(SQLDataStore::getDatabasePath()); }

    /// Makes every statement of a kind, such as "insert on Students", fail until `stopFailing`.
    static void failEvery(const std::string& write) {
        // The trigger has a fixed name, so stopFailing must run before the next failEvery. In
        // SQLite raise(abort) undoes the failing statement alone and leaves a surrounding
        // transaction open, so undoing the earlier statements is up to the code under test.
        execute("create trigger failure before " + write + " begin select raise(abort, 'no room'); end");
    }
    static void stopFailing() { execute("drop trigger failure"); }

    int addStudent(const std::string& name, int gradeId = Kindergarten) {
        return students.findOrCreateStudentAndGrade(name, gradeId)->getEntityId();
    }

    StudentFacade& students = *FacadeFactory::getSharedStudentFacadeInstance();
    StudentLevelFacade& progress = *FacadeFactory::getSharedStudentLevelFacadeInstance();
    UserFacade& users = *FacadeFactory::getSharedUserFacadeInstance();
    GradeFacade& grades = *FacadeFactory::getSharedGradeFacadeInstance();
    LevelFacade& levels = *FacadeFactory::getSharedLevelFacadeInstance();
};
