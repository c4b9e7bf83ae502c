/*
 * Exercises the small interface widgets one by one: number pad, grade row, page dots, tile button,
 * spinner and underlined label. Each test shows or builds a widget, acts on it by tapping named
 * nodes or calling setters, and reads the result from its children, a listener or a posted
 * notification. The sprite sheets are loaded before any widget is built, and a check after each
 * test catches pictures that could not be found. The British variant stands apart because its
 * locale has to be chosen when the game is set up.
 */
#include "data/models/GradeModel.h"
#include "engine/core/Boxed.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "presentation/widgets/ActivityIndicator.h"
#include "presentation/widgets/CustomUIButton.h"
#include "presentation/widgets/CustomUIEditBox.h"
#include "presentation/widgets/GradeView.h"
#include "presentation/widgets/LabelWithUnderline.h"
#include "presentation/widgets/NumPad.h"
#include "presentation/widgets/PageControl.h"
#include "shell/localisation/FontUtil.h"
#include "shell/localisation/LocaleText.h"
#include "shell/util/VantorelColor.h"
#include "support/GameTest.h"
#include "support/Nodes.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class WidgetsTest : public GameTest {
protected:
    WidgetsTest() { loadSpriteSheets(); }
    void TearDown() override {
        // Only problems that mention a .png fail the test; others, such as a missing text, are let
        // through.
        EXPECT_THAT(assetProblems, testing::Not(testing::Contains(testing::HasSubstr(".png"))));
    }
};

class NumPadTest : public WidgetsTest {
protected:
    NumPadTest() {
        // A maximum of 4 leaves room for three digits: typing 1234 shows 123.
        box->setMaxLength(4);
        pad->setPosition({400, 200});
        pad->setEditBox(box.get());
        pad->setUserInteractionEnabled(true);
        pad->setNumberChangedListener([this](int value) { values.push_back(value); });
    }

    /// "<" is the delete key.
    std::string type(std::string_view keys) {
        for (const char key : keys)
            tapNamed(key == '<' ? "key_delete" : std::string("key_") + key);
        return box->getText();
    }

    RefPtr<CustomUIEditBox> box = CustomUIEditBox::create({200, 50}, Node::create());
    // The pad has to be in the scene, because keys are found there by name and tapped.
    RefPtr<NumPad> pad = show(NumPad::create());
    std::vector<int> values;
};

TEST_F(NumPadTest, EditsTheNumberInTheBox) {
    // The first digit replaces a leading zero, so 007 becomes 7. Deleting the last digit, or
    // deleting in an empty box, leaves 0 and not an empty text.
    const std::pair<const char*, const char*> cases[] = {{"007", "7"},    {"7<", "0"},      {"<", "0"},
                                                         {"1234", "123"}, {"456<9", "459"}, {"80", "80"}};
    for (const auto& [keys, shown] : cases) {
        box->setText("");
        EXPECT_EQ(type(keys), shown) << keys;
    }
}

