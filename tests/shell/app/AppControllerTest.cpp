/*
 * Checks the app's life from display setup and launch to the background and the back key, and how
 * shared students are taken into the local database. The display tests swap the controller's view
 * for devices of several sizes. The import tests fill the shared configuration first, then load it
 * through a new AppController and look at the database logins and the session. Import depends on
 * what is there already: a session in progress is kept unless its student was deleted elsewhere.
 */
#include "shell/app/AppController.h"

#include "data/FacadeFactory.h"
#include "engine/core/View.h"
#include "engine/input/InputDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"
#include "engine/ui/VideoPlayer.h"
#include "host/MethodTable.h"
#include "presentation/panels/ControlsLayer.h"
#include "services/configuration/AppConfiguration.h"
#include "shell/NodeTags.h"
#include "shell/app/Display.h"
#include "shell/app/VideoPlayerManager.h"
#include "shell/platform/HostClasses.h"
#include "shell/settings/Session.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace support;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Supplies just a frame size and a dpi; the overrides do nothing, since no test here draws or
// types on it.
struct Device : View {
    using View::View;
    void present(Node*, Node&) override {}
    void setTextInputActive(bool) override {}
    bool setClipboardText(const std::string&) override { return false; }
    bool openUrl(const std::string&) override { return false; }
};

// Starts as playing, so that a pause shows in the flag and a later resume can be told from no call
// at all.
struct Film : VideoPlayer {
    void pause() override { playing = false; }
    void resume() override { playing = true; }
    bool playing = true;
};

class PhoneDisplayTest : public GameTest {
protected:
    PhoneDisplayTest() : GameTest({.screen = host::Screen::Phone}) {}
};

TEST_F(PhoneDisplayTest, TheDesignSizeAndTheFoldersFollowTheFrame) {
    struct Case {
        Size frame;
        int dpi;
        Size design;
        const char* firstFolder;
    };
    // The design height is fixed and the width follows the frame: 1920 * 618 / 1080 = 1098.67 and
    // 1136 * 590 / 640 = 1047.25. A frame in portrait gives the same landscape size as its turned
    // twin.
    const Case cases[] = {{{1920, 1080}, 420, {1098.67f, 618}, "iphone5hd"},
                          {{1080, 1920}, 420, {1098.67f, 618}, "iphone5hd"},
                          {{1136, 640}, 326, {1047.25f, 590}, "iphonehd"},
                          {{480, 320}, 163, {885, 590}, "iphone"}};
    View* const hostView = controller().getView();
    for (const auto& [frame, dpi, design, firstFolder] : cases) {
        Device device(frame, dpi);
        controller().setView(&device);
        setUpDisplay();
        EXPECT_NEAR(device.getDesignSize().width, design.width, 0.01f);
        EXPECT_EQ(device.getDesignSize().height, design.height);
        // The scale maps the design height onto the shorter side of the frame, whichever way it is
        // held.
        EXPECT_FLOAT_EQ(controller().getContentScaleFactor() * design.height, std::min(frame.width, frame.height));
        EXPECT_THAT(FileUtils::instance().getResolutionFolders().at(0),
                    testing::MatchesRegex(firstFolder + std::string("/?")));
        // The device dies at the end of this round, so the controller must get the host's view
        // back before that.
        controller().setView(hostView);
    }
}

class AppControllerTest : public GameTest {
protected:
    static std::vector<std::string> logins() {
        std::vector<std::string> names;
        for (const auto& student : FacadeFactory::getSharedStudentFacadeInstance()->fetchAllStudents())
            names.push_back(student->getLogin());
        return names;
    }

    vantorel::configuration::AppConfiguration& shared = *vantorel::configuration::AppConfiguration::getInstance();
    Session& session = *Session::getSharedInstance();
};

TEST_F(AppControllerTest, TheFirstLaunchIsReportedOnceAndEndsOnHome) {
    launch();
    EXPECT_NE(scene().getChildByName("Home"), nullptr);
    EXPECT_THAT(logLines, Contains(HasSubstr("dpi = 264.000000")));
    EXPECT_THAT(assetProblems, testing::Not(testing::Contains(testing::HasSubstr(".png"))));
    // The second launch adds to the usage count but must not report a first launch again.
    launch();
    EXPECT_EQ(analyticsEvents("First Launch").size(), 1u);
    EXPECT_EQ(shared.getAppUsage(), 2);
}

