/*
 * Carries the game from launch through each trip to the background and back. Launch fits the
 * display, brings the player database up to date before student records are touched, and puts a
 * first scene on the stack before data from a sibling app can replace it. Each return to the
 * foreground repeats the student sync and the sibling check, so both are written to run many times
 * in one process. The helpers at the top apply single entries of the shared student list to the
 * database and the session.
 */
#include "shell/app/AppController.h"

#include "data/FacadeFactory.h"
#include "data/SQLDataStore.h"
#include "engine/core/Controller.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/input/InputDispatcher.h"
#include "engine/io/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/ui/VideoPlayer.h"
#include "presentation/characters/Zupo.h"
#include "screens/launch/AppStrategyFactory.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/RaiseEvent.h"
#include "services/configuration/AppConfiguration.h"
#include "services/tracking/EventTracker.h"
#include "shell/SharedConstants.h"
#include "shell/app/BackKey.h"
#include "shell/app/Display.h"
#include "shell/app/VideoPlayerManager.h"
#include "shell/edition/AppDetails.h"
#include "shell/localisation/LocalizationSystem.h"
#include "shell/localisation/VantorelAssetManager.h"
#include "shell/migration/AppMigrator.h"
#include "shell/platform/CLSLOG.h"
#include "shell/settings/Session.h"
#include "shell/settings/VantorelConfiguration.h"
#include "shell/util/VantorelUtil.h"

using namespace engine;
using namespace SharedConstants;
using vantorel::analytics::raiseEvent;
using vantorel::configuration::AppConfiguration;
using SharedStudent = vantorel::configuration::Student;

namespace {

constexpr int BackKeyPriority = 30;

// The stored record is fetched before the deletion, because afterwards its spelling could no
// longer be looked up. If the list says "ANNA" and the database holds "Anna", the session is ended
// for "Anna". Without a stored record the list's own spelling is used.
void deleteStudent(const SharedStudent& shared) {
    StudentFacade* students = FacadeFactory::getSharedStudentFacadeInstance();
    // The database ignores the case of a login and the session does not, so the session gets the stored spelling.
    const auto stored = students->fetchStudentByLogin(shared.name);
    students->deleteStudentWithLogin(shared.name);
    Session::getSharedInstance()->terminateSessionForLogin(stored ? stored->getLogin() : shared.name);
}

// An empty grade counts as kindergarten, while a code that no grade matches leaves the student
// uncreated. An active student gets a session only when nobody is logged in, so a sync does not
// displace whoever is playing.
void adoptStudent(const SharedStudent& shared) {
    const auto grade = FacadeFactory::getSharedGradeFacadeInstance()->findByGradeCode(
        shared.grade.empty() ? GradeModel::KindergartenCode : shared.grade);
    if (!grade)
        return;
    const auto student =
        FacadeFactory::getSharedStudentFacadeInstance()->findOrCreateStudentAndGrade(shared.name, grade->getEntityId());
    Session* session = Session::getSharedInstance();
    if (student && shared.active && !session->isStudentLoggedIn())
        session->beginSessionFor(student.get());
}

void onFirstLaunch() {
    raiseEvent(Event::FirstLaunch,
               {{Property::InstallationTimestamp, vantorel::analytics::Analytics::getAppInstallationTimestamp()}});
    LocalizationSystem::sharedLocalSystem()->setLanguageEnglishUSIfDeviceLanguageEnglishUS();
}

} // namespace

AppController::AppController() {
    engine::log("main: creating the application");
}

void AppController::prefetchFirstScreen() {
    // Of all that Home reads, his skeleton takes longest.
    Zupo::prefetchSkeleton();
}

Application::SurfaceAttributes AppController::getSurfaceAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .multisampling = 0};
}

