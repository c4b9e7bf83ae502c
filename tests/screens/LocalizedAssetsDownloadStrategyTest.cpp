/*
 * Covers which language's assets a launch fetches on a device set to French, and what stays chosen
 * once the fetch ends. No download takes place: the tests show the strategy's loading scene and
 * then post the success or failure notification themselves. The language set through the
 * localisation calls is shared state, so a strategy built later in the same test sees what an
 * earlier one left behind.
 */
#include "screens/launch/LocalizedAssetsDownloadStrategy.h"

#include "engine/core/NotificationCenter.h"
#include "screens/ScreenTest.h"
#include "shell/localisation/LocaleText.h"

namespace {

// Says no whatever it is asked about, so the strategy cannot settle for assets that are already
// there.
bool nothingIsDownloaded(const std::string&) {
    return false;
}

class FrenchDeviceTest : public ScreenTest {
protected:
    FrenchDeviceTest() : ScreenTest({.locale = "fr"}) { bootstrapDatabase(); }

    // The language is already French before the notification is posted, so it does not wait for
    // the outcome. Frames run first so that the loading scene is up when the notification arrives.
    // Either outcome leads to Home.
    static void endLaunchDownload(LocalizedAssetsDownloadStrategy& strategy, const std::string& notification) {
        engine::controller().replaceScene(strategy.getDownloadLocalizedAssetsLoadingSceneForAppLaunch("Launch"));
        support::runFrames();
        EXPECT_EQ(LocalizationGetLanguage(), "fr");
        engine::notifications().post(notification);
        support::runFrames();
        EXPECT_TRUE(shows("Home"));
        EXPECT_EQ(strategy.getLocaleCorrespondingToUser(), "en");
    }
};

TEST_F(FrenchDeviceTest, TheFirstLaunchFetchesTheDevicesLanguageAndKeepsIt) {
    LocalizedAssetsDownloadStrategy strategy(nothingIsDownloaded);
    ASSERT_EQ(strategy.getLocaleCorrespondingToUser(), "fr");
    endLaunchDownload(strategy, "LoadingLayerOnSuccess");
    EXPECT_EQ(LocalizationGetLanguage(), "fr");
}

TEST_F(FrenchDeviceTest, AFailedFetchGoesBackToEnglishAndIsNotTriedAgain) {
    LocalizedAssetsDownloadStrategy strategy(nothingIsDownloaded);
    endLaunchDownload(strategy, "LoadingLayerOnFailure");
    EXPECT_EQ(LocalizationGetLanguage(), "en");
    // A newly built strategy also answers English, so the failure is remembered outside the object
    // that met it.
    EXPECT_EQ(LocalizedAssetsDownloadStrategy(nothingIsDownloaded).getLocaleCorrespondingToUser(), "en");
}

TEST_F(FrenchDeviceTest, LaterLaunchesFetchTheChosenLanguage) {
    EXPECT_EQ(LocalizedAssetsDownloadStrategy::getInstance()->getLocaleCorrespondingToUser(), "en");

    LocalizationSetLanguage("de");
    const LocalizedAssetsDownloadStrategy later(nothingIsDownloaded);
    EXPECT_EQ(later.getLocaleCorrespondingToUser(), "de");
}

} // namespace
