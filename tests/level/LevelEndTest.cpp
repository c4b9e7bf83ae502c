/*
 * Plays bridge levels to their end and checks the reason the board records, the attempt written to
 * the database and the event reported to analytics. Most tests open a level, let frames run until
 * something is decided and then read the board; some set the reason or post notifications by hand
 * to reach a state at once. Attempts are read back from the database file, so those expectations
 * cover what was stored and not what the board holds in memory. The last tests work on scenes
 * straight from LevelProgressController, where the order of the builds decides which level is
 * current.
 */
#include "data/SQLDataStore.h"
#include "engine/core/Boxed.h"
#include "engine/core/NotificationCenter.h"
#include "level/LevelEvents.h"
#include "level/LevelProgressController.h"
#include "level/physics/PhysicsUtil.h"
#include "shell/NodeTags.h"
#include "support/LevelTest.h"
#include "support/Sql.h"

#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The ground stops at cell 11 and resumes at 11 + 7 = 18. The factory gives blocks of 5, which
// cannot fill the gap, so a bridge on this map is lost unless a test adds something that helps.
LevelMap gapOfSeven() {
    return LevelMap().set("blockSize", "5").ground(0, 11).gap(11, 7).ground(18, 48);
}

class LevelEndTest : public LevelTest {
protected:
    // There is no filter on the level, so every stored attempt shows up here, and a second one
    // would break a comparison with a single status.
    static std::string attempts() {
        return sql::query(SQLDataStore::getDatabasePath(), "select status from StudentLevelAttempts");
    }
};

TEST_F(LevelEndTest, AWinIsHandledOnceAndEndsAllPlay) {
    openLevel(Bridge, LevelMap(32).set("slicePower", "1").ground(0, 32).block({20, 16}, 6));
    ASSERT_TRUE(runUntil(isResultShowing));
    EXPECT_EQ(board().getGameOverReason(), GameEndReason::Win);
    EXPECT_FALSE(player().isVisible());
    EXPECT_FALSE(loose(6).isTouchEnabled());
    // The player has two bodies, and both must stop colliding. A Box2D mask of 0 matches no
    // category, so a body left with another mask could still touch things after the win.
    for (b2Body* body : {player().getPhysicsBody(), player().getAlternatePhysicsBody()})
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
            EXPECT_EQ(fixture->GetFilterData().maskBits, 0);

    // As a challenge on the same board would.
    board().setGameOverReason(GameEndReason::FailedLockScreen);
    // A step at each place lets Box2D report new contacts as the player is carried across the
    // level again. Had the finish still counted, the reason set by hand above would turn back into
    // a win.
    player().setTransformWithPhysics({0, 300}, 0);
    PhysicsUtil::stepWorld(configuration().getWorld());
    player().setTransformWithPhysics({26 * 32, 300}, 0);
    PhysicsUtil::stepWorld(configuration().getWorld());
    EXPECT_EQ(board().getGameOverReason(), GameEndReason::FailedLockScreen);

    // Both notifications arrive again after the result is on show, and the single stored attempt
    // must stay as it is.
    notifications().post(LevelNotification::PlayerReachedExit);
    notifications().post(LevelNotification::ShowOutroScreen);
    runFrames(2);
    EXPECT_EQ(attempts(), "COMPLETED");
}

TEST_F(LevelEndTest, NoSwipeCutsBetweenTheFinishAndTheChallenge) {
    openLevel(
        Bridge,
        LevelMap(32).set("slicePower", "1").set("finalGameScreen", "title", "?").ground(0, 32).block({20, 16}, 6));
    // A tip's hint makes a block sliceable even while it takes no touches.
    loose(6).addChild(Node::create(), 0, SliceHintTag);
    // Waits for the win itself and not for the result, because the swipe has to fall in the time
    // between the two.
    ASSERT_TRUE(runUntil([] { return board().getGameOverReason() == GameEndReason::Win; }));
    // Goes straight down cell 20 from height 20 to 12, through the block placed at 16, with a cut
    // still available. The 6 must stay whole.
    swipe(onScreen({20, 20}), onScreen({20, 12}), 3);
    EXPECT_THAT(looseValues(), ElementsAre(6));
    EXPECT_FALSE(isResultShowing());
}

