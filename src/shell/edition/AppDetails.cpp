/*
 * Answers questions about the installed app and its device by calling the Java side by method
 * name. An edition is recognised by comparing the running package name with a known id. Nothing is
 * cached here, so each question crosses the bridge again, and a caller that asks often should keep
 * the answer. Apart from that, two methods store times under a key in the settings, to tell
 * whether an interval has passed.
 */
#include "shell/edition/AppDetails.h"

#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "shell/edition/PackageIds.h"
#include "shell/localisation/LocaleText.h"
#include "shell/platform/JavaBridge.h"

#include <ctime>

using namespace engine;

namespace {

// The name must match a method of the Java class exactly; the compiler cannot check it.
std::string askText(const char* method) {
    return JavaBridge::invokeStringMethod(method, HostClass::AppDetails);
}

bool askWhether(const char* method) {
    return JavaBridge::invokeBoolMethod(method, HostClass::AppDetails);
}

// The whole package name must match, so the free and paid ids of one app are told apart. The log
// line has the same wording whichever edition is asked about; the two ids in it show what was
// compared.
bool isEdition(const char* packageId) {
    const std::string packageName = AppDetails::getAppIdentifier();
    log(formatText("AppDetails_Android: Is tally arches app: %s and %s", {packageName, packageId}));
    return packageName == packageId;
}

} // namespace

std::string AppDetails::get() {
    return askText("get");
}

std::string AppDetails::getVersionName() {
    return askText("getVersionName");
}

std::string AppDetails::getAppIdentifier() {
    return askText("getPackageName");
}

std::string AppDetails::getSystemLanguageCode() {
    return askText("getSystemLanguageCode");
}

std::string AppDetails::getSystemRegionCode() {
    return askText("getSystemRegionCode");
}

std::string AppDetails::getSystemLocale() {
    return askText("getSystemLocale");
}

bool AppDetails::isNetworkReachable() {
    return askWhether("isNetworkReachable");
}

bool AppDetails::isUserCountryIndia() {
    return askWhether("isUserCountryIndia");
}

bool AppDetails::isUserCountryBritain() {
    return askWhether("isUserCountryBritain");
}

bool AppDetails::isUserCountryUSA() {
    return askWhether("isUserCountryUSA");
}

bool AppDetails::isTallyArchesFreeApp() {
    return isEdition(PackageId::TallyArchesFree);
}

bool AppDetails::isTallyArchesPaidApp() {
    return isEdition(PackageId::TallyArchesPaid);
}

bool AppDetails::isPivotPuzzleFreeApp() {
    return isEdition(PackageId::PivotPuzzleFree);
}

bool AppDetails::isPivotPuzzlePaidApp() {
    return isEdition(PackageId::PivotPuzzlePaid);
}

bool AppDetails::isSumLanternFreeApp() {
    return isEdition(PackageId::SumLanternFree);
}

bool AppDetails::isSumLanternPaidApp() {
    return isEdition(PackageId::SumLanternPaid);
}

// The CS tests compare directly and not through isEdition(), so they leave no log line.
bool AppDetails::isCS1FreeApp() {
    return getAppIdentifier() == PackageId::CS1Free;
}

bool AppDetails::isCS1PaidApp() {
    return getAppIdentifier() == PackageId::CS1Paid;
}

bool AppDetails::isCS2FreeApp() {
    return getAppIdentifier() == PackageId::CS2Free;
}

bool AppDetails::isCS2PaidApp() {
    return getAppIdentifier() == PackageId::CS2Paid;
}

bool AppDetails::isCS2MultiFreeApp() {
    return getAppIdentifier() == PackageId::CS2MultiFree;
}

bool AppDetails::isCS2MultiPaidApp() {
    return getAppIdentifier() == PackageId::CS2MultiPaid;
}

// True from the exact second on: with 1000 stored and an interval of 60, it turns true at 1060. A
// key that reads as 0 counts as long elapsed. The times come from the device's clock, so setting
// that clock shifts the result.
bool AppDetails::isIntervalElapsedFor(const std::string& key, int seconds) {
    return Settings::instance().getInt64(key) <= std::time(nullptr) - seconds;
}

// Starts the interval anew. It must be given the same key as isIntervalElapsedFor(), which only
// reads the time and never updates it.
void AppDetails::setCurrentTimeFor(const std::string& key) {
    Settings::instance().setInt64(key, std::time(nullptr));
}
