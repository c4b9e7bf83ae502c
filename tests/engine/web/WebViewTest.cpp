/*
 * Exercises a web view against a server on the same machine and against local files: pages are
 * served, opened and tapped, then judged by captured colours, words found on the page and two
 * counters. The view's callbacks raise those counters, one for finished and one for failed loads.
 * Loading goes on while the engine runs, so the helpers wait for the view to stop loading before
 * anything is checked.
 */
#include "engine/web/WebView.h"

#include "engine/core/Controller.h"
#include "engine/input/InputDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Files.h"
#include "engine/render/Bitmap.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/Nodes.h"

using namespace engine;
using namespace support;
using Manner = LoopbackServer::Answer::Manner;

namespace {

constexpr Color Red{255, 0, 0};
constexpr Color Blue{0, 0, 255};

std::string repeated(const std::string& text, int times) {
    std::string result;
    while (times-- > 0)
        result += text;
    return result;
}

class WebViewTest : public EngineTest {
protected:
    WebViewTest() {
        // The callbacks point into this fixture, whose counters are initialised before this body
        // runs.
        web->setCallbacks({.didFinishLoading = [this] { ++finished; }, .didFailLoading = [this] { ++failed; }});
        scene->addChild(web);
        writePicture("blue.png", {8, 8}, Blue);
    }

    void settle() {
        // Also guards against a load that never ends: the view has to stop loading by itself or
        // this expectation fails.
        EXPECT_TRUE(runUntilAnswered([this] { return !web->isLoading(); }));
    }
    void open(const std::string& address) {
        web->loadUrl(address);
        settle();
    }
    // Served at the root, so a relative address such as css/a.css leads to /css/a.css.
    void openHtml(const std::string& html) {
        server.serve("/page", {html});
        open(server.url("/page"));
    }
    void tapWord(std::string_view word) {
        tapText(word);
        settle();
    }
    // Captured colours are looked up with y running upwards, so 738 is 30 below the top of the 768
    // high view.
    Color topLeftColor() { return colorAt(view.capture(), 30, 738); }
    static std::string bluePath() { return FileUtils::instance().fullPath("blue.png"); }

    LoopbackServer server;
    RefPtr<WebView> web = WebView::create({1024, 768}, {});
    int finished = 0;
    int failed = 0;
};

TEST_F(WebViewTest, ShowsStyleSheetsAndPicturesAndDoesWithoutBrokenOnes) {
    // The sheet imports itself, which must not go round for ever, and the second import must still
    // be followed.
    server.serve("/css/a.css", {"@import url(a.css); @import url(b.css);"});
    // The picture's address is relative to the style sheet, so it is found at /css/blue.png and
    // not beside the page.
    server.serve("/css/b.css", {"html { background: red } div { height: 600px; background: url(blue.png) }"});
    server.serve("/css/blue.png", {*files::read(bluePath())});
    server.serve("/noise.png", {"\x89PNG and no more"});
    openHtml("<link rel=stylesheet href=css/a.css><div></div><img src=noise.png><img src=none.png><p>Unclosed <b>");

    EXPECT_EQ(finished, 1);
    const Bitmap capture = view.capture();
    // Height 500 is 268 below the top, within the 600 high blue div; height 5 is below the div,
    // where the red of the page shows.
    EXPECT_THAT(colorAt(capture, 500, 500), looksLike(Blue));
    EXPECT_THAT(colorAt(capture, 500, 5), looksLike(Red));
}

TEST_F(WebViewTest, OnlyALocalPageMayLoadLocalFiles) {
    const std::string picture = Url::ofFile(bluePath());
    const std::string html = "<img width=99 height=99 src='" + picture + "'><a href='" + picture + "'>peek</a>";
    const TemporaryDirectory folder;
    open(Url::ofFile(folder.write("local.html", html).string()));
    // The picture is 99 pixels square, so it covers the sampled point, 30 in from the corner.
    EXPECT_THAT(topLeftColor(), looksLike(Blue));

    openHtml(html);
    EXPECT_THAT(topLeftColor(), looksLike(Color::White));
    tapWord("peek");
    // Two pages have been opened so far. The tapped link to a local file must not start a load
    // that either counter would see.
    EXPECT_EQ(finished + failed, 2);

    // A redirect must not get round the rule either: the server sends the view to the local page
    // that was allowed when opened directly.
    server.serve("/inwards",
                 {.status = 302, .header = "Location: " + Url::ofFile(folder.path().string()) + "/local.html"});
    open(server.url("/inwards"));
    EXPECT_EQ(failed, 1);
    EXPECT_THAT(topLeftColor(), looksLike(Color::White)) << "the page stays; the local one would show blue";
}

TEST_F(WebViewTest, ScrollsAndFollowsLinksButADragIsNoTap) {
    server.serve("/moved", {.status = 301, .header = "Location: /next"});
    server.serve("/next", {"Arrived"});
    openHtml("<p style='margin-top: 400px'><a href=#end>down</a>"
             "<p id=end style='margin: 3000px 0 100px'><a href=moved><b>onwards</b></a>");
    // Looks the word up afresh on each call, because scrolling changes its place.
    const auto heightOfLink = [&] { return centreOf(*findText(*web, "down")).y; };

    const Vec2 start = centreOf(*findText(*web, "down"));
    // The drag begins on the link itself. Had it counted as a tap, the page would have jumped to
    // its end instead of moving by 100.
    drag(start, start + Vec2(0, 100));
    EXPECT_NEAR(heightOfLink(), start.y + 100, 1);
    controller().getInput().turnWheel(start, 1);
    EXPECT_LT(heightOfLink(), start.y + 90);

    // The second link lies some 3000 pixels further down, out of view until the first link's jump.
    // It is also answered with a redirect, so arriving proves both steps.
    tapWord("down");
    tapWord("onwards");
    EXPECT_TRUE(findText(*web, "Arrived"));
}

TEST_F(WebViewTest, APageThatCannotBeShownFails) {
    web->setFailureText("Sorry");
    // These range from a server error, an endless answer and a redirect to itself to pages nested
    // or sized beyond reason. Each must end as a failure instead of running on.
    const LoopbackServer::Answer answers[] = {
        {.body = "Broken", .status = 500},
        {.manner = Manner::Endless},
        {.status = 302, .header = "Location: /page"},
        {.body = "%PDF-1.4", .header = "Content-Type: application/pdf"},
        {std::string("\1\0\2", 3)},
        {repeated("<div>", 5000)},
        {repeated("<div style='float: left; padding: 1px'>ab cd ", 55)},
        {"<table><td colspan=100000000>"},
        {"<style>" + repeated("@media screen {", 9000)},
        {repeated("<br>", 50'000)},
    };
    for (const auto& answer : answers) {
        server.serve("/page", answer);
        open(server.url("/page"));
    }
    // These never reach the server; /dev/zero opens normally but has no end, so reading it has to
    // be cut off.
    for (const std::string address : {"not an address", "file:///dev/zero", "file:///no/such/page"})
        open(address);

    EXPECT_EQ(failed, std::ssize(answers) + 3);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(findText(*web, "Sorry"));
}

TEST_F(WebViewTest, AViewThatIsGoneHearsNothing) {
    // This load is bound to fail, but the failure must not be reported from within the call, or
    // the counter would already have moved.
    web->loadUrl("file:///no/such/page");
    web->removeFromParent();
    // The view is out of the scene now, and is then released with this load under way. The second
    // of running gives a late answer time to show up.
    web->loadUrl(server.url("/page"));
    web = nullptr;
    runSeconds(1);
    EXPECT_EQ(finished + failed, 0);
}

} // namespace
