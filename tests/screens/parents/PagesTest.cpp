/*
 * Tests the web pages of the parents' area: the terms, the privacy policy and the printable
 * worksheets. Two loopback servers play the worksheet host and a foreign one, so the tests can see
 * which requests were made and serve broken answers. A typical test serves a page, opens the
 * scene, waits for loading to end, taps a link and then looks at alerts, saved files and opened
 * addresses. Server and settings have to be in place before the scene is opened.
 */
#include "engine/io/Files.h"
#include "engine/net/Url.h"
#include "engine/web/WebView.h"
#include "host/MethodTable.h"
#include "screens/parents/pages/PrintablesScene.h"
#include "screens/parents/pages/PrivacyPolicyLayer.h"
#include "screens/parents/pages/TermsLayer.h"
#include "shell/NodeTags.h"
#include "shell/settings/DeploymentSettings.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"
#include "support/Nodes.h"

using namespace engine;
using namespace support;
using namespace testing;
using Manner = LoopbackServer::Answer::Manner;

namespace {

constexpr const char* Pdf = "%PDF-1.4 sums";

class PagesTest : public GameTest {
protected:
    PagesTest() { loadSpriteSheets(); }

    // Null when the running scene has no web view, which is what the test without a network
    // expects.
    static WebView* web() { return dynamic_cast<WebView*>(findDescendant(scene(), "web_view")); }
    // Needs a web view in the running scene, since it is used without a check. Tests that expect
    // no page, or one that never loads, push the scene themselves instead of calling open.
    static void settle() {
        EXPECT_TRUE(runUntilAnswered([] { return !web()->isLoading(); }));
    }
    static void open(const RefPtr<Scene>& next) {
        pushScene(next);
        settle();
    }

    /// Waits for an alert, closes it and answers its title.
    std::string takeAlert() {
        if (!runUntilAnswered([this] { return host.getShownAlert(); }))
            return "none";
        std::string title = host.getShownAlert()->title;
        runSeconds(1);
        answerAlert(0);
        return title;
    }
    std::string sheetsFolder() const { return host.getDataFolder().getPath() + "/Printable/"; }
};

TEST_F(PagesTest, TheTermsFillTheScreenBelowTheirTitleUntilTheWayBackIsTapped) {
    logInStudent();
    open(TermsLayer::scene());
    // The page takes the lower nine tenths of the 768 high screen, up to 691.2; the title's centre
    // at 729.6 is the middle of the strip above.
    EXPECT_EQ(web()->getBoundingBox(), Rect(0, 0, 1024, 768 * 0.9f));
    EXPECT_TRUE(findText(*web(), "plain"));
    EXPECT_NEAR(centreOf(*findText(scene(), "Terms of Use")).y, 768 * 0.95, 0.1);

    tapNamed("back");
    EXPECT_EQ(controller().getSceneCount(), 1u);
    EXPECT_THAT(assetProblems, IsEmpty());
}

TEST_F(PagesTest, WithoutANetworkThereIsAnAlertAndNoPage) {
    // Set before the list below, which builds all three scenes before the first of them is pushed.
    host::addGetter(HostClass::AppDetails, "isNetworkReachable", HostSignature::Bool, [] { return false; });
    for (const auto& [next, title] : {std::pair{PrivacyPolicyLayer::scene(), "No internet"},
                                      {TermsLayer::scene(), "No internet"},
                                      {PrintablesScene::scene(false), "No Internet Connectivity"}}) {
        pushScene(next);
        EXPECT_EQ(takeAlert(), title);
        EXPECT_EQ(web(), nullptr);
    }
}

TEST_F(PagesTest, EveryWorksheetThatComesWithTheGameOpens) {
    open(PrintablesScene::scene(false));
    for (const char* word : {"Bridges", "Beams", "Fires"}) {
        tapText(word);
        runSeconds(1);
    }
    // One saved file and one opened address for each of the three words.
    EXPECT_THAT(files::list(sheetsFolder()), SizeIs(3));
    EXPECT_THAT(openedUrls(), SizeIs(3));
}

class PrintablesTest : public PagesTest {
protected:
    PrintablesTest() {
        DeploymentSettings settings = DeploymentSettings::current();
        settings.printablesHost = server.url();
        // The token holds an ampersand, a space and a percent sign, the characters that would
        // break the query if they went in as they are.
        settings.printablesAccessToken = "se&cret %s";
        DeploymentSettings::setCurrent(settings);
        // The header proposes a file name that climbs out of the folder. The saving test expects a
        // name of the game's own instead.
        server.serve("/sums.pdf", {Pdf, 200, "Content-Disposition: attachment; filename=../run.sh"});
        // The same good file on the foreign server, so that a refusal can only be due to where it
        // lies.
        elsewhere.serve("/sums.pdf", {Pdf});
    }

