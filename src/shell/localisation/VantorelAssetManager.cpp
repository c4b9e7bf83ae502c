/*
 * Manages where localised assets are found, by creating the writable folders and adding
 * directories to the engine's search paths. Downloaded languages are added last and the host's own
 * asset path first, so for the same file name the host's copy is preferred and a downloaded one is
 * the fallback. Downloading itself is left to the host.
 */
#include "shell/localisation/VantorelAssetManager.h"

#include "engine/io/FileUtils.h"
#include "engine/io/Files.h"
#include "shell/localisation/LocalizationSystem.h"
#include "shell/platform/CLSLOG.h"
#include "shell/platform/JavaBridge.h"

#include <algorithm>

using namespace engine;

VantorelAssetManager::VantorelAssetManager()
    : remoteAssetsFolder(FileUtils::instance().getWritablePath() + "remote_assets/"),
      printablesFolder(FileUtils::instance().getWritablePath() + "Printable/") {
    init();
}

VantorelAssetManager* VantorelAssetManager::getInstance() {
    static VantorelAssetManager instance;
    return &instance;
}

void VantorelAssetManager::init() {
    files::createDirectory(remoteAssetsFolder);
    files::createDirectory(printablesFolder);
    for (const std::string& locale : LocalizationSystem::getSupportedLocales()) {
        const std::string folder = remoteAssetsFolder + locale + "/";
        // A language folder that does not exist yet is skipped, so one downloaded later needs
        // another init() to be found.
        if (files::isDirectory(folder))
            FileUtils::instance().addSearchPath(folder, FileUtils::Priority::Last);
    }
}

void VantorelAssetManager::downloadAssetsForLocale(const std::string& locale) {
    JavaBridge::invokeVoidMethodWithStringArgument("downloadAssetsForLocale", HostClass::AssetManager, locale);
}

void VantorelAssetManager::purgeRemoteAssets() {
    files::remove(remoteAssetsFolder);
    // Cached paths may still point at the files just deleted.
    FileUtils::instance().clearPathCache();
    files::createDirectory(remoteAssetsFolder);
}

std::string VantorelAssetManager::getAssetPath() const {
    return JavaBridge::invokeStringMethod("getAssetPath", HostClass::AssetManager);
}

void VantorelAssetManager::syncRemoteAssets() {
    std::string path = getAssetPath();
    if (path.empty())
        return;
    // The slash goes on before the comparison below, because the path is registered with it;
    // otherwise a repeated call would not recognise its own entry.
    path += "/";
    CLSLOG("VantorelAssetManager| Assets found: %s", path.c_str());

    FileUtils& fileUtils = FileUtils::instance();
    if (std::ranges::count(fileUtils.getSearchPaths(), path) > 0)
        return;
    CLSLOG("VantorelAssetManager| Path(%s) added to search path", path.c_str());
    fileUtils.addSearchPath(path, FileUtils::Priority::First);

    // From here on the code only logs, to show what the new path brought.
    for (const std::string& searchPath : fileUtils.getSearchPaths())
        CLSLOG("VantorelAssetManager| search path: %s", searchPath.c_str());
    for (const std::string& file : files::list(path))
        CLSLOG("VantorelAssetManager| file: %s", file.c_str());
    if (fileUtils.fileExists("zh-Hans.lproj/Localizable.json"))
        CLSLOG("VantorelAssetManager| zh-Hans.lproj/Localizable.json file found!");
    else
        CLSLOG("VantorelAssetManager| zh-Hans.lproj/Localizable.json file NOT found :(");
}
