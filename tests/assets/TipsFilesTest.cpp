/*
 * Reads the tutorial files in two folders and checks each step as the game would build it.
 * EveryStepIsSound parses a file and hands its AfterStart steps to expectSound, which builds the
 * tip, looks up its notifications in the guide and checks that its voice lines have sound. Traces
 * name the file and the step in any failure.
 */
#include "engine/io/FileUtils.h"
#include "presentation/voice/VoiceOverFactory.h"
#include "puzzle/tips/TipsBuilder.h"
#include "puzzle/tips/TipsFormat.h"
#include "puzzle/tips/steps/PlayVoiceTip.h"
#include "support/GameTest.h"
#include "support/Paths.h"

#include <filesystem>

using namespace engine;
namespace fs = std::filesystem;

namespace {

using TipsFilesTest = support::GameTest;

void expectSound(const Json& step, const std::string& guide) {
    SCOPED_TRACE(step.dump());
    const auto tip = TipsBuilder::buildTip(nullptr, step, nullptr);
    // Leaves only this helper, so the steps that follow are still checked.
    ASSERT_TRUE(tip) << "the game would skip this step";

    // Both keys are optional. A name must stand in the guide between backquotes, so a longer name
    // that merely contains it does not count.
    for (const char* key : {TipKey::StartNotification, TipKey::StopNotification})
        EXPECT_TRUE(!step.has(key) || guide.find('`' + step[key].asText() + '`') != std::string::npos)
            << "docs/tutorials.md knows no such notification";
    if (const auto* speech = dynamic_cast<PlayVoiceTip*>(tip.get())) {
        for (const std::string& line : speech->getLines())
            EXPECT_GT(VoiceOverFactory::getSharedInstance()->getSoundFilename(line).duration, 0) << line;
    }
}

// The game passes over a mistake in silence, and a child may then be left waiting.
TEST_F(TipsFilesTest, EveryStepIsSound) {
    const auto& files = FileUtils::instance();
    const fs::path source = support::sourceDirectory();
    const std::string guide = files.read(source / "docs/tutorials.md").value();
    for (const fs::path& folder : {source / "assets/tips", source / "tests/plays/tips"}) {
        // With an error code the iterator does not throw for a missing folder but starts at its
        // end, so that folder is passed over.
        std::error_code noFolder;
        for (const fs::path& path : fs::directory_iterator(folder, noFolder)) {
            if (path.extension() != ".json")
                continue;
            SCOPED_TRACE(path);
            std::string error;
            // Text that does not parse becomes an empty Json, which fails the next check with the
            // parser's message while the remaining files are still read.
            const Json file = Json::parse(files.read(path).value(), &error).value_or(Json());
            EXPECT_FALSE(file[TipKey::AfterStart].getElements().empty()) << error;
            for (const Json& step : file[TipKey::AfterStart].getElements())
                expectSound(step, guide);
        }
    }
}

} // namespace
