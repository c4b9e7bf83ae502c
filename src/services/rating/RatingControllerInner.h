#pragma once

#include <string>

namespace vantorel::rating {

class RatingCallback;

/// The counters and the rule behind `RatingController`. The settings are keyed by the app's version, so that a new
/// version starts afresh.
class RatingControllerInner {
public:
    void incrementRunCount();
    bool askForInAppRatingIfPossible(int stars);
    void showRatingPrompt(RatingCallback* listener);

private:
    static std::string getRunCountKey();
    static std::string getHaveAskedForRatingKey();
    static int getRunCount();
    static void resetRunCount();
    static bool haveAskedForRating();
    static void setAskedForRating();

    RatingCallback* callback = nullptr;
};

} // namespace vantorel::rating
