/*
 * Makes a temporary folder the asset root and gathers asset problems while it lives.
 */
#include "support/AssetFolder.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"

#include <utility>

namespace support {

AssetFolder::AssetFolder() {
    engine::FileUtils::instance().setAssetRoot(path());
    engine::setAssetProblemWatcher([this](std::string_view line) { problems.emplace_back(line); });
}

AssetFolder::~AssetFolder() {
    // The watcher captures this, so it must go before the list does.
    engine::setAssetProblemWatcher(nullptr);
}

std::vector<std::string> AssetFolder::takeProblems() {
    return std::exchange(problems, {});
}

} // namespace support
