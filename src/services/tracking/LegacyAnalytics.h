#pragma once

#include <map>
#include <optional>
#include <string>

/// The web-analytics tracker behind `EventTracker`. On this platform it sends nothing.
class LegacyAnalytics {
public:
    using Parameters = std::map<std::string, std::string>;

    static LegacyAnalytics* sharedInstance() {
        static LegacyAnalytics instance;
        return &instance;
    }

    void configure() {}
    void send(const std::string& /*trackerId*/, const std::string& /*category*/, const std::string& /*action*/,
              const std::string& /*label*/, std::optional<int> /*value*/ = std::nullopt) {}
    void sendScreen(const std::string& /*trackerId*/, const std::string& /*screen*/) {}
    void sendScreen(const std::string& /*trackerId*/, const Parameters& /*parameters*/, const std::string& /*screen*/,
                    const std::string& /*currency*/) {}
    void setUserInformation(const std::string& /*trackerId*/, const std::string& /*userId*/,
                            const Parameters& /*attributes*/) {}
};
