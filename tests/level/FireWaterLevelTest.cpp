/*
 * Checks when a level with fire and water counts as lost, which reason is given, and what is
 * switched off at the finish. The first test does not play: it posts the events for used water and
 * elapsed time, then asks the level for its verdict. The second lets the player walk to the end
 * and looks at the controls.
 */
#include "engine/core/Boxed.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/Button.h"
#include "level/LevelEvents.h"
#include "puzzle/factories/BaseFactory.h"
#include "shell/NodeTags.h"
#include "support/LevelTest.h"

using namespace engine;
using namespace support;

namespace {

using FireWaterLevelTest = LevelTest;

// A tank of 20, the given number of balloons, and ground without a gap.
LevelMap road(const char* balloons) {
    return LevelMap().set("maximumFactoryCapacity", "20").set("balloonPower", balloons).ground(0, 48);
}

LevelMap fire(const char* balloons) {
    return road(balloons).connector({20, 9}, {23, 9}, {{"ctype", "FIRE"}, {"intensity", "10"}});
}

TEST_F(FireWaterLevelTest, TheReasonsToLose) {
    struct Case {
        const char* what;
        LevelMap map;
        int waterUsed;
        bool timeUp;
        GameEndReason reason;
    };
    using enum GameEndReason;
    // With a tank of 20, using 19 leaves enough to go on and using 20 does not. Lacking balloons
    // loses at a fire but not at a gap, and it comes before the time as the reason when both
    // apply. Without the map's properties there is no capacity, so the water counts as used up
    // from the start.
    for (const Case& each :
         std::vector<Case>{{"all is well", fire("1"), 19, false, Aborted},
                           {"no water", fire("1"), 20, false, WaterExhausted},
                           {"no water, at a gap", road("1").gap(11, 3), 20, false, WaterExhausted},
                           {"no balloons", fire("0"), 0, true, PowerExhausted},
                           {"no balloons, at a gap", road("0").gap(11, 3), 0, false, Aborted},
                           {"no time", fire("1"), 0, true, TimeOver},
                           {"no gauge", fire("1").without("mapProperties"), 0, false, WaterExhausted}}) {
        SCOPED_TRACE(each.what);
        openLevel(FireWater, each.map);
        customEvents().post(LevelEvent::WaterProduced, box(each.waterUsed));
        if (each.timeUp)
            customEvents().post(LevelEvent::CountdownTimerFinished, box(true));
        // Aborted stands for a game that is not lost, so here alone the check must return false.
        EXPECT_EQ(level().checkGameFailedCondition(), each.reason != Aborted);
        EXPECT_EQ(board().getGameOverReason(), each.reason);
        leaveLevel();
    }
}

TEST_F(FireWaterLevelTest, TheFinishSwitchesThePumpsAndTheNozzleOff) {
    openLevel(FireWater, road("1").set("blockSize", "1,2,3"));
    ASSERT_TRUE(runUntil(isResultShowing));
    std::vector<Vec2> places;
    for (const auto& pump : scene().getChildrenOfType<BaseFactory>()) {
        // Dividing by 32 turns points into cells. The three block sizes give three pumps, three
        // cells apart.
        places.push_back(pump->getPosition() / 32);
        EXPECT_FALSE(pump->isTouchEnabled());
    }
    EXPECT_THAT(places, testing::ElementsAre(Vec2(2, 2), Vec2(5, 2), Vec2(8, 2)));
    EXPECT_FALSE(scene().getChildByTag<Button>(LaunchButtonTag)->isTouchEnabled());
    EXPECT_FALSE(level().getChildByTag(FactoryNozzleTag)->isVisible());
}

} // namespace
