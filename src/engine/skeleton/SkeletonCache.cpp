#include "engine/skeleton/SkeletonCache.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Files.h"
#include "engine/io/FormatError.h"
#include "engine/skeleton/SkeletonReader.h"

#include <future>
#include <malloc.h>
#include <optional>
#include <system_error>

namespace engine {

namespace {

/// Where the two files were found; empty for one that is missing.
struct FoundFiles {
    std::string skeleton;
    std::string atlas;

    bool operator==(const FoundFiles&) const = default;
};

struct Problem {
    std::string path;
    /// Empty when the file could not be read, which only the main thread may ask the reason of.
    std::string reason;
};

/// What reading gave, with the problem to report, if there was one.
struct Outcome {
    SkeletonCache::Entry entry{std::make_shared<SkeletonData>(), {}};
    std::optional<Problem> problem;
};

FoundFiles find(const std::string& skeletonPath, const std::string& atlasPath) {
    const FileUtils& files = FileUtils::instance();
    return {files.fullPath(skeletonPath), files.fullPath(atlasPath)};
}

/// Touches nothing but the file, so that it may run on any thread.
template <typename Result, typename Parse>
std::optional<Result> parseFile(const std::string& path, const std::string& found, Parse parse,
                                std::optional<Problem>& problem) {
    const auto text = files::read(found);
    if (!text) {
        problem = {path, ""};
        return std::nullopt;
    }
    try {
        return parse(*text);
    } catch (const FormatError& error) {
        problem = {path, error.what()};
    }
    return std::nullopt;
}

/// Any thread.
Outcome read(const std::string& skeletonPath, const std::string& atlasPath, const FoundFiles& found) {
    Outcome outcome;
    const auto atlas = parseFile<Atlas>(atlasPath, found.atlas, Atlas::parse, outcome.problem);
    if (!atlas)
        return outcome;
    auto data = parseFile<SkeletonData>(
        skeletonPath, found.skeleton, [&](std::string_view text) { return readSkeleton(text, *atlas); },
        outcome.problem);
    if (!data)
        return outcome;

    outcome.entry.data = std::make_shared<SkeletonData>(std::move(*data));
    for (const auto& page : atlas->pages)
        outcome.entry.pagePaths.push_back(FileUtils::pathBeside(atlasPath, page.fileName));
    return outcome;
}

Outcome readOnThreadOfItsOwn(const std::string& skeletonPath, const std::string& atlasPath, const FoundFiles& found) {
    Outcome outcome = read(skeletonPath, atlasPath, found);
#ifdef __GLIBC__
    // The text's tree is gone, but glibc would keep its pages in this thread's heap, out of reach of the others.
    malloc_trim(0);
#endif
    return outcome;
}

} // namespace

struct SkeletonCache::Reading {
    FoundFiles found;
    std::future<Outcome> outcome;
};

SkeletonCache& SkeletonCache::instance() {
    static SkeletonCache cache;
    return cache;
}

SkeletonCache::~SkeletonCache() = default;

const SkeletonCache::Entry& SkeletonCache::get(const std::string& skeletonPath, const std::string& atlasPath) {
    const auto [entry, isNew] = entries.try_emplace({skeletonPath, atlasPath});
    if (isNew)
        entry->second = take(entry->first);
    return entry->second;
}

void SkeletonCache::prefetch(const std::string& skeletonPath, const std::string& atlasPath) {
    const Paths paths{skeletonPath, atlasPath};
    if (entries.contains(paths) || readings.contains(paths))
        return;
    FoundFiles found = find(skeletonPath, atlasPath);
    try {
        auto outcome = std::async(std::launch::async, readOnThreadOfItsOwn, skeletonPath, atlasPath, found);
        readings.emplace(paths, std::make_unique<Reading>(Reading{std::move(found), std::move(outcome)}));
    } catch (const std::system_error&) {
        // Without a thread to spare, get() reads them itself.
    }
}

SkeletonCache::Entry SkeletonCache::take(const Paths& paths) {
    const auto& [skeletonPath, atlasPath] = paths;
    const FoundFiles found = find(skeletonPath, atlasPath);
    std::optional<Outcome> outcome;
    if (const auto reading = readings.find(paths); reading != readings.end()) {
        Outcome early = reading->second->outcome.get();
        // A search path may have changed since, and then the files that were read are not the ones meant.
        if (reading->second->found == found)
            outcome = std::move(early);
        readings.erase(reading);
    }
    if (!outcome)
        outcome = read(skeletonPath, atlasPath, found);
    if (const auto& problem = outcome->problem) {
        const std::string& path = problem->path;
        reportAssetProblem(path, problem->reason.empty() ? FileUtils::instance().whyUnreadable(path) : problem->reason);
    }
    return std::move(outcome->entry);
}

} // namespace engine
