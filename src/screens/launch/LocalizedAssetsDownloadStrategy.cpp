/*
 * Picks the language whose assets a launch has to fetch, and shows a loading scene while they
 * come. The constructor makes the choice and keeps it in the state, which the getters read and
 * downloadFinished clears. With the first-launch setting on, the device's language is the
 * candidate; otherwise it is the language already chosen in the app. Success and failure both
 * finish the download and put the launch screen in place of the loading scene.
 */
#include "screens/launch/LocalizedAssetsDownloadStrategy.h"

#include "engine/core/Controller.h"
#include "engine/scene/Scene.h"
#include "screens/launch/AppStrategyFactory.h"
#include "screens/loading/LocalizedAssetLoadingLayerStrategy.h"
#include "shell/SharedConstants.h"
#include "shell/edition/AppDetails.h"
#include "shell/localisation/LocalizationSystem.h"
#include "shell/localisation/VantorelAssetManager.h"
#include "shell/platform/CLSLOG.h"
#include "shell/settings/VantorelConfiguration.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr auto FirstLaunchKey = "IsFirstLaunchForLocalisationAfterUpgradingApp";

bool isSupported(const std::string& locale) {
    const auto& supported = LocalizationSystem::getSupportedLocales();
    return std::ranges::find(supported, locale) != supported.end();
}

void showLaunchScreen(const std::string& source) {
    controller().replaceScene(AppStrategyFactory::sharedInstance()->getAppStrategy()->getLaunchScreen(source));
}

} // namespace

LocalizedAssetsDownloadStrategy* LocalizedAssetsDownloadStrategy::getInstance() {
    // The checks run in the constructor, on the first call, so the settings and the current
    // language must be ready by then. Later calls return the same object in whatever state it has
    // reached.
    static LocalizedAssetsDownloadStrategy instance([](const std::string& locale) {
        return VantorelAssetManager::getInstance()->isAssetDownloadedForLocale(locale);
    });
    return &instance;
}

LocalizedAssetsDownloadStrategy::LocalizedAssetsDownloadStrategy(DownloadedTest test) : isDownloaded(std::move(test)) {
    if (VantorelConfiguration::getSettingAsBoolean(FirstLaunchKey))
        checkDeviceLanguage();
    else
        checkChosenLanguage();
}

// While a download is pending the first-launch setting stays on, so a launch broken off midway
// checks the device's language again next time. With nothing to fetch, the setting is cleared here
// at once.
void LocalizedAssetsDownloadStrategy::checkDeviceLanguage() {
    const std::string device = AppDetails::getSystemLanguageCode();
    CLSLOG("LocalizedAssetsDownloadStrategy| System Locale (%s)", device.c_str());
    if (isSupported(device) && !isDownloaded(device))
        state = State::DownloadDeviceLanguage;
    else
        downloadFinished();
}

void LocalizedAssetsDownloadStrategy::checkChosenLanguage() {
    const auto* localization = LocalizationSystem::sharedLocalSystem();
    if (!localization->isEnglishCurrentLanguage() && !isDownloaded(localization->getLanguage()))
        state = State::DownloadChosenLanguage;
}

std::string LocalizedAssetsDownloadStrategy::getLocaleCorrespondingToUser() const {
    if (state == State::DownloadChosenLanguage)
        return LocalizationSystem::sharedLocalSystem()->getLanguage();
    const std::string device = AppDetails::getSystemLanguageCode();
    return state == State::DownloadDeviceLanguage && isSupported(device) ? device : SharedConstants::Language::English;
}

void LocalizedAssetsDownloadStrategy::downloadFinished() {
    VantorelConfiguration::setSettingEnabled(FirstLaunchKey, false);
    state = State::NothingToDownload;
}

RefPtr<Scene>
LocalizedAssetsDownloadStrategy::getDownloadLocalizedAssetsLoadingSceneForAppLaunch(const std::string& source) {
    const std::string locale = getLocaleCorrespondingToUser();
    LocalizationSystem::sharedLocalSystem()->setLanguage(locale);

    const auto layer = LoadingLayer::create(LocalizedAssetLoadingLayerStrategy::create(locale, source, true));
    layer->setupCallbacks(
        [this, source](RefCounted*) {
            // The state is cleared before the launch screen is built, so
            // needToDownloadLocalizedAssetsOnAppLaunch already answers false by then.
            downloadFinished();
            showLaunchScreen(source);
        },
        [this, source](RefCounted*) {
            downloadFinished();
            // The language was switched before the download began. It is reset before the launch
            // screen is built, or that screen could take its texts from a language whose assets
            // never came.
            LocalizationSystem::sharedLocalSystem()->resetLocalization();
            showLaunchScreen(source);
        });

    auto scene = Scene::create();
    scene->addChild(layer);
    return scene;
}

RefPtr<LoadingLayer> LocalizedAssetsDownloadStrategy::buildLoadingLayerForDownloadingLocalizedAssets(
    const std::string& locale, const std::string& source, LoadingLayer::Callback onSuccess,
    LoadingLayer::Callback onFailure) {
    auto layer = LoadingLayer::create(LocalizedAssetLoadingLayerStrategy::create(locale, source, false));
    layer->setupCallbacks(std::move(onSuccess), std::move(onFailure));
    return layer;
}
