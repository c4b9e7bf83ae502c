#pragma once

#include <string>

namespace host {

/// The folder that holds the players and their progress. While this lives, no second copy of the game can use it.
class DataFolder {
public:
    /// With no folder named, the desktop's place for user data is taken. Throws StartError when the folder cannot be
    /// written or is in use.
    explicit DataFolder(const std::string& namedFolder);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::string& getPath() const { return path; }
    std::string getAnalyticsPath() const { return path + "/analytics.jsonl"; }
    std::string getLocalStorePath() const { return path + "/local-store.json"; }
    /// The store that the maker's apps share.
    std::string getGlobalStorePath() const { return sharedPath + "/shared-store.json"; }

private:
    void create() const;
    void lock();

    std::string path;
    std::string sharedPath;
    int lockFile = -1;
};

} // namespace host
