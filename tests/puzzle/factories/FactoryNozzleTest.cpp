/*
 * Checks how the nozzle aims at a fire, launches a filled balloon and previews its path. The
 * player is held still and the fire is moved to a chosen offset from him, so a case depends on
 * that offset alone. The nozzle turns as frames run, which is why a change to the fire is followed
 * by a short run before the rotation is read.
 */
#include "puzzle/factories/FactoryNozzle.h"

#include "engine/core/NotificationCenter.h"
#include "puzzle/PuzzleEvents.h"
#include "puzzle/connectors/FireConnector.h"
#include "support/Gestures.h"
#include "support/LevelTest.h"
#include "support/Nodes.h"

using namespace engine;
using namespace support;

namespace {

class FactoryNozzleTest : public LevelTest {
protected:
    /// A fire of 5 whose middle is that many cells from the middle of the player, who stays at the start.
    void openFireAt(Vec2 cells) {
        openLevel(FireWater, LevelMap()
                                 .set("blockSize", "5")
                                 .set("balloonPower", "2")
                                 .ground(0, 48)
                                 .connector({20, 9}, {23, 9}, {{"ctype", "FIRE"}, {"intensity", "5"}}));
        // The player has to be at rest before the fire is placed, because the offset is taken from
        // his position once and is not corrected later.
        player().setNewVelocity(0);
        runSeconds(2);
        // The cell width serves for both axes.
        fire().setPosition(player().getPosition() + cells * configuration().getCellInPoints().width);
        runSeconds(0.5f);
    }

    static FactoryNozzle& nozzle() { return first<FactoryNozzle>(); }
    static FireConnector& fire() { return first<FireConnector>(); }
};

} // namespace

TEST_F(FactoryNozzleTest, HitsAFireAnywhereWithinItsReach) {
    for (const Vec2 place :
         {Vec2(5, -1), Vec2(10, -1), Vec2(15, -1), Vec2(6, 4), Vec2(9, 5), Vec2(6, -7), Vec2(17, -7)}) {
        SCOPED_TRACE(testing::Message() << place.x << ", " << place.y);
        // Each place gets a fresh level, as a hit uses up the fire and a balloon; leaveLevel
        // clears the way for the next.
        openFireAt(place);
        // One pump of 5 matches the fire of 5, so a single hit has to connect it, and the balloons
        // go from 2 to 1.
        tapNamed("pump5");
        tapNamed("launchButton");

        EXPECT_TRUE(runUntil([] { return fire().isConnected(); }, 2));
        EXPECT_EQ(powerUps().getBalloonPower(), 1);
        leaveLevel();
    }
}

TEST_F(FactoryNozzleTest, PointsStraightAheadWhenThereIsNothingToHit) {
    // 20 cells ahead is out of reach, so the barrel stays level, which is a rotation of -90.
    openFireAt({20, 0});
    EXPECT_EQ(nozzle().getRotation(), -90);

    // The barrel is level now, so from here its tip is straight above or below the fire.
    const float barrel = nozzle().getScaledSize().height;
    // With no distance across there is no slope to divide by, and at height 0 both distances are
    // zero. The angle has to come out as 90 all the same; the node's rotation carries the opposite
    // sign.
    for (const float height : {-100.f, 0.f, 100.f})
        EXPECT_EQ(nozzle().getRotationAngle(fire().getPosition() - Vec2(barrel, height)), 90);

    fire().setPositionX(player().getPosition().x + 300);
    runFrames(2);
    EXPECT_LT(nozzle().getRotation(), -90);
    // Takes the whole 5. The fire is still within reach but out, so the nozzle goes back to level.
    fire().updateFireIntensity(5);
    runFrames(2);
    EXPECT_EQ(nozzle().getRotation(), -90);
}

TEST_F(FactoryNozzleTest, AnEmptyLaunchIsAnnouncedAndCostsNoBalloon) {
    openFireAt({8, 0});
    int launches = 0;
    notifications().addObserver(&fire(), PuzzleNotification::TappedOnLaunchButton, [&] { ++launches; });

    // Nothing was pumped before this tap, so there is no balloon to send off, but listeners still
    // hear of it.
    tapNamed("launchButton");
    runFrames(2);

    EXPECT_EQ(launches, 1);
    EXPECT_EQ(powerUps().getBalloonPower(), 2);
}

TEST_F(FactoryNozzleTest, APathPreviewReplacesTheOneBefore) {
    openFireAt({12, 0});
    const auto countChildren = [] { return level().getChildren().size(); };
    const auto bare = countChildren();

    // The dots are children of the level, so their number shows in the count. The aim does not
    // change between the two previews, so an equal count means that the first set was taken away.
    nozzle().showProjectile();
    const auto dotted = countChildren();
    nozzle().showProjectile();
    EXPECT_GT(dotted, bare);
    EXPECT_EQ(countChildren(), dotted);
    nozzle().removeProjectilePath();
    EXPECT_EQ(countChildren(), bare);
}
