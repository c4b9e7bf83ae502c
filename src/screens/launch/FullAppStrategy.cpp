/*
 * Leaves the level search to the shared facade and lets the download strategy decide whether a
 * loading scene precedes Home.
 */
#include "screens/launch/FullAppStrategy.h"

#include "data/FacadeFactory.h"
#include "screens/home/Home.h"
#include "screens/launch/LocalizedAssetsDownloadStrategy.h"

#include <limits>

using namespace engine;

RefPtr<StudentLevelModel> FullAppStrategy::findNextLevelFor(int studentId) const {
    constexpr int AnySequence = std::numeric_limits<int>::max();
    return FacadeFactory::getSharedStudentLevelFacadeInstance()->findNextLevelFor(studentId, AnySequence);
}

// The source is handed to the download scene alone; opening Home directly ignores it.
RefPtr<Scene> FullAppStrategy::getLaunchScreen(const std::string& source) const {
    auto* download = LocalizedAssetsDownloadStrategy::getInstance();
    if (download->needToDownloadLocalizedAssetsOnAppLaunch())
        return download->getDownloadLocalizedAssetsLoadingSceneForAppLaunch(source);
    return getHomeScreen();
}

RefPtr<Scene> FullAppStrategy::getHomeScreen() const {
    return Home::scene();
}
