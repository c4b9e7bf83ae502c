/*
 * Checks the node tree: transforms, drawing order, opacity, and what becomes of a node's actions
 * and timers when it leaves its parent. Positions are worked out by hand and compared in world,
 * node or parent coordinates, while drawing and callbacks are read from the diary. The last tests
 * depend on a frame running actions before timers and on references deciding how long a node
 * lives.
 */
#include "engine/actions/Actions.h"
#include "engine/core/CoreTest.h"
#include "engine/core/WeakPtr.h"
#include "engine/render/Renderer.h"

using namespace engine;
using namespace support;

namespace {

using NodeTest = CoreTest;

// Reports being drawn instead of drawing, so that a visit shows its order in the diary.
struct Drawing : Node {
    explicit Drawing(std::function<void()> onDraw) : onDraw(std::move(onDraw)) {}
    void draw(Renderer&, const Affine&) override { onDraw(); }
    std::function<void()> onDraw;
};

TEST_F(NodeTest, TurnsClockwiseAboutItsAnchorInsideAScaledParent) {
    Node* parent = addNode();
    parent->setPosition({100, 100});
    parent->setScale(2);
    Node* node = addNode(parent);
    node->setContentSize({40, 20});
    node->setAnchorPoint(anchor::Middle);
    node->setPosition({50, 30});
    node->setRotation(90);

    // A quarter turn clockwise brings the right edge's middle to 20 below the anchor.
    EXPECT_THAT(node->convertToWorldSpace({40, 10}), IsAt(200, 120));
    EXPECT_THAT(node->convertToNodeSpace({200, 120}), IsAt(40, 10));
    // The box is in the parent's coordinates, so the parent's scale does not count. Turned by 90
    // degrees, 40 by 20 becomes 20 by 40 around (50, 30), which puts the corner at (40, 10).
    EXPECT_THAT(node->getBoundingBox().origin, IsAt(40, 10));
    EXPECT_NEAR(node->getBoundingBox().size.height, 40, 0.01);

    // A scale of 0 has no inverse, so the point cannot be brought into the node's space. Even its
    // own anchor, at (200, 160) in the world, must count as outside.
    node->setScale(0);
    EXPECT_FALSE(node->containsWorldPoint({200, 160}));
}

TEST_F(NodeTest, DrawsByZThenArrivalWithNegativeChildrenBeforeItself) {
    const auto parent = makeNode<Drawing>(note("parent"));
    for (const auto& [name, z] : {std::pair{"top", 5}, {"first", 0}, {"behind", -1}, {"second", 0}, {"hidden", 0}})
        parent->addChild(makeNode<Drawing>(note(name)), z, name);
    parent->getChildByName("hidden")->setVisible(false);
    Renderer renderer;

    parent->visit(renderer, {});
    EXPECT_EQ(readDiary(), "behind parent first second top");

    // Now shares its z with "top", which was added earlier and is therefore still drawn before it.
    parent->getChildByName("first")->setZOrder(5);
    parent->visit(renderer, {});
    EXPECT_EQ(readDiary(), "behind parent second top first");
}

TEST_F(NodeTest, OpacityReachesChildrenOnlyWhereItCascades) {
    Node* parent = addNode();
    Node* child = addNode(parent);
    parent->setOpacity(51);
    child->setOpacity(100);
    EXPECT_EQ(child->getDisplayedOpacity(), 100);
    parent->setCascadeOpacityEnabled(true);
    // 100 times 51 / 255 is 20. Until cascading was switched on, the parent's opacity left the
    // child's at 100.
    EXPECT_EQ(child->getDisplayedOpacity(), 20);
}

TEST_F(NodeTest, MayRemoveItselfInItsOwnHandlerAndLivesUntilTheFrameEnds) {
    Node* node = addNode();
    const WeakPtr<Node> watched = node;
    // Removal ends the node's own work at once: neither the next step of this sequence nor the
    // node's timer may run.
    node->runAction(act::sequence({act::removeSelf(), act::call(note("after removal"))}));
    node->schedule("timer", 0, note("timer"));
    // Belongs to the scene, so it still runs later in the same frame and finds the node alive.
    // Only when the frame is over is the node released.
    scene->scheduleOnce("look", 0, [&] { note(watched ? "alive" : "gone")(); });

    runFrames();
    EXPECT_EQ(readDiary(), "alive");
    EXPECT_FALSE(watched);
}

TEST_F(NodeTest, KeepsItsActionsAndTimersAsleepWhileOutOfTheScene) {
    // Held by a reference, because nothing else keeps the node alive between its removal and its
    // return.
    const RefPtr<Node> node = addNode();
    node->runAction(act::after(1, note("action")));
    node->scheduleOnce("once", 1, note("timer"));
    runSeconds(0.5f);
    // False keeps the actions and timers instead of cleaning them up. The 30 frames before count
    // and the 5 seconds outside do not, so both are due 30 frames after the return.
    node->removeFromParent(false);
    runSeconds(5);
    scene->addChild(node);
    runFrames(29);
    EXPECT_EQ(readDiary(), "");
    runFrames();
    EXPECT_EQ(readDiary(), "action timer");
}

} // namespace
