#pragma once

#include "shell/SharedConstants.h"

#include <string>

namespace vantorel::analytics {

struct UserProfile {
    std::string appName;
    std::string appCode;
    std::string languageCode;
    int installedAppCount = 0;
    std::string classRoomUserType;
    std::string classCode;

    /// Each edition reports its language under a key of its own.
    std::string buildLanguageKey() const { return appCode + "_" + SharedConstants::Property::LocaleCode; }
};

} // namespace vantorel::analytics
