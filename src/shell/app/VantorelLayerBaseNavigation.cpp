// Pausing, resuming, restarting and leaving a screen.

#include "shell/app/VantorelLayerBase.h"

#include "data/FacadeFactory.h"
#include "engine/actions/Actions.h"
#include "engine/core/Controller.h"
#include "engine/scene/Scene.h"
#include "level/LevelProgressController.h"
#include "presentation/panels/ButtonsPanelScene.h"
#include "screens/launch/AppStrategyFactory.h"
#include "shell/NodeTags.h"
#include "shell/settings/Session.h"
#include "shell/util/VantorelUtil.h"

using namespace engine;

namespace {

constexpr float QuitDelay = 0.01f;
constexpr int QuitActionTag = 9001;

bool isLoggedIn() {
    return Session::getSharedInstance()->isStudentLoggedIn();
}

template <class T = Node>
T* findInRunningScene(int tag) {
    // Gives null both without a running scene and without a child of that tag, so callers need one
    // check for the two cases.
    const Scene* scene = controller().getRunningScene();
    return scene ? scene->getChildByTag<T>(tag) : nullptr;
}

/// Pops scenes until the running one holds a level. False when none of them does.
bool popToLevelScene() {
    // With the board two scenes down, this pops twice and returns true. The last scene is never
    // popped: with one left and no board in it, the answer is false.
    while (!findInRunningScene(GameBoardTag)) {
        if (controller().getSceneCount() < 2)
            return false;
        controller().popScene();
        // Drawing a frame lets the pop take effect, so that the next round looks at the scene
        // below and not at the same one again.
        controller().drawFrameNow();
    }
    return true;
}

RefPtr<StudentLevelModel> findCurrentLevel() {
    if (!isLoggedIn())
        return nullptr;
    return FacadeFactory::getSharedStudentLevelFacadeInstance()->getCurrentLevel(
        Session::getSharedInstance()->getLoggedInStudentId());
}

} // namespace

void VantorelLayerBase::onPauseClicked(Node* sender, TouchPhase phase) {
    // A menu opened in a scene that is about to leave would leave the next one paused, with no way to resume.
    if (phase != TouchPhase::Began || controller().isPaused() || controller().isSceneChangePending())
        return;
    // A call without a sender passes the opacity test; a button faded out by hideHomeButton() does
    // not. isRunning() comes before getParent(), whose result is used unchecked. The open menu is
    // looked for in the parent but added to the running scene, so the test relies on the two being
    // the same.
    if ((sender && sender->getOpacity() == 0) || !isRunning() || getParent()->getChildByTag(PauseMenuTag))
        return;
    VantorelUtil::getSharedInstance()->playBleep();
    removeUIViewControls();
    onActualPauseClicked();
    if (shouldPauseImmediately())
        controller().pause();
}

// The panel hangs on the scene, while its callbacks reach this layer through a bare `this`, so the
// layer has to stay as long as the menu does. onPauseClicked() and onResumeClicked() find the menu
// by its tag.
void VantorelLayerBase::onActualPauseClicked() {
    const auto panel = ButtonsPanelScene::create();
    panel->setupForPauseMenu({.resume = [this](Node* sender) { onResumeClicked(sender); },
                              .quit = [this](Node* sender) { onQuitClickedRef(sender); },
                              .restart = [this](Node* sender) { onRestartClicked(sender); },
                              .sound = [this](Node* sender) { onSoundClicked(sender); },
                              .music = [this](Node* sender) { onMusicClicked(sender); },
                              .hints = [this](Node* sender) { onHintsClicked(sender); }},
                             this);
    panel->setName(PauseMenuName);
    controller().getRunningScene()->addChild(panel, PauseMenuZOrder, PauseMenuTag);
}

void VantorelLayerBase::onResumeClicked(Node*) {
    VantorelUtil::getSharedInstance()->playBleep();
    // Without a logged-in student there is no game to go on with, so the app returns to the first
    // scene. The controller is resumed below in either case, since the pause is its own and not
    // the scene's.
    if (!isLoggedIn())
        controller().popToRootScene();
    if (Node* menu = findInRunningScene(PauseMenuTag))
        menu->removeFromParent();
    controller().resume();
}

