/*
 * Shows two digit places and a row of digit keys, and records what the child picks. init loads the
 * layout, wires the buttons and starts with the row closed. A tap on a place remembers it and
 * opens the row; a tap on a key writes the digit to that place and closes the row again. Touches
 * go either to the places or to the panel behind the digits, and changeButtonsStates switches
 * between the two.
 */
#include "puzzle/challenges/Lock.h"

#include "engine/core/Controller.h"
#include "engine/scene/Label.h"
#include "engine/ui/Button.h"
#include "puzzle/challenges/LayoutReader.h"
#include "shell/platform/CLSLOG.h"

using namespace engine;

namespace {

constexpr auto LayoutFile = "Numbers.csb";
constexpr Vec2 OffScreen{-2000, -2000};
constexpr float DigitPanelRise = 10;
constexpr int DigitCount = 10;

/// Null without a parent, too.
template <class T = Node>
T* childOf(const Node* parent, const std::string& name) {
    return parent ? parent->getChildByName<T>(name) : nullptr;
}

// Every phase except Began reaches the handler, so one tap may call it more than once, and
// handlers must bear repeats.
Widget::TouchCallback afterBegan(std::function<void(const Widget&)> handler) {
    return [handler = std::move(handler)](Widget& sender, TouchPhase phase) {
        if (phase != TouchPhase::Began)
            handler(sender);
    };
}

} // namespace

RefPtr<Lock> Lock::create(int tens, int ones) {
    return makeNode<Lock>(tens, ones);
}

Lock::Lock(int tens, int ones) : expectedOnes(ones), expectedTens(tens) {}

bool Lock::init() {
    CLSLOG("*************LOCK INIT******************");
    const auto layout = LayoutReader::load(LayoutFile);
    // The node pointers are raw. They stay valid because the layout that holds the nodes becomes a
    // child of the lock.
    if (!layout || !findNodes(*layout))
        return false;
    addChild(layout);

    for (Button* place : {onesButton, tensButton})
        place->setTouchCallback(afterBegan([this](const Widget& sender) { onesTensButtonPressed(sender); }));
    for (int digit = 0; digit < DigitCount; ++digit) {
        // The layout must have all the keys from "Num0" to "Num9"; a single gap makes init fail.
        auto* key = childOf<Button>(digitPanel, "Num" + std::to_string(digit));
        if (!key)
            return false;
        key->setTouchCallback(afterBegan([this](const Widget& sender) { numbersButtonPressed(sender); }));
    }
    touchPanel->setContentSize(controller().getWindowSize());
    // Kept because the row of digits opens relative to this place.
    buttonsPosition = buttonGroup->getPosition();
    closeDigitPanel();
    return true;
}

bool Lock::findNodes(const Node& layout) {
    const Node* parts = childOf(&layout, "ParentNode");
    touchPanel = childOf<Widget>(&layout, "TouchPanel");
    buttonGroup = childOf(parts, "Buttons");
    onesButton = childOf<Button>(buttonGroup, "Button_Ones");
    tensButton = childOf<Button>(buttonGroup, "Button_Tens");
    digitPanel = childOf(parts, "Numbers");
    // The group needs no test of its own: childOf passes null along, so without the group the two
    // buttons are null as well.
    return touchPanel && onesButton && tensButton && digitPanel;
}

void Lock::onesTensButtonPressed(const Widget& sender) {
    // The tag is cast as it is, so the layout has to give the buttons 1 and 10.
    selectedPlace = static_cast<Place>(sender.getTag());
    CLSLOG("%s", selectedPlace == Place::Ones ? "ones clicked" : "Tens clicked");
    digitPanel->setPosition(buttonsPosition + Vec2(0, DigitPanelRise));
    changeButtonsStates(false);
}

void Lock::numbersButtonPressed(const Widget& sender) {
    const int digit = sender.getTag();
    CLSLOG("%d Button clicked", digit);
    // Closing the row resets the place, so a repeated call for the same tap ends here.
    if (selectedPlace == Place::None)
        return;
    const bool ones = selectedPlace == Place::Ones;
    (ones ? chosenOnes : chosenTens) = digit;
    // A button without a title still takes the digit; it just doesn't show it.
    if (Label* title = (ones ? onesButton : tensButton)->getTitleLabel())
        title->setString(std::to_string(digit));
    closeDigitPanel();
}

void Lock::closeDigitPanel() {
    // The row is put away by moving it out of the window, not by hiding it.
    digitPanel->setPosition(OffScreen);
    changeButtonsStates(true);
    selectedPlace = Place::None;
}

void Lock::changeButtonsStates(bool on) {
    onesButton->setTouchEnabled(on);
    tensButton->setTouchEnabled(on);
    touchPanel->setTouchEnabled(!on);
}

void Lock::setLockPosition(Vec2 place) {
    // Takes effect when the row next opens; a row already open stays where it is.
    buttonsPosition = place;
    buttonGroup->setPosition(place);
}
