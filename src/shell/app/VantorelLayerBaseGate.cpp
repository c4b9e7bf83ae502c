// The parental gate, and the way to the store behind it.

#include "shell/app/VantorelLayerBase.h"

#include "engine/core/Controller.h"
#include "engine/scene/Scene.h"
#include "screens/gate/BaseParentalGateScene.h"
#include "services/tracking/Tracking.h"
#include "shell/NodeTags.h"
#include "shell/SharedConstants.h"
#include "shell/platform/CLSLOG.h"
#include "shell/platform/NativeAlert.h"
#include "shell/platform/ServerSettings.h"
#include "shell/util/RatingAlert.h"
#include "shell/util/VantorelUtil.h"

using namespace engine;
namespace Tracker = SharedConstants::Tracker;

namespace {

constexpr float AfterRatingDelay = 0.01f;

// The store and the rating prompt share this key and these tracker names. Without `onFailed`, a
// failed gate is tracked and nothing more is called.
GatedAction rateUsAction(std::function<void()> onCleared, std::function<void()> onFailed = {}) {
    return {.key = SharedConstants::Gate::RateUs,
            .trackerCategory = Tracker::Setup,
            .clearedAction = Tracker::RateUsClearedAgeGate,
            .failedAction = Tracker::RateUsFailedAgeGate,
            .onCleared = std::move(onCleared),
            .onFailed = std::move(onFailed)};
}

} // namespace

// Adds the gate to the running scene and reports the result through the action's callbacks.
// Without a running scene, or with a gate already in it, neither callback is ever called.
void VantorelLayerBase::showParentalGate(GatedAction action) {
    Scene* scene = controller().getRunningScene();
    if (!scene || !scene->getChildrenOfType<BaseParentalGateScene>().empty())
        return;
    const auto gate = ServerSettings::sharedInstance()->buildDefaultParentalGate();
    // The gate belongs to the scene and not to this layer, so the layer can go first. Its
    // callbacks therefore lock this pointer before they use the layer.
    const WeakPtr<VantorelLayerBase> self = this;

    // Makes the handler for one result. The inner lambda copies the texts and the callback,
    // because it runs after this method has returned. It holds the gate as a bare pointer, so that
    // a callback given to the gate does not own the gate.
    const auto outcome = [&](const std::string& trackerAction, const std::function<void()>& callback) {
        return [=, gate = gate.get(), category = action.trackerCategory] {
            // The result is tracked even when the layer has gone; the steps below need the layer.
            if (!category.empty())
                trackAction(category, trackerAction);
            if (const auto layer = self.lock()) {
                layer->onParentGateFinished(gate);
                if (callback)
                    callback();
            }
        };
    };
    const auto onSuccess = [cleared = outcome(action.clearedAction, action.onCleared)](const std::string&) {
        cleared();
    };
    const auto onBegin = [self] {
        if (const auto layer = self.lock())
            layer->onBeginShowParentalGate();
    };

    // Comes after the early return above, so a call that shows no gate leaves the layer's touches
    // as they were.
    setUserInteractionEnabled(false);
    gate->setupWithSuccessFailureOnBegin(action.key, onSuccess, outcome(action.failedAction, action.onFailed), onBegin);
    scene->addChild(gate, ParentalGateZOrder);
}

void VantorelLayerBase::showStoreDialog(const std::string& action, bool skipGate) {
    VantorelUtil::getSharedInstance()->playBleep();
    trackAction(Tracker::Setup, action);
    // The bleep and the tracking happen either way; the flag decides only about the gate. The bare
    // `this` holds, as showParentalGate() locks the layer before it calls back.
    if (skipGate)
        takeThemToAppStore();
    else
        showParentalGate(rateUsAction([this] { takeThemToAppStore(); }));
}

// Asks for a rating and then lets the caller carry on through `selector`. It is scheduled at once
// after a refusal, and after the gate's result when the user agrees.
void VantorelLayerBase::showRatingPromptWithSelector(RefCounted* target, std::function<void()> selector) {
    // The target is held weakly, so an open alert does not keep it alive. An empty selector
    // schedules nothing.
    const auto carryOn = [target = WeakPtr<RefCounted>(target), selector = std::move(selector)] {
        if (selector)
            VantorelUtil::performSelectorWithObjectAfterDelay(selector, AfterRatingDelay,
                                                              controller().getRunningScene(), target.get());
    };
    const auto onAnswer = [self = WeakPtr<VantorelLayerBase>(this), carryOn](int, NativeAlert::ButtonType button) {
        CLSLOG("Got the message: %d", static_cast<int>(button));
        const auto layer = self.lock();
        // Only the first button means yes. If the layer has gone there is nothing to show the
        // gate, so the answer is tracked as a no and the selector still runs.
        if (!layer || button != NativeAlert::ButtonType::First) {
            trackRatingAnswer(false);
            carryOn();
            return;
        }
        trackRatingAnswer(true);
        // Schedules the selector first and then opens the store, so the caller's next step is
        // already queued by then.
        const auto review = [carryOn] {
            carryOn();
            VantorelUtil::takeThemToAppStore();
        };
        // Failing the gate carries on just as a refusal does, but the yes has already been
        // tracked.
        layer->showParentalGate(rateUsAction(review, carryOn));
    };
    showRatingAlert("str_rate_us", onAnswer);
}

void VantorelLayerBase::takeThemToAppStore() {
    VantorelUtil::takeThemToAppStore();
}

void VantorelLayerBase::takeThemToAppStoreForApp(const std::string& appId) {
    VantorelUtil::takeThemToAppStoreForApp(appId);
}
