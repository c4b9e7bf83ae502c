/*
 * Registers the getters through which the game learns about the app, the user's country and the
 * machine. Most answers are settled at registration and captured as copies; the network state and
 * the device description are worked out afresh on each call.
 */
#include "host/device/DeviceDetails.h"

#include "engine/core/View.h"
#include "host/MethodTable.h"
#include "host/Product.h"
#include "host/device/SystemLocale.h"
#include "shell/settings/DeploymentSettings.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <memory>
#include <sstream>

using namespace engine;

namespace host {
namespace {

// True as soon as one interface other than loopback is running, which does not prove that a server
// can be reached. A failed query counts as no network.
bool hasNetworkInterface() {
    ifaddrs* first = nullptr;
    if (::getifaddrs(&first) != 0)
        return false;
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> list(first, ::freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if ((entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK))
            return true;
    }
    return false;
}

std::string describeDevice(const View& view, const SystemLocale& locale) {
    std::ostringstream text;
    text << "App: " << ProductName << ' ' << productVersion() << '\n';
    // Should uname fail, its line is left out and the rest still stands.
    if (utsname system{}; ::uname(&system) == 0)
        text << "System: " << system.sysname << ' ' << system.release << ' ' << system.machine << '\n';
    text << "Screen: " << view.getFrameSize().width << 'x' << view.getFrameSize().height << " at " << view.getDpi()
         << " dpi\n";
    text << "Language: " << locale.join('-');
    return text.str();
}

void addText(const char* name, std::string text) {
    addGetter(HostClass::AppDetails, name, HostSignature::String, [text = std::move(text)] { return text; });
}

void addFact(const char* classPath, const char* name, bool fact) {
    addGetter(classPath, name, HostSignature::Bool, [fact] { return fact; });
}

} // namespace

void addDeviceMethods(View& view, bool tablet, const SystemLocale& locale) {
    addText("getVersionName", productVersion());
    addText("getPackageName", DeploymentSettings::current().packageId);
    addText("getSystemLanguageCode", locale.join('-'));
    addText("getSystemRegionCode", locale.region);
    addText("getSystemLocale", locale.join('_'));

    // The region is compared as it stands, so a locale without a country makes all three false.
    addFact(HostClass::AppDetails, "isUserCountryIndia", locale.region == "IN");
    addFact(HostClass::AppDetails, "isUserCountryBritain", locale.region == "GB");
    addFact(HostClass::AppDetails, "isUserCountryUSA", locale.region == "US");
    addFact(HostClass::Utils, "getIsTablet", tablet);

    // With local pages no interface is needed, so the check is skipped.
    addGetter(HostClass::AppDetails, "isNetworkReachable", HostSignature::Bool,
              [] { return DeploymentSettings::current().arePagesLocal() || hasNetworkInterface(); });

    // The view is held by reference, as its frame size and dpi are read at each call; the locale
    // is a copy, since the caller's may be gone by then.
    addGetter(HostClass::AppDetails, "get", HostSignature::String,
              [&view, locale] { return describeDevice(view, locale); });
}

} // namespace host