TEST_F(LevelEndTest, AChallengesVerdictReplacesTheWin) {
    openLevel(Bridge, LevelMap().ground(0, 48));
    board().setGameOverReason(GameEndReason::Win);
    // The win was set by hand just before, so the changed reason and the failed attempt can only
    // come from handling this notification.
    notifications().post(LevelNotification::ShowOutroScreen, box(5));
    runFrames();
    EXPECT_EQ(board().getGameOverReason(), GameEndReason::FailedLockScreen);
    EXPECT_TRUE(player().isVisible());
    EXPECT_EQ(attempts(), "FAILED");
}

TEST_F(LevelEndTest, AHopelessBridgeIsLostAtTheThirdCheck) {
    openLevel(Bridge, gapOfSeven().set("finalGameScreen", "title", "never shown"));
    // The result has to appear between 5.9 and 6.1 seconds, which fits three checks two seconds
    // apart. The final screen set in the map must not delay it.
    runSeconds(5.9f);
    EXPECT_FALSE(isResultShowing());
    runSeconds(0.2f);
    EXPECT_TRUE(isResultShowing());
    EXPECT_EQ(board().getGameOverReason(), GameEndReason::PowerExhausted);
}

TEST_F(LevelEndTest, ABridgeIsLostOnlyWhenNothingCanHelp) {
    struct Case {
        const char* what;
        const char* type;
        LevelMap map;
        bool lost;
    };
    // Each row changes one thing on the same gap of 7. The block at cell 40 has the right size but
    // lies at 40 * 32 = 1280 points, beyond the 1024 of the window, so it does not count as help.
    // One cut, one join or a factory making sevens is enough to keep the level going.
    for (const Case& each : std::vector<Case>{{"wrong block", Bridge, gapOfSeven().block({20, 16}, 6), true},
                                              {"right block", Bridge, gapOfSeven().block({20, 16}, 7), false},
                                              {"out of view", Bridge, gapOfSeven().block({40, 16}, 7), true},
                                              {"scissors", Bridge, gapOfSeven().set("slicePower", "1"), false},
                                              {"glue", Bridge, gapOfSeven().set("joinPower", "1"), false},
                                              {"the factory fits", Bridge, gapOfSeven().set("blockSize", "7"), false},
                                              {"another kind", Balancing, gapOfSeven(), false}}) {
        openLevelAndWait(each.type, each.map);
        EXPECT_EQ(level().checkGameFailedCondition(), each.lost) << each.what;
        leaveLevel();
    }
}

TEST_F(LevelEndTest, LeavingBeforeTheBuildReportsAnAbortedLevel) {
    launch();
    // No frame runs between showing the scene and leaving it. The analytics event is still sent,
    // though with an empty name, and no attempt is stored.
    pushScene(LevelProgressController::buildLevel(prepareLevel(Bridge, gapOfSeven().text(), 3).get()));
    leaveLevel();
    ASSERT_THAT(analyticsEvents("Level Played"), ElementsAre(HasSubstr(R"("End Reason":"Aborted")")));
    EXPECT_THAT(analyticsEvents("Level Played")[0], HasSubstr(R"("Name":"")"));
    EXPECT_EQ(attempts(), "");
}

TEST_F(LevelEndTest, BuildingMakesTheLevelCurrentAndTheNextFollowsIt) {
    const auto record = prepareLevel(Bridge, gapOfSeven().text(), 39);
    const auto levelNumberOf = [](const RefPtr<Scene>& built) {
        return built->getChildByTag<BaseLevel>(GameBoardTag)->getGameBoard()->getLevelEntityId();
    };
    // These three calls depend on their order: building 39 makes it current, asking for the next
    // builds 40 and makes that current in turn, and after 40 there is none, which comes back as
    // null.
    EXPECT_EQ(levelNumberOf(LevelProgressController::buildLevel(record.get())), 39);
    EXPECT_EQ(levelNumberOf(LevelProgressController::getNextLevel()), 40);
    EXPECT_FALSE(LevelProgressController::getNextLevel());
}

} // namespace
