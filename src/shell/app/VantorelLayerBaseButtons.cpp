// The standard buttons of a screen.

#include "shell/app/VantorelLayerBase.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "presentation/effects/VantorelFadeTo.h"
#include "presentation/widgets/IconWithText.h"
#include "shell/NodeTags.h"
#include "shell/localisation/FontUtil.h"
#include "shell/localisation/LocaleText.h"
#include "shell/util/NodeHelpers.h"
#include "shell/util/VantorelUtil.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int HandButtonZOrder = 4;
constexpr int BackButtonZOrder = 10;
constexpr int PauseButtonZOrder = 150;
constexpr int OkButtonZOrder = 1002;

// Opacity runs from 0 to 255, so these are about 70%, 40% and 75%.
constexpr std::uint8_t PauseButtonOpacity = 178;
constexpr std::uint8_t HandButtonOpacity = 102;
constexpr std::uint8_t OkLabelOpacity = 191;
constexpr float PauseButtonTouchSize = 60;

/// The centre of a node that stands `inset` times its own size from the window's top-left corner.
Vec2 inTopLeftCorner(const Node& node, float inset, Size window) {
    // Reads the scaled size, so a caller has to scale the node first. The y axis points up, which
    // is why the inset is taken off the window height. An 80 x 80 node with inset 0.625 in a 768
    // high window gets its centre at (50, 718), which leaves a gap of 10 to both edges.
    const Size size = node.getScaledSize();
    return {inset * size.width, window.height - inset * size.height};
}

// Measures the unscaled icon, so the result is the scale to set and not a factor on a scale
// already there. An icon 192 high that should be 96 high gets 0.5.
float iconScaleForHeight(const IconWithText& button, float height) {
    return ratio(height, button.getIconSprite()->getContentSize().height);
}

} // namespace

// Builds the button without adding it to the layer; setupPauseButton() does that, with the opacity
// and touch size. The tag is what getExitButton() searches for.
RefPtr<Button> VantorelLayerBase::createPauseButton() {
    auto button = Button::createWithFrames("pause.png");
    button->setName("pause");
    button->setTag(PauseButtonTag);
    // Holds a bare `this`, so the button must not be touched after the layer has gone. Phases are
    // passed on unfiltered, as onPauseClicked() picks the one it acts on.
    button->setTouchCallback([this](Widget& sender, TouchPhase phase) { onPauseClicked(&sender, phase); });
    // In a window 768 high the button is 76.8 high on a tablet and 96 on a phone. Scaling has to
    // come before the position, which is worked out from the scaled size.
    scaleToHeight(*button, winSize.height / (VantorelUtil::isTablet() ? 10 : 8));
    button->setPosition(inTopLeftCorner(*button, 0.625f, winSize));
    return button;
}

Button* VantorelLayerBase::setupPauseButton() {
    const auto button = createPauseButton();
    button->setOpacity(PauseButtonOpacity);
    setMinimumTouchSizeForTo(button.get(), PauseButtonTouchSize);
    addChild(button, PauseButtonZOrder);
    // The local reference ends here, so the returned pointer is good only while the layer holds
    // the button as its child.
    return button.get();
}

RefPtr<Button> VantorelLayerBase::intantiateBackButton() const {
    return Button::createWithFrames("red_back.png");
}

// Takes the plain button from intantiateBackButton() and gives it its name, tag, callback, size
// and place. setupHandButton() then adds it to the layer.
RefPtr<Button> VantorelLayerBase::createHandButton() {
    auto button = intantiateBackButton();
    button->setName("back");
    button->setTag(HandButtonTag);
    button->setTouchCallback([this](Widget& sender, TouchPhase phase) { onQuitClicked(&sender, phase); });
    scaleToHeight(*button, winSize.height / 7.5f);
    // With an inset of 1 the gap to each edge is half the button's own size: 100 high in a 750
    // high window, it starts 50 below the top.
    button->setPosition(inTopLeftCorner(*button, 1, winSize));
    button->setOpacity(HandButtonOpacity);
    return button;
}

Button* VantorelLayerBase::setupHandButton() {
    const auto button = createHandButton();
    addChild(button, HandButtonZOrder);
    return button.get();
}

