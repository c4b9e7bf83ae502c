/*
 * Checks who is asked about a touch, in which order, and who hears of its end. Listeners note a
 * word when asked, so the diary shows the order, and their answer decides whether they get the
 * rest of the touch. The dispatcher belongs to the controller, and nodes are ranked by their place
 * in the running scene and its overlay.
 */
#include "engine/core/CoreTest.h"
#include "engine/input/InputDispatcher.h"

using namespace engine;
using namespace support;

namespace {

class InputTest : public CoreTest {
protected:
    RefPtr<TouchListener> listener(const std::string& word, bool claims = false, bool swallows = false) {
        auto made = TouchListener::create();
        made->swallows = swallows;
        // The comma notes the word first and then returns the claim as the answer.
        made->onBegan = [claims, began = note(word)](const Touch&) { return began(), claims; };
        made->onEnded = [ended = note(word + "-ended")](const Touch&) { ended(); };
        return made;
    }

    InputDispatcher& input = controller().getInput();
};

TEST_F(InputTest, AsksNodesTopmostFirstThenFixedPrioritiesLowestFirst) {
    const RefCounted owner;
    Node* parent = addNode();
    const auto outside = Node::create();
    input.addTouchListener(listener("30"), &owner, 30);
    input.addTouchListener(listener("-5"), &owner, -5);
    input.addTouchListener(listener("parent"), parent);
    input.addTouchListener(listener("behind"), addNode(parent, -1));
    input.addTouchListener(listener("sibling"), addNode());
    input.addTouchListener(listener("child"), addNode(parent, 100));
    input.addTouchListener(listener("overlay"), addNode(&controller().getOverlay()));
    input.addTouchListener(listener("outside"), outside.get());
    // Hiding the parent does not take it or its children out of the order.
    parent->setVisible(false);

    tap({});
    // The sibling came after the parent, so it lies above the parent's whole subtree: a z of 100
    // counts only among the parent's own children. The node outside the scene is not asked at all.
    EXPECT_EQ(readDiary(), "overlay sibling child parent behind -5 30");
}

TEST_F(InputTest, ClaimantsGetTheRestOfATouchAndOnlyAClaimantSwallows) {
    input.addTouchListener(listener("hidden", true), addNode());
    input.addTouchListener(listener("swallower", true, true), addNode());
    input.addTouchListener(listener("refuser", false, true), addNode());
    const auto sharer = listener("sharer", true);
    input.addTouchListener(sharer, addNode());

    tap({});
    // Later nodes lie on top and are asked first. The refuser would swallow but did not claim, so
    // the touch passes on; the swallower claimed, so the node beneath it hears nothing.
    EXPECT_EQ(readDiary(), "sharer refuser swallower sharer-ended swallower-ended");

    press({});
    // Removed between the press and the lift, so it must not hear of the end although it claimed
    // the touch.
    input.removeTouchListener(sharer.get());
    lift({});
    EXPECT_EQ(readDiary(), "sharer refuser swallower swallower-ended");
}

TEST_F(InputTest, TwoTapsInOneFrameOpenOneScreen) {
    const auto opener = listener("tap", true);
    opener->onEnded = [](const Touch&) { controller().pushScene(Scene::create()); };
    input.addTouchListener(opener, addNode());
    for (int taps = 0; taps < 2; ++taps) {
        // Calls the dispatcher directly, so that no frame passes between the taps and the first
        // push is still waiting when the second tap comes.
        input.beginTouch({});
        input.endTouch({});
    }
    // The fixture's scene and a single pushed one.
    EXPECT_EQ(controller().getSceneCount(), 2);
}

} // namespace