    // Replaces the server's start page and opens a new scene on it, so a test can go through
    // several links in a row.
    void openAndTapLinkTo(const std::string& target) {
        server.serve("/", {"<a href='" + target + "'>link</a>"});
        open(PrintablesScene::scene(false));
        tapText("link");
    }
    // The indicator is a sibling of the web view, so it is looked up under their common parent.
    static bool isBusy() { return web()->getParent()->getChildByTag(ActivityIndicatorTag); }

    LoopbackServer server;
    LoopbackServer elsewhere;
};

TEST_F(PrintablesTest, AsksForTheChildsGradeAndShowsThePageOnceItIsThere) {
    server.serve("/", {"Sheets"});
    open(PrintablesScene::scene(true));
    // The token arrives as se%26cret%20%25s. With nobody logged in the grade is KG, and the space
    // at the end marks the end of the address in the request line.
    EXPECT_THAT(server.getRequests().back(),
                StartsWith("GET /?token=se%26cret%20%25s&customerType=paid&isAndroid=true&gradeId=KG"
                           "&isDownloadPrintableFlow=true&appsOnly=true&clearcache=true "));
    EXPECT_TRUE(web()->isVisible());
    EXPECT_FALSE(isBusy());

    logInStudent("Ada", "G3");
    open(PrintablesScene::scene(false));
    // The grade G3 is sent as 3, and for scene(false) the query ends here, without appsOnly and
    // clearcache.
    EXPECT_THAT(server.getRequests().back(), HasSubstr("gradeId=3&isDownloadPrintableFlow=true "));
}

TEST_F(PrintablesTest, ASlowPageCanBeLeft) {
    // The server never answers, so the page stays hidden behind the indicator and the close button
    // has to work during loading.
    server.serve("/", {.manner = Manner::Silent});
    pushScene(PrintablesScene::scene(false));
    EXPECT_TRUE(isBusy());
    EXPECT_FALSE(web()->isVisible());
    tapNamed("closeButton");
    EXPECT_EQ(controller().getSceneCount(), 1u);
}

TEST_F(PrintablesTest, AFailureIsAnAlertAndKeepsTheTokenOutOfTheLog) {
    // Nothing is served at the start page, which gives the 404 looked for in the log.
    open(PrintablesScene::scene(false));
    EXPECT_EQ(takeAlert(), "Failed");
    EXPECT_FALSE(isBusy());
    EXPECT_FALSE(web()->isVisible());
    // The piece "cret" is the same in the plain and the encoded token, so one check catches both.
    EXPECT_THAT(logLines, AllOf(Contains(HasSubstr("404")), Each(Not(HasSubstr("cret")))));
}

TEST_F(PrintablesTest, MailAndStoreLinksGoToTheirOwnApps) {
    const std::pair<std::string, std::string> cases[] = {
        {"mailto:us@a.example", "mailto:us@a.example"},
        {"https://apps.apple.com/app/id1", "https://apps.apple.com/app/id1"},
        {"https://play.google.com/store/apps/details?id=a.b", "market://details?id=a.b"},
    };
    for (const auto& [link, opened] : cases) {
        openAndTapLinkTo(link);
        ASSERT_THAT(openedUrls(), Not(IsEmpty()));
        // Mail and App Store links are passed on unchanged, while a Play link is rewritten to the
        // market scheme with its query kept.
        EXPECT_EQ(openedUrls().back(), opened);
        EXPECT_FALSE(web()->isLoading());
    }
    // These only begin like them.
    for (const char* link : {"https://apps.apple.com@127.0.0.1:1/", "mailtox:us"})
        openAndTapLinkTo(link);
    EXPECT_THAT(openedUrls(), SizeIs(std::size(cases)));
}

TEST_F(PrintablesTest, AWorksheetIsSavedUnderOurOwnNameAndOpened) {
    // A sheet from before takes number 1, so the new one must become number 2 and leave the old
    // content alone.
    dataDirectory.write("Printable/worksheet-1.pdf", "an earlier one");
    openAndTapLinkTo("message:" + Url::encode(server.url("/sums.pdf")));
    ASSERT_TRUE(runUntilAnswered([this] { return !openedUrls().empty(); }));

    const std::string path = sheetsFolder() + "worksheet-2.pdf";
    EXPECT_THAT(openedUrls(), ElementsAre(Url::ofFile(path)));
    EXPECT_EQ(files::read(path), Pdf);
    EXPECT_EQ(files::read(sheetsFolder() + "worksheet-1.pdf"), "an earlier one");
}

TEST_F(PrintablesTest, ABadWorksheetIsAnAlertAndLeavesNoFile) {
    // These three are served but fail in the body: one breaks off early, one never ends, and one
    // is complete but does not begin like a PDF.
    server.serve("/short.pdf", {.body = Pdf, .manner = Manner::CutShort});
    server.serve("/endless.pdf", {.body = Pdf, .manner = Manner::Endless});
    server.serve("/script.pdf", {"#!/bin/sh"});
    const std::string local = Url::ofFile(dataDirectory.write("private.pdf", Pdf).string());
    // The plain names are resolved against the page's own server, where missing.pdf does not
    // exist. The last two are good PDFs in the wrong place, on the foreign server and on the local
    // disk.
    for (const std::string& address : std::vector<std::string>{"missing.pdf", "short.pdf", "endless.pdf", "script.pdf",
                                                               elsewhere.url("/sums.pdf"), local}) {
        openAndTapLinkTo("message:" + address);
        EXPECT_EQ(takeAlert(), "Download Failed") << address;
    }
    // The foreign server was never even asked, so its address is turned down before any request
    // goes out.
    EXPECT_THAT(elsewhere.getRequests(), IsEmpty());
    EXPECT_THAT(files::list(sheetsFolder()), IsEmpty());
    EXPECT_THAT(openedUrls(), IsEmpty());
}

TEST_F(PrintablesTest, AnEmptyMessageOrOneFromAnotherHostIsIgnored) {
    int downloads = 0;
    // Takes the place of the real download and only counts the calls, so zero at the end means
    // that none was started.
    host::addTextSink(HostClass::Printables, "downloadPDF", [&](const std::string&) { ++downloads; });
    openAndTapLinkTo("message:");

    elsewhere.serve("/", {"<a href='message:" + server.url("/sums.pdf") + "'>bait</a>"});
    // The link starts on the worksheet host but is redirected, so the page that ends up showing
    // belongs to the foreign server, even though its own link names the right host.
    server.serve("/away", {.status = 302, .header = "Location: " + elsewhere.url("/")});
    openAndTapLinkTo("/away");
    // The tap has started a second load; without this wait the foreign page might not be there to
    // be tapped.
    settle();
    tapText("bait");
    EXPECT_EQ(downloads, 0);
}

} // namespace
