/*
 * Puts the trip to the store behind a parental gate and reports the result to the tracker.
 * `navigateToAppStoreForRating` adds the gate to the running scene; either result ends in
 * `finishGate`, which logs it and then fires the stored completion. The shared instance holds one
 * completion at a time.
 */
#include "services/rating/EventLoggerCallback.h"

#include "engine/core/Controller.h"
#include "engine/scene/Scene.h"
#include "screens/gate/BaseParentalGateScene.h"
#include "services/tracking/Tracking.h"
#include "shell/NodeTags.h"
#include "shell/SharedConstants.h"
#include "shell/platform/ServerSettings.h"
#include "shell/util/VantorelUtil.h"

#include <utility>

using namespace SharedConstants;

namespace vantorel::rating {

EventLoggerCallback* EventLoggerCallback::getInstance() {
    static EventLoggerCallback instance;
    return &instance;
}

// A new completion replaces one still waiting, which is then never called.
EventLoggerCallback* EventLoggerCallback::getInstance(std::function<void()> completion) {
    getInstance()->completion = std::move(completion);
    return getInstance();
}

void EventLoggerCallback::logEvent(const std::string& category, const std::string& action, const std::string& label) {
    trackAction(category, action, label);
}

void EventLoggerCallback::logMoveToScreen(const std::string& screen) {
    trackStage(screen);
}

void EventLoggerCallback::navigateToAppStoreForRating() {
    const auto gate = ServerSettings::sharedInstance()->buildDefaultParentalGate();
    gate->setupWithSuccessFailureOnBegin(
        Gate::RateUs, [this](const std::string&) { onGateCleared(); },
        [this] { finishGate(Event::RatingParentalGateFailed); }, nullptr);
    engine::controller().getRunningScene()->addChild(gate, ParentalGateZOrder);
}

void EventLoggerCallback::onAfterInAppRatingPromptShown() {
    // The member is emptied before the call, so a completion may register a successor without
    // losing it, and a second finish calls nothing.
    if (const auto complete = std::exchange(completion, nullptr))
        complete();
}

void EventLoggerCallback::onGateCleared() {
    logEvent(Tracker::CrossPromoteFlow, Tracker::OurAppsGateCleared, "");
    VantorelUtil::takeThemToAppStore();
    finishGate(Event::RatingParentalGateCleared);
}

// The outcome serves twice, as the action under `Event::Rating` and as the screen name.
void EventLoggerCallback::finishGate(const std::string& outcome) {
    logEvent(Event::Rating, outcome, "");
    logMoveToScreen(outcome);
    onAfterInAppRatingPromptShown();
}

} // namespace vantorel::rating
