#pragma once

#include "engine/core/RefCounted.h"

#include <map>
#include <optional>
#include <string>

namespace engine {
class Application;
}

/// Starts the analytics services at launch, and takes the screen changes and actions that every screen logs.
/// Those logs end in sinks that do nothing on this platform; what reaches the host goes through
/// `vantorel::analytics::raiseEvent`.
class EventTracker : public engine::RefCounted {
public:
    using Parameters = std::map<std::string, std::string>;

    static EventTracker* defaultTracker();

    /// Call once at launch, after the database is open. Counts a run for the rating prompt.
    void startTrackingWithLaunchOptions(engine::Application* application, const Parameters& options = {});
    void onBecomeActive();
    void onEnterBackground() { isActive = false; }
    /// Whether tracking has started and the app is in the foreground.
    bool getIsActive() const { return isActive; }

    /// An empty stage logs nothing.
    void logMoveToStageWithInfoWithParameters(const std::string& stage, const std::string& info = {},
                                              const Parameters& parameters = {});
    void logAnalyticsEventWithCategoryWithActionWithLabel(const std::string& category, const std::string& action,
                                                          const std::string& label = {});
    void logAnalyticsEventOnScreenWithCurrency(const Parameters& parameters, const std::string& screen,
                                               const std::string& currency);

    void configureOtherNotifications(const Parameters& options) { configurePushNotifications(options); }
    static bool isNetworkReachable();
    static std::string emptyIfNull(const std::optional<std::string>& text) { return text.value_or(""); }

    // These have no service behind them on this platform.
    void logRatingEvent(const std::string& /*name*/) {}
    void logNativeScreenName(const std::string& /*name*/) {}
    void logProgressionStartWithWorldWithLevel(const std::string& /*world*/, const std::string& /*level*/) {}
    void logProgressionCompleteWithWorldWithLevel(const std::string& /*world*/, const std::string& /*level*/) {}
    void logProgressionFailedWithWorldWithLevel(const std::string& /*world*/, const std::string& /*level*/) {}
    void stopRemoteDatabase() {}
    void crashNow() {}

private:
    void configureSDKsWithLaunchOptions(engine::Application* application, const Parameters& options);
    void configureGoogleAnalytics();
    void configureAnalytics();
    void configureServerSettings();
    void configureRatingPlugin();
    void configureShowOurAppsNotification();
    void onUserIdentifiedByEmail();

    // Nor have these.
    void configureLumberjack() {}
    void configureCrashlytics() {}
    void configureMobileAppTracking() {}
    void configureConversionTracking() {}
    void configureAmazonInsights(const Parameters& /*options*/) {}
    void configureGoogleTagManager() {}
    void configureAFNetworkAutoRetry() {}
    void configureFaceBookSDKWithLaunchOptions(engine::Application* /*application*/, const Parameters& /*options*/) {}
    void configureRemoteDatabase() {}
    void configureFBSDK() {}
    void configurePushNotifications(const Parameters& /*options*/) {}
    void measureSessionForMobileAppTracking() {}
    void onOurAppsClicked() {}

    bool isActive = false;
};
