/*
 * Covers the shortening of player names, the shared list of students, Home's greeting and the
 * screen for choosing a player. The fixture bootstraps the database and acts as the selection
 * delegate itself, noting the login of whoever is chosen. Most tests put students in by logging
 * them in, then open a screen and read what it shows; the order of those logins decides who is
 * current and how the list is laid out.
 */
#include "screens/players/Players.h"

#include "data/FacadeFactory.h"
#include "engine/ui/EditBox.h"
#include "screens/ScreenTest.h"
#include "screens/home/Home.h"
#include "screens/players/SelectUserLayer.h"
#include "services/configuration/AppConfiguration.h"
#include "shell/settings/Session.h"
#include "support/Sql.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Whether a name fits is decided in bytes, but the cut is made in characters. Narrow room takes 11
// bytes, and a longer name keeps 8 characters plus dots; wide room takes 20 and keeps 17. The
// Cyrillic name has 10 characters in 20 bytes, so it is cut to 8. The Japanese one has 4
// characters in 12 bytes, so it is too long, yet keeps all 4 and still gets the dots.
TEST(CutNameTest, CountsBytesAndCutsCharacters) {
    const struct {
        std::string name;
        NameRoom room;
        std::string shown;
    } cases[] = {
        {"abcdefghijk", NarrowNameRoom, "abcdefghijk"},
        {"abcdefghijkl", NarrowNameRoom, "abcdefgh..."},
        {"abcdefghijklmnopqrst", WideNameRoom, "abcdefghijklmnopqrst"},
        {"abcdefghijklmnopqrstu", WideNameRoom, "abcdefghijklmnopq..."},
        {"Александра", NarrowNameRoom, "Александ..."},
        {"山田太郎", NarrowNameRoom, "山田太郎..."},
    };
    for (const auto& [name, room, shown] : cases)
        EXPECT_EQ(cutName(name, room), shown);
}

class PlayersTest : public ScreenTest, public SelectUserDelegate {
protected:
    PlayersTest() { bootstrapDatabase(); }

    void studentSelected(StudentModel* student) override { selected.push_back(student->getLogin()); }
    bool studentSelectionCanceled() override { return true; }

    /// Each as "name:grade id".
    static std::vector<std::string> sharedStudents() {
        std::vector<std::string> entries;
        for (const auto& student : vantorel::configuration::AppConfiguration::getInstance()->getAllStudents())
            entries.push_back(student.name + ":" + std::to_string(student.grade_id));
        return entries;
    }

    std::vector<std::string> selected;
};

TEST_F(PlayersTest, TheSharedListGetsEachStudentsOwnGrade) {
    pushScene(Home::scene());
    EXPECT_THAT(sharedStudents(), ElementsAre("Player:6"));

    FacadeFactory::getSharedStudentFacadeInstance()->findOrCreateStudentAndGrade("Ada", 3);
    tap("change_player");
    tap("player_Ada");
    // Ada must come with her own 3, not with the 6 of the player listed before her.
    EXPECT_THAT(sharedStudents(), Contains("Ada:3"));
}

TEST_F(PlayersTest, AMissingKindergartenGradeIsLoggedAndTheGameGoesOn) {
    // Edits the database file directly, after the constructor's bootstrap and before Home is
    // built, so that Home is the first to miss the grade.
    support::sql::execute(host.getDataFolder().getPath() + "/vantorel-db.sqlite",
                          "delete from Grades where code = 'KG'");
    pushScene(Home::scene());
    EXPECT_EQ(textOf("welcome"), "Hello, Player!");
    EXPECT_THAT(logLines, Contains(HasSubstr("no grade \"KG\"")));

    tap("change_player");
    tap("player_Player");
    EXPECT_TRUE(support::runUntil([] { return shows("Home"); }, 1));
}

TEST_F(PlayersTest, HomeAsksWhoIsPlayingWhenNobodyIsLoggedIn) {
    logInStudent("Ada");
    // Ada stays in the database, but nobody is logged in when Home opens.
    Session::getSharedInstance()->terminateSession();
    pushScene(Home::scene());
    support::runFrames(3);
    ASSERT_TRUE(shows("Players"));
    // The test's first scene, Home, and the player list on top of it.
    EXPECT_EQ(controller().getSceneCount(), 3u);

    tap("back");
    EXPECT_EQ(textOf("welcome"), "Hello, Ada!");
}

TEST_F(PlayersTest, HomeGreetsWhoeverLogsInWhileItShows) {
    pushScene(Home::scene());
    logInStudent("Bo");
    support::runFrames();
    // The old greeting has to be replaced; a second label over the first would make this two.
    EXPECT_EQ(allNamed("welcome").size(), 1u);
    EXPECT_EQ(textOf("welcome"), "Hello, Bo!");
}

TEST_F(PlayersTest, ListsFourToAPageLeavingOutTheExceptedStudent) {
    const int excepted = logInStudent("Ada")->getEntityId();
    // With Ada left out, five students remain: B to E fill the first page and F starts the second.
    for (const char* name : {"B", "C", "D", "E", "F"})
        logInStudent(name);
    pushScene(SelectUserLayer::sceneExceptStudentAndTitleCanDeleteStudents(this, excepted, "", false));

    EXPECT_FALSE(shows("player_Ada"));
    EXPECT_FALSE(shows("delete"));
    EXPECT_LT(centreOf("player_B").distance({256, 192 + 307}), 0.1f);
    EXPECT_LT(centreOf("player_E").distance({768, 192 + 76}), 0.1f);
    // F takes the same upper left place as B, one page width of 1024 further right.
    EXPECT_LT(centreOf("player_F").distance({1024 + 256, 192 + 307}), 0.1f);
}

TEST_F(PlayersTest, EmbeddedItAsksForTheFirstNameAndLeavesTheSceneAlone) {
    pushScene(Scene::create());
    const auto popup = SelectUserLayer::buildLayerWithDelegateAndTitle(this, "");
    popup->setEmbedded(true);
    show(popup);
    support::runFrames(2);
    EXPECT_FALSE(shows("back"));

    // A name of blanks only is refused with an alert, and the popup stays open for another try.
    named<EditBox>("name_field").setText("  ");
    tap("ok");
    ASSERT_TRUE(host.getShownAlert());
    answerAlert(0);

    named<EditBox>("name_field").setText("Ada");
    tap("ok");
    support::runSeconds(0.2f);
    EXPECT_THAT(selected, ElementsAre("Ada"));
    // The count is unchanged from before the popup: embedded, it reports the choice without
    // pushing or leaving a scene.
    EXPECT_EQ(controller().getSceneCount(), 2u);
}

} // namespace
