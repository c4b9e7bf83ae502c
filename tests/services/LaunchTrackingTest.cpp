/*
 * Follows a launch through the tracker into the analytics file, which holds one JSON entry per
 * line, and into the stored number of runs. `records()` boils the file down to names, so the tests
 * compare the order of entries and not their contents.
 */
#include "engine/core/NotificationCenter.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Settings.h"
#include "engine/io/TextParsing.h"
#include "services/tracking/EventTracker.h"
#include "shell/edition/AppDetails.h"
#include "support/GameTest.h"

using namespace engine;
using namespace testing;

namespace {

class LaunchTracking : public support::GameTest {
protected:
    LaunchTracking() { bootstrapDatabase(); }

    /// The kind of each record in the analytics file; for an event, its name.
    std::vector<std::string> records() const {
        const std::string lines = files::read(host.getDataFolder().getAnalyticsPath()).value_or("");
        std::vector<std::string> names;
        // Without the trimming, the line break after the last entry would leave an empty piece
        // that is not JSON.
        for (const std::string_view line : split(trimmed(lines), '\n')) {
            const Json entry = Json::parse(line).value();
            // An entry without an event name, such as "start", is listed under its kind.
            names.push_back(entry["record"]["EventName"].stringOr(entry["kind"].asString()));
        }
        return names;
    }

    EventTracker& tracker = *EventTracker::defaultTracker();
};

TEST_F(LaunchTracking, TheAnalyticsFileGetsTheLaunchButNoScreensOrActions) {
    tracker.startTrackingWithLaunchOptions(nullptr);
    // Neither the screen nor the action may add anything to the file.
    tracker.logMoveToStageWithInfoWithParameters("Home");
    tracker.logAnalyticsEventWithCategoryWithActionWithLabel("Game", "Start");
    EXPECT_THAT(records(), ElementsAre("start", "updateUserProfile", "App Launched"));

    notifications().post("UserIdentifiedByEmail");
    EXPECT_EQ(records().back(), "updateUserProfile");
}

TEST_F(LaunchTracking, OnlyALaunchCountsAsARun) {
    EXPECT_FALSE(tracker.getIsActive());
    tracker.startTrackingWithLaunchOptions(nullptr);
    EXPECT_TRUE(tracker.getIsActive());
    tracker.onEnterBackground();
    EXPECT_FALSE(tracker.getIsActive());
    // Coming back makes the tracker active again, but the count for this version stays at 1.
    tracker.onBecomeActive();
    EXPECT_TRUE(tracker.getIsActive());
    EXPECT_EQ(Settings::instance().getInt("NumberOfRuns_" + AppDetails::getVersionName()), 1);
}

} // namespace
