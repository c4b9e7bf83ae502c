/*
 * Runs the app's migrations on stores in an older state and compares settings, files and tables
 * afterwards. The sharing and upgrade tests start from DataTest's database and a session. The
 * curriculum tests instead put an older live database beside a seed with newer columns and
 * content, let a migration bring the two together, and also check that a failed one changes
 * nothing.
 */
#include "data/AppMigrations.h"
#include "data/DataTest.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Files.h"
#include "services/configuration/AppConfiguration.h"
#include "shell/settings/Session.h"
#include "support/Paths.h"

using namespace engine;
using namespace testing;
using namespace vantorel::configuration;

namespace {

using SharingMigration = DataTest;

TEST_F(SharingMigration, SharesEveryStudentWithTheLoggedInOneActive) {
    Session::getSharedInstance()->beginSessionFor(students.findOrCreateStudentAndGrade("Ann", 2).get());
    // Grade 99 has no code to share, so Bo is expected with "unknown" but keeps the number. Ann
    // began the session, so hers is the entry marked active.
    addStudent("Bo", 99);
    AppMigrations::addExistingUserAndStudentInGlobalDB();

    EXPECT_THAT(AppConfiguration::getInstance()->getAllStudents(),
                ElementsAre(Student{"Ann", "G2", 2, true, false}, Student{"Bo", "unknown", 99, false, false}));
    // Creating Ann also made a parent with a placeholder address, which must not be shared as if
    // it were a real one.
    EXPECT_EQ(AppConfiguration::getInstance()->getUserEmail(), "");
}

TEST_F(SharingMigration, SharesARealAddress) {
    Session::getSharedInstance()->subscribeUserWithOffers("jo@example.org", true);
    AppMigrations::addExistingUserAndStudentInGlobalDB();
    EXPECT_THAT(globalStore, ElementsAre(Pair("com.vantorel.user.email", "jo@example.org")));
}

using UpgradeMigrations = DataTest;

TEST_F(UpgradeMigrations, ForgetTheLanguageAndItsDownloadsButNotTheStudent) {
    Session& session = *Session::getSharedInstance();
    session.beginSessionFor(students.findOrCreateStudentAndGrade("Ann", 2).get());
    session.setLanguage("de");
    // Puts a German download in place first, so that the empty listing below shows a deletion.
    writable.write("remote_assets/de/text", "Hallo");

    AppMigrations::resetCurrentLanguage();
    AppMigrations::handleAssetUpgrade();
    EXPECT_EQ(session.getLanguage(), std::nullopt);
    EXPECT_THAT(files::list(writable.path() / "remote_assets"), IsEmpty());
    EXPECT_NE(session.getLoggedInStudent(), nullptr);
}

// The live database gets the older fixture alone, while the seed gets the same fixture plus newer
// columns and content. The difference between them is what a migration has to bring over.
class CurriculumMigrations : public support::StoresTest {
protected:
    CurriculumMigrations() {
        support::sql::execute(seed, fixture("older-database") + fixture("newer-columns") + fixture("newer-content"));
        // Points the asset lookup at the temporary folder, so that the migrations read the seed
        // made here.
        FileUtils::instance().setAssetRoot(assets.path());
        execute(fixture("older-database"));
    }

    // Runs after every curriculum test, including the failing migrations: a working copy or
    // journal left beside the live database fails the test.
    ~CurriculumMigrations() override { EXPECT_THAT(files::list(writable.path()), ElementsAre(live)); }

    static std::string fixture(const std::string& name) {
        return files::read(support::sourceDirectory() / "tests/data/fixtures" / (name + ".sql")).value();
    }

    static std::string enabledSummaries() {
        return query("select studentId, skillTypeId from StudentSkillSummaries where isEnabled order by 1, 2");
    }

