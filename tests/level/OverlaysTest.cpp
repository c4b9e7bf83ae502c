/*
 * Tries the mask, the countdown and the water gauge on top of a running level that is wider than
 * the window. The fixture opens that level before each test, and the overlays are then driven by
 * frames and custom events: the timer posts one when it runs out, and the gauge listens for the
 * water produced.
 */
#include "engine/core/Boxed.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "level/LevelEvents.h"
#include "level/overlays/LevelTimer.h"
#include "level/overlays/Mask.h"
#include "level/overlays/WaterIndicator.h"
#include "support/LevelTest.h"

using namespace engine;
using namespace support;

namespace {

class OverlaysTest : public LevelTest {
protected:
    // The block at cell 40 starts at 1280 points, outside the 1024 of the window, so it can only
    // be dragged because the view has scrolled by the time the wait is over.
    OverlaysTest() { openLevelAndWait(Balancing, LevelMap(80).ground(0, 80).gap(30, 3).block({40, 16}, 2)); }
};

TEST_F(OverlaysTest, AMaskCoversTheScrolledWindowAndBlocksTouchesWhileShown) {
    const auto mask = Mask::create(&board(), 100, &level());
    EXPECT_LT(onScreen(*mask).distance({512, 384}), 0.01f);
    // The goal is worked out before the drag and compared afterwards. Every successful call moves
    // the block on by 60 points, so its place is read anew each time.
    const auto canDrag = [] {
        const Vec2 goal = onScreen(loose(2)) + Vec2(60, 0);
        drag(onScreen(loose(2)), goal);
        return onScreen(loose(2)).distance(goal) < 1;
    };
    EXPECT_TRUE(canDrag());
    mask->setVisible(true);
    EXPECT_FALSE(canDrag());
    mask->setVisible(false);
    EXPECT_TRUE(canDrag());
}

TEST_F(OverlaysTest, ATimerCountsDownAndGoesOffOnceUnlessStopped) {
    int alarms = 0;
    customEvents().addObserver(&scene(), LevelEvent::CountdownTimerFinished, [&] { ++alarms; });
    const auto timer = show(LevelTimer::create(&board(), {}, 60));
    const auto stopped = show(LevelTimer::create(&board(), {}, 2));
    const Label& label = *timer->getChildrenOfType<Label>().at(0);
    timer->startTimer();
    stopped->startTimer();
    EXPECT_EQ(label.getString(), "01 : 00");
    runFrames();
    // Only whole seconds left are shown, so a single frame is enough to go from 01 : 00 to 00 :
    // 59.
    EXPECT_EQ(label.getString(), "00 : 59");
    stopped->stopTimer();

    // With the frame above this makes 3599 of the 3600 frames in a minute, so the alarm is due on
    // the very next one. The stopped timer of 2 seconds would have gone off long before.
    runFrames(60 * 60 - 2);
    EXPECT_EQ(alarms, 0);
    runFrames();
    EXPECT_EQ(alarms, 1);
    runSeconds(2);
    EXPECT_EQ(alarms, 1);
}

TEST_F(OverlaysTest, TheGaugeFlashesAndFallsWithTheWaterProduced) {
    const auto gauge = show(WaterIndicator::create(&board(), {}, 200));
    const auto bar = [&] { return gauge->getChildrenOfType<DrawNode>().at(0)->getShapes().at(0); };
    customEvents().post(LevelEvent::WaterProduced, box(50));
    customEvents().post(LevelEvent::WaterProduced, box(30));
    runFrames();
    EXPECT_EQ(bar().color.r, 255);
    runSeconds(0.2f);
    EXPECT_EQ(bar().color.b, 255);
    const auto [bottom, top] = std::ranges::minmax(bar().corners, {}, &Vec2::y);
    // Both amounts count although they came within one frame: 200 - 80 leaves 120, which is 0.6 of
    // a full bar 6 * 32 points high.
    EXPECT_NEAR(top.y - bottom.y, 0.6f * 6 * 32, 0.01f);
    EXPECT_TRUE(gauge->hasWater());

    customEvents().post(LevelEvent::WaterProduced, box(120));
    EXPECT_FALSE(gauge->hasWater());
    EXPECT_FALSE(show(WaterIndicator::create(&board(), {}, 0))->hasWater());
    // Runs a frame with an emptied gauge and one that started at 0 on show.
    runFrames();
}

} // namespace
