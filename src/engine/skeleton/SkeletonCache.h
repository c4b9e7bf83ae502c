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

private:
    SkeletonCache() = default;

    std::map<std::pair<std::string, std::string>, Entry> entries;
};

} // namespace engine
