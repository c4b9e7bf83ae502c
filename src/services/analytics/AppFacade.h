#pragma once

#include "services/analytics/EventProperties.h"

namespace vantorel::analytics {

/// All that the pipeline knows about the app around it.
class AppFacade {
public:
    static std::string getAppName();
    static std::string getAppCode();
    static EventProperties getCommonEventProperties();
    /// The login.
    static std::string getLoggedInStudent();
    static int getInstalledAppCount();
    static std::string getLanguageCode();
    static std::string getClassRoomUserType();
    static std::string getClassCode();
};

} // namespace vantorel::analytics
