/*
 * Handles what the parent does with the address widget: subscribing, unsubscribing and skipping. A
 * subscribe press checks the address, passes the parental gate if one is required, then stores the
 * address and asks the host to register it. The host's answer comes back as a notification, which
 * ends the wait and runs the subscribe handler. The controls are swapped after a short delay by
 * switchControls(), which reads the user row again, so the row must be updated by then.
 */
#include "screens/intro/SubscribeMe.h"

#include "data/FacadeFactory.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/EditBox.h"
#include "screens/intro/EmailAddress.h"
#include "services/analytics/RaiseEvent.h"
#include "services/configuration/AppConfiguration.h"
#include "services/tracking/Tracking.h"
#include "shell/SharedConstants.h"
#include "shell/platform/CLSLOG.h"
#include "shell/platform/JavaBridge.h"
#include "shell/util/Notice.h"
#include "shell/util/VantorelUtil.h"

using namespace engine;
using vantorel::configuration::AppConfiguration;
namespace Tracker = SharedConstants::Tracker;

namespace {

constexpr float SwitchDelayAfterSubscribing = 0.5f;
constexpr float SwitchDelayAfterUnsubscribing = 1;

} // namespace

RefPtr<SubscribeMe> SubscribeMe::create() {
    return makeNode<SubscribeMe>();
}

void SubscribeMe::onEnter() {
    VantorelLayerBase::onEnter();
    setUserInteractionEnabled(true);
    // The container comes first because switchControls() empties and refills it.
    addContainer();
    switchControls();
}

void SubscribeMe::onExit() {
    VantorelLayerBase::onExit();
    // A confirmation that arrives after this must not run the handler of a widget that has left
    // the scene.
    notifications().removeAllObservers(this);
    removeActivityIndicator();
}

bool SubscribeMe::touchBeganWithEvent(const Touch& touch) {
    if (!skipHandler || !isOnMaybeLaterLink(touch.location))
        return VantorelLayerBase::touchBeganWithEvent(touch);
    skipHandler();
    return true;
}

void SubscribeMe::onSubscribePressed() {
    if (EditBox* field = getEmailField())
        subscribeUser(*field);
}

bool SubscribeMe::subscribeUser(EditBox& field) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): subscribing empties the field.
    const std::string email = field.getText();
    if (!isValidEmailAddress(email)) {
        showNotice("str_invalid_email", "str_valid_address");
        return false;
    }
    if (requireParentalGate)
        subscribeBehindGate(email);
    else
        actualSubscribeUser(email);
    // With the gate this is reached before the parent has passed it, so true does not mean that
    // anything is stored yet.
    return true;
}

void SubscribeMe::subscribeBehindGate(const std::string& email) {
    // The address is copied into the callback because the gate may answer after this method has
    // returned.
    const auto onCleared = [this, email] {
        actualSubscribeUser(email);
        setCoveredByGate(false);
    };
    setCoveredByGate(true);
    showParentalGate({.key = SharedConstants::Gate::ContactUs, .onCleared = onCleared, .onFailed = [this] {
                          setCoveredByGate(false);
                      }});
}

void SubscribeMe::setCoveredByGate(bool covered) {
    // Hiding the field also stops the delayed keyboard opening in addEmailField(), which checks
    // visibility first.
    if (EditBox* field = getEmailField()) {
        field->setVisible(!covered);
        field->closeKeyboard();
    }
    if (auto* page = dynamic_cast<VantorelLayerBase*>(getParent()))
        page->setUserInteractionEnabled(!covered);
}

void SubscribeMe::actualSubscribeUser(const std::string& email) {
    // Read while the check box is still there: the delayed switchControls() removes its row.
    const bool withOffers = wantsOffers();
    CLSLOG("IS EMAIL: %s and is Subscribed: %d", maskEmailAddress(email).c_str(), withOffers);
    createActivityIndicator();
    trackAction(Tracker::Parent, Tracker::EmailReportSubscribed, Tracker::Unknown);
    vantorel::analytics::raiseEvent(SharedConstants::Event::EmailAdded, {{SharedConstants::Property::Email, email}});
    showNotice("str_confirm_req", "str_link_desc");
    performSelectorWithObjectAfterDelay([this] { switchControls(); }, SwitchDelayAfterSubscribing);
    if (EditBox* field = getEmailField())
        field->setText("");

    FacadeFactory::getSharedUserFacadeInstance()->updateUser(email, withOffers);
    AppConfiguration::getInstance()->setUserEmail(email);
    // Listening starts before the host is called, so that a quick answer is not lost.
    notifications().addObserver(this, HostNotification::EmailRegistered, [this] { onRegistrationConfirmed(); });
    JavaBridge::invokeVoidMethodWithStringArgument("registerEmail", HostClass::EmailReports, email);
}

void SubscribeMe::onRegistrationConfirmed() {
    // Each subscription adds its own observer, so it is dropped after one confirmation.
    notifications().removeObserver(this, HostNotification::EmailRegistered);
    removeActivityIndicator();
    if (subscribeHandler)
        subscribeHandler();
}

void SubscribeMe::onUnsubscribePressed() {
    trackAction(Tracker::Parent, Tracker::EmailReportUnsubscribed, Tracker::Unknown);
    showNotice("str_sorry_to_see", "str_no_longer");
    performSelectorWithObjectAfterDelay([this] { switchControls(); }, SwitchDelayAfterUnsubscribing);
    FacadeFactory::getSharedUserFacadeInstance()->unSubscribeUser();
    AppConfiguration::getInstance()->setUserEmail("");
}
