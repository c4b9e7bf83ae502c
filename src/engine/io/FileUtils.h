#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

/// Finds assets and knows where the game may write. Main thread only.
///
/// A relative path is tried under each search path in turn: in each resolution folder, then as it is. An absolute
/// path stands for itself. Every folder path that this class returns ends in "/".
class FileUtils {
public:
    static FileUtils& instance();

    /// The folder of the packaged assets, which becomes the only search path.
    void setAssetRoot(const std::string& directory);
    const std::string& getAssetRoot() const { return assetRoot; }

    /// The folder must exist. Empty until it is set.
    void setWritablePath(const std::string& directory);
    const std::string& getWritablePath() const { return writablePath; }

    enum class Priority { First, Last };
    /// A relative folder is taken from the asset root. A folder that is searched already keeps its place.
    void addSearchPath(const std::string& directory, Priority priority = Priority::Last);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths; }

    void setResolutionFolders(const std::vector<std::string>& folders);
    const std::vector<std::string>& getResolutionFolders() const { return resolutionFolders; }

    /// The full path of the file, or "" if there is none. Files that were found are remembered.
    std::string fullPath(const std::string& path) const;
    bool fileExists(const std::string& path) const { return !fullPath(path).empty(); }
    /// Forgets where files were found; for use after a searched folder has changed.
    void clearPathCache() { foundFiles.clear(); }

    /// The file's bytes, or nothing if it is missing or unreadable. Says nothing in the log.
    std::optional<std::string> read(const std::string& path) const;
    /// The same for a file that ought to be there: a failure is reported as an asset problem.
    std::optional<std::string> readAsset(const std::string& path) const;
    /// Words for the log after `read` has failed.
    std::string whyUnreadable(const std::string& path) const;

    /// "a/b/" for "a/b/c.png", and "" for "c.png".
    static std::string directoryOf(std::string_view path);
    /// The path of a file that `referrer` names relative to itself, with any "." and ".." resolved.
    static std::string pathBeside(std::string_view referrer, std::string_view relative);

private:
    FileUtils() = default;
    std::string search(const std::string& relative) const;

    std::string assetRoot;
    std::string writablePath;
    std::vector<std::string> searchPaths;
    std::vector<std::string> resolutionFolders;
    mutable std::unordered_map<std::string, std::string> foundFiles;
};

} // namespace engine
