/*
 * Shows a dialog through the host and matches its later dismissal with the callback that waits for
 * it. The host returns an id for the alert, and the callback is stored under it with its tag. The
 * dismissal report moves to the main thread before it touches the shared map, then takes the entry
 * out and calls back.
 */
#include "shell/platform/NativeAlert.h"

#include "engine/core/HostMethods.h"
#include "engine/core/Log.h"
#include "shell/localisation/LocaleText.h"
#include "shell/platform/HostClasses.h"
#include "shell/platform/MainThread.h"

using namespace engine;

namespace {

struct PendingAlert {
    int tag;
    NativeAlert::Callback callback;
};

/// Main thread only. Never destroyed, since a callback may hold nodes, which must not outlive the engine's statics.
std::map<std::string, PendingAlert>& pendingAlerts() {
    static auto& alerts = *new std::map<std::string, PendingAlert>();
    return alerts;
}

// The numbers must be mapped, not cast: the host's -1 is the second button, while
// ButtonType::First is -1.
NativeAlert::ButtonType buttonTypeOf(int hostButton) {
    switch (hostButton) {
    case HostAlertButton::First:
        return NativeAlert::ButtonType::First;
    case HostAlertButton::Second:
        return NativeAlert::ButtonType::Second;
    default:
        return NativeAlert::ButtonType::Other;
    }
}

} // namespace

void NativeAlert::show(const std::string& title, const std::string& message, const std::string& button) {
    showWithCallback(title, message, button, "", "", 0, nullptr);
}

void NativeAlert::showWithCallback(const std::string& title, const std::string& message, const std::string& button1,
                                   const std::string& button2, const std::string& button3, int tag, Callback callback) {
    const HostMethod showAlert =
        hostMethods().find(HostClass::AlertHelper, "showNativeAlert", HostSignature::ShowAlert);
    // Without the host method no alert appears and the callback never runs.
    if (!showAlert)
        return;
    const std::string alertId = hostValueAs<std::string>(showAlert({title, message, button1, button2, button3}));
    log(formatText("nativeAlert showing %s", {alertId}));
    // While this runs on the main thread, a report from another thread waits in the queue until
    // the entry is stored. An alert without a callback stores nothing, so its dismissal is
    // ignored.
    if (callback)
        pendingAlerts().insert_or_assign(alertId, PendingAlert{tag, std::move(callback)});
}

void NativeAlert::alertDidDismiss(const std::string& alertId, int button) {
    performOnMainThread([alertId, type = buttonTypeOf(button)] {
        // Taking the entry out first means that a second report finds nothing, and that the
        // callback may change the map by showing another alert.
        const auto entry = pendingAlerts().extract(alertId);
        if (!entry)
            return;
        const auto& [tag, callback] = entry.mapped();
        log(formatText("nativeAlert alertDidDismiss %i (%s) with %i", {tag, alertId, static_cast<int>(type)}));
        callback(tag, type);
    });
}