    support::TemporaryDirectory assets;
    // Must stay below `assets`: members are initialised in the order of declaration, and this one
    // writes its file into that folder.
    const std::string seed = assets.write("Game-Assets/db/vantorel-db.sqlite", "");
    const std::string live = SQLDataStore::getDatabasePath();
};

TEST_F(CurriculumMigrations, FractionsAddTheirColumnsAndRowsAndEnrolTheStudents) {
    AppMigrations::migrateFractionAndDecimals();

    EXPECT_EQ(query("select * from Domains"), "3|FD|Fractions and Decimals");
    // The condition leaves out the older row, so that the added ones stand alone. Fields are
    // joined by a bar and rows by a semicolon, and a null is spelled out, which keeps it apart
    // from an empty text.
    EXPECT_EQ(query("select * from Topics where entityId > 1"),
              "11|FRACTIONS|Fractions|Parts|Halves|110|3; 12|DECIMALS|Decimals|||120|3");
    EXPECT_EQ(query("select * from Skills where entityId > 1"),
              "50|HALVES|10|80|8|Halves|75|1|11; 51|TENTHS|0|0|0||0|0|12");
    EXPECT_EQ(query("select * from TopicResultSubTypes"), "21|Shade|1|11|50; 22|Read|2|12|null");
    // The long first fraction is 0.1 after passing through a float, printed with 15 digits. 0.25,
    // 2.0 and 0.5 are exact in a float and come out unchanged.
    EXPECT_EQ(query("select * from SkillTypes where entityId = 500"),
              "500|Shade|0.100000001490116|0.25|2.0|0.5|4|5|6|7|8|50|11|12|null|null|9|10|1|pie");
    EXPECT_EQ(query("select * from Grade_Skills"), "1|3|50|1; 2|3|51|2");
    EXPECT_EQ(query("select * from StudentDomains order by studentId"), "1|3|1; 1|3|2");
    // Two students times the skill types 500 and 510 make four summaries, of which a single one is
    // enabled.
    EXPECT_EQ(query("select count(*) from StudentSkillSummaries"), "4");
    EXPECT_EQ(enabledSummaries(), "1|500");
}

TEST_F(CurriculumMigrations, FractionsTolerateColumnsThatExist) {
    // Adds the newer columns to the live database beforehand, so the migration finds them there.
    // It must log that and still copy the rows.
    execute(fixture("newer-columns"));
    AppMigrations::migrateFractionAndDecimals();
    EXPECT_EQ(query("select entityId from SkillTypes"), "500; 510");
    EXPECT_THAT(log, AllOf(HasSubstr("the column skillId already exists"), Not(HasSubstr("Altering SkillTypes 2")),
                           HasSubstr("the columns in SkillTypes already exists")));
}

TEST_F(CurriculumMigrations, GeometryAlsoBringsTheKindergartenAndTheTables) {
    execute(fixture("newer-columns"));
    AppMigrations::migrateGeometryKGAndTablesAndDivisionTill12();

    EXPECT_EQ(query("select * from Domains"), "4|GEOMETRY|Geometry");
    EXPECT_EQ(query("select code from Grades"), "G1; G3; KG");
    // Skills 50 and 51, which the fractions migration adds, must not turn up here.
    EXPECT_EQ(query("select entityId from Skills"), "1; 60; 62; 67");
    EXPECT_EQ(query("select * from TopicResultSubTypes"), "23|Count|3|13|null");
    EXPECT_EQ(query("select entityId, correctMultiplier, correctDivisor from SkillTypes"),
              "600|null|null; 620|10|null; 670|null|12");
    // The row 6|1 ties the older skill 1 to grade 6, the kindergarten, which this migration adds
    // as well.
    EXPECT_EQ(query("select gradeId, skillId from Grade_Skills"), "1|60; 6|1; 3|62");
    EXPECT_EQ(query("select * from ParallelSkillTypes"), "5|620|670");
    EXPECT_EQ(enabledSummaries(), "1|620; 2|600");
}

TEST_F(CurriculumMigrations, AFailureChangesNothing) {
    execute("drop table StudentSkillSummaries");
    // Taken after the drop, so that the missing table does not count as a change. The migration
    // needs that table and throws, and whatever it wrote before then must be gone.
    const std::string before = support::sql::dump(live);
    EXPECT_THROW(AppMigrations::migrateFractionAndDecimals(), DatabaseError);
    files::remove(seed);
    EXPECT_THROW(AppMigrations::migrateGeometryKGAndTablesAndDivisionTill12(), DatabaseError);
    EXPECT_EQ(support::sql::dump(live), before);
}

} // namespace
