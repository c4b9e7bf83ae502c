/*
 * Fans a logged stage or action out to two web-analytics properties and, as one underscore-joined
 * text, to `ServerSettings`, which is not given progress actions. In the shared property the app's
 * display name is added, so that apps can be told apart. `startTrackingWithLaunchOptions` sets up
 * the services, registers two notification observers and counts a run. `isActive` is set at launch
 * and on return to the foreground, and cleared in the background.
 */
#include "services/tracking/EventTracker.h"

#include "engine/core/NotificationCenter.h"
#include "services/analytics/Analytics.h"
#include "services/rating/RatingController.h"
#include "services/tracking/LegacyAnalytics.h"
#include "shell/SharedConstants.h"
#include "shell/edition/AppConstants.h"
#include "shell/edition/AppDetails.h"
#include "shell/platform/ServerSettings.h"
#include "shell/settings/Session.h"

#include <md5.h>

#include <array>

using namespace SharedConstants;

namespace {

const std::string& editionTrackerId() {
    return AppConstants::getInstance()->webAnalyticsId;
}

/// The edition's own web-analytics property, then the one that all the maker's apps share.
std::array<std::string, 2> trackerIds() {
    return {editionTrackerId(), WebAnalyticsPropertyId};
}

// An empty word adds no underscore, so "Home" without info stays "Home" and does not become
// "Home_".
std::string suffix(const std::string& word) {
    return word.empty() ? word : "_" + word;
}

/// In the shared property a word has to say which app it comes from.
std::string withDisplayName(const std::string& word) {
    return word.empty() ? word : AppConstants::getInstance()->displayName + "_" + word;
}

// These actions reach both web properties but are kept from `ServerSettings`. The match is on the
// exact text, case included.
bool isProgressAction(const std::string& action) {
    return action == Tracker::Start || action == Tracker::End || action == Tracker::Completed ||
           action == Tracker::AchievementUnlocked;
}

// The digest is 32 hex digits and a terminating null, which is where the returned string ends. The
// text is hashed byte for byte, so a mere change of case gives another result.
std::string md5Hex(const std::string& text) {
    std::array<char, MD5_DIGEST_STRING_LENGTH> digest{};
    MD5Data(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), digest.data());
    return digest.data();
}

} // namespace

EventTracker* EventTracker::defaultTracker() {
    static EventTracker instance;
    return &instance;
}

void EventTracker::startTrackingWithLaunchOptions(engine::Application* application, const Parameters& options) {
    configureSDKsWithLaunchOptions(application, options);
}

void EventTracker::onBecomeActive() {
    isActive = true;
    configureFBSDK();
    measureSessionForMobileAppTracking();
    configureRemoteDatabase();
}

void EventTracker::logMoveToStageWithInfoWithParameters(const std::string& stage, const std::string& info,
                                                        const Parameters& parameters) {
    if (stage.empty())
        return;
    const std::string screen = stage + suffix(info);
    LegacyAnalytics* web = LegacyAnalytics::sharedInstance();
    web->sendScreen(editionTrackerId(), screen);
    // The display name goes last here, while the words of an event carry it in front: "Home"
    // becomes "Home_" plus the name.
    web->sendScreen(WebAnalyticsPropertyId, screen + "_" + AppConstants::getInstance()->displayName);
    ServerSettings::sharedInstance()->logMoveToStageAndParameters(screen, parameters);
}

// Category "Rating" with action "RatingParentalGateFailed" and no label reaches `ServerSettings`
// as "Rating_RatingParentalGateFailed". The shared property gets the words separately, each
// non-empty one with the display name before it.
void EventTracker::logAnalyticsEventWithCategoryWithActionWithLabel(const std::string& category,
                                                                    const std::string& action,
                                                                    const std::string& label) {
    LegacyAnalytics* web = LegacyAnalytics::sharedInstance();
    web->send(editionTrackerId(), category, action, label);
    web->send(WebAnalyticsPropertyId, withDisplayName(category), withDisplayName(action), withDisplayName(label));
    if (!isProgressAction(action))
        ServerSettings::sharedInstance()->logAnalyticsEvent(category + suffix(action) + suffix(label));
}

// Both properties get the same unaltered screen, without the display name, and `ServerSettings` is
// not told.
void EventTracker::logAnalyticsEventOnScreenWithCurrency(const Parameters& parameters, const std::string& screen,
                                                         const std::string& currency) {
    for (const std::string& id : trackerIds())
        LegacyAnalytics::sharedInstance()->sendScreen(id, parameters, screen, currency);
}

bool EventTracker::isNetworkReachable() {
    return AppDetails::isNetworkReachable();
}

void EventTracker::configureSDKsWithLaunchOptions(engine::Application* application, const Parameters& options) {
    configureLumberjack();
    configureGoogleAnalytics();
    configureAnalytics();
    configureCrashlytics();
    configureMobileAppTracking();
    configureConversionTracking();
    configureAmazonInsights(options);
    configureGoogleTagManager();
    configureServerSettings();
    configureAFNetworkAutoRetry();
    configureFaceBookSDKWithLaunchOptions(application, options);
    configureRemoteDatabase();
    configureRatingPlugin();
    configureShowOurAppsNotification();
    // Set last, so at launch `getIsActive` stays false until the calls above have returned.
    isActive = true;
}

void EventTracker::configureGoogleAnalytics() {
    engine::notifications().addObserver(this, Notification::UserIdentifiedByEmail,
                                        [this] { onUserIdentifiedByEmail(); });
    LegacyAnalytics::sharedInstance()->configure();
}

void EventTracker::configureAnalytics() {
    vantorel::analytics::Analytics::getInstance()->start();
}

void EventTracker::configureServerSettings() {
    ServerSettings::sharedInstance()->initialize();
}

void EventTracker::configureRatingPlugin() {
    // A run means one launch setup, so setting up twice in a launch would bring the rating prompt
    // forward.
    vantorel::rating::RatingController::getInstance()->incrementRunCount();
}

void EventTracker::configureShowOurAppsNotification() {
    engine::notifications().addObserver(this, Notification::OurAppsClicked, [this] { onOurAppsClicked(); });
}

void EventTracker::onUserIdentifiedByEmail() {
    // Read when the notification arrives, so the session must already hold the address. The
    // analytics get its hash in place of the address itself.
    const std::string userId = md5Hex(Session::getSharedInstance()->getSubscriptionEmail());
    for (const std::string& id : trackerIds())
        LegacyAnalytics::sharedInstance()->setUserInformation(id, userId, {});
}
