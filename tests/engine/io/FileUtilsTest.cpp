#include "engine/io/FileUtils.h"

#include "support/AssetFolder.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace testing;

TEST(FileUtils, TriesEachSearchPathInItsResolutionFoldersAndThenAsItIs) {
    support::AssetFolder assets;
    auto& fileUtils = FileUtils::instance();
    fileUtils.setResolutionFolders({"large", "small"});
    fileUtils.addSearchPath("last");
    fileUtils.addSearchPath(assets.path() / "first", FileUtils::Priority::First);

    // From the worst place to the best: each new copy hides those before it.
    for (const std::string folder : {"last/", "last/large/", "", "small/", "large/", "first/"}) {
        assets.write(folder + "ui/button.txt", folder);
        fileUtils.clearPathCache();
        EXPECT_EQ(fileUtils.read("ui/button.txt"), folder);
    }
}

TEST(FileUtils, FindsAFileThatAppearsLaterButNeverAFolder) {
    support::AssetFolder assets;
    auto& fileUtils = FileUtils::instance();
    EXPECT_FALSE(fileUtils.readAsset("ui/late.txt"));
    EXPECT_THAT(assets.takeProblems(), ElementsAre(HasSubstr("ui/late.txt")));

    const auto written = assets.write("ui/late.txt", "");
    EXPECT_EQ(fileUtils.fullPath("ui/late.txt"), written);
    EXPECT_EQ(fileUtils.fullPath(written), written);
    EXPECT_FALSE(fileUtils.fileExists("ui"));
    EXPECT_FALSE(fileUtils.fileExists(""));
}
