#pragma once

#include <string>

namespace vantorel::analytics {

class AnalyticsEvent;
struct UserProfile;

/// Hands each record to the host's analytics logger as one JSON object. It keeps nothing and never retries.
class Logger {
public:
    static Logger* getInstance();

    /// Sends the start record.
    void start();
    void updateUserProfile(const UserProfile& profile);
    /// The common properties win over an event's own of the same name.
    void onRaiseEvent(const AnalyticsEvent& event);
    void onRaiseEvent(const std::string& name);

    // These have no service behind them on this platform.
    void stop() {}
    void setupAttribution() {}
    void setupNewAttribution() {}
    std::string getAnalyticsUserId() const { return {}; }
};

} // namespace vantorel::analytics
