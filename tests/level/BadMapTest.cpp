/*
 * Opens levels from faulty maps and checks how far the damage spreads. A map that is unusable as a
 * whole gives one logged complaint and an alert, and the player is back at the picker with no
 * attempt recorded. A single senseless object or number is dropped instead, and the rest of the
 * level has to remain playable. Absurd scales are tried last, with the physics running.
 */
#include "data/SQLDataStore.h"
#include "engine/io/FileUtils.h"
#include "level/LevelProgressController.h"
#include "puzzle/connectors/Connector.h"
#include "support/LevelTest.h"
#include "support/Sql.h"

#include <filesystem>

using namespace engine;
using namespace support;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

namespace {

class BadMapTest : public LevelTest {
protected:
    void expectOneComplaint(const std::string& reason) {
        EXPECT_THAT(logLines,
                    Contains(AllOf(HasSubstr("testFile.tmx"), HasSubstr("Cannot open"), HasSubstr(reason))).Times(1));
        ASSERT_TRUE(host.getShownAlert());
        answerAlert(0);
        // The count above has to start from nothing for the next map in the loop, or the earlier
        // complaints would be counted again.
        logLines.clear();
    }
};

TEST_F(BadMapTest, AnUnusableMapIsExplainedAndLeadsBack) {
    // The empty optional stands for a map file that does not exist. The others are present but
    // broken off, without a size, or lacking a layer that the level needs.
    const std::vector<std::pair<std::optional<std::string>, const char*>> cases{
        {std::nullopt, "not found"},
        {"", ""},
        {"<map orientation=\"orthogonal\" width=", ""},
        {R"(<map orientation="orthogonal" width="0" height="0" tilewidth="0" tileheight="0"/>)", ""},
        {LevelMap().without("levelObjects").text(), "levelObjects"},
        {LevelMap().without("collision").text(), "collision"},
    };
    // The address is kept, so the check below asks for the very same scene and not merely a
    // similar one.
    const Scene* picker = &scene();
    for (const auto& [text, reason] : cases) {
        SCOPED_TRACE(text.value_or("no file"));
        const auto record = prepareLevel(Bridge, text.value_or(""));
        // The missing map goes through prepareLevel() too, because buildLevel() needs its record.
        // The file is taken away afterwards.
        if (!text)
            std::filesystem::remove(FileUtils::instance().getWritablePath() + "testFile.tmx");
        pushScene(LevelProgressController::buildLevel(record.get()));
        runSeconds(0.2f);
        EXPECT_EQ(&scene(), picker);
        expectOneComplaint(reason);
    }
    // Counted once after the loop, so it covers all six maps.
    EXPECT_EQ(sql::query(SQLDataStore::getDatabasePath(), "select count(*) from StudentLevelAttempts"), "0");
}

TEST_F(BadMapTest, AnUnknownTypeOfLevelChangesNothing) {
    // The map itself is sound here; the type is what cannot be built. The dump is taken after the
    // record is prepared, so it holds whatever that stored.
    const auto record = prepareLevel("MAZE", LevelMap().text(), 2);
    const std::string before = sql::dump(SQLDataStore::getDatabasePath());
    EXPECT_FALSE(LevelProgressController::buildLevel(record.get()));
    runFrames();
    expectOneComplaint("MAZE");
    EXPECT_EQ(sql::dump(SQLDataStore::getDatabasePath()), before);
}

TEST_F(BadMapTest, SenselessObjectsAreSkippedAndTheLevelPlaysOn) {
    const auto kind = [](const char* name, const char* key, const char* value) {
        return LevelMap::Properties{{"ctype", name}, {key, value}};
    };
    openLevel(Bridge, LevelMap()
                          .set("blockSize", "0,x,-2,3,99999999")
                          .ground(0, 48)
                          .polyline({{5, 20}})
                          .polyline({{5, 20}, {5, 20}})
                          .block({20, 16}, 0)
                          .block({20, 16}, -3)
                          .block({20, 16}, 2000000000)
                          .weight({20, 16}, 0)
                          .connector({20, 8}, {20, 8}, kind("SIMPLE", "distance", "3"))
                          .connector({20, 8}, {24, 8}, kind("MOVING_TRIANGLE", "distance", "0"))
                          .connector({20, 8}, {24, 8}, kind("FIRE", "intensity", "-1"))
                          .connector({20, 8}, {24, 8}, kind("HORIZONTAL_MOVING_FIRE", "intensity", ""))
                          .connector({20, 8}, {24, 8}, kind("TRAMPOLINE", "distance", "3"))
                          .object("collision", "", {30, 20})
                          .object("collision", "circle", {32, 20})
                          .powerUp({10, 9}, "superPower"));
    // Of the five entries in "blockSize" the 3 alone survives: zero, a letter, a negative number
    // and a huge one are dropped.
    EXPECT_THAT(configuration().getBlockSizes(), testing::ElementsAre(3));
    EXPECT_THAT(looseValues(), testing::IsEmpty());
    EXPECT_THAT(all<Connector>(), testing::IsEmpty());
    // One line for each skipped object: two polylines, three blocks, a weight, five connectors,
    // two collision shapes and a power-up make 14. The dropped block sizes are not among them. The
    // missing first letter lets the search match "Skipping" and "skipping" alike.
    EXPECT_THAT(logLines, Contains(HasSubstr("kipping")).Times(14));
    EXPECT_TRUE(runUntil(isResultShowing));
}

TEST_F(BadMapTest, ABlockThatMeetsAFireIsUsedUpLikeWater) {
    openLevel(Bridge, LevelMap()
                          .ground(0, 48)
                          .block({20, 16}, 5)
                          .connector({14, 8}, {18, 8}, {{"ctype", "FIRE"}, {"intensity", "5"}}));
    runSeconds(1.2f);
    // The block's value equals the fire's intensity, 5 against 5. No water is used, so the win
    // shows that the block alone cleared the way.
    dragOnto(loose(5), first<Connector>());
    EXPECT_TRUE(runUntil(isResultShowing));
    EXPECT_EQ(board().getGameOverReason(), GameEndReason::Win);
}

TEST_F(BadMapTest, NoScaleBringsThePhysicsDown) {
    for (const char* scale : {"0", "-2", "nan", "1e-30", "1e30"}) {
        SCOPED_TRACE(scale);
        openLevel(Bridge, LevelMap()
                              .set("scale", scale)
                              .set("cellVsBlockScale", scale)
                              .ground(0, 48)
                              .gap(11, 3)
                              .block({20, 16}, 3)
                              .weight({9, 16}, -1));
        // Picks out "1e-30" and "1e30", the two positive numbers. Zero, a negative number and
        // "nan" must fall back to cells of 32 by 32 points, while the extreme ones need only
        // survive the simulation.
        if (std::string(scale).find('e') == std::string::npos) {
            EXPECT_EQ(configuration().getCellInPoints(), Size(32, 32));
        }
        // Snapped by a direct call, so the case does not depend on where a block of such a scale
        // could be grabbed on the screen.
        loose(3).snapToConnector(&first<Connector>());
        runSeconds(2);
        leaveLevel();
    }
}

} // namespace
