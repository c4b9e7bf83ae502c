/*
 * Dims the scene, takes its touches and closes the popup. init() starts the fade-in and registers
 * the touch listener; a touch may then open the address or lead to dismiss(), which can run the
 * close callback before the layer goes. The card and the message are found by their names in
 * IMAGEPATH, so a layer without a child named as the card is not closed by touches.
 */
#include "presentation/popup/PopupDelegates.h"

#include "engine/actions/Actions.h"
#include "engine/core/Controller.h"
#include "engine/core/View.h"
#include "engine/input/InputDispatcher.h"
#include "presentation/popup/PopupAssets.h"

using namespace engine;

namespace UICustom {
namespace {

constexpr std::uint8_t Dimness = 150;
constexpr float FadeSeconds = 0.15f;
constexpr int FadeActionTag = 1;

} // namespace

RefPtr<PopupDelegates> PopupDelegates::create() {
    return makeNode<PopupDelegates>();
}

bool PopupDelegates::init() {
    const Size window = controller().getWindowSize();
    setGradient({.outerColor = Color::Black.withAlpha(Dimness),
                 .radius = window.width,
                 .centre = window.centre(),
                 .expand = 0.075f});
    setOpacity(0);
    show(true);
    setUpTouches();
    return true;
}

void PopupDelegates::show(bool animated) {
    stopActionByTag(FadeActionTag);
    if (animated)
        runAction(act::fadeTo(FadeSeconds, Dimness), FadeActionTag);
    else
        setOpacity(Dimness);
}

void PopupDelegates::dismiss(bool animated, bool callCallback) {
    // Set before the callback runs, so a callback that dismisses the popup again returns here at
    // once.
    if (std::exchange(dismissed, true))
        return;
    if (callCallback && closeCallback)
        closeCallback();
    // A fade-in still under way would work against the fade-out.
    stopActionByTag(FadeActionTag);
    if (animated)
        runAction(act::sequence({act::fadeOut(FadeSeconds), act::removeSelf()}));
    else
        removeFromParent();
}

void PopupDelegates::setUpTouches() {
    const auto listener = TouchListener::create();
    listener->swallows = true;
    listener->onBegan = [this](const Touch& touch) {
        onTouched(convertToNodeSpace(touch.location));
        return true;
    };
    controller().getInput().addTouchListener(listener, this);
}

void PopupDelegates::onTouched(Vec2 point) {
    // The boxes of children are in this layer's coordinates, as is `point`. The message is tested
    // first because it lies over the card; without an address only the card's box counts.
    const Node* message = getChildByName(IMAGEPATH::MESSAGE);
    const Node* card = getChildByName(IMAGEPATH::BACKGROUND);
    if (message && !onClickURL.empty() && message->getBoundingBox().contains(point))
        controller().getView()->openUrl(onClickURL);
    else if (card && !card->getBoundingBox().contains(point))
        dismiss(true, true);
}

} // namespace UICustom
