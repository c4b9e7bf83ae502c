/*
 * Drives buttons, scroll views and edit boxes with simulated touches, keys and typed text, then
 * checks what the user would notice. Button clicks are written to the fixture's diary as words;
 * reading the diary also empties it, so each check sees what happened since the last one.
 * Scrolling is judged by the inner container's position and editing by the box's text.
 */
#include "engine/core/CoreTest.h"
#include "engine/input/InputDispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"

using namespace engine;
using namespace support;

namespace {

class WidgetsTest : public CoreTest {
protected:
    /// 100 points square, with its corner at the parent's origin.
    Button* addButton(const std::string& word, Node& parent) {
        const auto button = Button::create();
        button->setContentSize({100, 100});
        button->setPosition({50, 50});
        // The note is made now and kept in the callback, which drops the widget it is given. The
        // returned pointer is bare, because the parent holds the button.
        button->setClickCallback([click = note(word)](Widget&) { click(); });
        parent.addChild(button);
        return button.get();
    }

    ScrollView* addPages() {
        const auto pages = ScrollView::create({400, 300}, ScrollView::Direction::Horizontal);
        pages->setInnerContainerSize({1200, 300});
        pages->setBounceEnabled(true);
        scene->addChild(pages);
        return pages.get();
    }
};

TEST_F(WidgetsTest, AButtonClicksOnlyWhenReleasedInsideWhileShownAndEnabled) {
    Node* parent = addNode();
    // This button lies behind the other at the same place, so its word shows whether a touch got
    // through the top one.
    addButton("beneath", *scene)->setZOrder(-1);
    Button* button = addButton("top", *parent);

    // The release at x 300 is outside both buttons, so neither may click.
    drag({50, 50}, {300, 50});
    EXPECT_EQ(readDiary(), "");
    tap({50, 50});
    EXPECT_EQ(readDiary(), "top");
    button->setSwallowTouches(false);
    tap({50, 50});
    EXPECT_EQ(readDiary(), "top beneath");
    parent->setVisible(false);
    tap({50, 50});
    EXPECT_EQ(readDiary(), "beneath");
    parent->setVisible(true);
    button->setTouchEnabled(false);
    tap({50, 50});
    EXPECT_EQ(readDiary(), "beneath");
}

TEST_F(WidgetsTest, AScrollViewFollowsADragFromItsButtonsAndClipsTheirTouches) {
    ScrollView* pages = addPages();
    Button* button = addButton("tile", pages->getInnerContainer());
    // Centred at x 400, the tile spans 350 to 450, but the view ends at 400. The tap at 420 hits
    // the half that is clipped away, and the drag starts on the visible half.
    button->setPosition({400, 50});

    tap({420, 50});
    EXPECT_EQ(readDiary(), "");
    drag({380, 50}, {280, 50});
    EXPECT_THAT(pages->getInnerContainer().getPosition(), IsAt(-100, 0));
    // Now the touch reaches both the button and the view behind it, yet the page must move by 100
    // once, not twice. The tile has moved to 250 to 350, so the drag still starts on it.
    button->setSwallowTouches(false);
    drag({280, 50}, {180, 50});
    EXPECT_THAT(pages->getInnerContainer().getPosition(), IsAt(-200, 0));
}

TEST_F(WidgetsTest, AScrollViewSpringsBackAndScrollsToAPercentage) {
    ScrollView* pages = addPages();
    drag({100, 100}, {300, 100});
    // Dragging right from the start pulls the page past its edge, which bouncing permits; it then
    // has to return by itself.
    EXPECT_GT(pages->getInnerContainer().getPosition().x, 50);
    runSeconds(1);
    EXPECT_THAT(pages->getInnerContainer().getPosition(), IsAt(0, 0));

    pages->scrollToPercent(50, 1);
    runSeconds(1);
    // The page can travel 1200 - 400 = 800, so 50 percent puts it at -400.
    EXPECT_THAT(pages->getInnerContainer().getPosition(), IsAt(-400, 0));
}

TEST_F(WidgetsTest, AnEditBoxEditsWholeCharactersUpToItsLimit) {
    const auto box = makeNode<EditBox>(Size{200, 50}, Node::create());
    box->setMaxLength(4);
    scene->addChild(box);
    InputDispatcher& input = controller().getInput();

    // Nothing has been tapped yet, so no box is receiving text and this must be lost.
    input.typeText("unheard");
    tap({});
    input.typeText("Zoë\n🙂 and more");
    // The limit counts characters, not bytes: these four take 8 bytes in UTF-8. The line break is
    // dropped without using up a place.
    EXPECT_EQ(box->getText(), "Zoë🙂");
    // Left steps over the whole emoji, Backspace removes ë, and Delete at the start removes Z,
    // leaving "o🙂" for the J to go before.
    for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Delete})
        hitKey(key);
    input.typeText("J");
    EXPECT_EQ(box->getText(), "Jo🙂");

    box->removeFromParent();
    EXPECT_EQ(input.getTextReceiver(), nullptr);
}

} // namespace
