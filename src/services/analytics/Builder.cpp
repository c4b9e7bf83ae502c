/*
 * Fills a user profile from AppFacade. Each call takes a fresh snapshot, so a later change in the
 * app reaches the host only when another profile is built and sent.
 */
#include "services/analytics/Builder.h"

#include "services/analytics/AppFacade.h"

namespace vantorel::analytics {

UserProfile Builder::build() {
    UserProfile profile;
    profile.appName = AppFacade::getAppName();
    profile.appCode = AppFacade::getAppCode();
    profile.installedAppCount = AppFacade::getInstalledAppCount();
    profile.languageCode = AppFacade::getLanguageCode();
    profile.classRoomUserType = AppFacade::getClassRoomUserType();
    profile.classCode = AppFacade::getClassCode();
    return profile;
}

} // namespace vantorel::analytics
