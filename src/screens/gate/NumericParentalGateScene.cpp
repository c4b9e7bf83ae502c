/*
 * Draws five random digits, shows them as words and compares them with what is typed on a keypad.
 * Entering the scene draws the number and builds the labels, boxes and keys; leaving it discards
 * them all, so the next entry asks for a new number. A key press changes enteredDigits, and
 * showAnswer() then repaints the boxes and decides: a match leads to onSuccess() after a short
 * delay, while five wrong digits are dropped and the boxes shake.
 */
#include "screens/gate/NumericParentalGateScene.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "presentation/effects/ShakeAction.h"
#include "shell/SharedPictures.h"
#include "shell/localisation/FontUtil.h"
#include "shell/localisation/LocaleText.h"
#include "shell/util/VantorelRandom.h"
#include "shell/util/VantorelUtil.h"

#include <algorithm>

using namespace engine;

namespace {

// An odd count keeps the row of boxes centred, since MiddleBox (5 / 2 = 2) is the index that lands
// on the middle of the window.
constexpr int DigitCount = 5;
constexpr int MiddleBox = DigitCount / 2;
/// Stands among the digits for the key that takes one back.
constexpr int BackKey = 11;

// Boxes take the tags 761 to 765 and keys 561 to 572. The ranges must stay apart, because the
// boxes are looked up by tag.
constexpr int FirstBoxTag = 761;
constexpr int FirstKeyTag = 561;
constexpr int ControlsZOrder = 3;
constexpr int KeypadColumns = 3;
constexpr int LastKeypadRow = 3;

constexpr float TitleHeight = 0.85f;
constexpr float VerdictDelay = 0.2f;
constexpr float ShakeSeconds = 0.25f;
constexpr int Shakes = 10;

// The height limit takes over once the window is wider than about 1.68 times its height. At 1024 x
// 768 the icon is 64 wide (1024 / 16); at 2000 x 900 it is about 94.7 (900 / 9.5) instead of 125.
void scaleIcon(IconWithText& icon, Size window) {
    // In a wide window a share of the width alone would make the rows overlap.
    const float width = std::min(window.width / 16, window.height / 9.5f);
    icon.updateIconScaleAndLabelScale(ratio(width, icon.getIconSprite()->getContentSize().width), 1);
}

} // namespace

RefPtr<NumericParentalGateScene> NumericParentalGateScene::create() {
    return makeNode<NumericParentalGateScene>();
}

void NumericParentalGateScene::onEnter() {
    BaseParentalGateScene::onEnter();
    addLabels();
    addEmptyBoxes();
    addDigits();
    setupHandButton();
}

// Both lists have to be emptied here. addLabels() appends to expectedDigits, so a second entry
// would otherwise expect ten digits, which five boxes can never match.
void NumericParentalGateScene::onExit() {
    BaseParentalGateScene::onExit();
    removeAllChildren();
    expectedDigits.clear();
    enteredDigits.clear();
}

void NumericParentalGateScene::addLabels() {
    std::string words;
    for (int index = 0; index < DigitCount; ++index) {
        expectedDigits.push_back(VantorelRandom::getSharedInstance()->randomBetweenAnd(0, 9));
        // Each digit is looked up by its own key, so 3, 0, 7 become the texts for "N3", "N0" and
        // "N7", joined by commas.
        words += (index == 0 ? "" : ", ") + NSLocalizedString2(formatText("N%d", {expectedDigits.back()}));
    }

    const auto addLine = [this](const RefPtr<Label>& label, float belowTitle, std::string_view lineName) {
        label->setPosition(winSize.at({0.5f, TitleHeight - belowTitle}));
        addChild(label, ControlsZOrder, lineName);
    };
    const std::string font = FontUtil::numericParentalGateFont();
    addLine(Label::create(getLocaleText("str_grow_up"), FontUtil::headerFont(), FontUtil::largeFontSize()), 0, "title");
    addLine(Label::create(getLocaleText("str_plz_enter_number"), font, FontUtil::mediumFontSize()), 1.f / 12,
            "instruction");
    addLine(Label::create(words, font, FontUtil::mediumFontSize()), 2.f / 14, "words");
}

void NumericParentalGateScene::addEmptyBoxes() {
    for (int index = 0; index < DigitCount; ++index) {
        // With five boxes the shares of the width run from 0.5 - 2/14 (about 0.357) to 0.5 + 2/14
        // (about 0.643).
        const Vec2 place = winSize.at({0.5f + (index - MiddleBox) / 14.f, TitleHeight - 2.8f / 12});
        const auto box = IconWithText::create();
        box->init2("", FontUtil::numericParentalGateFont(), FontUtil::smallFontSize(), place, FirstBoxTag + index,
                   VantorelColor::blackColor(), "blank", IconWithText::FrameFormat);
        scaleIcon(*box, winSize);
        addChild(box, ControlsZOrder);
    }
}

