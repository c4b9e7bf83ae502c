/*
 * Opens levels from small maps written in code and compares what was built with what the map says:
 * settings, sizes, ground shapes, objects, fires and scenery. Maps and the physics world count in
 * cells, while nodes are placed in points, 32 to a cell at scale 1, so many expectations convert
 * between the two. Some tests call a builder, a theme or the body loader directly, to reach cases
 * that opening a level does not bring about.
 */
#include "level/backgrounds/BridgingTheme.h"
#include "level/backgrounds/MansionTheme.h"
#include "level/builders/LevelBuilder.h"
#include "level/builders/UserInputObjectBuilder.h"
#include "level/draggable/Block.h"
#include "level/draggable/FlyingWeight.h"
#include "level/physics/PhysicsBodyLoader.h"
#include "level/physics/PhysicsUnits.h"
#include "puzzle/connectors/FireConnector.h"
#include "puzzle/factories/BlockFactory.h"
#include "puzzle/factories/WeightFactory.h"
#include "shell/NodeTags.h"
#include "support/LevelTest.h"

#include <box2d/box2d.h>

using namespace engine;
using namespace support;
using testing::ElementsAre;

namespace {

using MapReadingTest = LevelTest;

TEST_F(MapReadingTest, SettingsAndTheSizesThatFollowFromThem) {
    openLevel(Bridge, LevelMap(40)
                          .set("scale", "1.5")
                          .set("blockSize", "3,5")
                          .set("slicePower", "2")
                          .set("balloonPower", "-1")
                          .set("minimumSteps", "-2000000000")
                          .set("disableText", "")
                          .set("hideLockScreen", "False")
                          .set("blockFactoryNotShown", "false")
                          .ground(0, 40)
                          .gap(20, 4));
    // The scale of 1.5 makes a cell 32 * 1.5 = 48 points, so 40 by 24 cells give 1920 by 1152. The
    // unit of a block stays at 32 points further down, whatever the scale.
    EXPECT_EQ(configuration().getLevelSize(), Size(40 * 48, 24 * 48));
    EXPECT_EQ(configuration().getSizeOfCell(), Size(96, 96));
    EXPECT_EQ(Block::getSingleUnitScaledSize(&board()), Size(32, 32));
    EXPECT_EQ(configuration().getMaxBlockSize(), 15);
    EXPECT_FALSE(configuration().getShowText());
    // The two switches are not read alike: "False" leaves hideLockScreen on, while "false" turns
    // blockFactoryNotShown off.
    EXPECT_TRUE(configuration().getHideLockScreen());
    EXPECT_FALSE(configuration().getBlockFactoryNotShown());
    EXPECT_EQ(powerUps().getSlicePower(), 2);
    // A negative power is kept as it stands, whereas the negative minimum of steps below is raised
    // to 0.
    EXPECT_EQ(powerUps().getBalloonPower(), -1);
    EXPECT_EQ(configuration().getMinimumSteps(), 0) << "no level is solved in fewer than no steps";
    // One factory for each size listed in blockSize.
    EXPECT_EQ(scene().getChildrenOfType<BlockFactory>().size(), 2);
    // One log lower than it was drawn.
    EXPECT_LT(first<Connector>().getStartPosition().distance({20 * 48, 7 * 48}), 0.01f);
}

TEST_F(MapReadingTest, AMapWithoutSettingsHasNoFactory) {
    openLevel(Bridge, LevelMap().ground(0, 48));
    // The map still has its properties here, and they yield a block size of 2. Only the second
    // map, which lacks them altogether, ends up with no factory and a largest block of 0.
    EXPECT_THAT(configuration().getBlockSizes(), ElementsAre(2));
    leaveLevel();

    openLevelAndWait(Bridge, LevelMap().without("mapProperties").ground(0, 48).gap(11, 3));
    EXPECT_EQ(scene().getChildByTag(BlockFactoryTag), nullptr);
    EXPECT_EQ(configuration().getMaxBlockSize(), 0);
    // Seven seconds go past the time at which a hopeless bridge is given up, here with no factory
    // to ask. Nothing is compared afterwards; the frames only have to run through.
    runSeconds(7);
}

TEST_F(MapReadingTest, CollisionShapes) {
    openLevel(
        Bridge,
        LevelMap().object("collision", "circle", {10, 10}, {4, 4}).object("collision", "polyline", {20, 10}, {4, 2}));
    // Takes cells, which are also the units of the physics world, so no conversion is needed.
    // Bodies with user data are passed over, which leaves the bare shapes of the map.
    const auto isGround = [](Vec2 cells) {
        for (b2Body* body = configuration().getWorld().GetBodyList(); body; body = body->GetNext())
            for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
                if (!body->GetUserData().pointer && fixture->TestPoint({cells.x, cells.y}))
                    return true;
        return false;
    };
    // The circle fills the square from 10 to 14, so its centre is 12, 12 and its radius 2. The
    // first point is 1.9 from the centre and inside; the second is 1.8 off in both directions,
    // about 2.55 away, and so outside although it lies within the square.
    EXPECT_TRUE(isGround({12, 13.9f}));
    EXPECT_FALSE(isGround({10.2f, 10.2f}));
    // The polyline covers 20 to 24 by 10 to 12 as a solid box: points just inside two opposite
    // corners hit it, and one just above its top does not.
    EXPECT_TRUE(isGround({20.1f, 10.1f}));
    EXPECT_TRUE(isGround({23.9f, 11.9f}));
    EXPECT_FALSE(isGround({22, 12.1f}));
}

TEST_F(MapReadingTest, ObjectTokens) {
    openLevel(Balancing, LevelMap().ground(0, 48));
    // Turns a token into a short text, so that kind, value and frozen state are compared at once.
    // On the way it checks that the body lies where the object was built and weighs as much as the
    // value without its sign, so a balloon of -2 has a mass of 2.
    const auto describe = [](const char* token) -> std::string {
        const auto object = UserInputObjectBuilder::create(&board())->build({100, 200}, token);
        if (!object)
            return "nothing";
        EXPECT_EQ(toPoints(object->getPhysicsBody()->GetPosition()), Vec2(100, 200));
        EXPECT_NEAR(object->getPhysicsBody()->GetMass(), std::abs(object->getValue()), 0.01f);
        return (object->isNonMovable() ? "frozen " : "") + object->getName() + " " + std::to_string(object->getValue());
    };
    EXPECT_EQ(describe("123"), "Weight 123");
    EXPECT_EQ(describe("5#"), "frozen Weight 5");
    EXPECT_EQ(describe(" -2"), "Balloon -2");
    // A block drops the sign of its number, but a sign in front of the letter makes the token
    // unreadable. Such tokens, like zero and empty ones, build no object and come back as null.
    EXPECT_EQ(describe("b-3"), "Block 3");
    for (const char* token : {"0#", "", "-b3"})
        EXPECT_EQ(describe(token), "nothing") << token;
}

TEST_F(MapReadingTest, MovingFiresAreStackedAboutTheirLine) {
    openLevel(
        FireWater,
        LevelMap(80)
            .connector({50, 15}, {56, 15}, {{"ctype", "HORIZONTAL_MOVING_FIRE"}, {"intensity", "1,2,3"}})
            .connector({60, 15}, {66, 15}, {{"ctype", "HORIZONTAL_ADDITION_MOVING_FIRE"}, {"intensity", "3+4,5"}}));
    std::vector<std::string> fires;
    for (const auto& fire : all<FireConnector>()) {
        // Rounds points to whole cells, so that the expected texts stay short and small offsets do
        // not matter.
        const auto cells = [](float points) { return std::to_string(std::lround(points / 32)); };
        fires.push_back(fire->className() + " " + std::to_string(fire->getFireIntensity()) + " at " +
                        cells(fire->getStartPosition().y) + ", " + cells(fire->getLengthOfConnector()) + " long");
    }
    // The fires stand five cells apart. Three of them lie at 9, 14 and 19 around the middle one,
    // which is a cell below the line drawn at 15; of two, the extra one goes underneath, at 9. A
    // sum such as 3+4 becomes one fire of 7.
    EXPECT_THAT(fires, ElementsAre("FireConnector 1 at 9, 3 long", "FireConnector 2 at 14, 3 long",
                                   "FireConnector 3 at 19, 3 long", "MultipleFireConnector 7 at 9, 5 long",
                                   "FireConnector 5 at 14, 5 long"));
}

TEST_F(MapReadingTest, TheStepsThatNoKindOfLevelTakesWorkToo) {
    openLevel(Balancing, LevelMap().set("blockSize", "4").set("blockFactoryNotShown", "1").ground(0, 48));
    // These builder steps are called by hand on a level that is already open, as opening it does
    // not add a weight factory or a timer.
    LevelBuilder::create(&board())->addWeightFactory(&scene())->addLevelTimer(&scene());
    tap(onScreen(*scene().getChildrenOfType<WeightFactory>().at(0)));
    // The block factory is hidden by the map, so this 4 comes from the weight factory just tapped,
    // and its type confirms it.
    EXPECT_EQ(loose(4).getObjectType(), ObjectType::Weight);
    EXPECT_NE(scene().getChildByTag(LevelTimerTag), nullptr);
}

TEST_F(MapReadingTest, TheWorldChangesEveryTenLevelsAndWrapsRound) {
    // The world follows from (number - 1) / 10 in whole numbers: level 10 gives 0, level 11 gives
    // 1 and level 40 gives 3.
    for (const auto& [number, theme] : {std::pair{10, "0"}, {11, "1"}, {40, "3"}}) {
        openLevel(Bridge, LevelMap(), number);
        EXPECT_EQ(configuration().getTheme(), theme) << number;
        leaveLevel();
    }
    EXPECT_EQ(MansionTheme::create(5)->getTheme(), "1");
    // This world has no pictures here, which must not keep the strip growing for ever.
    const auto bare = BridgingTheme::create(2);
    // Scrolled 5000 points to the left, the strip would need more and more pictures to reach the
    // window again. The test is that this call returns at all.
    bare->updatePosition({-5000, 0});
    EXPECT_EQ(bare->getTheme(), "5");
}

TEST_F(MapReadingTest, TheMountainsLagBehindTheGroundAndNeverRunOut) {
    openLevel(Bridge, LevelMap(400));
    auto& landscape = *level().getChildByTag<LevelBackgroundLayer>(LevelBackgroundTag);
    // Places the layers and then joins the boxes of those at z order 1 into one rectangle in world
    // coordinates. The strip has to be measured again after each scroll, and value() throws if
    // there is no such layer.
    const auto mountains = [&] {
        landscape.placeLayers();
        std::optional<Rect> strip;
        for (const auto& layer : landscape.getChildren()) {
            const Rect box = landscape.getNodeToWorldTransform().apply(layer->getBoundingBox());
            if (layer->getZOrder() == 1)
                strip = strip ? strip->united(box) : box;
        }
        return strip.value();
    };
    // The view keeps a fifth of the window behind its focus, so adding 1024 / 5 gives a scroll of
    // exactly 10000. The level is 400 * 32 = 12800 points wide, so its end does not limit this.
    level().updateViewPort({10000 + 1024.f / 5, 0});
    // The mountains have moved 6000 points while the ground moved 10000, and their strip must
    // still reach the right edge of the window at 1024.
    EXPECT_NEAR(mountains().minX(), -6000, 1);
    EXPECT_GE(mountains().maxX(), 1024);
}

TEST_F(MapReadingTest, ABodyFromAnOutlineTakesTheNodesSize) {
    openLevel(Bridge, LevelMap());
    PhysicsBodyLoader& loader = *PhysicsBodyLoader::getInstance(&board());
    // Only the first polygon is usable: the points of the second lie on one line and the third has
    // none. Neither may become a fixture, which is why the body is expected to have just one.
    ASSERT_TRUE(loader.parse(R"({"rigidBodies": [{"name": "wedge", "origin": {"x": 0.5, "y": 0}, "polygons": [
        [{"x": 0, "y": 0}, {"x": 1, "y": 0}, {"x": 1, "y": 1}],
        [{"x": 0, "y": 0}, {"x": 1, "y": 1}, {"x": 2, "y": 2}], []]}]})"));
    const auto node = Node::create();
    // Size and position are set before the body is made, since both go into it. The 64 points are
    // 2 cells, and with the origin halfway along the bottom at cell 10, 10 the outline spans 9 to
    // 11 by 10 to 12.
    node->setContentSize({64, 64});
    node->setPosition({320, 320});

    const b2Fixture* wedge = loader.bodyFormJson(*node, "wedge")->GetFixtureList();
    // Measured in the outline's own units this point is 0.95, 0.9, under the slope and inside. The
    // next one is 0.05, 0.9, above the slope and outside.
    EXPECT_TRUE(wedge->TestPoint({10.9f, 11.8f}));
    EXPECT_FALSE(wedge->TestPoint({9.1f, 11.8f}));
    EXPECT_EQ(wedge->GetNext(), nullptr);
    // A name that was not loaded gives null and no body.
    EXPECT_EQ(loader.bodyFormJson(*node, "ball"), nullptr);
}

} // namespace
