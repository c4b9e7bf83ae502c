/*
 * Runs the first-launch intro as a chain of steps that starts once the remote settings are
 * available. A known student goes straight to studentSelected(); otherwise the name popup is
 * shown, with this layer as the delegate whose studentSelected() it calls. From there the stored
 * parent address decides between ending at once and showing the email page, whose done selector
 * also leads to endAndExit(). That method slides the layer away and then tells the parent scene.
 */
#include "screens/intro/IntroLayer.h"

#include "data/FacadeFactory.h"
#include "engine/actions/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "screens/intro/EmailCaptureLayer.h"
#include "screens/intro/OnboardingEmailCaptureStrategy.h"
#include "screens/players/SelectUserLayer.h"
#include "services/configuration/AppConfiguration.h"
#include "services/tracking/Tracking.h"
#include "shell/SharedConstants.h"
#include "shell/app/ConvertWebpToPng.h"
#include "shell/localisation/LocaleText.h"
#include "shell/platform/CLSLOG.h"
#include "shell/platform/ServerSettings.h"
#include "shell/settings/Session.h"

using namespace engine;
namespace Notification = SharedConstants::Notification;
namespace Tracker = SharedConstants::Tracker;

namespace {

constexpr int IntroPopupTag = 92883;
constexpr int EmailCaptureLayerTag = 9999;
constexpr int PopupZOrder = 101;
constexpr float ExitSeconds = 0.25f;

// Besides an empty value, the stored marker EmailRemoved also counts as no address and leads to
// the email page.
bool isParentEmailStored() {
    const std::string email = vantorel::configuration::AppConfiguration::getInstance()->getUserEmail();
    return !email.empty() && email != SharedConstants::Configuration::EmailRemoved;
}

} // namespace

RefPtr<IntroLayer> IntroLayer::create() {
    return makeNode<IntroLayer>();
}

IntroLayer::~IntroLayer() {
    CLSLOG("Intro Layer Destroyed!");
}

void IntroLayer::onEnter() {
    VantorelLayerBase::onEnter();
    // Registered before the refresh is started, so that a notification posted during that call is
    // not missed.
    notifications().addObserver(this, Notification::RemoteSettingsAvailable, [this] { onAfterSettingsRefreshed(); });
    ServerSettings::sharedInstance()->onSettingsRefreshed();
}

void IntroLayer::onExit() {
    VantorelLayerBase::onExit();
    CLSLOG("Exiting Intro Layer!");
}

void IntroLayer::onAfterSettingsRefreshed() {
    // One notification is enough: a later one would add a second popup or begin the session again.
    notifications().removeObserver(this, Notification::RemoteSettingsAvailable);
    const bool anyStudent = FacadeFactory::getSharedStudentFacadeInstance()->countAllStudents() > 0;
    if (const auto student = anyStudent ? Session::getSharedInstance()->getLoggedInStudent() : nullptr)
        studentSelected(student.get());
    else
        studentNamePopup();
    setUserInteractionEnabled(true);
}

void IntroLayer::studentNamePopup() {
    setPosition({});
    const auto popup = SelectUserLayer::buildLayerWithDelegateAndTitle(this, getLocaleText("str_learner"));
    popup->setEmbedded(true);
    addChild(popup, PopupZOrder, IntroPopupTag);
}

void IntroLayer::studentSelected(StudentModel* student) {
    Session::getSharedInstance()->beginSessionFor(student);
    trackAction(Tracker::Setup, Tracker::LoginStudent);
    removeChildByTag(IntroPopupTag);
    if (isParentEmailStored())
        endAndExit();
    else
        showEmailCapture();
}

void IntroLayer::showEmailCapture() {
    const auto page = EmailCaptureLayer::create(makeRef<OnboardingEmailCaptureStrategy>());
    page->setContentSize(winSize);
    page->setDoneTarget(this);
    page->setDoneSelector([this] { endAndExit(); });
    addChild(page, 0, EmailCaptureLayerTag);
}

void IntroLayer::removeEmailCaptureControls() {
    if (auto* page = getChildByTag<EmailCaptureLayer>(EmailCaptureLayerTag)) {
        // Without a target the page can no longer call its done selector, so it cannot start the
        // exit a second time.
        page->setDoneTarget(nullptr);
        page->removeUIViewControls();
    }
}

void IntroLayer::endAndExit() {
    removeEmailCaptureControls();
    // Both parts take 0.25 seconds; in a window 1000 wide the layer ends at x = -3000.
    const auto leave = act::together({act::moveTo(ExitSeconds, {-3 * winSize.width, 0}), act::fadeOut(ExitSeconds)});
    // The parent is looked up when the movement has ended, and another kind of parent is simply
    // not told.
    const auto tellScene = act::call([this] {
        if (auto* introScene = dynamic_cast<ConvertWebpToPng*>(getParent()))
            introScene->onIntroLayerExit();
    });
    runAction(act::sequence({leave, tellScene}));
}
