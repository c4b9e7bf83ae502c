/*
 * Checks how actions spend time and hand over to one another when frames of a sixtieth of a second
 * drive them. Callbacks write to the diary, which shows in which frame and order they ran.
 */
#include "engine/actions/Actions.h"
#include "engine/core/CoreTest.h"

using namespace engine;
using namespace support;

namespace {

using ActionsTest = CoreTest;

TEST_F(ActionsTest, AHundredShortWaitsTakeASecond) {
    int rounds = 0;
    scene->runAction(act::sequence({act::repeat(act::after(0.01f, [&] { ++rounds; }), 100), act::call(note("done"))}));
    // 59 frames make 0.983 seconds, enough for 98 waits of 0.01. Time left over from one wait must
    // count towards the next, as one wait per frame would give just 59 rounds.
    runFrames(59);
    EXPECT_EQ(rounds, 98);
    EXPECT_EQ(readDiary(), "");
    runFrames();
    EXPECT_EQ(readDiary(), "done");
    EXPECT_EQ(scene->getRunningActionCount(), 0);
}

TEST_F(ActionsTest, WaitsOfNothingPassWithinAFrameButCannotHoldItForEver) {
    scene->runAction(act::repeat(act::after(0, note("a")), 3));
    scene->runAction(act::repeatForever(act::after(0, note("b"))));
    runFrames(2);
    // The three counted rounds fit into the first frame, but the endless one gets a single round
    // per frame, or that frame would never finish.
    EXPECT_EQ(readDiary(), "a a a b b");
}

TEST_F(ActionsTest, EachStepStartsFromWhereTheLastEnded) {
    Node* node = addNode();
    node->setRotation(350);
    const auto action = act::sequence({
        act::together({act::moveTo(1, {100, 0}), act::rotateBy(0.5f, 20), act::scaleBy(0.5f, 3)}),
        act::together({act::jumpTo(1, {200, 0}, 40, 1), act::scaleBy(0.25f, 2), act::fadeOut(1)}),
    });
    node->runAction(action);
    runSeconds(1.5f);
    // Halfway through the second step the jump is between 100 and 200 and at its full height of
    // 40. Turning gave 350 + 20, scaling 3 times 2, and fading half of 255.
    EXPECT_THAT(node->getPosition(), IsAt(150, 40));
    EXPECT_FLOAT_EQ(node->getRotation(), 370);
    EXPECT_FLOAT_EQ(node->getScale(), 6);
    EXPECT_EQ(node->getOpacity(), 127);

    Node* other = addNode();
    // The clone starts from the other node's own position, so half of the way to 100 is 50.
    other->runAction(action->clone());
    runSeconds(0.5f);
    EXPECT_THAT(node->getPosition(), IsAt(200, 0));
    EXPECT_THAT(other->getPosition(), IsAt(50, 0));
}

TEST_F(ActionsTest, ACallbackMayReplaceTheActionItRunsIn) {
    constexpr int Tag = 7;
    const auto replace = [&] {
        scene->stopActionByTag(Tag);
        scene->runAction(act::call(note("new")), Tag);
    };
    scene->runAction(act::repeatForever(act::sequence({act::call(replace), act::call(note("old"))})), Tag);
    runFrames();
    // The stopped sequence must not go on to "old", and the action added during the frame waits
    // for the next one.
    EXPECT_EQ(readDiary(), "");
    runFrames(3);
    EXPECT_EQ(readDiary(), "new");
}

} // namespace
