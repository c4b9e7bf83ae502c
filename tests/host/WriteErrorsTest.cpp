/*
 * Makes the disk fail in the middle of play and compares what is stored before and after. A failed
 * database write has to end the game with a DatabaseError, while a failed settings write raises an
 * alert and play goes on. The tests run once for each Fault, and a fault lasts while the object
 * from breakDisk() is alive, so scopes decide when the disk works again.
 */
#include "data/DatabaseError.h"
#include "data/SQLDataStore.h"
#include "engine/input/InputDispatcher.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "host/alerts/FailureMessage.h"
#include "support/FailingDisk.h"
#include "support/LevelTest.h"
#include "support/Nodes.h"
#include "support/Sql.h"

#include <box2d/b2_world.h>

using namespace engine;
using namespace support;
using testing::AllOf;
using testing::HasSubstr;

namespace {

enum class Fault { FullDisk, ReadOnlyFolder };

std::ostream& operator<<(std::ostream& stream, Fault fault) {
    return stream << (fault == Fault::FullDisk ? "FullDisk" : "ReadOnlyFolder");
}

class WriteErrorsTest : public LevelTest, public testing::WithParamInterface<Fault> {
protected:
    /// The fault lasts as long as the answer does.
    std::shared_ptr<void> breakDisk() const {
        if (GetParam() == Fault::FullDisk)
            return std::make_shared<FullDisk>();
        return std::make_shared<ReadOnlyFolder>(dataDirectory.path());
    }

    /// The database's rows, the stores' texts, and the names of the files beside them.
    std::string everythingStored() const {
        const host::DataFolder& folder = host.getDataFolder();
        std::string all = sql::dump(SQLDataStore::getDatabasePath());
        for (const std::string& path :
             {folder.getPath() + '/' + Settings::FileName, folder.getLocalStorePath(), folder.getGlobalStorePath()})
            all += files::read(path).value_or("no file");
        // File names are added so that a stray temporary file counts as a change. The analytics
        // file is left out, so it may appear during the test.
        for (const std::string& path : files::list(folder.getPath()))
            all += path == folder.getAnalyticsPath() ? "" : path;
        return all;
    }

    /// The game ends as the program ends it, with the disk still failing.
    void expectOrderlyEnd(const std::function<void()>& play) {
        const std::string before = everythingStored();
        // Stays as it is when play() throws nothing, and then fails the check for "cannot save".
        std::string message = "the game went on";
        {
            const auto fault = breakDisk();
            try {
                play();
            } catch (const DatabaseError& error) {
                message = host::explainFailure(error);
            }
            // Still inside the scope, so whatever the shutdown tries to write meets the failing
            // disk too. The checks below run after the fault has been lifted.
            controller().shutDown();
        }
        EXPECT_THAT(message, AllOf(HasSubstr("cannot save"), HasSubstr(SQLDataStore::getDatabasePath())));
        EXPECT_EQ(everythingStored(), before);
        EXPECT_EQ(sql::query(SQLDataStore::getDatabasePath(), "pragma integrity_check"), "ok");
    }
};

TEST_P(WriteErrorsTest, AtAWin) {
    // Flat ground from end to end, so the player reaches the finish without help.
    const LevelMap stroll = LevelMap(32).ground(0, 32);
    openLevel(Bridge, stroll);
    ASSERT_TRUE(runUntil(isResultShowing));
    leaveLevel();

    // The finish line is met inside the world's step, which an exception must not leave locked.
    openLevel(Bridge, stroll, 2);
    // This reference keeps the board alive through the shutdown, so its result and its world can
    // still be read afterwards.
    const RefPtr<GameBoard> won = &board();
    expectOrderlyEnd([] { runUntil(isResultShowing); });
    EXPECT_EQ(won->getGameOverReason(), GameEndReason::Win);
    EXPECT_FALSE(won->getLevelConfiguration()->getWorld().IsLocked());
}

TEST_P(WriteErrorsTest, WhenAddingAPlayer) {
    launch();
    tapNamed("change_player");
    tapNamed("add_player");
    runSeconds(1);
    // The name is typed while the disk still works; the fault begins just before "ok" is pressed.
    controller().getInput().typeText("Grace");
    expectOrderlyEnd([] {
        tapNamed("ok");
        runSeconds(1);
    });
}

TEST_P(WriteErrorsTest, AFailedSettingIsReportedOnceAndSavedWithTheNext) {
    launch();
    tapNamed("settings");
    runSeconds(1);
    const std::string before = everythingStored();
    std::string firstAlert = "none";
    {
        const auto fault = breakDisk();
        tapNamed("music");
        if (const host::Alert* alert = host.getShownAlert())
            firstAlert = alert->message;
        hitKey(Key::Back);
        // Two more taps return the switch to where the first one left it, and neither may bring up
        // a second alert.
        for (int taps = 0; taps < 2; ++taps)
            tapNamed("music");
    }
    EXPECT_THAT(firstAlert, HasSubstr("disk"));
    EXPECT_FALSE(host.getShownAlert());
    EXPECT_EQ(everythingStored(), before);

    // The disk works again. Changing the sound has to write the music's state as well, which had
    // failed to save until now.
    tapNamed("sound");
    const KeyValueStore stored(dataDirectory.path() / Settings::FileName);
    // The default is true, so a missing entry fails the test just as a wrong one does.
    EXPECT_FALSE(stored.getBool("audio_music_status", true));
}

INSTANTIATE_TEST_SUITE_P(, WriteErrorsTest, testing::Values(Fault::FullDisk, Fault::ReadOnlyFolder));

} // namespace
