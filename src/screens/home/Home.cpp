/*
 * Runs the main menu: it builds the screen on entry, makes sure there is a student to greet, and
 * answers the buttons by pushing other scenes. onEnter() sets up the landscape and the figure,
 * then onAfterSettingsRefreshed() adds the controls; onExit() takes everything down again, so each
 * entry starts from an empty layer. The welcome line follows the session, both on entry and when
 * the active user changes. The settings panel lives in a scene of its own, so closing it means
 * popping that scene.
 */
#include "screens/home/Home.h"

#include "data/FacadeFactory.h"
#include "engine/core/Controller.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Scene.h"
#include "presentation/characters/Zupo.h"
#include "presentation/panels/ButtonsPanelScene.h"
#include "screens/parents/ParentScene.h"
#include "screens/parents/pages/PrivacyPolicyLayer.h"
#include "screens/picker/LevelPickerScene.h"
#include "screens/players/Players.h"
#include "screens/players/SelectUserLayer.h"
#include "services/analytics/RaiseEvent.h"
#include "services/rating/RatingController.h"
#include "services/tracking/Tracking.h"
#include "shell/NodeTags.h"
#include "shell/SharedConstants.h"
#include "shell/localisation/LocaleText.h"
#include "shell/migration/StudentUtils.h"
#include "shell/platform/CLSLOG.h"
#include "shell/settings/Session.h"
#include "shell/util/VantorelUtil.h"

using namespace engine;
using namespace SharedConstants;

namespace {

constexpr float FadeInSeconds = 2.5f;
constexpr auto PrivacyGateKey = "privacyLink";

// Acts only when there are no students at all. If some exist but nobody is logged in, nothing
// happens here and Home prompts for a choice instead. The same prompt follows if the student could
// not be created.
void logInDefaultStudentIfThereIsNone() {
    auto* students = FacadeFactory::getSharedStudentFacadeInstance();
    if (students->countAllStudents() > 0)
        return;
    const auto student =
        students->findOrCreateStudentAndGrade(NSLocalizedString2(DefaultStudentName), defaultGradeId());
    if (!student)
        return;
    StudentUtils::updateAppConfigurationForNewStudent(student->getGradeId(), student.get());
    Session::getSharedInstance()->beginSessionFor(student.get());
}

} // namespace

RefPtr<Home> Home::create() {
    return makeNode<Home>();
}

RefPtr<Scene> Home::scene(bool fadeIn) {
    const auto home = create();
    // Has to be set before the scene is entered, because the buttons read it while onEnter()
    // builds them.
    home->fadeInDuration = fadeIn ? FadeInSeconds : 0;
    auto scene = Scene::create();
    scene->addChild(home, ScreenLayerZOrder, HomeLayerName);
    return scene;
}

// The order matters: the land must exist before getLandPosition() looks it up, and the fade may be
// reset only after the buttons were made with it. From then on the duration is 0, so later entries
// show the buttons at once.
void Home::onEnter() {
    VantorelLayerBase::onEnter();
    CLSLOG("############HOMEENTERE###############");
    setupBackground();
    buildZupoAnimations(getLandPosition());
    notifications().addObserver(this, Notification::ActiveUserChanged, [this] { onActiveUserUpdated(); });
    onAfterSettingsRefreshed();
    resetFadeInDuration();
    vantorel::rating::RatingController::getInstance()->askForInAppRatingIfPossible(PropertyValue::HomePage);
}

// Undoes onEnter() step by step. If the children stayed, the next entry would add a second set,
// and zupo has to be told of the exit before its reference is dropped.
void Home::onExit() {
    VantorelLayerBase::onExit();
    notifications().removeAllObservers(this);
    zupo->onBeforeExit();
    zupo.reset();
    removeAllChildren();
}

void Home::onAfterSettingsRefreshed() {
    trackAction(Tracker::Home, Tracker::NotAutoNavigatedToLastScreen);
    trackAction(Tracker::Home, Tracker::NotAutoNavigatedToLastScreen);
    trackStage(Tracker::Home);
    setUserInteractionEnabled(true);

    // The corner returned here is used by the title and the other buttons, so this button comes
    // first.
    const Vec2 corner = addSelectPlayerImage();
    addTitle(corner);
    // Must come before the welcome line, or a first start without students would open the player
    // popup instead of greeting the default student.
    logInDefaultStudentIfThereIsNone();
    addWelcomeLabelOrPromptNewUser();
    addModeButtons();
    addReportsImageWithReference(corner);
    // The settings button is placed above this link and finds it by tag, so the link has to be
    // added first.
    addPrivacyPolicyLink(corner);
    addSetting(corner);

    playHomeMusic();
    notifications().post(Notification::UserIdentifiedByEmail);
}

// The update is queued for the main thread, and Home may be destroyed or off the scene by the time
// it runs. The weak pointer covers the first case and isRunning() the second.
void Home::onActiveUserUpdated() {
    controller().getScheduler().runOnMainThread([home = WeakPtr(this)] {
        if (home && home->isRunning())
            home->addWelcomeLabelOrPromptNewUser();
    });
}

