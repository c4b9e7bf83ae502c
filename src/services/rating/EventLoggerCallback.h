#pragma once

#include "services/rating/RatingCallback.h"

#include <functional>

namespace vantorel::rating {

/// The listener to a rating flow that reports to the event tracker, and guards the store with the parental gate.
class EventLoggerCallback : public RatingCallback {
public:
    static EventLoggerCallback* getInstance();
    /// The completion is called once, after the prompt has been shown.
    static EventLoggerCallback* getInstance(std::function<void()> completion);

    void logEvent(const std::string& category, const std::string& action, const std::string& label) override;
    void logMoveToScreen(const std::string& screen) override;
    void navigateToAppStoreForRating() override;
    void onAfterInAppRatingPromptShown() override;
    void onAfterInAppRatingPromptNotShown() override { completion = nullptr; }
    void onParentalGateFinished() { onAfterInAppRatingPromptShown(); }

private:
    void onGateCleared();
    void finishGate(const std::string& outcome);

    std::function<void()> completion;
};

} // namespace vantorel::rating
