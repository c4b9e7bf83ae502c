/*
 * Checks when the app may ask for a rating: after three launches in the current version, with
 * three stars, and once per version. The Listener is started first so that the outcome events
 * reach `calls` as well.
 */
#include "services/analytics/Listener.h"
#include "services/rating/RatingController.h"
#include "support/StoresTest.h"

using namespace testing;
using vantorel::rating::RatingController;

namespace {

class Rating : public support::StoresTest {
protected:
    Rating() { vantorel::analytics::Listener::getInstance()->start(); }

    void launch(int times) {
        while (times-- > 0)
            rating.incrementRunCount();
    }

    bool asksAfter(int stars) {
        // Drops earlier calls, so that the expectations see just this request.
        calls.clear();
        return rating.askForInAppRatingIfPossible(stars, "Result");
    }

    RatingController& rating = *RatingController::getInstance();
};

TEST_F(Rating, NeedsThreeLaunchesAndThreeStars) {
    launch(2);
    EXPECT_FALSE(asksAfter(3));
    EXPECT_THAT(calls, ElementsAre(HasSubstr("RatingConditionsNotMet")));

    launch(1);
    // Three launches are not enough when the request names no star count.
    EXPECT_FALSE(rating.askForInAppRatingIfPossible("Home"));
    EXPECT_FALSE(asksAfter(2));
    EXPECT_TRUE(asksAfter(3));
    EXPECT_THAT(calls, ElementsAre(HasSubstr("RatingConditionsMet"), "showInAppRatingPopup "));
}

TEST_F(Rating, AsksOnceInEachVersion) {
    launch(3);
    EXPECT_TRUE(asksAfter(3));
    launch(3);
    EXPECT_FALSE(asksAfter(3));

    // Another version starts its own count: two launches are too few again, and the third allows a
    // new request.
    versionName = "1.1";
    launch(2);
    EXPECT_FALSE(asksAfter(3));
    launch(1);
    EXPECT_TRUE(asksAfter(3));
}

TEST_F(Rating, TheUnconditionalPromptCountsAsAsking) {
    // This prompt needs no launches, yet it uses up the one request of the version.
    rating.showRatingPrompt(nullptr);
    EXPECT_THAT(calls, ElementsAre("showInAppRatingPopup prompt"));
    launch(3);
    EXPECT_FALSE(asksAfter(3));
}

} // namespace
