/*
 * Announces a rating prompt to the tracker and shows it as a native alert. The answer goes only to
 * the caller's callback, so it is recorded only if trackRatingAnswer() is called as well.
 */
#include "shell/util/RatingAlert.h"

#include "services/tracking/Tracking.h"
#include "shell/SharedConstants.h"
#include "shell/localisation/LocaleText.h"

namespace Tracker = SharedConstants::Tracker;

namespace {

constexpr int RatingAlertTag = 30239;

} // namespace

void showRatingAlert(const std::string& messageKey, NativeAlert::Callback onAnswer) {
    // These reports go out before the alert is requested, so they do not depend on an answer.
    trackAction(Tracker::Setup, SharedConstants::Event::RatingPromptShownOnUpgrade);
    trackStage(Tracker::ShowRatingPrompt);
    EventTracker::defaultTracker()->logRatingEvent(Tracker::ShowRatingPrompt);
    NativeAlert::showWithCallback(getLocaleText("str_thank_you"), getLocaleText(messageKey),
                                  getLocaleText("str_review"), getLocaleText("str_maybe_later"), "", RatingAlertTag,
                                  std::move(onAnswer));
}

void trackRatingAnswer(bool agreed) {
    const char* answer =
        agreed ? Tracker::RatingPromptRateUsClickedOnUpgrade : Tracker::RatingPromptNoThanksClickedOnUpgrade;
    trackAction(Tracker::Setup, answer);
    trackStage(answer);
}