// Replaces the level on the scene stack. From home, map, level and a scene above it,
// popToLevelScene() removes the top one, the level is popped too, and a new one is pushed: home,
// map, level. Without a current level the app goes back to the first scene.
void VantorelLayerBase::onRestartClicked(Node*) {
    VantorelUtil::getSharedInstance()->playBleep();
    stopBackgroundMusic();
    controller().resume();
    if (!popToLevelScene())
        return;
    controller().popScene();
    if (const auto level = findCurrentLevel())
        controller().pushScene(LevelProgressController::buildLevel(level.get()));
    else
        controller().popToRootScene();
}

// Acts on the first contact, so the later phases of the same touch do not quit again.
void VantorelLayerBase::onQuitClicked(Node* sender, TouchPhase phase) {
    if (phase == TouchPhase::Began)
        onQuitClickedRef(sender);
}

// A logged-in student leaves one scene through onQuitClickedCallback(); otherwise the app goes all
// the way back to the first scene.
void VantorelLayerBase::onQuitClickedRef(Node*) {
    if (isLoggedIn()) {
        onQuitClickedCallback();
        return;
    }
    VantorelUtil::getSharedInstance()->playBleep();
    controller().popToRootScene();
    controller().resume();
}

void VantorelLayerBase::onQuitClickedCallback() {
    VantorelUtil::getSharedInstance()->playBleep();
    // While the language panel is open, quitting closes just that panel. The music and the scene
    // stay as they are.
    if (auto* panel = findInRunningScene<ButtonsPanelScene>(SettingsPanelTag); panel && panel->isLanguagePanelShown()) {
        panel->hideLanguagePanel();
        return;
    }
    if (stopsMusicOnQuit())
        stopBackgroundMusic();
    // Needed before the action below, which would not advance while the controller is paused.
    controller().resume();

    Scene* scene = controller().getRunningScene();
    // The tag lets one quit wait at a time: a second tap within the delay finds the action and
    // adds none, so a double tap does not leave two scenes. The action belongs to the scene and
    // calls a function without `this`, so it does not depend on the layer.
    if (scene && !scene->getActionByTag(QuitActionTag))
        scene->runAction(act::after(QuitDelay, leaveRunningScene), QuitActionTag);
}

void VantorelLayerBase::leaveRunningScene() {
    // Asked again here, because another scene change may have begun during the delay.
    if (controller().isSceneChangePending())
        return;
    removeGameLayer();
    // The last scene has nothing beneath it to return to, so the home screen replaces it.
    if (controller().getSceneCount() < 2)
        controller().replaceScene(AppStrategyFactory::sharedInstance()->getAppStrategy()->getHomeScreen());
    else
        controller().popScene();
}

void VantorelLayerBase::removeGameLayer() {
    if (Scene* scene = controller().getRunningScene()) {
        scene->removeChildByTag(GameBoardTag);
        scene->removeChildByTag(PauseButtonTag);
    }
}

// Returns true whether or not isExitButtonHandled() has already dealt with the tap.
bool VantorelLayerBase::handleExitButtonClicked() {
    if (!isExitButtonHandled()) {
        VantorelUtil::getSharedInstance()->playBleep();
        // This may release the last reference to the layer, so the lines after it use the
        // controller and none of the layer's members.
        removeFromParent();
        if (!controller().isSceneChangePending())
            controller().popScene();
    }
    return true;
}

void VantorelLayerBase::onLanguageClicked(Node*) {
    VantorelUtil::getSharedInstance()->playBleep();
    // Without a settings panel in the running scene, the tap only bleeps.
    if (auto* panel = findInRunningScene<ButtonsPanelScene>(SettingsPanelTag))
        panel->showLanguagePanel();
}

void VantorelLayerBase::onHintsClicked(Node*) {
    VantorelUtil::getSharedInstance()->playBleep();
}
