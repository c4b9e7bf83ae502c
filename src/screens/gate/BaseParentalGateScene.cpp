/*
 * Slides a gate up over its parent and blocks the parent's touches until the gate is left. The
 * setup call stores the callbacks and starts the slide; onEnter() then turns off the touches
 * beneath, adds the frosted background and reports the beginning. Success and exit both give the
 * touches back, call their own callback and remove the gate.
 */
#include "screens/gate/BaseParentalGateScene.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "shell/util/NodeHelpers.h"
#include "shell/util/TouchShield.h"
#include "shell/util/VantorelUtil.h"

using namespace engine;

namespace {

constexpr int FrostedBackgroundTag = 2323;
constexpr float SlideSeconds = 0.3f;

} // namespace

bool BaseParentalGateScene::init() {
    setName("ParentalGate");

    // disableTouches() reaches buttons and layers only; this also stills the scroll views and links beneath.
    addTouchShield(*this);
    return VantorelLayerBase::init();
}

// Must run before the gate enters the scene, because onEnter() calls the begin callback stored
// here.
void BaseParentalGateScene::setupWithSuccessFailureOnBegin(const std::string& key, SuccessCallback success,
                                                           std::function<void()> failure, std::function<void()> begin) {
    gateKey = key;
    successCallback = std::move(success);
    failureCallback = std::move(failure);
    beginCallback = std::move(begin);

    setPosition({0, -winSize.height});
    runAction(act::moveTo(SlideSeconds, {}));
}

void BaseParentalGateScene::onEnter() {
    VantorelLayerBase::onEnter();
    disableTouches(getParent());
    // The gate is itself a child of the parent whose touches were just disabled, so its own are
    // switched on afterwards.
    setUserInteractionEnabled(true);
    addBackground();
    if (beginCallback)
        beginCallback();
}

void BaseParentalGateScene::onExit() {
    VantorelLayerBase::onExit();
    // onEnter() adds a background each time, so this one is removed to keep them from piling up.
    removeChildByTag(FrostedBackgroundTag);
}

void BaseParentalGateScene::addBackground() {
    const auto frosted = VantorelUtil::getFrostedBackgroundSprite();
    scaleToCover(*frosted, winSize);
    frosted->setPosition(winSize.centre());
    addChild(frosted, 0, FrostedBackgroundTag);
}

void BaseParentalGateScene::onQuitClickedCallback() {
    VantorelUtil::getSharedInstance()->playBleep();
    handleExitButtonClicked();
}

bool BaseParentalGateScene::isExitButtonHandled() {
    VantorelUtil::getSharedInstance()->playBleep();
    reEnableDisabledTouches();
    if (failureCallback)
        failureCallback();
    // Removal comes last, since the parent may hold the last reference to the gate.
    removeFromParent();
    return true;
}

void BaseParentalGateScene::onSuccess() {
    reEnableDisabledTouches();
    reportSuccess();
    removeFromParent();
}

void BaseParentalGateScene::reportSuccess() const {
    if (successCallback)
        successCallback(gateKey);
}
