/*
 * Checks how the user's address and the students are kept in a local store and in a global one
 * shared with other apps, and how the launch count stays local. Tests plant raw text in the two
 * maps, call the configuration, then read the maps or the condensed `list()`. Loading brings
 * readable global data into the local store, while adding a student writes to both. Without a
 * local list, the students are read from the global one.
 */
#include "engine/core/HostMethods.h"
#include "services/configuration/AppConfiguration.h"
#include "support/StoresTest.h"

using namespace testing;
using namespace vantorel::configuration;

namespace {

const std::string EmailKey = "com.vantorel.user.email";
const std::string StudentsKey = "com.vantorel.students";
const std::string UsageKey = "com.vantorel.app.usage";

class Configuration : public support::StoresTest {
protected:
    /// The list as "name:grade:id", with "*" after the active student and "-" after deleted ones.
    std::string list() const {
        std::string text;
        for (const Student& student : configuration.getAllStudents()) {
            // The colons are written even around empty parts, so a student without a grade reads
            // as "Bo::1".
            text += (text.empty() ? "" : " ") + student.name + ':' + student.grade + ':' +
                    std::to_string(student.grade_id) + (student.active ? "*" : "") + (student.deleted ? "-" : "");
        }
        return text;
    }

    AppConfiguration& configuration = *AppConfiguration::getInstance();
};

TEST_F(Configuration, TheAddressComesFromOtherAppsAndItsRemovalGoesToThem) {
    localStore[EmailKey] = "old@example.org";
    configuration.loadConfiguration();
    // The new address stays unseen until the next load, since reading prefers the local copy.
    globalStore[EmailKey] = "new@example.org";
    EXPECT_EQ(configuration.getUserEmail(), "old@example.org");
    configuration.loadConfiguration();
    EXPECT_EQ(localStore[EmailKey], "new@example.org");

    // Removal is stored as a marker instead of an empty text. With the local store cleared, the
    // getter still answers with that marker.
    configuration.setUserEmail("");
    EXPECT_EQ(localStore[EmailKey], "email_removed");
    localStore.clear();
    EXPECT_EQ(configuration.getUserEmail(), "email_removed");
}

TEST_F(Configuration, LaunchesAreCountedOnFromWhateverTheStoreHolds) {
    // Leading digits count, so "7x" goes on to 8, while "many" starts again at 1. The count may
    // pass the largest 32-bit value, but thirty nines are too many and also restart at 1.
    for (const auto& [stored, next] : std::vector<std::pair<std::string, std::string>>{
             {"", "1"}, {"7x", "8"}, {"many", "1"}, {"2147483647", "2147483648"}, {std::string(30, '9'), "1"}}) {
        localStore[UsageKey] = stored;
        // Unreadable text still proves an earlier launch; an empty entry alone means the first.
        EXPECT_EQ(configuration.isFirstUsageOfApp(), stored.empty());
        configuration.incrementAppUsage();
        EXPECT_EQ(localStore[UsageKey], next);
    }
    EXPECT_THAT(globalStore, IsEmpty());
}

TEST_F(Configuration, WithoutTheHostsStoresTheDeviceSeemsFresh) {
    // With no host methods there is nowhere to keep anything, so the student added below is lost
    // without an error.
    engine::hostMethods().clear();
    configuration.loadConfiguration();
    configuration.incrementAppUsage();
    configuration.addNewStudent("Ann", "KG", 6);
    EXPECT_TRUE(configuration.isFirstUsageOfApp());
    EXPECT_EQ(list(), "");
    EXPECT_FALSE(configuration.loadSourceAppData());
    EXPECT_FALSE(configuration.isSourceAppDetailAvailable());
}

// Names that differ only in ASCII case are one student: "ANN" takes the place and the data of
// "ann", while "é" and "É" stay apart. An entry that is not deleted beats a deleted one in either
// order, and two deleted ones become one.
TEST_F(Configuration, ListsFromOtherAppsAreReadLenientlyAndMerged) {
    // Entries that are not objects are skipped. A missing, textual or overflowing id becomes 1;
    // -2.9 is cut to -2, 1e30 is held at 2147483647 and 1e-999 becomes 0. Flags must be real
    // booleans, so "true" and 1 count as false. Numbers used as names keep their spelling, and an
    // array gives an empty name.
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"name":"ann","grade":"KG"}, {"name":"Bo"}, {"name":"ANN","grade":"G2","grade_id":2,"active":true}])",
         "ANN:G2:2* Bo::1"},
        {R"([{"name":"a","deleted":true}, {"name":"A"}, {"name":"b"}, {"name":"b","deleted":true}])", "A::1 b::1"},
        {R"([{"name":"a","deleted":true}, {"name":"a","deleted":true}])", "a::1-"},
        {R"([{"name":"é"}, {"name":"É"}])", "é::1 É::1"},
        {R"([7, "x", [], {"name":1.50,"grade":null,"active":"true","deleted":1,"extra":{}}])", "1.50:null:1"},
        {R"([{"name":[],"grade":true,"grade_id":"3"}])", ":true:1"},
        {R"([{"name":"a","grade_id":-2.9}, {"name":"b","grade_id":1e30}])", "a::-2 b::2147483647"},
        {R"([{"name":"\"123","grade_id":1e999}, {"name":-4567,"grade_id":1e-999}])", "\"123::1 -4567::0"},
        {R"({"name":"a"})", ""},
        {"[{%s", ""},
    };
    for (const auto& [stored, expected] : cases) {
        // No load is needed, as the local store is empty here and the list comes straight from the
        // global one.
        globalStore[StudentsKey] = stored;
        EXPECT_EQ(list(), expected) << stored;
    }
}

