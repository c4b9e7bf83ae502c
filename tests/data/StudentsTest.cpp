/*
 * Covers the life of students and of the parent account they belong to: creating, finding,
 * updating and deleting. A change is followed through three traces, namely the tables, the
 * notifications collected in `posts` and the analytics events in `calls`. Triggers that fail
 * partway check that neither rows nor events remain from a change that was undone.
 */
#include "data/DataTest.h"
#include "engine/core/Boxed.h"
#include "engine/core/NotificationCenter.h"
#include "services/analytics/Listener.h"

using namespace engine;
using namespace testing;

namespace {

class Students : public DataTest {
protected:
    Students() {
        vantorel::analytics::Listener::getInstance()->start();
        for (const std::string name : {"kUserCreated", "kStudentCreated", "kStudentUpdated"}) {
            // The payload is a boxed entity id, so a post is recorded as, for example,
            // "kStudentCreated 1". The name is captured by value because the loop variable is gone
            // by the time a notification arrives.
            notifications().addObserver(&observer, name, [this, name](RefCounted* id) {
                posts.push_back(name + ' ' + std::to_string(*unbox<int>(id)));
            });
        }
    }

    // Matches a piece of the event's JSON in which the grade directly follows the name, such as
    // "EventName":"StudentCreated","Grade":"G2".
    static Matcher<std::string> event(const std::string& name, const std::string& grade) {
        return HasSubstr(R"("EventName":")" + name + R"(","Grade":")" + grade + '"');
    }

