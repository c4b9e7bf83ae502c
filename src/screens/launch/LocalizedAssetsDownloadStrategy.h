#pragma once

#include "screens/loading/LoadingLayer.h"

#include <functional>
#include <string>

/// Decides, once, whether the launch must first fetch the assets of a language, and builds the screens that fetch them.
class LocalizedAssetsDownloadStrategy {
public:
    using DownloadedTest = std::function<bool(const std::string& locale)>;

    /// The one that asks the asset manager.
    static LocalizedAssetsDownloadStrategy* getInstance();
    explicit LocalizedAssetsDownloadStrategy(DownloadedTest test);

    bool needToDownloadLocalizedAssetsOnAppLaunch() const { return state != State::NothingToDownload; }
    /// The language to fetch; English when there is none.
    std::string getLocaleCorrespondingToUser() const;
    bool isAssetDownloadedForLocale(const std::string& locale) const { return isDownloaded(locale); }
    void downloadFinished();

    /// Switches to the language that it fetches. However the download ends, the launch screen takes the scene's place.
    /// The strategy must outlive the scene.
    engine::RefPtr<engine::Scene> getDownloadLocalizedAssetsLoadingSceneForAppLaunch(const std::string& source);
    /// The layer shows nothing until the download side posts "LoadingLayerOnStart".
    static engine::RefPtr<LoadingLayer>
    buildLoadingLayerForDownloadingLocalizedAssets(const std::string& locale, const std::string& source,
                                                   LoadingLayer::Callback onSuccess, LoadingLayer::Callback onFailure);

private:
    enum class State { DownloadDeviceLanguage, DownloadChosenLanguage, NothingToDownload };

    void checkDeviceLanguage();
    void checkChosenLanguage();

    DownloadedTest isDownloaded;
    State state = State::NothingToDownload;
};
