/*
 * Drives the parents' area from its gate through its tabs to the contact view, once for each
 * device of the parameterised suite. A test opens the scene with the gate still to pass or already
 * passed, then acts by taps or by calling the tab handlers. Results are read from the class name
 * of the shown view, from alerts, opened addresses and the clipboard, and from the stored parent.
 * After open(false) the gate has to be passed before a view appears.
 */
#include "screens/parents/ParentScene.h"

#include "engine/core/HostMethods.h"
#include "engine/window/OffscreenView.h"
#include "screens/ParentsTest.h"
#include "screens/gate/BaseParentalGateScene.h"
#include "screens/parents/FeedbackParentView.h"
#include "services/configuration/AppConfiguration.h"
#include "shell/NodeTags.h"
#include "shell/platform/HostClasses.h"

using namespace engine;
using namespace testing;
using support::runSeconds;
using vantorel::configuration::AppConfiguration;

namespace {

class ParentSceneTest : public ParentsTest {
protected:
    static void open(bool gatePassed) {
        pushScene(ParentScene::scene(gatePassed));
        runSeconds(0.1f);
    }

    // Calls the tab handler directly instead of tapping, and opens with the gate passed so that
    // the view comes up at once.
    static void openContactView() {
        open(true);
        area().onConnectTabClicked(nullptr);
    }

    static ParentScene& area() { return named<ParentScene>("ParentScene"); }

    // Looks the view up by its tag and names its class; "none" means that the scene has no such
    // view at the moment.
    static std::string shownView() {
        const auto* view = area().getChildByTag<VantorelLayerBase>(ParentScene::ParentViewTag);
        return view ? view->className() : "none";
    }

    // The lambda keeps its own copy of the text, so it can answer long after this call returns.
    // Calling this again within a test changes the answer for the taps that follow.
    static void pretendDeviceDetails(const std::string& details) {
        hostMethods().add(HostClass::AppDetails, "get", HostSignature::String,
                          [details](const HostArguments&) { return details; });
    }
};
ON_EVERY_DEVICE(ParentSceneTest);

TEST_P(ParentSceneTest, OnePassedGateOpensEveryTab) {
    open(false);
    EXPECT_EQ(named<BaseParentalGateScene>("ParentalGate").getParentalGateKey(), "parentalGateForFeedback");
    EXPECT_EQ(shownView(), "none");
    EXPECT_FALSE(area().handleExitButtonClicked());

    passGate();
    runSeconds(1);
    EXPECT_EQ(shownView(), "FeedbackParentView");

    // The gate was passed for one tab only, yet the others now open without asking again.
    area().onConnectTabClicked(nullptr);
    EXPECT_FALSE(shows("ParentalGate"));
    EXPECT_EQ(shownView(), "ContactUsParentView");
    area().onPrintablesTabClicked(nullptr);
    EXPECT_EQ(shownView(), "PrintablesLayer");
}

TEST_P(ParentSceneTest, AClosedGateLeavesNoViewButTheWayBack) {
    open(false);
    closeGate();
    runSeconds(1);
    // After a refusal the tab neither brings the gate back nor opens its view; the back button is
    // what remains.
    tap("Support");
    runSeconds(1);
    EXPECT_FALSE(shows("ParentalGate"));
    EXPECT_EQ(shownView(), "none");

    tap("back");
    runSeconds(0.1f);
    EXPECT_FALSE(shows("ParentScene"));
}

TEST_P(ParentSceneTest, SaysCopiedOnlyWhenTheDetailsAreOnTheClipboard) {
    open(true);
    OffscreenView& view = host.getOffscreenView();

    // Empty details count as a failed copy, although the clipboard has not been switched off yet.
    pretendDeviceDetails("");
    tap("device_info");
    EXPECT_EQ(takeAlert(), "Could not copy");

    pretendDeviceDetails("A tablet");
    // With the clipboard refusing, the alert's message has to carry the details, so the parent can
    // still read them out.
    view.setClipboardAvailable(false);
    tap("device_info");
    ASSERT_NE(host.getShownAlert(), nullptr);
    EXPECT_THAT(host.getShownAlert()->message, HasSubstr("A tablet"));
    EXPECT_EQ(takeAlert(), "Could not copy");

    view.setClipboardAvailable(true);
    tap("device_info");
    EXPECT_EQ(takeAlert(), "Copied");
    EXPECT_EQ(takeAlert(), "no alert") << "the release does nothing";
    EXPECT_EQ(view.getClipboardText(), "A tablet");
}

TEST_P(ParentSceneTest, TheSupportMailCarriesTheEncodedDetails) {
    // Letters, digits and the marks - . _ ~ pass unchanged, & becomes %26 and % becomes %25, and
    // the two bytes of the accented letter become %c3%a9. The %s also shows that the details are
    // not taken for a format string. In the body they follow four line breaks and a space.
    pretendDeviceDetails("a-Z._~9&%s\xc3\xa9");
    FeedbackParentView::onWriteToUsIsTouchStarted(true);
    EXPECT_THAT(openedUrls(), ElementsAre("mailto:support@vantorel.example?subject=Help%20with%20Pivot%20Puzzle"
                                          "&body=%0a%0a%0a%0a%20a-Z._~9%26%25s%c3%a9"));
}

TEST_P(ParentSceneTest, TheContactViewOpensThePolicyAndTheStoreWithoutAnotherGate) {
    openContactView();
    const Node& link = named("privacy_link");
    const Size size = link.getContentSize();
    // The link's area runs up and right from its position: 0.6 of its height below misses, while
    // 0.9 of its width and height inwards hits near the far corner.
    support::tap(link.getPosition() + Vec2(0, -0.6f * size.height));
    EXPECT_THAT(openedUrls(), IsEmpty());
    support::tap(link.getPosition() + Vec2(0.9f * size.width, 0.9f * size.height));
    tap("rate_us");
    EXPECT_THAT(openedUrls(), ElementsAre(EndsWith("/pages/vantorel-website-pages/PrivacyPolicy.html"),
                                          StartsWith("market://details")));
}

TEST_P(ParentSceneTest, TheContactViewSubscribesAndUnsubscribes) {
    openContactView();
    runSeconds(1);
    // The button has to end before the window's right edge on every device shape.
    EXPECT_LT(named<IconWithText>("subscribe").rectangle().maxX(), windowAt(1, 0).x);
    typeInto("email", "Ann@Example.com");
    tap("offers");
    tap("subscribe");
    EXPECT_EQ(takeAlert(), "Thank you");
    runSeconds(1);
    EXPECT_EQ(textOf("stored_email"), "E-mail:  <Ann@Example.com>");
    // The single tap on the offers box above ends as a stored 0.
    EXPECT_EQ(parentRow()->getIsWithOffers(), 0);
    EXPECT_EQ(AppConfiguration::getInstance()->getUserEmail(), "Ann@Example.com");
    EXPECT_EQ(named("subscribe").getParent()->getChildByTag(ActivityIndicatorTag), nullptr);

    // The same button now unsubscribes, because an address is stored.
    tap("subscribe");
    EXPECT_EQ(takeAlert(), "Sorry to see you go");
    runSeconds(1.1f);
    EXPECT_TRUE(shows("email"));
    EXPECT_EQ(parentRow()->getEmail(), "");
    // Removal leaves different traces: the parent's row gets an empty address, the configuration a
    // marker text.
    EXPECT_EQ(AppConfiguration::getInstance()->getUserEmail(), "email_removed");
}

} // namespace