    RefCounted observer;
    std::vector<std::string> posts;
};

TEST_F(Students, TheFirstStudentBringsTheParentAndIsFoundAgainInAnyCase) {
    const auto anna = students.findOrCreateStudentAndGrade("Anna", 2);
    EXPECT_TRUE(anna->getIsNew());
    EXPECT_EQ(anna->getPrimaryCoach()->getEntityId(), users.getParentEntityId());

    // The login matches whatever its case, and the grade asked for is ignored when the student
    // exists: Anna stays in G2.
    const auto again = students.findOrCreateStudentAndGrade("ANNA", 5);
    EXPECT_FALSE(again->getIsNew());
    EXPECT_EQ(again->getGrade()->getCode(), "G2");

    EXPECT_EQ(query("select * from Students"), "1|Anna|Anna|Anna|null|1|2|null");
    // The parent comes first because the student refers to it as primary coach. The second lookup
    // must add neither a post nor an event.
    EXPECT_THAT(posts, ElementsAre("kUserCreated 1", "kStudentCreated 1"));
    EXPECT_THAT(calls, ElementsAre(event("StudentCreated", "G2")));
}

TEST_F(Students, AnyNameIsStoredUnchanged) {
    // These names would go wrong if they were pasted into SQL, used as a format or taken as a
    // wildcard pattern. SQLite ignores case for ASCII letters alone, so the two spellings of Zoë
    // remain two students.
    const std::vector<std::string> names{"O'Neil \"Jo\"", "100%s %n",  "%", "'); drop table Students; --",
                                         "Zoë 🦊",     "ZOË 🦊", "",  std::string(10000, 'x')};
    for (const std::string& name : names)
        addStudent(name);

    openDatabase();
    EXPECT_EQ(students.fetchAllStudents().size(), names.size());
    for (const std::string& name : names) {
        EXPECT_EQ(students.fetchStudentByLogin(name)->getFirstname(), name);
        // Deletes while the later names are still stored, so a name that matched more than itself
        // would make a later lookup fail.
        students.deleteStudentWithLogin(name);
    }
    EXPECT_EQ(students.countAllStudents(), 0);
}

TEST_F(Students, DeletingRemovesExactlyThatStudentsRows) {
    const int ann = addStudent("Ann");
    progress.createStudentLevelEntry(ann, 1, "COMPLETED", 2, 3);
    const auto playerRows = [] {
        return query("select * from Users") + query("select * from Students") + query("select * from StudentLevels") +
               query("select * from StudentLevelAttempts");
    };
    // The state with Ann alone, parent included. Removing Bo must lead back to exactly this, with
    // his level rows and his attempt gone and the parent still there.
    const std::string withoutBo = playerRows();
    progress.createStudentLevelEntry(addStudent("Bo", 1), 1, "FAILED", 7, 0);

    // Forgets the events from creating the two, so that just the deletion is left to see. The
    // unknown login must add none.
    calls.clear();
    students.deleteStudentWithLogin("nobody");
    students.deleteStudentWithLogin("BO");
    EXPECT_EQ(playerRows(), withoutBo);
    EXPECT_THAT(calls, ElementsAre(event("StudentDeleted", "G1")));
}

TEST_F(Students, AFailureHalfwayThroughCreatingChangesNothing) {
    addStudent("Ann");
    const std::string before = dump();
    calls.clear();

    // Lets inserts through and fails at the first update of a level row, so that there is earlier
    // work to undo.
    failEvery("update on StudentLevels");
    EXPECT_THROW(addStudent("Bo"), DatabaseError);
    stopFailing();
    EXPECT_EQ(dump(), before);
    EXPECT_THAT(calls, IsEmpty());

    // The same name can be used right after the failure, which shows that neither a leftover row
    // nor an open transaction stands in the way.
    EXPECT_TRUE(progress.fetchAllForStudent(addStudent("Bo")).front()->isInProgress());
}

TEST_F(Students, AFailureHalfwayThroughDeletingChangesNothing) {
    progress.createStudentLevelEntry(addStudent("Ann"), 1, "COMPLETED", 2, 3);
    const std::string before = dump();

    failEvery("delete on Students");
    EXPECT_THROW(students.deleteStudentWithLogin("Ann"), DatabaseError);
    stopFailing();
    EXPECT_EQ(dump(), before);

    students.deleteStudentWithLogin("Ann");
    EXPECT_EQ(query("select count(*) from StudentLevels"), "0");
}

TEST_F(Students, TheFirstErrorIsReportedWhenSQLiteHasRolledBackByItself) {
    // Unlike the abort in failEvery, raise(rollback) ends the whole transaction. A further
    // rollback then fails with an error of its own, which must not take the place of "no room".
    execute("create trigger failure before insert on StudentLevels begin select raise(rollback, 'no room'); end");
    EXPECT_THAT([&] { addStudent("Ann"); }, ThrowsMessage<DatabaseError>(HasSubstr("no room")));
    EXPECT_EQ(students.countAllStudents(), 0);
}

TEST_F(Students, AMissingGradeIsReportedAsUnknown) {
    addStudent("Ann", 99);
    students.deleteStudentWithLogin("Ann");
    EXPECT_THAT(calls, ElementsAre(event("StudentCreated", "unknown"), event("StudentDeleted", "unknown")));
}

TEST_F(Students, UpdatesTouchOnlyTheirRowAndColumns) {
    addStudent("Ann", 1);
    const int bo = addStudent("Bo", 1);
    EXPECT_EQ(students.updateGradeForStudentAndGrade(bo, 4)->getGradeCode(), "G4");
    EXPECT_EQ(posts.back(), "kStudentUpdated 2");
    students.updateSetRemoteId(bo, "r-7");
    // With no fields there is nothing to put after "set", which would be invalid SQL, so this must
    // pass without changing the row.
    students.updateFieldsByEntityId(bo, {});
    EXPECT_EQ(query("select login, gradeId, remoteId from Students"), "Ann|1|null; Bo|4|r-7");
}

using Parent = DataTest;

TEST_F(Parent, IsMadeOnceWithAPlaceholderAndNoPassword) {
    // Before the first student or an explicit creation there is no parent, and -1 says so.
    EXPECT_EQ(users.getParentEntityId(), -1);
    const auto parent = users.createParentIfNoneExists();
    EXPECT_EQ(users.createParentIfNoneExists()->getEmail(), parent->getDummyEmail());
    EXPECT_TRUE(parent->hasEmail());
    EXPECT_FALSE(parent->hasValidEmail());
    // The comparison yields 1 because both names hold the same text of 36 characters.
    EXPECT_EQ(query("select length(firstName), firstName = lastName, password, isWithOffers, isVerified from Users"),
              "36|1|null|0|0");
}

TEST_F(Parent, AnAddressCountsUntilThePlaceholderIsBackAndNeverReachesTheLog) {
    // Once the parent exists this merely fetches it, so each call shows the stored state.
    const auto parent = [&] { return users.createParentIfNoneExists(); };
    const std::string placeholder = parent()->getEmail();

    users.updateUser("jo.bloggs@example.org", true);
    EXPECT_TRUE(parent()->hasValidEmail());
    EXPECT_EQ(parent()->getIsWithOffers(), 1);
    EXPECT_THAT(log, AllOf(HasSubstr("Email: ***, DummyEmail: " + placeholder), Not(HasSubstr("bloggs"))));

    // Whether an address is valid depends on its differing from the placeholder, so writing the
    // placeholder back makes it invalid again.
    users.updateUser(placeholder, false);
    EXPECT_FALSE(parent()->hasValidEmail());

    users.unSubscribeUser();
    // With no address at all hasValidEmail is true, so it alone does not tell whether there is
    // one.
    EXPECT_FALSE(parent()->hasEmail());
    EXPECT_TRUE(parent()->hasValidEmail());
}

} // namespace
