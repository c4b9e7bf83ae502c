/*
 * Drives the screen that waits for a language download, with the host side replaced by recorders.
 * Opening it sends a request for the locale; the host's answers are imitated by posting
 * notifications for start, progress, success, failure, error and end. A strategy turns these into
 * alerts, analytics events and one of two callbacks to the opener. The tests compare the recorded
 * requests and outcomes and use a weak pointer to see whether the screen has been released.
 */
#include "screens/loading/LoadingLayer.h"

#include "engine/core/Boxed.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/LoadingBar.h"
#include "host/MethodTable.h"
#include "screens/ScreenTest.h"
#include "screens/loading/LocalizedAssetLoadingLayerStrategy.h"
#include "shell/platform/HostClasses.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class LoadingLayerTest : public ScreenTest {
protected:
    LoadingLayerTest() {
        launch();
        pushScene(Scene::create());
        // Problems noted during the launch are dropped, so that a later check sees only those of
        // the loading screen.
        assetProblems.clear();
        host::addTextSink(HostClass::AssetManager, "downloadAssetsForLocale",
                          [this](const std::string& locale) { requests.push_back(locale); });
    }

    void open(bool startsAtOnce = true) {
        const auto made =
            LoadingLayer::create(LocalizedAssetLoadingLayerStrategy::create("fr", "Launch", startsAtOnce));
        // The callbacks are in place before the layer is shown, so an early result cannot be
        // missed.
        made->setupCallbacks([this](RefCounted*) { outcomes.emplace_back("success"); },
                             [this](RefCounted*) { outcomes.emplace_back("failure"); });
        layer = show(made);
    }

    // Adds the common prefix of the notification names and then runs frames, so that a closing
    // screen is really gone when the next expectation looks.
    static void post(const std::string& what, const RefPtr<RefCounted>& payload = nullptr) {
        notifications().post("LoadingLayer" + what, payload);
        support::runFrames();
    }

    static void setNetworkReachable(bool reachable) {
        // The value is captured by copy because the getter is called long after this method has
        // returned.
        host::addGetter(HostClass::AppDetails, "isNetworkReachable", HostSignature::Bool, [=] { return reachable; });
    }

    // Empty when no alert is shown, which the tests also use to check that there is none.
    std::string alertTitle() const { return host.getShownAlert() ? host.getShownAlert()->title : ""; }

    WeakPtr<LoadingLayer> layer;
    std::vector<std::string> requests;
    std::vector<std::string> outcomes;
};

TEST_F(LoadingLayerTest, ShowsItselfOnceAtTheStartNotification) {
    open(false);
    // The request goes out on opening, even if the screen is to stay empty until the start
    // notification. Progress that arrives before then builds nothing either.
    EXPECT_THAT(requests, ElementsAre("fr"));
    post("ProgressBar", box(10));
    EXPECT_THAT(layer->getChildren(), IsEmpty());

    post("OnStart");
    // A repeated start must neither add the five children again nor report the screen a second
    // time.
    post("OnStart");
    EXPECT_EQ(layer->getChildren().size(), 5u);
    EXPECT_EQ(analyticsEvents("Loading Screen Shown").size(), 1u);
    EXPECT_THAT(analyticsEvents("Locale Download Requested"), ElementsAre(HasSubstr(R"("Locale":"fr")")));
    EXPECT_THAT(assetProblems, IsEmpty());
}

TEST_F(LoadingLayerTest, TheBarFollowsOnlyPercentages) {
    open();
    // Sets a value that the nonsense must leave alone: below 0, above 100, a number as text, and
    // no payload. 100 itself is still accepted.
    post("ProgressBar", box(40));
    for (const RefPtr<RefCounted>& nonsense :
         std::vector<RefPtr<RefCounted>>{box(-1), box(101), box(std::string("70")), nullptr})
        post("ProgressBar", nonsense);
    EXPECT_EQ(layer->getProgressBar()->getPercent(), 40);

    post("ProgressBar", box(100));
    EXPECT_EQ(layer->getProgressBar()->getPercent(), 100);
}

TEST_F(LoadingLayerTest, SuccessTellsTheOpenerAndEndsTheScreen) {
    open();
    post("OnSuccess");
    EXPECT_THAT(outcomes, ElementsAre("success"));
    EXPECT_FALSE(layer);
    EXPECT_EQ(analyticsEvents("Locale Download Succeeded").size(), 1u);
    EXPECT_EQ(analyticsEvents("Loading Screen Closed").size(), 1u);
}

