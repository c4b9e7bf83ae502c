/*
 * Checks, on every device the fixture covers, how two touch controls show their state and report
 * taps. The push button swaps two pictures while it is held and tells a listener about a completed
 * tap. The segmented control moves its highlight to the tapped segment and posts the choice as a
 * notification, so its test compares three ways of numbering the same segment.
 */
#include "engine/core/Boxed.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "presentation/widgets/PushButton.h"
#include "presentation/widgets/SegmentedControl.h"
#include "shell/localisation/FontUtil.h"
#include "support/EveryDeviceTest.h"
#include "support/Nodes.h"

using namespace engine;
using namespace support;
using testing::ElementsAre;

namespace {

using ButtonsTest = EveryDeviceTest;
ON_EVERY_DEVICE(ButtonsTest);

TEST_P(ButtonsTest, APushButtonShowsItsPushedPictureWhileHeldAndCarriesItsOverlay) {
    const auto button = show(PushButton::create());
    button->setOverlayScalingFactor(0.1f);
    button->init6("Cut", FontUtil::textFont(), 30, {100, 100}, 1, VantorelColor::whiteColor(), "controls/button.9",
                  "controls/buttonHighlighted.9", "powerUpPanel/scissors", "Assets/image/vantorel/%s.png", {0, -80});
    int taps = 0;
    button->setTouchSelectorTarget(&scene());
    button->setTouchSelector([&] { ++taps; });

    button->setOverlayOffset({0, 5});
    button->setPosition({300, 200});
    button->updateIconScaleAndLabelScale(2, 1);
    const Sprite& icon = *button->getIconSprite();
    const Node& pushed = *button->getChildByTag(91894);
    EXPECT_EQ(pushed.getBoundingBox(), icon.getBoundingBox());
    // The overlay sits at the button's position plus its offset, 200 + 5 = 205, and the icon scale
    // of 2 does not stretch that offset.
    EXPECT_EQ(button->getOverlay()->getPosition(), Vec2(300, 205));
    EXPECT_NEAR(button->getOverlay()->getScaledSize().height, 0.6f * icon.getScaledSize().height, 0.01f);

    press({600, 200});
    EXPECT_FALSE(pushed.isVisible());
    lift({600, 200});
    // Both releases bring the normal picture back, but only the one on the button counts as a tap.
    for (const Vec2 release : {Vec2(300, 200), Vec2(600, 200)}) {
        press({300, 200});
        EXPECT_TRUE(pushed.isVisible() && !icon.isVisible());
        lift(release);
        EXPECT_TRUE(icon.isVisible() && !pushed.isVisible());
    }
    EXPECT_EQ(taps, 1);
}

TEST_P(ButtonsTest, ASegmentedControlHighlightsOneSegmentAndPostsEveryClickCountingFromOne) {
    const auto control = show(SegmentedControl::create());
    control->initWithViewWithOffsetWithGrade(windowAt(0.5f, 0.5f), {"Day", "Week", "Whole year"},
                                             "Assets/image/vantorel/controls/button.9.png",
                                             "Assets/image/vantorel/controls/buttonHighlighted.9.png", 40, "span", 4);
    std::vector<int> posted;
    notifications().addObserver(control.get(), "span", [&](RefCounted* n) { posted.push_back(*unbox<int>(n)); });
    // Collecting the tags of all highlighted segments also exposes a second highlight left behind
    // by an earlier choice.
    const auto highlightedTags = [&] {
        std::vector<int> tags;
        for (const auto& segment : control->getChildren().front()->getChildrenOfType<Button>())
            if (segment->getBrightStyle() == Button::BrightStyle::Highlighted)
                tags.push_back(segment->getTag());
        return tags;
    };
    EXPECT_THAT(highlightedTags(), ElementsAre(40));

    for (const char* title : {"Day", "Whole year", "Whole year"})
        tapNamed(title);
    // A tap on the segment already chosen is posted again. The posted number counts from 1, the
    // index from 0 and the tags from 40, so "Whole year" is 3, 2 and 42.
    EXPECT_THAT(posted, ElementsAre(1, 3, 3));
    EXPECT_THAT(highlightedTags(), ElementsAre(42));
    EXPECT_EQ(control->getSelectedIndex(), 2);
    EXPECT_NEAR(control->getWidth(), windowAt(0.45f, 0).x, 0.01f);
}

} // namespace
