/*
 * Follows a student's session through login, logout and a later launch, and checks the settings,
 * parent's address and shared student list that hang on it. The fixture works on the shared
 * Session, while storedSettings reads the file again, so a test can tell what is in memory from
 * what was saved. The migration entry is called directly, once from another thread.
 */
#include "shell/settings/Session.h"

#include "data/FacadeFactory.h"
#include "engine/core/NotificationCenter.h"
#include "engine/io/Settings.h"
#include "services/configuration/AppConfiguration.h"
#include "shell/migration/StudentUtils.h"
#include "shell/platform/NativeEntries.h"
#include "shell/settings/DeploymentSettings.h"
#include "support/GameTest.h"

#include <thread>

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SessionTest : public GameTest {
protected:
    /// What the next launch would find.
    KeyValueStore storedSettings() const { return KeyValueStore(dataDirectory.path() / Settings::FileName); }

    static std::vector<std::string> sharedStudents() {
        std::vector<std::string> students;
        for (const auto& student : vantorel::configuration::AppConfiguration::getInstance()->getAllStudents())
            students.push_back(student.name + " " + student.grade);
        return students;
    }

    Session& session = *Session::getSharedInstance();
};

TEST_F(SessionTest, ALoginIsAnnouncedAndOutlastsTheRun) {
    EXPECT_FALSE(session.isStudentLoggedIn());
    int announcedId = 0;
    // The observer reads the id from the session, so the login must be in place before it is
    // announced.
    notifications().addObserver(&scene(), "active_user_changed", [&] { announcedId = session.getLoggedInStudentId(); });

    const auto ada = logInStudent("Ada", "G2");

    EXPECT_EQ(announcedId, ada->getEntityId());
    EXPECT_EQ(storedSettings().getInt("studentId"), ada->getEntityId());
    // A second Session knows nothing of the first one's memory and can find Ada only in what was
    // stored.
    Session nextRun;
    EXPECT_EQ(nextRun.getLoggedInStudent()->getFirstname(), "Ada");
    EXPECT_EQ(nextRun.getLoggedInStudentLogin(), ada->getLogin());
}

TEST_F(SessionTest, OnlyTheExactLoginEndsTheSessionAndTheGradeStays) {
    const auto ada = logInStudent("ada", "G2");
    // The login differs only in case, and that is enough to leave the session alone.
    session.terminateSessionForLogin("ADA");
    EXPECT_TRUE(session.isStudentLoggedIn());

    session.terminateSessionForLogin("ada");
    EXPECT_EQ(session.getLoggedInStudentId(), 0);
    EXPECT_FALSE(session.getLoggedInStudent());
    EXPECT_FALSE(storedSettings().has("studentLogin"));
    // The grade code outlives the logout, unlike the id, the student and the stored login.
    EXPECT_EQ(session.getLoggedInStudentGradeCode(), "G2");
}

TEST_F(SessionTest, TheTesterLoginsAreSettings) {
    logInStudent("pinwheel");
    EXPECT_TRUE(session.isLevelTesterLogin());
    EXPECT_FALSE(session.isSearchAdsTesterLogin());

    // A given login replaces the default, but a packageId of the wrong type is passed over: it
    // equals the one from text that cannot be parsed at all.
    const auto settings = DeploymentSettings::parse(R"({"levelTesterLogin": "kite", "packageId": 7})");
    EXPECT_EQ(settings.levelTesterLogin, "kite");
    EXPECT_EQ(settings.packageId, DeploymentSettings::parse("not JSON").packageId);
}

TEST_F(SessionTest, TheParentsAddressCanBeGivenAndTakenBack) {
    bootstrapDatabase();
    EXPECT_EQ(session.getSubscriptionEmail(), "");
    session.subscribeUserWithOffers("mum@example.com", true);
    EXPECT_EQ(session.getSubscriptionEmail(), "mum@example.com");
    session.removeEmailSubscriptions();
    EXPECT_EQ(session.getSubscriptionEmail(), "");
}

TEST_F(SessionTest, NewStudentsAreSharedEvenWithoutAGrade) {
    StudentUtils::updateAppConfigurationForNewStudent(2, logInStudent("Ada", "G2").get());
    // A null student is still added, with "unknown" for both name and grade.
    StudentUtils::updateAppConfigurationForNewStudent(9, nullptr);
    EXPECT_THAT(sharedStudents(), ElementsAre("Ada G2", "unknown unknown"));
}

TEST_F(SessionTest, TheMigrationEntrySurvivesAFailure) {
    // 4096 bytes of 'x' are no SQLite database, so the migration fails, and the entry must log
    // this and not throw.
    dataDirectory.write("vantorel-db.sqlite", std::string(4096, 'x'));
    Java_com_vantorel_figurecraft_migration_AppMigratorWrapper_onMigrateTo28();
    EXPECT_THAT(logLines, testing::Contains("Exception not doing anything for now!"));
}

TEST_F(SessionTest, TheMigrationEntryDoesItsWorkOnTheMainThread) {
    logInStudent("Ada", "G2");
    std::thread(Java_com_vantorel_figurecraft_migration_AppMigratorWrapper_onMigrateTo28).join();
    // The thread has ended, yet nothing is shared until the main thread runs its frames. This also
    // shows that logging in does not share a student by itself.
    EXPECT_THAT(sharedStudents(), IsEmpty());
    runFrames();
    EXPECT_THAT(sharedStudents(), ElementsAre("Ada G2"));
}

} // namespace
