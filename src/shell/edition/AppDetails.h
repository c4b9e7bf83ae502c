#pragma once

#include <string>

/// What the host knows about the app and the device. Each answer is false or empty when the host lacks the method.
class AppDetails {
public:
    /// The device details for a support request.
    static std::string get();
    static std::string getVersionName();
    /// The package name, which decides the edition.
    static std::string getAppIdentifier();

    static bool isNetworkReachable();
    static bool isUserCountryIndia();
    static bool isUserCountryBritain();
    static bool isUserCountryUSA();
    static bool isUserCountryChina() { return false; }

    /// Has the form "en-US".
    static std::string getSystemLanguageCode();
    static std::string getSystemRegionCode();
    static std::string getSystemLocale();

    static bool isTallyArchesFreeApp();
    static bool isTallyArchesPaidApp();
    static bool isPivotPuzzleFreeApp();
    static bool isPivotPuzzlePaidApp();
    static bool isSumLanternFreeApp();
    static bool isSumLanternPaidApp();

    // Free or paid.
    static bool isTallyArchesApp() { return isTallyArchesFreeApp() || isTallyArchesPaidApp(); }
    static bool isPivotPuzzleApp() { return isPivotPuzzleFreeApp() || isPivotPuzzlePaidApp(); }
    static bool isSumLanternApp() { return isSumLanternFreeApp() || isSumLanternPaidApp(); }

    // The maker's other product line.
    static bool isCS1FreeApp();
    static bool isCS1PaidApp();
    static bool isCS2FreeApp();
    static bool isCS2PaidApp();
    static bool isCS2MultiFreeApp();
    static bool isCS2MultiPaidApp();

    /// Whether that many seconds have passed since setCurrentTimeFor(key); true when it was never called.
    static bool isIntervalElapsedFor(const std::string& key, int seconds);
    static void setCurrentTimeFor(const std::string& key);
};
