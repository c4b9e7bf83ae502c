/*
 * Tests how the player's database is first made from the seed asset and reopened later, including
 * when the seed, the disk or the database itself is bad. Most tests damage one thing, call open
 * and then look at the files left behind. A refusal must be a DatabaseError that names the path.
 * The crash tests play in a child process, so the parent sees nothing but what reached the disk.
 */
#include "data/DataTest.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Files.h"
#include "support/FailingDisk.h"

using namespace engine;
using namespace testing;

namespace {

constexpr const char* SeedAsset = "Game-Assets/db/vantorel-db.sqlite";
constexpr std::size_t PageSize = 4096;

class Bootstrap : public support::StoresTest {
protected:
    static void open() { SQLDataStore::bootstrapPersistantStoreIfRequired(false); }
    static StudentFacade& students() { return *FacadeFactory::getSharedStudentFacadeInstance(); }

    // Looks for the path in the message, so an error that fails to say which file is at fault does
    // not pass.
    void expectRefusal() { EXPECT_THAT(open, ThrowsMessage<DatabaseError>(HasSubstr(path))); }

    /// Plays in a process that then dies without closing the database.
    static void winALevelAndCrash() {
        const auto play = [] {
            open();
            const int ann = students().findOrCreateStudentAndGrade("Ann", 1)->getEntityId();
            FacadeFactory::getSharedStudentLevelFacadeInstance()->createStudentLevelEntry(ann, 1, "COMPLETED", 2, 3);
            // SIGKILL cannot be caught, so no destructor or exit handler gets to close the
            // database or write anything more.
            raise(SIGKILL);
        };
        EXPECT_EXIT(play(), KilledBySignal(SIGKILL), "");
    }

    /// A copy of the seed with its last page overwritten, which opens and has a sound schema.
    std::string scribbledSeed() const { return seed.substr(0, seed.size() - PageSize) + std::string(PageSize, 'x'); }

    const std::string path = SQLDataStore::getDatabasePath();
    // Read when the fixture is built, before a test can point the asset root elsewhere.
    const std::string seed = FileUtils::instance().read(SeedAsset).value();
};

TEST_F(Bootstrap, CopiesTheSeedOnlyOnceUnlessForced) {
    open();
    EXPECT_EQ(log, "Boot strapping the dtabase here " + path + "\nWriting done for the DB!@#!#!@#!#!\n" +
                       "Final Database Path " + path + "\n");
    students().findOrCreateStudentAndGrade("Ann", 1);

    // Cleared so that the next comparison covers the second opening alone, which must not report
    // any copying.
    log.clear();
    open();
    EXPECT_EQ(log, "Final Database Path " + path + "\n");
    EXPECT_EQ(students().countAllStudents(), 1);

    // Forcing copies the seed over the existing database, so Ann is gone.
    SQLDataStore::bootstrapPersistantStoreIfRequired(true);
    EXPECT_EQ(students().countAllStudents(), 0);
}

TEST_F(Bootstrap, AMissingOrDamagedSeedLeavesNoFile) {
    const support::TemporaryDirectory assets;
    FileUtils::instance().setAssetRoot(assets.path());
    // The new asset folder is still empty, so this first refusal is for a missing seed.
    expectRefusal();

    for (const std::string& damaged : {std::string(), seed.substr(0, seed.size() / 2), scribbledSeed()}) {
        assets.write(SeedAsset, damaged);
        expectRefusal();
        EXPECT_THAT(files::list(writable.path()), IsEmpty());
    }
}

TEST_F(Bootstrap, AFullDiskLeavesNoFileAndTheNextLaunchWorks) {
    {
        // Goes out of scope before the checks below, so the last open runs without it.
        const support::FullDisk full(PageSize);
        expectRefusal();
    }
    EXPECT_THAT(files::list(writable.path()), IsEmpty());
    EXPECT_NO_THROW(open());
}

TEST_F(Bootstrap, ADamagedDatabaseIsNamedAndLeftAsItIs) {
    // An empty file is included because SQLite itself would accept one as a new database.
    for (const std::string& damaged :
         {std::string(), std::string("not a database"), seed.substr(0, seed.size() / 2), scribbledSeed()}) {
        writable.write(path, damaged);
        expectRefusal();
        // Compared inside EXPECT_TRUE so that a failure does not print the whole binary file.
        EXPECT_TRUE(files::read(path) == damaged);
    }
}

TEST_F(Bootstrap, AResultSurvivesACrash) {
    winALevelAndCrash();
    open();
    // The result is level 1 with 3 stars, the first and last numbers passed by the process that
    // was killed.
    EXPECT_EQ(query("select levelId, maxNumberOfStars from StudentLevels where status = 'COMPLETED'"), "1|3");
}

TEST_F(Bootstrap, TheJournalOfADeletedDatabaseIsNotReplayedIntoTheNewOne) {
    winALevelAndCrash();
    // Removes the database file by itself; whatever the killed process left beside it stays, and
    // must not bring Ann back.
    files::remove(path);
    open();
    EXPECT_EQ(students().countAllStudents(), 0);
}

} // namespace
