/*
 * Gathers facts about the app from its constants, session, language and configuration, so that the
 * analytics code need not know those sources. Nothing is cached: each call asks the source again,
 * and a changed language or class code shows up in the next record built.
 */
#include "services/analytics/AppFacade.h"

#include "services/analytics/Analytics.h"
#include "services/configuration/AppConfiguration.h"
#include "shell/SharedConstants.h"
#include "shell/edition/AppConstants.h"
#include "shell/localisation/LocalizationSystem.h"
#include "shell/settings/Session.h"

namespace vantorel::analytics {

std::string AppFacade::getAppName() {
    return AppConstants::getInstance()->displayName;
}

std::string AppFacade::getAppCode() {
    return AppConstants::getAppCode();
}

// Logger puts these two entries into the start record and into every event, where they take
// precedence over an event's own entries with the same keys.
EventProperties AppFacade::getCommonEventProperties() {
    return {{SharedConstants::Property::App, getAppName()}, {SharedConstants::Property::AppCode, getAppCode()}};
}

std::string AppFacade::getLoggedInStudent() {
    return Session::getSharedInstance()->getLoggedInStudentLogin();
}

int AppFacade::getInstalledAppCount() {
    // The host's count arrives as a 64-bit number and is narrowed to int here.
    return static_cast<int>(Analytics::getInstalledAppCount());
}

std::string AppFacade::getLanguageCode() {
    return LocalizationSystem::sharedLocalSystem()->getLanguage();
}

std::string AppFacade::getClassRoomUserType() {
    return configuration::AppConfiguration::getInstance()->getUserType();
}

std::string AppFacade::getClassCode() {
    return configuration::AppConfiguration::getInstance()->getClassCode();
}

} // namespace vantorel::analytics
