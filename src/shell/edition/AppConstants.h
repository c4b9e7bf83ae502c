#pragma once

#include <memory>
#include <string>

class b2World;

/// The constants of the running edition.
struct AppConstants {
    static const AppConstants* getInstance();

    /// The app code, with "_free" after it in a free edition.
    static std::string getAppCode();

    /// A new physics world with the edition's gravity.
    static std::unique_ptr<b2World> getWorld();

    std::string analyticsAppLabel{};
    std::string freeAppLabel{};
    std::string displayName{};
    std::string webAnalyticsId{};
    std::string appCode = "unknown";
};
