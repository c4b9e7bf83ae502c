/*
 * Takes the target page and a tracking key from a deep link's JSON payload, reports the link and
 * then turns to the page. parseObject throws on broken text, and onDeepLinkClicked catches
 * Json::Error around the whole path, so such a payload ends in a log line without an event.
 */
#include "services/notification/NotificationHandler.h"

#include "engine/io/Json.h"
#include "services/analytics/RaiseEvent.h"
#include "services/tracking/Tracking.h"
#include "shell/platform/CLSLOG.h"

using engine::Json;

namespace vantorel::notification {

namespace {

constexpr const char* NotificationEvent = "Notification";
constexpr const char* TrackingKey = "trackingKey";
constexpr const char* NavigateToKey = "navigateTo";
constexpr const char* DefaultTrackingKey = "deeplink";
constexpr const char* LevelPage = "level";

Json parseObject(const std::string& text) {
    std::string error;
    const auto parsed = Json::parse(text, &error);
    if (!parsed)
        throw Json::Error(error);
    return parsed->asObject();
}

} // namespace

NotificationHandler* NotificationHandler::getInstance() {
    static NotificationHandler instance;
    return &instance;
}

void NotificationHandler::onDeepLinkClicked(const std::string& json) {
    try {
        const Json payload = parseObject(json);
        const std::string trackingKey = getStringWithDefault(payload, TrackingKey, DefaultTrackingKey);
        // Both values are read before anything is reported, so a failure in either leaves no
        // half-finished report.
        const std::string navigateTo = getStringWithDefault(payload, NavigateToKey, "");
        // Without a target nothing is reported, even if the payload has a tracking key.
        if (!navigateTo.empty())
            follow(navigateTo, trackingKey);
    } catch (const Json::Error& error) {
        CLSLOG("Got the exception here: %s", error.what());
    }
}

std::string NotificationHandler::getStringWithDefault(const Json& object, const std::string& key,
                                                      const std::string& fallback) {
    const Json* value = object.find(key);
    // The fallback stands in only for an absent member; one that is present with an empty text is
    // returned as it is.
    return value ? value->asText() : fallback;
}

void NotificationHandler::follow(const std::string& navigateTo, const std::string& trackingKey) {
    CLSLOG("Navigating to the deep link %s", navigateTo.c_str());
    analytics::raiseEvent(NotificationEvent, {{TrackingKey, trackingKey}, {NavigateToKey, navigateTo}});
    trackAction(NotificationEvent, "onDeepLinkClicked", trackingKey);
    // Other targets have been reported by now but open nothing.
    if (navigateTo == LevelPage)
        handleNavigateToPlayLevel();
}

} // namespace vantorel::notification
