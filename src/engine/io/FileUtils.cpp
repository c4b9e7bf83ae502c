/*
 * Finds files by relative path and reads them whole. Each search path is tried in order, first
 * with the resolution folders and then directly, and hits are cached. Changing the places to
 * search clears that cache. Folders are stored with a trailing slash, so that a search only has to
 * join strings.
 */
#include "engine/io/FileUtils.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <algorithm>
#include <filesystem>

namespace engine {

namespace {

bool isAbsolute(std::string_view path) {
    return path.starts_with('/');
}

std::string asFolder(const std::string& path) {
    // An empty path stays empty, since a slash alone would make it the root of the file system.
    return path.empty() || path.ends_with('/') ? path : path + '/';
}

std::string asAbsoluteFolder(const std::string& path) {
    std::error_code ignored;
    return asFolder(std::filesystem::absolute(path, ignored).string());
}

} // namespace

FileUtils& FileUtils::instance() {
    static FileUtils fileUtils;
    return fileUtils;
}

void FileUtils::setAssetRoot(const std::string& directory) {
    assetRoot = asAbsoluteFolder(directory);
    // Search paths added earlier are dropped, and relative ones are joined to the root when they
    // are added, so the root has to be set first.
    searchPaths = {assetRoot};
    clearPathCache();
}

void FileUtils::setWritablePath(const std::string& directory) {
    writablePath = asAbsoluteFolder(directory);
}

void FileUtils::addSearchPath(const std::string& directory, Priority priority) {
    const std::string folder = asFolder(isAbsolute(directory) ? directory : assetRoot + directory);
    // A folder already listed keeps its place, even when it is added again with Priority::First.
    if (std::ranges::find(searchPaths, folder) != searchPaths.end())
        return;
    searchPaths.insert(priority == Priority::First ? searchPaths.begin() : searchPaths.end(), folder);
    clearPathCache();
}

void FileUtils::setResolutionFolders(const std::vector<std::string>& folders) {
    resolutionFolders = folders;
    std::ranges::transform(resolutionFolders, resolutionFolders.begin(), asFolder);
    clearPathCache();
}

std::string FileUtils::fullPath(const std::string& path) const {
    if (isAbsolute(path))
        return files::isFile(path) ? path : "";
    if (const auto known = foundFiles.find(path); known != foundFiles.end())
        return known->second;

    std::string found = search(path);
    // Only hits are remembered, so a file that appears later can still be found. A remembered path
    // is not checked again until the cache is cleared.
    if (!found.empty())
        foundFiles.emplace(path, found);
    return found;
}

std::string FileUtils::search(const std::string& relative) const {
    for (const auto& root : searchPaths) {
        // With roots `a/` and `b/` and the folder `hd/`, `x.png` is tried as `a/hd/x.png`,
        // `a/x.png`, `b/hd/x.png` and `b/x.png`: an earlier root beats a better folder in a later
        // one.
        for (const auto& folder : resolutionFolders) {
            if (std::string candidate = root + folder + relative; files::isFile(candidate))
                return candidate;
        }
        if (std::string candidate = root + relative; files::isFile(candidate))
            return candidate;
    }
    return "";
}

std::optional<std::string> FileUtils::read(const std::string& path) const {
    return files::read(fullPath(path));
}

std::optional<std::string> FileUtils::readAsset(const std::string& path) const {
    auto contents = read(path);
    if (!contents)
        reportAssetProblem(path, whyUnreadable(path));
    return contents;
}

std::string FileUtils::whyUnreadable(const std::string& path) const {
    return fileExists(path) ? "the file cannot be read" : "file not found";
}

std::string FileUtils::directoryOf(std::string_view path) {
    const auto slash = path.rfind('/');
    // The slash is kept: `ui/menu.json` gives `ui/`, and a bare file name gives an empty string.
    return slash == std::string_view::npos ? "" : std::string(path.substr(0, slash + 1));
}

std::string FileUtils::pathBeside(std::string_view referrer, std::string_view relative) {
    // Works on the text alone, without the disk: `../b.png` beside `ui/menu/a.json` gives
    // `ui/b.png`. An absolute second path replaces the folder.
    return (std::filesystem::path(directoryOf(referrer)) / relative).lexically_normal().string();
}

} // namespace engine
