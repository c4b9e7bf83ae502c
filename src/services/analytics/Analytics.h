#pragma once

#include <cstdint>
#include <string>

namespace vantorel::analytics {

/// The entry point of the event pipeline: `Listener` observes, `Builder` makes records and `Logger` hands them to the
/// host, all inside the post that raised the event.
class Analytics {
public:
    static Analytics* getInstance();

    /// Begins to listen, and sends the start record, the first profile and "App Launched".
    void start();

    /// How many of the maker's apps are on this device; 0 when the host does not say.
    static std::int64_t getInstalledAppCount();
    /// Not known on this platform.
    static std::string getAppInstallationTimestamp() { return {}; }
};

} // namespace vantorel::analytics
