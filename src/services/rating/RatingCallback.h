/*
 * Defines the abstract hooks of a rating flow: reporting, the way to the store, and the two ways
 * the prompt can end, shown or not shown.
 */
#pragma once

#include <string>

namespace vantorel::rating {

/// A listener to a rating flow.
class RatingCallback {
public:
    virtual ~RatingCallback() = default;

    virtual void logEvent(const std::string& category, const std::string& action, const std::string& label) = 0;
    virtual void logMoveToScreen(const std::string& screen) = 0;
    virtual void navigateToAppStoreForRating() = 0;
    virtual void onAfterInAppRatingPromptShown() = 0;
    virtual void onAfterInAppRatingPromptNotShown() = 0;
};

} // namespace vantorel::rating