void NumericParentalGateScene::addDigits() {
    for (int digit = 1; digit <= 9; ++digit)
        addKey(digit, (digit - 1) / KeypadColumns, (digit - 1) % KeypadColumns);
    addKey(0, LastKeypadRow, 1);
    addKey(BackKey, LastKeypadRow, 2);
}

// Digit 5 gets row 1, column 1, hence cell 4, tag 565 and picture "5". In the last row the picture
// no longer equals the digit: 0 is cell 10 with picture "11", and BackKey is cell 11 with picture
// "12". That row also sits 0.15 of a row lower than the others.
void NumericParentalGateScene::addKey(int number, int row, int column) {
    // Pictures and tags are numbered by the place on the pad.
    const int cell = row * KeypadColumns + column;
    const float rowsDown = row + (row == LastKeypadRow ? 0.15f : 0);
    const Vec2 place = winSize.at({0.5f + (column - 1) / 10.f, 0.48f - rowsDown * 0.12f});

    const auto key = IconWithText::create();
    key->init2("", FontUtil::numericParentalGateFont(), FontUtil::smallFontSize(), place, FirstKeyTag + cell,
               VantorelColor::whiteColor(), std::to_string(cell + 1), SharedPictures::KeypadFormat);
    scaleIcon(*key, winSize);
    key->setTouchSelectorTarget(this);
    key->setTouchToggleSelector(getNumberToggleSelectorFor(number));
    addChild(key, ControlsZOrder, number == BackKey ? "key_delete" : "key_" + std::to_string(number));
}

IconWithText::ToggleSelector NumericParentalGateScene::getNumberToggleSelectorFor(int number) {
    return [this, number](bool touchStarted) { onNumberTouchedIsTouchStarted(number, touchStarted); };
}

void NumericParentalGateScene::onNumberTouchedIsTouchStarted(int number, bool touchStarted) {
    if (!touchStarted)
        return;
    VantorelUtil::getSharedInstance()->playBleep();

    // A wrong fifth digit empties the list at once, so a full list here is the right answer
    // waiting for its delay to pass. Further digits must not be added to it.
    if (number != BackKey && std::ssize(enteredDigits) == DigitCount)
        return;
    if (number != BackKey)
        enteredDigits.push_back(number);
    else if (!enteredDigits.empty())
        enteredDigits.pop_back();
    showAnswer();
}

void NumericParentalGateScene::showAnswer() {
    showEnteredDigits();
    if (enteredDigits == expectedDigits)
        performSelectorWithObjectAfterDelay([this] { onSuccess(); }, VerdictDelay);
    else if (std::ssize(enteredDigits) == DigitCount)
        rejectAnswer();
}

void NumericParentalGateScene::showEnteredDigits() {
    for (int index = 0; index < DigitCount; ++index) {
        const int boxTag = FirstBoxTag + index;
        const std::string text = index < std::ssize(enteredDigits) ? std::to_string(enteredDigits[index]) : "";
        // The box is given the tag it was found by, so the next lookup still works.
        getChildByTag<IconWithText>(boxTag)->updateAndTagAndIsVisible(text, boxTag, true);
    }
}

// The digits are forgotten at once but stay visible in the boxes while these shake, 0.2 + 0.25 =
// 0.45 seconds in all. A key pressed meanwhile already counts towards the next try and repaints
// the boxes.
void NumericParentalGateScene::rejectAnswer() {
    enteredDigits.clear();
    for (int index = 0; index < DigitCount; ++index) {
        // One action is made for each box, because a running action belongs to a single node.
        const auto shake = ShakeAction::createWithDurationAmplitudeDampeningShakes(
            ShakeSeconds, {winSize.width / 75, 0}, true, Shakes);
        getChildByTag<IconWithText>(FirstBoxTag + index)
            ->getIconSprite()
            ->runAction(act::sequence({act::delay(VerdictDelay), shake}));
    }
    // The next try may have begun by then, and its digits must stay.
    performSelectorWithObjectAfterDelay([this] { showEnteredDigits(); }, VerdictDelay + ShakeSeconds);
}

void NumericParentalGateScene::updateTouchProgress() {
    if (std::ssize(enteredDigits) == DigitCount && enteredDigits == expectedDigits)
        reportSuccess();
}
