/*
 * Supplies what the game's layers share: window size, touch listener, background, popup and
 * delayed calls. The size is fixed in init(), while the lists of popup nodes and disabled nodes
 * start empty on each entry and are dropped on exit. Switching touches replaces the listener as a
 * whole, and disabling a subtree records what was on so that it alone is switched back.
 */
#include "shell/app/VantorelLayerBase.h"

#include "engine/actions/Actions.h"
#include "engine/core/Controller.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "presentation/widgets/ActivityIndicator.h"
#include "presentation/widgets/IconWithText.h"
#include "shell/NodeTags.h"
#include "shell/SharedPictures.h"
#include "shell/platform/CLSLOG.h"
#include "shell/util/NodeHelpers.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int TouchPriority = 30;
constexpr int PopupMaskZOrder = 1000;
// Higher than the popup mask, so the indicator shows over a dimmed window.
constexpr int ActivityIndicatorZOrder = 2000;

/// Switches the touches of a layer or a button. Answers whether that changed anything.
bool switchTouches(Node& node, bool on) {
    // A node already in the wanted state falls through to the false answer. disableTouches()
    // relies on this: it does not remember a button that was off beforehand, so re-enabling leaves
    // that button off.
    if (auto* layer = dynamic_cast<VantorelLayerBase*>(&node); layer && layer->getUserInteractionEnabled() != on)
        layer->setUserInteractionEnabled(on);
    else if (auto* icon = dynamic_cast<IconWithText*>(&node); icon && icon->getUserInteractionEnabled() != on)
        icon->setUserInteractionEnabled(on);
    else if (auto* button = dynamic_cast<Button*>(&node); button && button->isTouchEnabled() != on)
        button->setTouchEnabled(on);
    else
        return false;
    return true;
}

void scaleBackground(Sprite& sprite, BackgroundMode mode, Size window) {
    switch (mode) {
    case BackgroundMode::Cover:
        scaleToCover(sprite, window);
        break;
    case BackgroundMode::Stretch:
        stretchToSize(sprite, window);
        break;
    case BackgroundMode::Fit:
        // Height is fitted first, and width takes over if the result is too wide. A picture of
        // 2000 by 1000 in a window of 1024 by 768 becomes 1536 by 768, and then 1024 by 512.
        scaleToHeight(sprite, window.height);
        if (sprite.getScaledSize().width > window.width)
            scaleToWidth(sprite, window.width);
        break;
    case BackgroundMode::FitWidth:
        scaleToWidth(sprite, window.width);
        break;
    case BackgroundMode::Unscaled:
        break;
    }
}

} // namespace

bool VantorelLayerBase::init() {
    CLSLOG("init happened");
    // The call is virtual, so an override must call the base or set winSize itself, because the
    // layout methods depend on it.
    __init();
    return true;
}

void VantorelLayerBase::__init() {
    const Size window = controller().getWindowSize();
    winSize = {std::max(window.width, window.height), std::min(window.width, window.height)};
}

void VantorelLayerBase::onEnter() {
    Node::onEnter();
    // A subclass that opens a popup on entering must do so after calling this method, or the
    // popup's nodes are forgotten here.
    popupCtrls.clear();
    CLSLOG("ENTERING the scene: %s with name: %s", className().c_str(), getName().c_str());
    disabledTouchNodes.clear();
}

void VantorelLayerBase::onExit() {
    Node::onExit();
    // onEnter() does not switch touches back on, so a layer that wants them has to ask again each
    // time it enters.
    setUserInteractionEnabled(false);
    unscheduleAll();
    stopAllActions();
    CLSLOG("EXITING the scene: %s", className().c_str());
    disabledTouchNodes.clear();
    popupCtrls.clear();
}

int VantorelLayerBase::topOverhead() const {
    return static_cast<int>(winSize.height / 12);
}

int VantorelLayerBase::bottomOverhead() const {
    // Scales 4 points at a height of 768 and drops the fraction: a height of 640 gives 3.
    return static_cast<int>(winSize.height * 4 / 768);
}

void VantorelLayerBase::setUserInteractionEnabled(bool enabled) {
    userInteractionEnabled = enabled;
    // The old listener goes even when touches are being switched on, so repeated calls leave one
    // registered and not several.
    removeListenerIfAlreadyRegistered();
    if (!enabled)
        return;
    touchListener = TouchListener::create();
    touchListener->swallows = true;
    touchListener->onBegan = [this](const Touch& touch) { return touchBeganWithEvent(touch); };
    touchListener->onMoved = [this](const Touch& touch) { touchMovedWithEvent(touch); };
    touchListener->onEnded = [this](const Touch& touch) { touchEndedWithEvent(touch); };
    controller().getInput().addTouchListener(touchListener, this, TouchPriority);
}

