/*
 * Covers a button made of an icon and a label: when a touch fires it, where its parts sit, and how
 * it is rebuilt or disabled. The fixture wires one button to a target node and a selector that
 * writes into calls, so most tests touch the screen and then read that list. The target acts as a
 * condition: without it a tap is ignored, even though the selector is still set.
 */
#include "presentation/widgets/IconWithText.h"

#include "engine/io/FileUtils.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Vec2 Centre{300, 200};
// Far enough from Centre to miss the button.
constexpr Vec2 Elsewhere{900, 700};

class IconWithTextTest : public GameTest {
protected:
    IconWithTextTest() {
        // The icon is looked up by frame name, so the sheets have to be loaded before init2.
        loadSpriteSheets();
        button->init2("Go", "", 20, Centre, 7, VantorelColor::blackColor(), "go_button", IconWithText::FrameFormat);
        button->setTouchSelectorTarget(target.get());
        button->setTouchSelector([this] { calls.push_back("tap"); });
        show(button);
    }

    // The test owns the target. The button does not keep it alive, which the test that resets it
    // relies on.
    RefPtr<Node> target = Node::create();
    RefPtr<IconWithText> button = IconWithText::create();
    std::vector<std::string> calls;
};

TEST_F(IconWithTextTest, FiresOnAReleaseInsideTheScaledIcon) {
    button->updateIconScaleAndLabelScale(0.5f, 1);
    // The content size ignores scaling, so a quarter of it is half the width at scale 0.5: an icon
    // 100 wide is shown 50 wide and reaches 25 to each side.
    const float halfWidth = button->getIconSprite()->getContentSize().width / 4;

    tap(Centre + Vec2{halfWidth + 1, 0});
    // Press and release must both fall inside; either one alone does not fire.
    drag(Centre, Elsewhere);
    drag(Elsewhere, Centre);
    EXPECT_THAT(calls, IsEmpty());

    tap(Centre + Vec2{halfWidth - 1, 0});
    EXPECT_THAT(calls, ElementsAre("tap"));
}

TEST_F(IconWithTextTest, AToggleSelectorGetsPressAndReleaseInPlaceOfTheTap) {
    button->setTouchToggleSelector([this](bool started) { calls.push_back(started ? "down" : "up"); });
    drag(Centre, Elsewhere);
    tap(Centre);
    // A release outside still reports "up", so a listener that started something on "down" can
    // always end it. The ordinary tap selector stays silent.
    EXPECT_THAT(calls, ElementsAre("down", "up", "down", "up"));
}

TEST_F(IconWithTextTest, IgnoresTouchesWhileDisabledOrFadedOutOrWithoutItsTarget) {
    button->setEnabled(false);
    tap(Centre);
    EXPECT_TRUE(button->getIconSprite()->isVisible()) << "there is no disabled picture to show instead";
    button->setEnabled(true);

    press(Centre);
    // Fading out between press and release is enough to cancel the tap. Opacity is restored
    // afterwards, so that the missing target alone explains why the last tap is ignored.
    button->updateIconOpacityAndLabelOpacity(0, 0);
    lift(Centre);
    button->updateIconOpacityAndLabelOpacity(1, 1);

    target.reset();
    tap(Centre);
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_THAT(assetProblems, IsEmpty());
}

TEST_F(IconWithTextTest, MustBeWiredAgainAfterLeavingTheScene) {
    button->removeFromParent();
    // Interaction is switched on again to leave the lost target as the only obstacle. The selector
    // survives, since setting the target alone makes the button work again.
    show(button)->setUserInteractionEnabled(true);
    tap(Centre);
    EXPECT_THAT(calls, IsEmpty());

    button->setTouchSelectorTarget(target.get());
    tap(Centre);
    EXPECT_THAT(calls, ElementsAre("tap"));
}

TEST_F(IconWithTextTest, PositioningMovesItsPartsAndNotTheNode) {
    button->setLabelOffset({0, -30});
    button->setPosition({50, 60});
    // The node stays at the origin, and position() gives the point that was asked for. The label
    // lands at 60 - 30 = 30.
    EXPECT_EQ(button->getPosition(), Vec2());
    EXPECT_EQ(button->position(), Vec2(50, 60));
    EXPECT_EQ(button->getLabel()->getPosition(), Vec2(50, 30));
}

TEST_F(IconWithTextTest, TwoColoursGiveWhiteOutlinedTextAndOneGivesPlainText) {
    const auto outlined = IconWithText::create();
    outlined->init4("Go", "", 20, Centre, 7, VantorelColor::redColor(), VantorelColor::blackColor(), 2.7f, "go_button",
                    IconWithText::FrameFormat);
    EXPECT_EQ(outlined->getLabel()->getTextColor(), Color::White);
    // The width of 2.7 is cut to a whole 2, not rounded to 3.
    EXPECT_EQ(outlined->getLabel()->getPaint().outlineWidth, 2);
    EXPECT_EQ(button->getLabel()->getTextColor(), Color::Black);
    EXPECT_EQ(button->getLabel()->getPaint().outlineWidth, 0);
}

TEST_F(IconWithTextTest, RebuiltControlsTakeThePlaceOfTheOldOnes) {
    button->setString("Back");
    button->setIcon("back");
    button->setIconPosition(Elsewhere);
    button->initializeControls();
    // Two children, one icon and one label, show that the old pair was removed and not just
    // covered.
    EXPECT_EQ(button->getChildren().size(), 2u);
    EXPECT_EQ(button->getLabel()->getString(), "Back");
    EXPECT_EQ(button->getContentSize(), Sprite::createWithFrameName("back.png")->getContentSize());

    tap(Centre);
    tap(Elsewhere);
    // Only the tap at the new place fires, so the touch area has moved with the icon and the
    // selector has outlived the rebuild.
    EXPECT_THAT(calls, ElementsAre("tap"));
}

TEST_F(IconWithTextTest, ADisabledPictureStandsInForTheIconUntilItIsEnabledAgain) {
    const std::string picture = FileUtils::instance().read("icon.png").value();
    dataDirectory.write("key.png", picture);
    // The disabled picture is found by adding "-disabled" to the icon's name in the same path
    // pattern.
    dataDirectory.write("key-disabled.png", picture);
    button->setIcon("key");
    button->setIconPath((dataDirectory.path() / "%s.png").string());
    button->initializeControls();

    for (const bool enabled : {false, true, false}) {
        button->setEnabled(enabled);
        ASSERT_NE(button->getDisabledIconSprite(), nullptr);
        EXPECT_EQ(button->getIconSprite()->isVisible(), enabled);
        EXPECT_EQ(button->getDisabledIconSprite()->isVisible(), !enabled);
    }
    EXPECT_EQ(button->getDisabledIconSprite()->getPosition(), Centre);
    EXPECT_EQ(button->getChildren().size(), 3u);
}

} // namespace
