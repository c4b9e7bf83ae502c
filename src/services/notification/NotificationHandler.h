#pragma once

#include <string>

namespace engine {
class Json;
}

namespace vantorel::notification {

/// Receives the deep link of a tapped push notification. Main thread only.
class NotificationHandler {
public:
    static NotificationHandler* getInstance();

    /// Reports the link and opens its page. A payload that cannot be read is logged and dropped.
    void onDeepLinkClicked(const std::string& json);

private:
    /// Throws `Json::TypeError` when the member is an array or an object.
    static std::string getStringWithDefault(const engine::Json& object, const std::string& key,
                                            const std::string& fallback);
    void follow(const std::string& navigateTo, const std::string& trackingKey);
    /// No level opens from a link on this platform.
    void handleNavigateToPlayLevel() {}
};

} // namespace vantorel::notification
