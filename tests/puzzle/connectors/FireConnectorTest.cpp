/*
 * Pours water on fire connectors in a running level and checks what is left burning, when the way
 * opens and what a shield does to falling balloons. A case opens a level with a player who stands
 * still, then either lets balloons fall through the physics world or takes intensity off directly.
 * The outcome is read from the visible number labels, the connector's intensity and a counter fed
 * by the bridge event, so a fire that opened the way twice would show as two.
 */
#include "puzzle/connectors/FireConnector.h"

#include "engine/core/NotificationCenter.h"
#include "engine/scene/Label.h"
#include "level/LevelEvents.h"
#include "level/draggable/Water.h"
#include "level/physics/PhysicsUnits.h"
#include "level/physics/PhysicsUtil.h"
#include "puzzle/connectors/MultipleFireConnector.h"
#include "puzzle/connectors/MultipleFireConnectorShield.h"
#include "support/Gestures.h"
#include "support/LevelTest.h"

#include <algorithm>

using namespace engine;
using namespace support;

namespace {

class FireConnectorTest : public LevelTest {
protected:
    static constexpr int Balloons = 3;

    /// The player stays at the start.
    void openFire(const std::string& kind, const std::string& intensity, float x = 16) {
        // The connector is six cells wide, so its middle lies three cells to the right of x: 40
        // gives the 43 around which the carrier sways.
        openLevel(FireWater, LevelMap(80)
                                 .set("balloonPower", std::to_string(Balloons))
                                 .ground(0, 80)
                                 .connector({x, 9}, {x + 6, 9}, {{"ctype", kind}, {"intensity", intensity}}));
        player().setNewVelocity(0);
        runSeconds(0.1f);
        // An event with a sender counts as one opening, one without a sender adds nothing. This
        // has to follow openLevel, because fire() looks the connector up in the open level.
        customEvents().addObserver(&fire(), LevelEvent::BridgeBuilt,
                                   [this](RefCounted* from) { opened += from ? 1 : 0; });
    }

    static FireConnector& fire() { return first<FireConnector>(); }

    /// Balloons that fall side by side from that many cells above the log, and so arrive in the same step.
    static void dropWater(int amount, int count = 1, float height = 2) {
        for (int i = 0; i < count; ++i) {
            const auto water = Water::create(&board(), amount, true, false);
            // A single balloon falls on the middle; two start 1.2 m to either side of it. A third
            // would start in the same place as the second.
            const float side = count == 1 ? 0 : i == 0 ? -1 : 1;
            water->setPosition(fire().getPosition() + Vec2(side * 1.2f, height) * PointsPerMetre);
            water->activatePhysics();
            PhysicsUtil::setFilterOnAllFixtures(water->getPhysicsBody(), CollisionCategory::LooseObject);
            PhysicsUtil::setSensorOnAllFixtures(water->getPhysicsBody(), false);
            // At 14 m/s the usual two metres take about a seventh of a second, which is part of
            // the waits in the cases.
            water->getPhysicsBody()->SetLinearVelocity({0, -14});
            level().addChild(water);
        }
    }

    /// From left to right.
    static std::string shownNumbers() {
        auto children = fire().getChildren();
        std::ranges::sort(children, {}, [](const auto& child) { return child->getPosition().x; });
        std::string numbers;
        // Hidden children are skipped, so an empty result stands for a fire that is not lit yet as
        // well as for one that is out.
        for (const auto& child : children)
            if (child->isVisible())
                for (const auto& label : child->getChildrenOfType<Label>())
                    numbers += (numbers.empty() ? "" : ",") + label->getString();
        return numbers;
    }

    int opened = 0;
};

constexpr float AboveTheShield = 9;

} // namespace

TEST_F(FireConnectorTest, CatchesFireWhenThePlayerComesWithinAWindowWidth) {
    openFire("FIRE", "10", 40);
    EXPECT_EQ(shownNumbers(), "");

    player().resetToOriginalVelocity();
    ASSERT_TRUE(runUntil([] { return fire().hasBeenLit(); }));
    EXPECT_NEAR(fire().getPosition().x - player().getPosition().x, controller().getWindowSize().width, 8);
    EXPECT_EQ(shownNumbers(), "10");
}