bool AppController::didFinishLaunching() {
    setUpDisplay();
    loadSharedSpriteSheets();

    // Migration and bootstrap come before loadVantorelConfigurations(), which reads and writes
    // students through the facades.
    AppMigrator::getMigrator()->migrate();
    SQLDataStore::bootstrapPersistantStoreIfRequired(false);
    EventTracker::defaultTracker()->startTrackingWithLaunchOptions(this);
    loadVantorelConfigurations();
    // This has to be asked before incrementAppUsage() below counts the current launch.
    if (AppConfiguration::getInstance()->isFirstUsageOfApp())
        onFirstLaunch();
    VantorelAssetManager::getInstance()->init();

    // The launch scene must be on the stack before loadSourceAppData(), which pops to the root
    // scene and replaces it.
    redirectToLaunchScreen();
    setupBackButtonHandling();
    AppConfiguration::getInstance()->incrementAppUsage();
    loadSourceAppData();
    return true;
}

void AppController::didEnterBackground() {
    CLSLOG("I am entering background@########");
    // Posted while the frame loop still runs, so a level hears of the pause before everything
    // stops.
    notifications().post(Notification::AutoPause);
    controller().stopFrameLoop();
    EventTracker::defaultTracker()->onEnterBackground();
    VantorelUtil::getSharedInstance()->pauseBackgroundMusic();
    if (VideoPlayer* player = VideoPlayerManager::getInstance()->getVideoPlayer())
        player->pause();
}

void AppController::willEnterForeground() {
    CLSLOG("I am entering foreground@########");
    controller().startFrameLoop();
    VantorelUtil::getSharedInstance()->unPauseBackgroundMusic();
    EventTracker::defaultTracker()->onBecomeActive();
    // The sibling apps may have changed the shared list while this one was in the background, so
    // it is read afresh. Students are settled before loadSourceAppData() may build Home.
    loadVantorelConfigurations();
    loadSourceAppData();
    if (VideoPlayer* player = VideoPlayerManager::getInstance()->getVideoPlayer())
        player->resume();
}

void AppController::loadVantorelConfigurations() {
    // This setting turns off the whole sync, including the removal of email subscriptions.
    if (Settings::instance().getBool(Setting::SkipVantorelConfiguration))
        return;
    if (!AppDetails::isUserCountryIndia())
        Session::getSharedInstance()->removeEmailSubscriptions();

    AppConfiguration::getInstance()->loadConfiguration();
    // Entries are applied in list order, so a name marked deleted and listed again later as live
    // is first removed and then created anew. Nameless entries are passed over, since the name is
    // the key for both lookups.
    for (const auto& shared : AppConfiguration::getInstance()->getAllStudents()) {
        if (shared.name.empty())
            continue;
        if (shared.deleted)
            deleteStudent(shared);
        else
            adoptStudent(shared);
    }
}

void AppController::redirectToLaunchScreen() {
    controller().pushScene(AppStrategyFactory::sharedInstance()->getAppStrategy()->getLaunchScreen("Launch"));
}

void AppController::setupBackButtonHandling() {
    // No node is given, unlike the touch listeners of the layers, because this one handler serves
    // whichever scene is running.
    controller().getInput().addKeyListener(nullptr, BackKeyPriority, handleReleasedKey);
}

void AppController::loadSourceAppData() {
    AppConfiguration* configuration = AppConfiguration::getInstance();
    // False means there is nothing to take over, and the current screen stays. The details are
    // dereferenced only after a true answer.
    if (!configuration->loadSourceAppData())
        return;
    const auto& details = *configuration->getSourceAppDetails();
    VantorelConfiguration::setAudioEnabledEnabled(Setting::Music, details.music);
    VantorelConfiguration::setAudioEnabledEnabled(Setting::Sound, details.sound);
    raiseEvent(Event::OtherAppOpened, {{Property::SourceAppCode, details.code}});

    VantorelUtil* util = VantorelUtil::getSharedInstance();
    // The switches must be stored above before the audio is refreshed from them.
    util->refreshAudioSettings();
    util->backgroundMusicEnabled(Session::getSharedInstance()->getBackgroundMusic());

    // Popping first leaves a single scene to replace, so Home ends up alone on the stack: launch,
    // Home and a level become launch, and then Home.
    controller().popToRootScene();
    controller().replaceScene(AppStrategyFactory::sharedInstance()->getAppStrategy()->getHomeScreen());
    // A level that was left in the background has paused the engine.
    controller().resume();
}
