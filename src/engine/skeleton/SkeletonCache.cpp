#include "engine/skeleton/SkeletonCache.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/FormatError.h"
#include "engine/skeleton/SkeletonReader.h"

namespace engine {

namespace {

template <typename Result, typename Parse>
std::optional<Result> parseAsset(const std::string& path, Parse parse) {
    try {
        if (const auto text = FileUtils::instance().readAsset(path))
            return parse(*text);
    } catch (const FormatError& problem) {
        reportAssetProblem(path, problem.what());
    }
    return std::nullopt;
}

SkeletonCache::Entry load(const std::string& skeletonPath, const std::string& atlasPath) {
    SkeletonCache::Entry entry{std::make_shared<SkeletonData>(), {}};
    const auto atlas = parseAsset<Atlas>(atlasPath, Atlas::parse);
    if (!atlas)
        return entry;
    auto data =
        parseAsset<SkeletonData>(skeletonPath, [&](std::string_view text) { return readSkeleton(text, *atlas); });
    if (!data)
        return entry;

    entry.data = std::make_shared<SkeletonData>(std::move(*data));
    for (const auto& page : atlas->pages)
        entry.pagePaths.push_back(FileUtils::pathBeside(atlasPath, page.fileName));
    return entry;
}

} // namespace

SkeletonCache& SkeletonCache::instance() {
    static SkeletonCache cache;
    return cache;
}

const SkeletonCache::Entry& SkeletonCache::get(const std::string& skeletonPath, const std::string& atlasPath) {
    const auto [entry, isNew] = entries.try_emplace({skeletonPath, atlasPath});
    if (isNew)
        entry->second = load(skeletonPath, atlasPath);
    return entry->second;
}

} // namespace engine
