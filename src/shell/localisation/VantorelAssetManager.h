#pragma once

#include <string>

/// Owns the folders of the writable directory that hold assets fetched at run time.
class VantorelAssetManager {
public:
    /// The first call runs init().
    static VantorelAssetManager* getInstance();

    /// Makes the folders and puts each downloaded language behind the packaged search paths. Safe to call again.
    void init();

    // Both end in "/".
    const std::string& getRemoteAssetsFolder() const { return remoteAssetsFolder; }
    const std::string& getPrintablesFolder() const { return printablesFolder; }

    /// This edition comes with all its languages.
    bool isAssetDownloadedForLocale(const std::string& /*locale*/) const { return true; }

    /// Returns at once; the host reports through the loading screen's notifications.
    void downloadAssetsForLocale(const std::string& locale);
    // The host's downloader can be neither restarted nor stopped.
    void restartDownload() {}
    void stopDownload() {}

    /// Deletes every downloaded language.
    void purgeRemoteAssets();

    /// Where the host keeps assets of its own; empty when it has none.
    std::string getAssetPath() const;
    /// Puts getAssetPath() in front of the search paths.
    void syncRemoteAssets();

private:
    VantorelAssetManager();

    std::string remoteAssetsFolder;
    std::string printablesFolder;
};
