#pragma once

#include "engine/skeleton/SkeletonData.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Reads each skeleton file once. The pictures are left to `TextureCache`, so that they can be purged.
class SkeletonCache {
public:
    struct Entry {
        std::shared_ptr<const SkeletonData> data;
        /// The picture file of each of the atlas's pages.
        std::vector<std::string> pagePaths;
    };

    static SkeletonCache& instance();

    /// A missing or damaged file is reported as an asset problem and yields a skeleton with nothing in it.
    const Entry& get(const std::string& skeletonPath, const std::string& atlasPath);
    /// Starts reading the files on another thread, so that the first get() of them waits less or not at all. It is
    /// as if get() read them: it finds them where the search paths then lead, and reports what is wrong with them.
    void prefetch(const std::string& skeletonPath, const std::string& atlasPath);

private:
    using Paths = std::pair<std::string, std::string>;
    struct Reading;

    SkeletonCache() = default;
    ~SkeletonCache();

    Entry take(const Paths& paths);

    std::map<Paths, Entry> entries;
    std::map<Paths, std::unique_ptr<Reading>> readings;
};

} // namespace engine
