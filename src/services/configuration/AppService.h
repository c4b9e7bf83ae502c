#pragma once

#include <string>

namespace vantorel::configuration {

/// This app's launch counter.
class AppService {
public:
    static bool isAppUsedForFirstTime();
    static void incrementAppUsageCount();
    static int getAppUsage();

    // This platform keeps no classroom values.
    static std::string getUserType() { return {}; }
    static void setUserType(const std::string& /*userType*/) {}
    static std::string getClassCode() { return {}; }
    static void setClassCode(const std::string& /*classCode*/) {}
};

} // namespace vantorel::configuration
