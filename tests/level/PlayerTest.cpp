/*
 * Follows the player from the start of a level: when it sets off, how fast it runs, where gaps and
 * slopes stop it, and how the view scrolls along. Positions are in points, 32 to a cell, and gaps
 * are filled by dragging blocks onto their connectors. The last test moves the view by hand and
 * needs no running player.
 */
#include "engine/core/NotificationCenter.h"
#include "level/LevelEvents.h"
#include "level/physics/PhysicsUtil.h"
#include "puzzle/connectors/Connector.h"
#include "support/LevelTest.h"

using namespace engine;
using namespace support;

namespace {

using PlayerTest = LevelTest;

TEST_F(PlayerTest, StartsOnceWhenTheNameHasFadedAndRunsAtAConstantSpeed) {
    int starts = 0;
    // Owns the observer and is made before the level opens, so that the start cannot be missed.
    const auto watcher = makeRef<RefCounted>();
    notifications().addObserver(watcher.get(), LevelNotification::PlayerStartedMoving, [&] { ++starts; });
    openLevel(Bridge, LevelMap().ground(0, 48));
    runSeconds(0.9f);
    EXPECT_EQ(player().getPlayerState(), PlayerState::Idle);
    runSeconds(0.2f);
    // The player is already under way by now, and a finished bridge must not make it start a
    // second time.
    customEvents().post(LevelEvent::BridgeBuilt);

    // Fifty steps are a second of the world's time.
    const float from = player().getPosition().x;
    runFrames(50);
    // 153.6 points are 4.8 cells for each second of the world's time.
    EXPECT_NEAR(player().getPosition().x - from, 153.6f, 0.1f);
    EXPECT_EQ(starts, 1);
}

TEST_F(PlayerTest, RunsOnOnlyWhenEveryGapInReachIsFilled) {
    openLevelAndWait(Bridge, LevelMap().ground(0, 48).gap(11, 2).gap(11, 3).block({20, 18}, 2).block({20, 14}, 3));
    const Vec2 stop = player().getPosition();
    EXPECT_LT(stop.x, 7 * 32);
    EXPECT_EQ(PhysicsUtil::findNextDisconnectedConnector(configuration().getWorld()), all<Connector>()[0].get());

    dragOnto(loose(2), *all<Connector>()[0]);
    runSeconds(1);
    // With the gap of 3 still open the player has to stay put, even though the connector found
    // first is now filled.
    EXPECT_NEAR(player().getPosition().x, stop.x, 1);
    dragOnto(loose(3), *all<Connector>()[1]);
    EXPECT_TRUE(runUntil(isResultShowing));
}

TEST_F(PlayerTest, StandsStillAndTiltedOnASlopeDrawnInEitherDirection) {
    // Up by 30 degrees, with a repeated vertex.
    std::vector<Vec2> hill{{0, 8}, {8, 8}, {8, 8}, {8 + 13.856f, 16}};
    for (int direction = 0; direction < 2; ++direction) {
        SCOPED_TRACE(direction);
        openLevelAndWait(Bridge, LevelMap().polyline(hill).connector({21.856f, 16}, {24, 16}, {{"ctype", "SIMPLE"}}));
        const Vec2 stop = player().getPosition();
        runSeconds(5);
        EXPECT_LT(player().getPosition().distance(stop), 1);
        EXPECT_NEAR(player().getRotation(), -30, 0.1f);
        // Node rotation counts clockwise in degrees and Box2D counter-clockwise in radians, so -30
        // here and 0.5236 there are the same tilt.
        EXPECT_NEAR(player().getPhysicsBody()->GetAngle(), 0.5236f, 0.01f);
        leaveLevel();
        // The second round draws the same hill from right to left, which must not change on which
        // side the player stands.
        std::ranges::reverse(hill);
    }
}

TEST_F(PlayerTest, TheViewKeepsAFifthOfTheWindowBehindItWithinTheLevel) {
    openLevel(Bridge, LevelMap(48).ground(0, 48));
    // A fifth of the window is 204.8 points. A focus at 404.8 scrolls by 200; at 100 the start of
    // the level holds the view at 0, and at 1500 its end does, at 1024 - 1536 = -512.
    for (const auto& [focus, scroll] : {std::pair{100.f, 0.f}, {404.8f, -200.f}, {1500.f, 1024 - 48 * 32.f}}) {
        level().updateViewPort({focus, 300});
        EXPECT_LT(level().getPosition().distance({scroll, 0}), 0.01f) << focus;
    }
    leaveLevel();

    openLevel(Bridge, LevelMap(20).ground(0, 20));
    level().updateViewPort({});
    // A level of 640 points is narrower than the window and is set against the right edge, 384
    // points in.
    EXPECT_FLOAT_EQ(level().getPosition().x, 1024 - 20 * 32);
}

} // namespace