TEST_F(NumPadTest, ADigitThatDoesNotFitIsPressedButChangesNothing) {
    std::vector<int> digits;
    pad->setNumberPressedListener([&](int digit) { digits.push_back(digit); });
    type("1234<");
    // The pressed listener hears the 4 that did not fit, but the changed listener does not.
    // Deleting is reported only as the new value, 12.
    EXPECT_THAT(digits, ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(values, ElementsAre(1, 12, 123, 12));
}

TEST_F(NumPadTest, KeysDoNothingWhileInteractionIsOff) {
    pad->setUserInteractionEnabled(false);
    EXPECT_EQ(type("1<"), "");
    EXPECT_THAT(values, IsEmpty());
}

TEST_F(WidgetsTest, TheGradeRowStartsOnTheGivenGradeAndAnnouncesEveryClick) {
    const auto grade = GradeModel::create();
    grade->setEntityId(3);
    const auto row = show(GradeView::create());
    row->initWithViewWithOffsetWithGrade({50, 400}, grade.get());
    EXPECT_EQ(row->getSelectEntityId(), 3);
    // Six buttons, each 13 percent of a width of 1024.
    EXPECT_NEAR(row->getWidth(), 6 * 0.13f * 1024, 0.01f);

    std::vector<int> announced;
    notifications().addObserver(row.get(), "studentGradeChanged",
                                [&](RefCounted* id) { announced.push_back(*unbox<int>(id)); });
    for (const char* name : {"grade_5", "grade_0", "grade_0"})
        tapNamed(name);
    // The button named grade_0 carries the id 6, while grade_5 carries 5. Clicking the selected
    // grade again announces it again.
    EXPECT_THAT(announced, ElementsAre(5, 6, 6));

    const auto styleOf = [](const char* name) {
        return dynamic_cast<Button&>(*findDescendant(scene(), name)).getBrightStyle();
    };
    EXPECT_EQ(styleOf("grade_0"), Button::BrightStyle::Highlighted);
    EXPECT_EQ(styleOf("grade_3"), Button::BrightStyle::Normal);
}

TEST_F(WidgetsTest, ThePageMarkerSitsOnTheCurrentPagesDot) {
    const auto dots = PageControl::create();
    dots->setNumberOfPages(3);
    // The marker is the last child and the dots come before it in page order, so a page number is
    // also a child index.
    const auto markerIsOn = [&](std::size_t page) {
        return dots->getChildren().back()->getPosition() == dots->getChildren().at(page)->getPosition();
    };
    EXPECT_TRUE(markerIsOn(0));
    // With three pages the valid numbers are 0 to 2. Both 3 and -1 are ignored rather than
    // clamped, which would move the marker to the first dot at the end.
    for (const int page : {2, 3, -1})
        dots->setCurrentPage(page);
    EXPECT_TRUE(markerIsOn(2));
    EXPECT_NEAR(dots->getContentSize().width, 5 * 25.6f, 0.01f);

    dots->setHidesForSinglePage(true);
    // Hiding takes effect only when a single page is left, so three pages stay visible.
    EXPECT_TRUE(dots->isVisible());
    dots->setNumberOfPages(1);
    EXPECT_FALSE(dots->isVisible());
}

TEST_F(WidgetsTest, ATileKeepsALongNameInsideAndItsBadgeDeletesWithoutChoosing) {
    std::vector<std::string> calls;
    const auto tile = show(CustomUIButton::create("green_button.png"));
    tile->setPosition({500, 400});
    tile->setBackgroundFrame({0, 0, 200, 133});
    // The name contains format markers, which must be treated as plain text, and is far too wide
    // for the tile at size 60.
    tile->setBackgroundImageForState("green_button.png", "WWWWWWWW%s%n...", FontUtil::buttonFont(), 60,
                                     VantorelColor::whiteColor(), VantorelColor::blackColor(), {},
                                     [&](Widget&, TouchPhase phase) {
                                         // The callback receives the phases of a touch; counting
                                         // only the end gives one entry per tap.
                                         if (phase == TouchPhase::Ended)
                                             calls.push_back("choose");
                                     });
    const Node& label = *tile->getChildren().at(0)->getChildren().at(0);
    // The label's scaled size is multiplied by the tile's own scale to get its real width: 168 of
    // the tile's 200.
    EXPECT_NEAR(label.getScaledSize().width * tile->getScale(), 168, 0.01f);

    tile->addDeleteButtonWithCallBackTargetWithCallBackSelectorSize(
        &scene(), [&](CustomUIButton&) { calls.push_back("delete"); }, 51);
    // The badge lies on the tile but keeps its touch to itself, so this tap must not add a
    // "choose".
    tapNamed("delete");
    tap({500, 400});
    EXPECT_THAT(calls, ElementsAre("delete", "choose"));
}

TEST_F(WidgetsTest, TheSpinnerTurnsOnceInOnePointTwoSecondsAndHidesWhenStopped) {
    const auto indicator = show(ActivityIndicator::create());
    const auto spinner = indicator->getChildrenOfType<Sprite>().at(0);
    const SpriteFrame* first = spinner->getSpriteFrame();
    EXPECT_FALSE(spinner->isVisible());

    indicator->startAnimating();
    // A second start must not add a second animation, which the count of running actions shows.
    indicator->startAnimating();
    EXPECT_EQ(spinner->getRunningActionCount(), 1u);
    // At 1.15 seconds the turn is not yet complete; at 1.25 it has passed 1.2 and is back on the
    // first frame.
    runSeconds(1.15f);
    EXPECT_NE(spinner->getSpriteFrame(), first);
    runSeconds(0.1f);
    EXPECT_EQ(spinner->getSpriteFrame(), first);

    indicator->stopAnimating();
    EXPECT_FALSE(spinner->isVisible());
}

TEST_F(WidgetsTest, AnUnderlinedLabelIsAsLargeAsItsCurrentText) {
    const auto link = LabelWithUnderline::buildLabelWithUnderline("no such key");
    // A key without a translation is shown as it stands.
    EXPECT_EQ(link->getLabel()->getString(), "no such key");
    EXPECT_TRUE(link->getLabel()->getPaint().underline);

    const float before = link->getContentSize().width;
    link->getLabel()->setString("no");
    // The size has to follow the label's present text; a size stored when the link was built would
    // still be the old one.
    EXPECT_LT(link->getContentSize().width, before / 2);
}

// Derives from GameTest directly, so neither the sprite sheets nor the check for missing pictures
// apply here.
class BritishWidgetsTest : public GameTest {
protected:
    BritishWidgetsTest() : GameTest({.locale = "en_GB"}) {}
};

TEST_F(BritishWidgetsTest, TheGradeRowCountsYearsFromTheKindergarten) {
    const auto row = show(GradeView::create());
    row->initWithViewWithOffsetWithGrade({50, 400}, nullptr);
    const auto& first = dynamic_cast<Button&>(*findDescendant(*row, "grade_0"));
    EXPECT_EQ(first.getTitleLabel()->getString(), getLocaleText("str_year_1"));
    // Without a grade the row falls back to id 6, the one that belongs to grade_0.
    EXPECT_EQ(row->getSelectEntityId(), 6);
}

} // namespace
