// The parental gate, and the way to the store behind it.

#include "shell/app/VantorelLayerBase.h"

#include "engine/core/Controller.h"
#include "engine/scene/Scene.h"
#include "screens/gate/BaseParentalGateScene.h"
#include "services/tracking/EventTracker.h"
#include "shell/NodeTags.h"
#include "shell/SharedConstants.h"
#include "shell/localisation/LocaleText.h"
#include "shell/platform/CLSLOG.h"
#include "shell/platform/NativeAlert.h"
#include "shell/platform/ServerSettings.h"
#include "shell/util/VantorelUtil.h"

using namespace engine;
namespace Tracker = SharedConstants::Tracker;

namespace {

constexpr int RatingAlertTag = 30239;
constexpr float AfterRatingDelay = 0.01f;

void trackSetup(const std::string& action) {
    EventTracker::defaultTracker()->logAnalyticsEventWithCategoryWithActionWithLabel(Tracker::Setup, action);
}

void trackRatingAnswer(const std::string& answer) {
    trackSetup(answer);
    EventTracker::defaultTracker()->logMoveToStageWithInfoWithParameters(answer);
}

GatedAction rateUsAction(std::function<void()> onCleared, std::function<void()> onFailed = {}) {
    return {.key = SharedConstants::Gate::RateUs,
            .trackerCategory = Tracker::Setup,
            .clearedAction = Tracker::RateUsClearedAgeGate,
            .failedAction = Tracker::RateUsFailedAgeGate,
            .onCleared = std::move(onCleared),
            .onFailed = std::move(onFailed)};
}

} // namespace

void VantorelLayerBase::showParentalGate(GatedAction action) {
    Scene* scene = controller().getRunningScene();
    if (!scene || !scene->getChildrenOfType<BaseParentalGateScene>().empty())
        return;
    const auto gate = ServerSettings::sharedInstance()->buildDefaultParentalGate();
    const WeakPtr<VantorelLayerBase> self = this;

    const auto outcome = [&](std::string trackerAction, std::function<void()> callback) {
        return [=, gate = gate.get(), category = action.trackerCategory] {
            if (!category.empty())
                EventTracker::defaultTracker()->logAnalyticsEventWithCategoryWithActionWithLabel(category,
                                                                                                 trackerAction);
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

    setUserInteractionEnabled(false);
    gate->setupWithSuccessFailureOnBegin(action.key, onSuccess, outcome(action.failedAction, action.onFailed), onBegin);
    scene->addChild(gate, ParentalGateZOrder);
}

void VantorelLayerBase::showStoreDialog(const std::string& action, bool skipGate) {
    VantorelUtil::getSharedInstance()->playBleep();
    trackSetup(action);
    if (skipGate)
        takeThemToAppStore();
    else
        showParentalGate(rateUsAction([this] { takeThemToAppStore(); }));
}

void VantorelLayerBase::showRatingPromptWithSelector(RefCounted* target, std::function<void()> selector) {
    trackSetup(SharedConstants::Event::RatingPromptShownOnUpgrade);
    EventTracker::defaultTracker()->logMoveToStageWithInfoWithParameters(Tracker::ShowRatingPrompt);
    EventTracker::defaultTracker()->logRatingEvent(Tracker::ShowRatingPrompt);

    const auto carryOn = [target = WeakPtr<RefCounted>(target), selector = std::move(selector)] {
        if (selector)
            VantorelUtil::performSelectorWithObjectAfterDelay(selector, AfterRatingDelay,
                                                              controller().getRunningScene(), target.get());
    };
    const auto onAnswer = [self = WeakPtr<VantorelLayerBase>(this), carryOn](int, NativeAlert::ButtonType button) {
        CLSLOG("Got the message: %d", static_cast<int>(button));
        const auto layer = self.lock();
        if (!layer || button != NativeAlert::ButtonType::First) {
            trackRatingAnswer(Tracker::RatingPromptNoThanksClickedOnUpgrade);
            carryOn();
            return;
        }
        trackRatingAnswer(Tracker::RatingPromptRateUsClickedOnUpgrade);
        const auto review = [carryOn] {
            carryOn();
            VantorelUtil::takeThemToAppStore();
        };
        layer->showParentalGate(rateUsAction(review, carryOn));
    };
    NativeAlert::showWithCallback(getLocaleText("str_thank_you"), getLocaleText("str_rate_us"),
                                  getLocaleText("str_review"), getLocaleText("str_maybe_later"), "", RatingAlertTag,
                                  onAnswer);
}

void VantorelLayerBase::takeThemToAppStore() {
    VantorelUtil::takeThemToAppStore();
}

void VantorelLayerBase::takeThemToAppStoreForApp(const std::string& appId) {
    VantorelUtil::takeThemToAppStoreForApp(appId);
}