void VantorelLayerBase::addBackButton() {
    const auto button = IconWithText::create();
    // An icon without text. The position stays at its default here, because the corner can be
    // worked out only once the icon has its scale.
    button->init2("", "", 0, {}, BackButtonTag, VantorelColor::blackColor(), "back", IconWithText::FrameFormat);
    button->setName("back");
    button->updateIconScaleAndLabelScale(
        iconScaleForHeight(*button, winSize.height / (VantorelUtil::isTablet() ? 8 : 6)), 1);
    button->setTouchSelectorTarget(this);
    // Goes straight to onQuitClickedCallback(), so the login check in onQuitClickedRef() does not
    // apply to this button.
    button->setTouchSelector([this] { onQuitClickedCallback(); });
    // Placed by the icon sprite's size and not by that of the whole button.
    button->setPosition(inTopLeftCorner(*button->getIconSprite(), 0.75f, winSize));
    addChild(button, BackButtonZOrder);
}

void VantorelLayerBase::addExitButton(Vec2 position) {
    const bool tablet = VantorelUtil::isTablet();
    // Phones get text 1.4 times as large. The cast cuts off the fraction: a medium size of 24
    // gives 33.6 and so 33.
    const int fontSize = static_cast<int>(FontUtil::mediumFontSize() * (tablet ? 1.0 : 1.4));
    const auto button = IconWithText::create();
    // Carries the same tag as the button of addBackButton(), so getBackButton() finds this one
    // too. A screen with both could not tell them apart by tag.
    button->init4(getLocaleText("str_exit"), FontUtil::textFont(), fontSize, position, BackButtonTag,
                  VantorelColor::whiteColor(), VantorelColor::blackColor(), 2, "button4", IconWithText::FrameFormat);
    button->setName("exit");
    button->updateIconScaleAndLabelScale(iconScaleForHeight(*button, winSize.height / (tablet ? 12 : 9)), 1);
    button->setTouchSelectorTarget(this);
    button->setTouchSelector([this] { handleExitButtonClickedCallback(); });
    addChild(button, BackButtonZOrder);
}

IconWithText* VantorelLayerBase::setupOkButton(Vec2 position) {
    const auto button = IconWithText::create();
    button->init1(getLocaleText(""), FontUtil::textFont(), VantorelUtil::unitToFontSize(0.3f), position, OkButtonTag,
                  VantorelColor::blackColor(), "go_button", IconWithText::FrameFormat, {0, winSize.height * 5 / 768});
    button->setName("ok");
    // Has to follow init1(), since both scales are computed from the icon and the label that it
    // sets up.
    button->updateIconScaleAndLabelScale(iconScaleForHeight(*button, winSize.height / 8),
                                         computeLabelScale(button.get()));
    button->getLabel()->setOpacity(OkLabelOpacity);
    button->setTouchSelectorTarget(this);
    button->setTouchSelector([this] { _dismissButtonClicked_(); });
    addChild(button, OkButtonZOrder);
    return button.get();
}

float VantorelLayerBase::computeLabelScale(const IconWithText* button) {
    // The label may fill 90% of the icon's width and is shrunk to fit, but never enlarged. With an
    // icon 200 wide the room is 180: a label 240 wide gets 0.75, one 120 wide would get 1.5 and is
    // held at 1.
    const float room = button->getIconSprite()->getContentSize().width * 0.9f;
    return std::min(ratio(room, button->getLabel()->getContentSize().width), 1.f);
}

// Finds the pause button. The button that addExitButton() makes has the back button's tag and is
// found by getBackButton().
Node* VantorelLayerBase::getExitButton() const {
    return getChildByTag(PauseButtonTag);
}

Node* VantorelLayerBase::getBackButton() const {
    return getChildByTag(BackButtonTag);
}

// Fades the pause button out but leaves it in place. Once its opacity has reached 0,
// onPauseClicked() ignores touches that come from it; until then they still count.
void VantorelLayerBase::hideHomeButton() {
    if (Node* button = getExitButton())
        button->runAction(VantorelFadeTo::create(0.5f, 0));
}