void VantorelLayerBase::removeListenerIfAlreadyRegistered() {
    controller().getInput().removeTouchListener(touchListener.get());
    touchListener.reset();
}

void VantorelLayerBase::disableTouches(Node* node) {
    if (!node)
        return;
    if (switchTouches(*node, false))
        disabledTouchNodes.emplace_back(node);
    // The loop walks a copy, because switching touches runs virtual code that might change the
    // children.
    for (const auto& child : Children(node->getChildren()))
        disableTouches(child.get());
}

void VantorelLayerBase::reEnableDisabledTouches() {
    // Nodes destroyed since they were disabled yield null from lock() and are skipped.
    for (const auto& remembered : disabledTouchNodes)
        if (const auto node = remembered.lock())
            switchTouches(*node, true);
}

void VantorelLayerBase::setBackground(RefPtr<Sprite> sprite) {
    background = std::move(sprite);
}

void VantorelLayerBase::setupBackgroundMode(const std::string& path, BackgroundMode mode) {
    setBackground(Sprite::create(path));
    scaleBackground(*background, mode, winSize);
    addBackground();
}

void VantorelLayerBase::addBackground() {
    // This comes before the null test, so setting a null background and calling this method clears
    // the picture on show.
    removeChildByTag(BackgroundTag);
    if (!background)
        return;
    addChild(background, 0, BackgroundTag);
    background->setPosition(winSize.centre());
}

void VantorelLayerBase::createActivityIndicator() {
    const auto indicator = ActivityIndicator::create();
    addChild(indicator, ActivityIndicatorZOrder, ActivityIndicatorTag);
    indicator->setHidesWhenStopped(true);
    indicator->startAnimating();
}

void VantorelLayerBase::removeActivityIndicator() {
    // Null when no indicator is showing, so an extra call does nothing.
    if (auto* indicator = getChildByTag<ActivityIndicator>(ActivityIndicatorTag)) {
        indicator->stopAnimating();
        indicator->removeFromParent();
    }
}

void VantorelLayerBase::pinPopupContents2BackgroundButtonPosition(const Children& contents) {
    const auto mask = Button::create(SharedPictures::Mask);
    mask->setName("popup_mask");
    // The touch goes through the virtual _helpOk_(), so a subclass can decide for itself what
    // closes the popup.
    mask->setTouchCallback([this](Widget& sender, TouchPhase phase) { _helpOk_(&sender, phase); });
    stretchToSize(*mask, winSize);
    mask->setPosition(winSize.centre());

    const auto holder = Node::create();
    holder->addChild(mask);
    addChild(holder, PopupMaskZOrder);
    // The contents are recorded but not added here, so the caller must add them, above the mask's
    // order of 1000 if they are to show in front. The list is appended to, so if two popups are
    // open, one touch on a mask closes both.
    popupCtrls.push_back(holder);
    popupCtrls.insert(popupCtrls.end(), contents.begin(), contents.end());
}

void VantorelLayerBase::_helpOk_(Node*, TouchPhase phase) {
    if (phase != TouchPhase::Began)
        return;
    // The member is emptied before any node leaves, so code that runs on removal cannot disturb
    // the list being walked. The local list also keeps the touched mask alive until the loop ends.
    for (const auto& node : std::exchange(popupCtrls, {}))
        if (node)
            node->removeFromParent();
}

void VantorelLayerBase::performSelectorWithObjectAfterDelay(std::function<void()> selector, float delay) {
    runAction(act::after(delay, std::move(selector)));
}

void VantorelLayerBase::performSelectorWithObjectAfterDelay(std::function<void(RefCounted*)> selector,
                                                            RefPtr<RefCounted> object, float delay) {
    // The closure holds a reference to the object, which therefore lives until the call is made or
    // the action is dropped.
    performSelectorWithObjectAfterDelay(
        [selector = std::move(selector), object = std::move(object)] { selector(object.get()); }, delay);
}

void VantorelLayerBase::updateEffectEnabled(bool enabled) {
    // Asking for the current state leaves the flag alone, and a real change sets it until
    // setIsEffectFlagDirty(false) clears it.
    if (std::exchange(isEffectEnabled, enabled) != enabled)
        isEffectFlagDirty = true;
}