TEST_F(FireConnectorTest, OnlyARestOfFourOrLessBurnsOutAndMoreWaterPutsThatOff) {
    openFire("FIRE", "10");
    // 10 - 5 leaves 5, one above the limit, so it still burns after three seconds.
    dropWater(5);
    runSeconds(3);
    EXPECT_EQ(shownNumbers(), "5");

    // 5 - 1 leaves 4 and starts the burning out; the next balloon leaves 3 and starts the wait
    // again. The 3 is still there 1.4 s after the first drop but gone 1.3 s after the second, so
    // the wait cannot run from the first.
    dropWater(1);
    runSeconds(0.7f);
    dropWater(1);
    runSeconds(0.7f);
    EXPECT_EQ(shownNumbers(), "3");
    runSeconds(0.6f);
    EXPECT_EQ(shownNumbers(), "");
    EXPECT_EQ(opened, 1);
}

TEST_F(FireConnectorTest, TwoBalloonsInOneStepArePouredOnceEach) {
    openFire("FIRE", "30");
    // 30 - 2 * 6 = 18; a balloon poured at two contacts would leave less.
    dropWater(6, 2);
    runSeconds(0.5f);
    EXPECT_EQ(fire().getFireIntensity(), 18);

    // The first of these puts the fire out inside the step.
    dropWater(20, 2);
    runSeconds(0.5f);
    EXPECT_EQ(fire().getFireIntensity(), 0);
    EXPECT_EQ(opened, 1);
    // The win shows that the player can really pass the place where the fire was.
    player().resetToOriginalVelocity();
    EXPECT_TRUE(runUntil([] { return board().getGameOverReason() == GameEndReason::Win; }));
}

TEST_F(FireConnectorTest, SeveralFiresGoOutFromTheLeft) {
    openFire("MULTIPLE_FIRE", "3,5,4");
    EXPECT_EQ(shownNumbers(), "3,5,4");

    // The 6 is used up from the left: 3 puts out the first fire and the other 3 turns the 5 into
    // 2. The original total stays 3 + 5 + 4 = 12.
    fire().updateFireIntensity(6);
    EXPECT_EQ(shownNumbers(), "2,4");
    EXPECT_FALSE(fire().getChildByTag(MultipleFireConnector::MultipleFireSpriteTagBase + 3));
    EXPECT_EQ(fire().getOriginalTotalFireIntensity(), 12);
    // No time runs between these calls, so the last 4 cannot burn out by itself and the way stays
    // shut.
    fire().updateFireIntensity(2);
    EXPECT_EQ(shownNumbers(), "4");
    EXPECT_EQ(opened, 0);
}

TEST_F(FireConnectorTest, TheShieldGivesBackEachBalloonThatItBurstsAndLetsABigOneThrough) {
    openFire("MULTIPLE_FIRE", "3,5,4");
    // These balloons are made without being charged to the player, so two returned ones lift the
    // power from 3 to 5.
    dropWater(7, 2, AboveTheShield);
    runSeconds(2);
    EXPECT_EQ(fire().getFireIntensity(), 12);
    EXPECT_EQ(powerUps().getBalloonPower(), Balloons + 2);

    // 8 is the smallest amount seen to pass. Together the two bring 16 against a fire of 12, and
    // none is given back.
    dropWater(8, 2, AboveTheShield);
    runSeconds(1);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(powerUps().getBalloonPower(), Balloons + 2);
    EXPECT_FALSE(fire().getChildByTag(MultipleFireConnector::ConnectorShieldTag)->isVisible());
}

TEST_F(FireConnectorTest, ACarrierSwaysItsFireAndShieldOnceItBurns) {
    openFire("HORIZONTAL_ADDITION_MOVING_FIRE", "3+4", 40);
    const float unlit = fire().getPosition().x;
    runSeconds(1);
    EXPECT_EQ(fire().getPosition().x, unlit);

    player().resetToOriginalVelocity();
    ASSERT_TRUE(runUntil([] { return player().getPlayerState() == PlayerState::Stopped; }));
    std::vector<float> places;
    // The run has to be long enough to reach both ends of the sway, or the smallest and largest
    // place would miss them.
    for (int frame = 0; frame < 600; ++frame) {
        runFrames();
        places.push_back(toMetres(fire().getPosition().x));
    }
    EXPECT_NEAR(std::ranges::min(places), 43 - 1.5f, 0.01f);
    EXPECT_NEAR(std::ranges::max(places), 43 + 1.5f, 0.01f);
    // The shield's physics body has to follow the sway too, otherwise balloons would burst where
    // the shield no longer is.
    const b2Body* shield = fire().getChildrenOfType<MultipleFireConnectorShield>().at(0)->getPhysicsBody();
    EXPECT_FLOAT_EQ(shield->GetPosition().x, places.back());
}
