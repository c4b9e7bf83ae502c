#pragma once

#include "services/rating/RatingControllerInner.h"

#include <string>

namespace vantorel::rating {

/// Asks for a rating once in each version of the app: after a three-star result, from the third launch on.
class RatingController {
public:
    static RatingController* getInstance();

    void incrementRunCount() { inner.incrementRunCount(); }

    /// Whether the host was asked to show its popup.
    bool askForInAppRatingIfPossible(int stars, const std::string& /*screen*/) {
        return inner.askForInAppRatingIfPossible(stars);
    }
    /// Without a result there is no occasion to ask.
    bool askForInAppRatingIfPossible(const std::string& /*screen*/) { return false; }

    /// Asks whatever the counters say. The callback must outlive the flow.
    void showRatingPrompt(RatingCallback* callback) { inner.showRatingPrompt(callback); }

    // The rule on this platform uses neither.
    void setPlayedAtLeastOneLevel(int /*stars*/) {}
    void setEnableToShowRattingPopupOnCPScreen() {}

private:
    RatingControllerInner inner;
};

} // namespace vantorel::rating
