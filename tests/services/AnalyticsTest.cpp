/*
 * Checks the text handed to the host when an event is raised directly, posted as a notification or
 * caused by a clicked deep link. The fixture's `calls` gathers that text in order, so the
 * expectations fix both the records and their sequence. Analytics or the Listener has to be
 * started first: an event raised earlier leaves no record. The last test passes a printable's
 * address along the same route.
 */
#include "services/analytics/Analytics.h"
#include "engine/core/Boxed.h"
#include "engine/core/NotificationCenter.h"
#include "services/analytics/Listener.h"
#include "services/analytics/RaiseEvent.h"
#include "services/notification/NotificationHandler.h"
#include "services/printable/PrintableGateway.h"
#include "support/StoresTest.h"

using namespace engine;
using namespace testing;
using namespace vantorel::analytics;

namespace {

using AnalyticsPipeline = support::StoresTest;

// `members` is spliced in behind a comma, so it must hold at least one member and no leading
// comma. The members must also stand in the order of the record's keys, where capitals precede
// small letters: "EventName", "Name", "navigateTo".
std::string eventRecord(const std::string& members) {
    return R"(onRaiseEvent {"App":"Pivot Puzzle","AppCode":"pivotpuzzle",)" + members + "}";
}

TEST_F(AnalyticsPipeline, StartsWithTheStartRecordTheProfileAndTheLaunch) {
    raiseEvent("Too early");
    Analytics::getInstance()->start();
    // Accounts for the second profile at the end of the expected calls; the first one is sent by
    // the start.
    notifications().post("UserIdentifiedByEmail");

    const std::string profile = R"(updateUserProfile {"Apps Installed":0,"Email":"","MSG-email":false,"MSG-push":true,)"
                                R"("class_code":"","pivotpuzzle_locale":"en","user_type":""})";
    EXPECT_THAT(calls, ElementsAre(R"(start {"App":"Pivot Puzzle","AppCode":"pivotpuzzle"})", profile,
                                   eventRecord(R"("EventName":"App Launched")"), profile));
}

TEST_F(AnalyticsPipeline, AFreeEditionReportsItsLanguageUnderItsOwnKey) {
    // The name has to change before the start, because the profile with the language key is sent
    // then.
    packageName += "_free";
    Analytics::getInstance()->start();
    EXPECT_THAT(calls, Contains(HasSubstr(R"("pivotpuzzle_free_locale":"en")")));
}

TEST_F(AnalyticsPipeline, PropertiesAreEscapedAndTheCommonOnesWin) {
    Listener::getInstance()->start();
    // The passed "App" loses to the common value, and the quotes and the line break must arrive as
    // escape sequences.
    raiseEvent("Level Played", {{"App", "Other"}, {"Name", "\"Snip\"\n"}});
    EXPECT_THAT(calls, ElementsAre(eventRecord(R"("EventName":"Level Played","Name":"\"Snip\"\n")")));
}

TEST_F(AnalyticsPipeline, APayloadThatIsNoEventIsDropped) {
    Listener::getInstance()->start();
    // The three posts carry no payload, a payload of another type, and properties without an event
    // name.
    notifications().post("RaiseEvent");
    notifications().post("RaiseEvent", box(7));
    notifications().post("RaiseEvent", box(EventProperties{{"Name", "x"}}));
    EXPECT_THAT(calls, IsEmpty());
}

class DeepLinks : public support::StoresTest {
protected:
    DeepLinks() { Listener::getInstance()->start(); }

    void click(const std::string& payload) {
        // Both records are emptied so that a test can click several times and judge every click by
        // itself.
        calls.clear();
        log.clear();
        vantorel::notification::NotificationHandler::getInstance()->onDeepLinkClicked(payload);
    }

    const std::string notification = R"("EventName":"Notification",)";
};

TEST_F(DeepLinks, ALinkWithAPageIsReported) {
    // A link without a tracking key gets "deeplink", and the unrelated array is ignored.
    click(R"({"navigateTo": "level", "other": []})");
    EXPECT_THAT(calls, ElementsAre(eventRecord(notification + R"("navigateTo":"level","trackingKey":"deeplink")")));
    // Scalars keep their spelling: 1.50 does not become 1.5, and null becomes the text "null".
    click(R"({"navigateTo": 1.50, "trackingKey": null})");
    EXPECT_THAT(calls, ElementsAre(eventRecord(notification + R"("navigateTo":"1.50","trackingKey":"null")")));
    click(R"({"trackingKey": "spring"})");
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(DeepLinks, AnUnreadablePayloadIsLoggedAndDropped) {
    // An array or object is refused as a value, even beside a good page. The percent signs would
    // show if the payload were used as a format, and the deep nesting would exhaust a parser that
    // recursed without limit.
    for (const std::string& payload :
         std::vector<std::string>{"", "[]", "{%s%n", R"({"navigateTo": {}})",
                                  R"({"navigateTo": "level", "trackingKey": []})", std::string(100000, '[')}) {
        click(payload);
        EXPECT_THAT(calls, IsEmpty());
        EXPECT_THAT(log, StartsWith("Got the exception here: "));
    }
}

using Printables = support::StoresTest;

TEST_F(Printables, TheAddressGoesToTheHost) {
    vantorel::printable::PrintableGateway::getInstance()->downloadPDF("https://example.org/a%20b.pdf");
    EXPECT_THAT(calls, ElementsAre("downloadPDF https://example.org/a%20b.pdf"));
}

} // namespace