TEST_F(AppControllerTest, SharedStudentsAreAdoptedUnlessTheyLackANameOrAKnownGrade) {
    bootstrapDatabase();
    // The empty name and the unknown grade "99" are refused. An empty grade is accepted and ends
    // up as KG, as Cleo shows.
    shared.addNewStudent("", "KG", 6);
    shared.addNewStudent("Odd", "99", 1);
    shared.addNewStudent("Ben", "KG", 6);
    shared.addNewStudent("Cleo", "", 1);

    // This setting holds back the whole import, so even the valid students stay out until it is
    // removed.
    Settings::instance().setBool("skipVantorelConfiguration", true);
    AppController().loadVantorelConfigurations();
    EXPECT_THAT(logins(), IsEmpty());

    Settings::instance().remove("skipVantorelConfiguration");
    AppController().loadVantorelConfigurations();
    EXPECT_THAT(logins(), testing::UnorderedElementsAre("Ben", "Cleo"));
    // Cleo was added last and is therefore the active shared student, who is logged in when there
    // is no session yet.
    EXPECT_EQ(session.getLoggedInStudentLogin(), "Cleo");
    EXPECT_EQ(session.getLoggedInStudentGradeCode(), "KG");
}

TEST_F(AppControllerTest, TheActiveSharedStudentDoesNotTakeOverASession) {
    logInStudent("Ada");
    // Ben becomes the active shared student, which would log him in if Ada had no session.
    shared.addNewStudent("Ben", "KG", 6);
    AppController().loadVantorelConfigurations();
    EXPECT_EQ(session.getLoggedInStudentLogin(), "Ada");
}

TEST_F(AppControllerTest, AStudentDeletedElsewhereIsLoggedOutWhateverTheCase) {
    logInStudent("Ada");
    // Adding and then deleting leaves a shared entry marked as deleted. It has to match the local
    // "Ada" in spite of the capitals, which removes her from the database and ends her session.
    shared.addNewStudent("ADA", "KG", 6);
    shared.deleteStudent("ADA", "KG", 6);
    AppController().loadVantorelConfigurations();
    EXPECT_THAT(logins(), IsEmpty());
    EXPECT_FALSE(session.isStudentLoggedIn());
}

TEST_F(AppControllerTest, TheBackKeyLeavesOneScreenAndOnHomeTheApp) {
    launch();
    pushScene(Scene::create());
    pushScene(Scene::create());
    // A bare release followed by a full key stroke takes the three scenes down to two, not to one.
    controller().getInput().releaseKey(Key::Back);
    hitKey(Key::Back);
    EXPECT_EQ(controller().getSceneCount(), 2u);

    hitKey(Key::Back);
    runFrames();
    // Home is now the last scene, so Back turns to the phone and leaves Home in place.
    hitKey(Key::Back);
    EXPECT_THAT(logLines, Contains(HasSubstr("Navigating to the home page of phone")));
    EXPECT_NE(scene().getChildByName("Home"), nullptr);
}

TEST_F(AppControllerTest, TheBackgroundPausesALevelAndAFilm) {
    launch();
    pushScene(Scene::create());
    show(ControlsLayer::create());
    Film film;
    VideoPlayerManager::getInstance()->setVideoPlayer(&film);

    host.enterBackground();
    EXPECT_FALSE(controller().isFrameLoopRunning());
    EXPECT_FALSE(film.playing);

    host.enterForeground();
    EXPECT_TRUE(controller().isFrameLoopRunning());
    EXPECT_TRUE(film.playing);
    // The film goes on by itself, but the level comes back behind its pause menu.
    EXPECT_NE(scene().getChildByName(PauseMenuName), nullptr);
    // The film is a local object, so the manager must forget it before the test ends.
    VideoPlayerManager::getInstance()->setVideoPlayer(nullptr);
}

TEST_F(AppControllerTest, TheParentsAddressOutlastsALaunchOnlyInIndia) {
    bootstrapDatabase();
    for (const bool inIndia : {true, false}) {
        // The getter replaces that of the round before. It captures the flag by value, as it
        // outlives the round.
        host::addGetter(HostClass::AppDetails, "isUserCountryIndia", HostSignature::Bool, [=] { return inIndia; });
        session.subscribeUserWithOffers("jo@example.org", true);
        AppController().loadVantorelConfigurations();
        EXPECT_EQ(session.getSubscriptionEmail(), inIndia ? "jo@example.org" : "");
    }
}

} // namespace