// Removing the old label first keeps a change of user from leaving two names on top of each other.
void Home::addWelcomeLabelOrPromptNewUser() {
    removeChildByTag(WelcomeLabelTag);
    if (const auto student = Session::getSharedInstance()->getLoggedInStudent())
        return addWelcomeLabel(*student);
    CLSLOG("Showing the prompt for new user");
    // This can run while Home is still entering, so the popup is left to the scheduler and no
    // scene is pushed in the middle of onEnter().
    scheduleOnce("promptNewUser", 0, [this] { selectUserPopup(); });
}

std::string Home::getDisplayStudentName(const std::string& name) {
    return VantorelUtil::isTablet() ? cutName(name, WideNameRoom) : cutName(name, NarrowNameRoom);
}

// Only the session and the flag change here. The name on screen is read from the session when
// addWelcomeLabelOrPromptNewUser() next runs.
void Home::studentSelected(StudentModel* student) {
    Session::getSharedInstance()->beginSessionFor(student);
    trackAction(Tracker::Setup, Tracker::LoginStudent);
    newStudent = student->getIsNew();
}

void Home::storyMode() {
    VantorelUtil::getSharedInstance()->playBleep();
    startStoryMode();
}

void Home::startStoryMode() {
    trackAction(Tracker::Game, Tracker::StoryMode);
    controller().pushScene(LevelPickerScene::scene());
}

void Home::selectUserPopupIsTouchStarted(bool touchStarted) {
    if (!touchStarted)
        return;
    VantorelUtil::getSharedInstance()->playBleep();
    selectUserPopup();
}

// The check keeps a tap that coincides with the scheduled prompt from pushing a second popup.
void Home::selectUserPopup() {
    if (!controller().isSceneChangePending())
        controller().pushScene(SelectUserLayer::sceneExceptStudentAndTitleCanDeleteStudents(
            this, std::nullopt, getLocaleText_("str_change_learner"), true));
}

void Home::showReportsIsTouchStarted(bool touchStarted) {
    if (!touchStarted)
        return;
    trackAction(Tracker::Parent, Tracker::HomeShowReportClicked);
    trackStage(Tracker::HomeShowReportClicked);
    VantorelUtil::getSharedInstance()->playBleep();
    showParentalGate({.key = Gate::RateUs,
                      .trackerCategory = Tracker::Setup,
                      .clearedAction = Tracker::ContactUsClearedAgeGate,
                      .failedAction = Tracker::ContactUsFailedAgeGate,
                      .onCleared = [] {
                          // Runs only once the gate is cleared, so a failed attempt does not count
                          // as opening the parent section.
                          vantorel::analytics::raiseEvent(Event::ParentSectionOpened);
                          controller().pushScene(ParentScene::scene(true));
                      }});
}

void Home::onPrivacyPolicyButtonClicked() {
    // The settings handler switches interaction off while it opens the panel; this link checks the
    // flag itself so that a tap in that time is dropped.
    if (!getUserInteractionEnabled())
        return CLSLOG("User interaction has been disabled for me, should ignore the touches!");
    VantorelUtil::getSharedInstance()->playBleep();
    showParentalGate({.key = PrivacyGateKey, .onCleared = [] { controller().pushScene(PrivacyPolicyLayer::scene()); }});
}

void Home::onSettingsButtonClickedIsTouchStarted(bool touchStarted) {
    if (!touchStarted)
        return;
    // Switched off before the panel is pushed, so a quick second tap cannot open another.
    // closeSettings() switches it on again, and so does onAfterSettingsRefreshed() on the next
    // entry.
    setUserInteractionEnabled(false);
    VantorelUtil::getSharedInstance()->playBleep();
    onActualSettingsButtonClicked();
}

void Home::onActualSettingsButtonClicked() {
    const auto panel = ButtonsPanelScene::create();
    // The callbacks hold a plain pointer to Home, which stays on the stack beneath the panel's
    // scene for as long as the panel is shown.
    panel->setupForHome({.quit = [this](Node*) { closeSettings(); },
                         .sound = [this](Node* sender) { onSoundClicked(sender); },
                         .music = [this](Node* sender) { onMusicClicked(sender); },
                         .hints = [this](Node* sender) { onHintsClicked(sender); },
                         .rateUs = [this](Node*) { onRateUsClicked(); },
                         .language = [this](Node* sender) { onLanguageClicked(sender); }},
                        this);
    const auto scene = Scene::create();
    scene->addChild(panel, SettingsPanelZOrder, SettingsPanelTag);
    controller().pushScene(scene);
}

void Home::closeSettings() {
    VantorelUtil::getSharedInstance()->playBleep();
    removeButtonsPanel();
    setUserInteractionEnabled(true);
}

void Home::onRateUsClicked() {
    removeButtonsPanel();
    // The gate goes to the running scene, so Home has to be that again first.
    controller().drawFrameNow();
    showStoreDialog(Tracker::RateUsSettingsClicked, false);
}

// Pops whatever scene is on top, so it may be called only while the panel is showing; otherwise
// Home itself would go.
void Home::removeButtonsPanel() {
    controller().resume();
    controller().popScene();
}
