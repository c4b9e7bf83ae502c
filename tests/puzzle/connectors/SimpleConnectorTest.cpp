/*
 * Drops blocks on gaps of one fixed length and checks when they are accepted, how they come to lie
 * and what is announced. Most cases drag a loose block by touch and then look at both the gap and
 * the block, since a successful drop changes the two together. The others set the weight or
 * position of the gap directly and read what it derives from them.
 */
#include "puzzle/connectors/SimpleConnector.h"

#include "engine/core/NotificationCenter.h"
#include "level/LevelEvents.h"
#include "level/draggable/Block.h"
#include "puzzle/PuzzleEvents.h"
#include "support/LevelTest.h"

#include <box2d/b2_body.h>
#include <gmock/gmock.h>

using namespace engine;
using namespace support;
using testing::ElementsAre;

namespace {

class SimpleConnectorTest : public LevelTest {
protected:
    static LevelMap withGapOf(int value) { return LevelMap().ground(0, 14).gap(14, value).ground(14.f + value, 48); }
    static SimpleConnector& gap() { return first<SimpleConnector>(); }
    // Aims half a cell above the gap's own position.
    static void dropInGap(int value) { drag(onScreen(loose(value)), onScreen(gap()) + Vec2{0, 16}); }
};

TEST_F(SimpleConnectorTest, AnnouncesTheBridgeAndThenLaysTheBlockFlushWithTheWay) {
    openLevelAndWait(Bridge, withGapOf(5).block({12, 16}, 5));
    // Kept as a reference because loose() no longer finds the block once the gap has taken it.
    UserInputObject& block = loose(5);
    std::vector<std::string> heard;
    notifications().addObserver(&scene(), PuzzleNotification::SnappedToSimpleConnector,
                                [&] { heard.emplace_back("snapped"); });
    // The gap has to be connected already when this event goes out, as a listener may ask it at
    // once.
    customEvents().addObserver(&scene(), LevelEvent::BridgeBuilt, [&](RefCounted* connector) {
        heard.emplace_back(connector == &gap() && gap().isConnected() ? "built" : "built too early");
    });

    // The finger lets go at 15, not at the gap's middle of 16.5, so the edges checked below come
    // from snapping and not from a good aim.
    drag(onScreen(block), onScreen({15, 8}));

    EXPECT_THAT(heard, ElementsAre("snapped", "built"));
    EXPECT_NEAR(block.getBoundingBox().minX(), 14 * 32, 0.01);
    EXPECT_NEAR(block.getBoundingBox().maxY(), 8 * 32, 0.01);
    EXPECT_EQ(block.getPhysicsBody()->GetType(), b2_staticBody);
    EXPECT_FALSE(block.isTouchEnabled());
    EXPECT_EQ(gap().getChildByTag(BlockGap::NumberBatTag), nullptr);
}

TEST_F(SimpleConnectorTest, ABlockDroppedOnAFilledGapKeepsItsNumberAndSize) {
    openLevelAndWait(Bridge, withGapOf(5).set("cellVsBlockScale", "0.5").block({12, 16}, 5).block({22, 16}, 5));
    dropInGap(5);
    // The first 5 is in the gap by now, so this finds the other one.
    UserInputObject& second = loose(5);
    const std::size_t children = second.getChildren().size();

    // Calls the snap directly, without a drag that could turn the block away first. Scale,
    // children and the consumed mark must all stay as they were.
    second.snapToConnector(&gap());

    EXPECT_THAT(looseValues(), ElementsAre(5));
    EXPECT_EQ(second.getScale(), 1);
    EXPECT_EQ(second.getChildren().size(), children);
    EXPECT_FALSE(second.isAlreadyConsumed());
}

TEST_F(SimpleConnectorTest, AGapOfZeroTakesAnyBlock) {
    // The hole is three cells wide but its distance is 0, which matches no block by number and so
    // stands for any.
    openLevelAndWait(Bridge, LevelMap()
                                 .ground(0, 14)
                                 .connector({14, 8}, {17, 8}, {{"ctype", "SIMPLE"}, {"distance", "0"}})
                                 .block({12, 16}, 3));
    dropInGap(3);
    EXPECT_TRUE(gap().isConnected());
}

TEST_F(SimpleConnectorTest, AGapThatSlopesDownTakesItsBlockAtItsTilt) {
    // With a fall of exactly one log the signed height of the sensor would be nothing.
    openLevelAndWait(Bridge, LevelMap()
                                 .ground(0, 14)
                                 .connector({14, 8}, {19, 7}, {{"ctype", "SIMPLE"}, {"distance", "5"}})
                                 .block({12, 16}, 5));
    UserInputObject& block = loose(5);
    // The way falls one cell over five, and the arc tangent of 1/5 is 11.31 degrees. A turn
    // clockwise is positive here.
    drag(onScreen(block), onScreen({16.5f, 8.2f}));
    EXPECT_TRUE(gap().isConnected());
    EXPECT_NEAR(block.getRotation(), 11.31, 0.01);
}

TEST_F(SimpleConnectorTest, KnowsWhichToolsItNeeds) {
    openLevel(Bridge, withGapOf(5).set("blockSize", "5"));
    struct Case {
        int weight;
        bool join;
        bool slice;
    };
    // With fives from the pipe, 7 is 5 + 2 and needs both tools, 10 is 5 + 5 and needs joining,
    // and 3 has to be cut from a 5.
    for (const Case& each : {Case{7, true, true}, {10, true, false}, {5, false, false}, {3, false, true}}) {
        gap().setWeight(each.weight);
        EXPECT_EQ(gap().isJoinRequired(), each.join) << each.weight;
        EXPECT_EQ(gap().isSliceRequired(), each.slice) << each.weight;
    }
    // The weight is still 3, so it is the connection alone that ends the need for slicing.
    gap().setConnected(true);
    EXPECT_FALSE(gap().isSliceRequired());
}

TEST_F(SimpleConnectorTest, ALevelWithoutAPipeDividesByNothing) {
    // Without the map properties there is no block size by which the gap's weight could be
    // divided.
    openLevel(Bridge, withGapOf(5).without("mapProperties").block({12, 16}, 5).block({22, 16}, 4));
    EXPECT_TRUE(gap().isSliceRequired());
    // One fitting block in the list is enough; the 4 beside it does no harm.
    EXPECT_TRUE(gap().canAttach(std::vector{&loose(4), &loose(5)}));
    EXPECT_FALSE(gap().canAttach(std::vector{&loose(4)}));
}

TEST_F(SimpleConnectorTest, ItsEndsMoveWithIt) {
    openLevel(Bridge, withGapOf(5));
    gap().setPosition({100, 200});
    // Five cells of 32 points are 160, so the ends lie 80 to either side of 100. The physics body
    // has to move along, at 100 / 32 metres.
    EXPECT_EQ(gap().getStartPosition(), Vec2(20, 200));
    EXPECT_EQ(gap().getEndPosition(), Vec2(180, 200));
    EXPECT_FLOAT_EQ(gap().getPhysicsBody()->GetPosition().x, 100.f / 32);
}

} // namespace