TEST_F(LoadingLayerTest, AFailureWithAReasonEndsTheScreenAfterItsAlert) {
    open();
    post("OnFailure", box(std::string("checksum")));
    // The opener hears of the failure at once, but the screen stays until the alert is answered.
    EXPECT_THAT(outcomes, ElementsAre("failure"));
    EXPECT_EQ(alertTitle(), "Download Failed");
    EXPECT_TRUE(layer);

    answerAlert(0);
    EXPECT_FALSE(layer);
    EXPECT_THAT(analyticsEvents("Locale Download Failed"), ElementsAre(HasSubstr(R"("Reason":"checksum")")));
}

TEST_F(LoadingLayerTest, AnAlertMayOutlastTheScreen) {
    open();
    // Watches the strategy apart from its layer: it has to live on for the open alert after the
    // layer has gone, and be released once that is answered.
    const WeakPtr<LoadingLayerStrategy> strategy = layer->getLoadingLayerStrategy();
    // A reason that is not text is reported as "unknown".
    post("OnFailure", box(7));
    post("OnEnd");
    ASSERT_FALSE(layer);
    ASSERT_TRUE(strategy);

    answerAlert(0);
    EXPECT_THAT(analyticsEvents("Locale Download Failed"), ElementsAre(HasSubstr(R"("Reason":"unknown")")));
    EXPECT_FALSE(strategy);
}

TEST_F(LoadingLayerTest, LowStorageAsksForAHundredMegabytes) {
    open();
    // A whole number as payload stands for lack of storage. The first answer keeps the screen open
    // without telling the opener; the second gives up and reports the failure.
    post("OnError", box(5));
    ASSERT_EQ(alertTitle(), "Low Storage Space");
    EXPECT_THAT(host.getShownAlert()->message, HasSubstr("100 MB"));
    answerAlert(0);
    EXPECT_TRUE(layer);

    post("OnError", box(5));
    answerAlert(1);
    EXPECT_THAT(outcomes, ElementsAre("failure"));
    EXPECT_FALSE(layer);
    EXPECT_THAT(analyticsEvents("Locale Download Failed"), ElementsAre(HasSubstr(R"("Reason":"Storage")")));
}

TEST_F(LoadingLayerTest, WithoutANetworkItOffersToFetchTheNamedLocaleAgain) {
    setNetworkReachable(false);
    open();
    // Text as payload names a locale. Without a network the first answer requests that one, "de",
    // and not the "fr" the screen was opened with.
    post("OnError", box(std::string("de")));
    ASSERT_EQ(alertTitle(), "No Internet Connectivity");
    answerAlert(0);
    EXPECT_THAT(requests, ElementsAre("fr", "de"));

    post("OnError", box(std::string("de")));
    answerAlert(1);
    EXPECT_FALSE(layer);
    EXPECT_THAT(analyticsEvents("Locale Download Failed"), ElementsAre(HasSubstr(R"("Reason":"Network")")));
}

TEST_F(LoadingLayerTest, AnyOtherErrorFailsWithoutAnAlert) {
    // None of these fits the two cases with an alert: no payload, an empty text and a fraction are
    // not usable, and "de" arrives while the network is reachable.
    const std::vector<std::pair<RefPtr<RefCounted>, bool>> errorsAndNetwork = {
        {nullptr, false}, {box(std::string()), false}, {box(1.5f), false}, {box(std::string("de")), true}};
    for (const auto& [error, reachable] : errorsAndNetwork) {
        // The screen is opened anew for each error, so the outcome of the previous round must not
        // remain.
        outcomes.clear();
        setNetworkReachable(reachable);
        open();
        post("OnError", error);
        EXPECT_THAT(outcomes, ElementsAre("failure"));
        EXPECT_EQ(alertTitle(), "");
        EXPECT_FALSE(layer);
    }
}

TEST_F(LoadingLayerTest, CancellingTakesEffectWhenItsAlertIsClosed) {
    open();
    tap("close");
    ASSERT_EQ(alertTitle(), "Download Cancelled");
    // Tapping close has only asked so far; the opener and the cancellation event wait until the
    // alert is answered.
    EXPECT_THAT(outcomes, IsEmpty());
    EXPECT_THAT(analyticsEvents("Locale Download Cancelled"), IsEmpty());

    answerAlert(0);
    EXPECT_THAT(outcomes, ElementsAre("failure"));
    EXPECT_FALSE(layer);
    EXPECT_EQ(analyticsEvents("Loading Screen Close Button Clicked").size(), 1u);
    EXPECT_EQ(analyticsEvents("Locale Download Cancelled").size(), 1u);
}

} // namespace
