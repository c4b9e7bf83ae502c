/*
 * Starts the built game as a separate process and checks that it gives up with the expected exit
 * code and a single line of complaint. Each test prepares one obstacle, such as a bad option or a
 * data folder already in use, and expectRefusal() does the rest.
 */
#include "engine/io/Files.h"
#include "host/storage/DataFolder.h"
#include "support/Paths.h"
#include "support/TemporaryDirectory.h"

#include <gmock/gmock.h>

#include <sys/wait.h>

using namespace engine;
using testing::HasSubstr;

namespace {

/// Runs the real program, away from its own folder, for the ways in which it must refuse to start.
class ProgramTest : public testing::Test {
protected:
    void expectRefusal(int exitCode, const std::string& complaint, const std::string& arguments = "",
                       const std::string& videoDriver = "offscreen") {
        const std::string program = support::assetsDirectory().parent_path() / "pivot-puzzle";
        const std::string output = directory.path() / "output";
        // With no graphics driver loaded, whatever the sanitizers find is the game's own.
        const std::string command =
            "cd / && SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 SDL_VIDEODRIVER=" + videoDriver + " '" +
            program + "' --data-dir '" + dataPath + "' " + arguments + " >'" + output + "' 2>&1";
        // The call returns once the program has ended, so the output file is complete when it is
        // read.
        const int status = std::system(command.c_str());

        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), exitCode);
        const std::string text = files::read(output).value_or("");
        EXPECT_THAT(text, HasSubstr(complaint));
        // One line break means the complaint is the whole output; a sanitizer report would add
        // more lines.
        EXPECT_EQ(std::ranges::count(text, '\n'), 1) << text;
    }

    support::TemporaryDirectory directory;
    // Must stay below directory, because members are initialised in the order of their
    // declaration.
    std::string dataPath = directory.path() / "data";
};

TEST_F(ProgramTest, AnUnknownOption) {
    expectRefusal(2, "--colour", "--colour");
}

TEST_F(ProgramTest, NoDisplay) {
    expectRefusal(1, "display", "", "none");
}

TEST_F(ProgramTest, ASecondCopy) {
    // Needs a name: a temporary would let go of the folder before the program starts.
    const host::DataFolder first(dataPath);
    expectRefusal(1, "already running");
}

TEST_F(ProgramTest, ADamagedDatabaseIsNamedAndLeftAsItIs) {
    // A SQLite file opens with a fixed header, which a run of x's lacks.
    const std::string rubbish(4096, 'x');
    const std::string database = directory.write("data/vantorel-db.sqlite", rubbish);
    expectRefusal(1, database);
    EXPECT_EQ(files::read(database), rubbish);
}

} // namespace