TEST_F(Configuration, AddingWritesBothStoresAndNamesNoChildOnStandardOutput) {
    internal::CaptureStdout();
    // The quotes must be escaped in the stored text, while the emoji stays as plain UTF-8.
    configuration.addNewStudent("Jo \"🦊\"", "KG", 6);
    configuration.loadConfiguration();
    EXPECT_EQ(internal::GetCapturedStdout(), "");

    const std::string text = R"([{"active":true,"deleted":false,"grade":"KG","grade_id":6,"name":"Jo \"🦊\""}])";
    EXPECT_EQ(localStore[StudentsKey], text);
    EXPECT_EQ(globalStore[StudentsKey], text);
    // The list is logged once by the adding and once by the load, both times through the fixture's
    // log.
    EXPECT_EQ(log, "updated Students: " + text + "\nStudents: " + text + "\n");
}

TEST_F(Configuration, OneStudentIsActiveThroughAddingAndDeleting) {
    for (const char* name : {"Ann", "Bo", "Cy"})
        configuration.addNewStudent(name, "G1", 1);
    // A known name in another case updates the entry where it stands and takes the active mark
    // from Cy.
    configuration.addNewStudent("BO", "G2", 2);
    EXPECT_EQ(list(), "Ann:G1:1 BO:G2:2* Cy:G1:1");

    // The name alone selects the student: Ann is deleted although she is in G1, and the grade
    // passed here is not stored.
    configuration.deleteStudent("Ann", "KG", 6);
    EXPECT_EQ(list(), "Ann:G1:1- BO:G2:2* Cy:G1:1");
    // Deleting the active student hands the mark to Cy, the one student left. The entry also takes
    // on the spelling used for the deletion.
    configuration.deleteStudent("bo", "G2", 2);
    EXPECT_EQ(list(), "Ann:G1:1- bo:G2:2- Cy:G1:1*");
    configuration.deleteStudent("Cy", "G1", 1);
    // Adding a deleted student again revives the old entry, at its place and with the new grade.
    configuration.addNewStudent("Ann", "G3", 3);
    EXPECT_EQ(list(), "Ann:G3:3* bo:G2:2- Cy:G1:1-");
}

TEST_F(Configuration, OnlyAReadableGlobalListReplacesTheLocalOne) {
    configuration.addNewStudent("Ann", "G1", 1);
    // Text that breaks off, an object and a null are all no list, so the local students survive.
    for (const char* unreadable : {"[{\"name\":", "{}", "null"}) {
        globalStore[StudentsKey] = unreadable;
        configuration.loadConfiguration();
        EXPECT_EQ(list(), "Ann:G1:1*") << unreadable;
    }
    // A readable list replaces the local one instead of being merged with it, so Ann is gone.
    globalStore[StudentsKey] = R"([{"name":"Bo"}])";
    configuration.loadConfiguration();
    EXPECT_EQ(list(), "Bo::1");
}

TEST_F(Configuration, DeletingWithoutALocalListKeepsTheOtherAppsStudents) {
    globalStore[StudentsKey] = R"([{"name":"Ann","active":true}, {"name":"Bo"}])";
    configuration.deleteStudent("Ann", "", 1);
    // Clearing the local store shows that the deletion reached the global one, with Bo kept and
    // made active.
    localStore.clear();
    EXPECT_EQ(list(), "Ann::1- Bo::1*");
}

TEST(SourceAppGameModes, AreKnownByTheirExactNames) {
    EXPECT_EQ(toSourceAppGameMode("NEAR_BY_MODE"), SourceAppGameMode::NEAR_BY_MODE);
    EXPECT_EQ(toString(SourceAppGameMode::PRACTICE_MODE), "PRACTICE_MODE");
    // Lower case does not match, and an unknown name gives the mode that prints as "UNKNOWN".
    EXPECT_EQ(toString(toSourceAppGameMode("story_mode")), "UNKNOWN");
}

} // namespace
