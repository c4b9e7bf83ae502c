/*
 * Lays out ten digit keys and a delete key in a grid and turns their clicks into edits of the
 * number shown in an edit box. A click passes the interaction check made in addKey and reaches the
 * digit or delete handler, which works out the new value and hands it to showNumber to write and
 * report. The box is optional: without one the pressed and deleted listeners still run, but the
 * changed listener does not.
 */
#include "presentation/widgets/NumPad.h"

#include "engine/io/TextParsing.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "shell/NodeTags.h"
#include "shell/SharedPictures.h"
#include "shell/localisation/LocaleText.h"
#include "shell/platform/CLSLOG.h"
#include "shell/util/NodeHelpers.h"

using namespace engine;

namespace {

constexpr int Columns = 3;
constexpr int TopRow = 3;
constexpr int ZeroImage = 11;
constexpr int DeleteImage = 12;

} // namespace

RefPtr<NumPad> NumPad::create() {
    return makeNode<NumPad>();
}

bool NumPad::init() {
    if (!VantorelLayerBase::init())
        return false;
    // Digits fill the rows from the top left: 5 gets column 4 % 3 = 1 and row 3 - 4 / 3 = 2. Row 0
    // stays free for 0 and delete.
    for (int digit = 1; digit <= 9; ++digit)
        addKey("key_" + std::to_string(digit), digit, (digit - 1) % Columns, TopRow - (digit - 1) / Columns,
               [this, digit] { onNumberKeyPressed(digit); });
    addKey("key_0", ZeroImage, 1, 0, [this] { onNumberKeyPressed(0); });
    addKey("key_delete", DeleteImage, 2, 0, [this] { onDeleteKeyPressed(); });
    setTag(NumPadTag);
    return true;
}

void NumPad::addKey(const std::string& keyName, int imageNumber, int column, int row,
                    std::function<void()> onReleased) {
    const float side = winSize.height / 8;
    const auto key = Button::create(formatText(SharedPictures::KeypadFormat, {std::to_string(imageNumber)}));
    stretchToSize(*key, {side, side});
    key->setPosition(Vec2(static_cast<float>(column), static_cast<float>(row)) * side);
    key->setClickCallback([this, onReleased = std::move(onReleased)](Widget&) {
        // Asked at each click, so switching interaction off also silences keys that were built
        // earlier.
        if (getUserInteractionEnabled())
            onReleased();
    });
    addChild(key, 0, keyName);
}

void NumPad::setNumberEditBox(EditBox* box) {
    numberEditBox = box;
}

void NumPad::onNumberKeyPressed(int digit) {
    if (numberEditBox) {
        const std::string candidate = numberEditBox->getText() + std::to_string(digit);
        const std::size_t limit = numberEditBox->getMaxLength();
        // A limit of 0 means no limit. Showing the parsed number rather than the text drops a
        // leading zero: "0" and then 7 shows "7".
        if (limit == 0 || candidate.size() < limit)
            showNumber(leadingNumber<int>(candidate));
    }
    if (const auto listener = numberPressedListener)
        listener(digit);
    CLSLOG("number pressed is %d", digit);
}

void NumPad::onDeleteKeyPressed() {
    if (numberEditBox) {
        const int value = leadingNumber<int>(numberEditBox->getText());
        CLSLOG("old value %s %d", numberEditBox->getText().c_str(), value);
        // Whole division drops the last digit: 123 becomes 12, and 5 becomes 0, so the box then
        // shows "0" and not an empty text.
        showNumber(value / 10);
    }
    if (const auto listener = numberDeletedListener)
        listener();
    CLSLOG("delete key is pressed");
}

void NumPad::showNumber(int number) {
    numberEditBox->setText(std::to_string(number));
    // A copy, since the listener of a right answer removes itself.
    if (const auto listener = numberChangedListener)
        listener(number);
}
