/*
 * Plays short stretches of a level to check when a power-up is counted, how the slow-motion effect
 * starts and ends, and what the panel shows. The scissors tests share one run-in that stops in the
 * frame of the touch, so they can then choose how long to wait or what to call next. Time is
 * advanced by hand, with expectations placed shortly before and after the moment at which
 * something should change. Counts are read from the shared power-up state, while icons are looked
 * up in the panel by tag.
 */
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Label.h"
#include "level/LevelEvents.h"
#include "presentation/panels/ControlsLayer.h"
#include "presentation/widgets/IconWithText.h"
#include "puzzle/PuzzleEvents.h"
#include "puzzle/powerups/PowerUpPanel.h"
#include "puzzle/powerups/SlicePower.h"
#include "puzzle/powerups/SlowMotionPower.h"
#include "shell/NodeTags.h"
#include "support/LevelTest.h"

using namespace engine;
using namespace support;

namespace {

class PowerUpsTest : public LevelTest {
protected:
    /// Returns in the frame in which Zupo touches the scissors, just before he stops at a gap.
    void runIntoScissors(const std::function<void()>& onTouch = [] {}) {
        openLevel(Bridge, LevelMap().set("joinPower", "1").ground(0, 14).gap(14, 5).powerUp({11, 9}, "slicePower"));
        bool touched = false;
        // The callback runs inside the posting itself, so onTouch can act before the rest of the
        // collision has been dealt with.
        notifications().addObserver(&scene(), PuzzleNotification::PlayerPowerUpCollision, [&] {
            touched = true;
            onTouch();
        });
        // EXPECT rather than ASSERT, so that the observer is removed even if the touch never
        // comes; it holds a reference to the local flag.
        EXPECT_TRUE(runUntil([&] { return touched; }));
        notifications().removeAllObservers(&scene());
    }
    static SlicePower& scissors() { return first<SlicePower>(); }
    static PowerUpPanel& panel() { return *level().getControlsLayer()->getPowerUpPanel(); }
    static IconWithText* icon(int tag) { return panel().getChildByTag<IconWithText>(tag); }
};

TEST_F(PowerUpsTest, CountsOnceAsItStartsToFlyAndVanishesAtTheTop) {
    runIntoScissors([] { EXPECT_EQ(powerUps().getSlicePower(), 0); });
    runFrames();
    EXPECT_EQ(icon(ScissorsIconTag)->getLabel()->getString(), "1");
    EXPECT_TRUE(scissors().isVisible());

    // A second contact during the flight must not count again: the total is still 1 after it.
    scissors().beginContact(&player());
    runSeconds(0.7f);
    EXPECT_EQ(powerUps().getSlicePower(), 1);
    EXPECT_FALSE(scissors().isVisible());
    EXPECT_NEAR(scissors().getPosition().y, 768, 0.01);
    EXPECT_NEAR(scissors().getScaledSize().width, 16, 0.01);
}

TEST_F(PowerUpsTest, TheShowcaseTakesThePlaceOfTheCollect) {
    // Called within the collision, before the collect has counted. The use is then added only
    // between 3 and 3.2 seconds, and the collect sound is never played.
    runIntoScissors([] { scissors().collectPowerForFirstTime(); });
    runSeconds(3);
    EXPECT_NEAR(scissors().getScaledSize().width, 6 * 32, 0.01);
    EXPECT_EQ(powerUps().getSlicePower(), 0);

    runSeconds(0.2f);
    EXPECT_EQ(powerUps().getSlicePower(), 1);
    EXPECT_FALSE(hasPlayed("collect_item_11"));
}

TEST_F(PowerUpsTest, AShowcaseAfterTheCollectAddsNoSecondUse) {
    // The first delay falls within the flight, the second after it, when the scissors have already
    // vanished and must become visible again.
    for (const float delay : {0.3f, 2.f}) {
        runIntoScissors();
        runSeconds(delay);
        scissors().collectPowerForFirstTime();
        runSeconds(2);
        EXPECT_TRUE(scissors().isVisible()) << delay;
        runSeconds(2);
        EXPECT_FALSE(scissors().isVisible()) << delay;
        EXPECT_EQ(powerUps().getSlicePower(), 1) << delay;
        leaveLevel();
    }
}

TEST_F(PowerUpsTest, TheSnowflakeSlowsZupoForSixSecondsOrUntilAGapIsFilled) {
    openLevel(Bridge, LevelMap(96).ground(0, 96));
    const auto isFrosted = [] { return scene().getChildByTag(SlowMotionPower::FrostOverlayTag) != nullptr; };
    const auto runIntoSnowflake = [&] {
        // Placed relative to the player, so that the second run works from wherever he has got to.
        level().addChild(SlowMotionPower::create(&board(), {player().getPosition().x + 200, 9 * 32}));
        ASSERT_TRUE(runUntil(isFrosted));
        EXPECT_NEAR(player().getVelocity(), 0.8, 0.01);
    };

    runIntoSnowflake();
    // 5.9 and then 0.2 seconds enclose the six-second limit.
    runSeconds(5.9f);
    EXPECT_TRUE(isFrosted());
    runSeconds(0.2f);
    EXPECT_FALSE(isFrosted());
    EXPECT_FLOAT_EQ(player().getVelocity(), 4.8f);

    runIntoSnowflake();
    // No frame runs between the posting and the checks, so the effect has to end within the
    // posting.
    customEvents().post(LevelEvent::BridgeBuilt);
    EXPECT_FALSE(isFrosted());
    EXPECT_FLOAT_EQ(player().getVelocity(), 4.8f);
    EXPECT_EQ(powerUps().getSlowMotionPower(), 0);
}

TEST_F(PowerUpsTest, ThePanelCentresTheKindsThatTheLevelOffers) {
    // A count of -1 takes the glue off the panel, and adding one does not bring it back. Two icons
    // remain, 48 to either side of the centre at 512. The balloon is not mentioned in the map and
    // still appears, with 0.
    openLevel(Bridge, LevelMap().set("slicePower", "2").set("joinPower", "-1").ground(0, 48));
    powerUps().addJoinPower();
    powerUps().consumeSlice();

    EXPECT_EQ(icon(GlueIconTag), nullptr);
    EXPECT_EQ(onScreen(*icon(ScissorsIconTag)->getIconSprite()).x, 512 - 48);
    EXPECT_EQ(onScreen(*icon(BalloonIconTag)->getIconSprite()).x, 512 + 48);
    EXPECT_EQ(icon(ScissorsIconTag)->getLabel()->getString(), "1");
    EXPECT_EQ(icon(BalloonIconTag)->getLabel()->getString(), "0");
}

TEST_F(PowerUpsTest, EveryChangeHidesAHiddenPanelAgainButUsingWhatIsUsedUpIsNoChange) {
    openLevel(Bridge, LevelMap().set("powerUpPanelNotShown", "true").ground(0, 48));
    panel().setVisible(true);
    // The map gives no scissors, so the count stays at 0 and the panel is left as it was.
    powerUps().consumeSlice();
    EXPECT_EQ(powerUps().getSlicePower(), 0);
    EXPECT_TRUE(panel().isVisible());

    powerUps().addSlicePower();
    EXPECT_FALSE(panel().isVisible());
}

} // namespace
