/*
 * Checks which addresses are accepted and walks through the introduction: the name, then the
 * address behind a gate for parents, then home. Questions whose answers are already stored are
 * skipped, so the tests steer the path by logging in a student and setting the address before the
 * scene opens. What was typed must reach the configuration and the parent's row only after the
 * gate has been passed.
 */
#include "engine/ui/EditBox.h"
#include "screens/ParentsTest.h"
#include "screens/intro/EmailAddress.h"
#include "services/analytics/Analytics.h"
#include "services/configuration/AppConfiguration.h"
#include "shell/app/ConvertWebpToPng.h"
#include "shell/settings/Session.h"

using namespace engine;
using namespace testing;
using support::runSeconds;
using vantorel::configuration::AppConfiguration;

namespace {

TEST(EmailAddressTest, TakesOrdinaryAddressesOnly) {
    // The samples cover two to four letters after the last dot in either case; below, one letter
    // and five are refused.
    for (const char* address : {"ann@example.com", "Ann.B-c+d_e@Mail.Example.INFO", "1@a-b.uk"})
        EXPECT_TRUE(isValidEmailAddress(address)) << address;
    for (const char* address : {"", "ann", "ann@example", "ann@example.c", "ann@example.house", "a..b@example.com",
                                "a b@example.com", "a,b@example.com", "ann@example.com\n", "ann@example\\xcom"})
        EXPECT_FALSE(isValidEmailAddress(address)) << address;
    // The form is otherwise acceptable, so it is the 100,000 letters before the @ that must lead
    // to a refusal.
    EXPECT_FALSE(isValidEmailAddress(std::string(100'000, 'a') + "@example.com"));
}

class IntroTest : public ParentsTest {
protected:
    static void openIntro() {
        pushScene(ConvertWebpToPng::scene());
        runSeconds(0.1f);
    }

    static bool reachesHome() {
        return support::runUntil([] { return shows("Home"); }, 2);
    }
};
ON_EVERY_DEVICE(IntroTest);

TEST_P(IntroTest, AFirstLaunchAsksForANameAndAnAddressAndEndsAtHome) {
    vantorel::analytics::Analytics::getInstance()->start();
    openIntro();
    runSeconds(1);
    controller().getInput().typeText("Ada");
    tap("ok");
    ASSERT_TRUE(support::runUntil([] { return shows("email"); }, 2));
    EXPECT_EQ(Session::getSharedInstance()->getLoggedInStudentFirstName(), "Ada");

    // Gives the screen time to become ready for typing, since the text is sent to the input
    // without first touching a field.
    runSeconds(0.6f);
    controller().getInput().typeText("Ann@Example.com");
    tap("subscribe");
    EXPECT_EQ(AppConfiguration::getInstance()->getUserEmail(), "") << "not before the gate";
    passGate();
    EXPECT_EQ(takeAlert(), "Thank you");
    EXPECT_TRUE(reachesHome());

    EXPECT_EQ(AppConfiguration::getInstance()->getUserEmail(), "Ann@Example.com");
    EXPECT_EQ(parentRow()->getEmail(), "Ann@Example.com");
    EXPECT_EQ(parentRow()->getIsWithOffers(), 1);
    EXPECT_THAT(analyticsEvents("EmailAdded"), SizeIs(1));
    // Only a masked form of the address may be logged, and the second check extends this to all
    // the lines collected.
    EXPECT_THAT(logLines, Contains(HasSubstr("IS EMAIL: A***@*** and is Subscribed: 1")));
    EXPECT_THAT(logLines, Each(Not(HasSubstr("Example.com"))));
}

TEST_P(IntroTest, ABadAddressOrAClosedGateChangesNothingAndTheLinkStillSkips) {
    logInStudent();
    AppConfiguration::getInstance()->setUserEmail("");
    openIntro();

    typeInto("email", "ann@example");
    tap("subscribe");
    EXPECT_EQ(takeAlert(), "Check the address");

    typeInto("email", ".com");
    tap("subscribe");
    EXPECT_FALSE(shows("email"));
    closeGate();
    EXPECT_EQ(named<EditBox>("email").getText(), "ann@example.com");
    EXPECT_FALSE(parentRow()->hasValidEmail());

    tap("maybe_later");
    EXPECT_TRUE(reachesHome());
    // Skipping stores a marker in place of the empty address.
    EXPECT_EQ(AppConfiguration::getInstance()->getUserEmail(), "email_removed");
}

TEST_P(IntroTest, WithAPlayerAndAnAddressItGoesStraightOnButNotBeforeItHasEnded) {
    logInStudent();
    AppConfiguration::getInstance()->setUserEmail("ann@example.com");
    openIntro();
    // Asks for the change as early as possible; two frames later it must not have happened yet,
    // although it does follow shortly.
    named<ConvertWebpToPng>("convertWebPToPngLayer").moveToHome();
    support::runFrames(2);
    EXPECT_FALSE(shows("Home"));
    EXPECT_FALSE(shows("email"));
    EXPECT_TRUE(reachesHome());
}

} // namespace
