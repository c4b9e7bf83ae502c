/*
 * Keeps a launch counter and an asked flag in the settings, and uses them to decide when the
 * host's rating popup is requested. `askForInAppRatingIfPossible` applies the conditions;
 * `showRatingPrompt` bypasses them. Both zero the counter and set the flag, so an explicit prompt
 * also rules out a later automatic one in the same version.
 */
#include "services/rating/RatingControllerInner.h"

#include "engine/io/Settings.h"
#include "services/analytics/RaiseEvent.h"
#include "shell/SharedConstants.h"
#include "shell/edition/AppDetails.h"
#include "shell/platform/JavaBridge.h"

#include <limits>

using engine::Settings;

namespace vantorel::rating {

namespace {

constexpr int RequiredStars = 3;
constexpr int RequiredRuns = 3;
constexpr const char* UnconditionalContext = "prompt";

void showPopup(const std::string& context) {
    JavaBridge::invokeVoidMethodWithStringArgument("showInAppRatingPopup", HostClass::Rating, context);
}

} // namespace

void RatingControllerInner::incrementRunCount() {
    const int runs = getRunCount();
    // Stops at the largest int, since adding one there would be signed overflow.
    if (runs < std::numeric_limits<int>::max())
        Settings::instance().setInt(getRunCountKey(), runs + 1);
}

bool RatingControllerInner::askForInAppRatingIfPossible(int stars) {
    // With 3 stars, 2 runs are refused and 3 pass, provided the flag is unset; a refusal leaves
    // counter and flag as they were.
    if (stars < RequiredStars || getRunCount() < RequiredRuns || haveAskedForRating()) {
        analytics::raiseEvent(SharedConstants::Event::RatingConditionsNotMet);
        return false;
    }
    resetRunCount();
    analytics::raiseEvent(SharedConstants::Event::RatingConditionsMet);
    // Recorded before the popup is requested, whatever the host then does with the request.
    setAskedForRating();
    showPopup("");
    return true;
}

void RatingControllerInner::showRatingPrompt(RatingCallback* listener) {
    callback = listener;
    resetRunCount();
    setAskedForRating();
    showPopup(UnconditionalContext);
}

std::string RatingControllerInner::getRunCountKey() {
    return "NumberOfRuns_" + AppDetails::getVersionName();
}

std::string RatingControllerInner::getHaveAskedForRatingKey() {
    return "AskedForRating_" + AppDetails::getVersionName();
}

int RatingControllerInner::getRunCount() {
    return Settings::instance().getInt(getRunCountKey());
}

void RatingControllerInner::resetRunCount() {
    Settings::instance().setInt(getRunCountKey(), 0);
}

bool RatingControllerInner::haveAskedForRating() {
    return Settings::instance().getBool(getHaveAskedForRatingKey());
}

void RatingControllerInner::setAskedForRating() {
    Settings::instance().setBool(getHaveAskedForRatingKey(), true);
}

} // namespace vantorel::rating
