#pragma once

#include "engine/core/RefPtr.h"

#include <map>
#include <memory>
#include <string>

class BaseParentalGateScene;

/// What the game settles about the device once, and the parental gate that it uses.
class ServerSettings {
public:
    /// The first call looks at the device, so the view must exist by then.
    static ServerSettings* sharedInstance();

    /// Looks at the device again.
    void initialize();
    bool isTablet() const { return tablet; }

    /// A new gate, neither set up nor added to a scene.
    engine::RefPtr<BaseParentalGateScene> buildDefaultParentalGate() const;

    void onSettingsRefreshed() const;

    // Analytics sinks that other platforms fill.
    void logMoveToStageAndParameters(const std::string& /*stage*/, const std::map<std::string, std::string>&) const {}
    void logAnalyticsEvent(const std::string& /*name*/) const {}

private:
    bool tablet = false;
};

class ServerSettingsFactory {
public:
    /// Settings apart from the shared ones, which have not looked at the device.
    static std::unique_ptr<ServerSettings> createServerSettingsInstance();
};
