/*
 * Picks one of four responses to the back key by looking for named children of the running scene,
 * where the first match decides. Pausing and unpausing are requested by notification, leaving the
 * app goes through Java, and leaving a screen is queued for the main thread.
 */
#include "shell/app/BackKey.h"

#include "engine/core/Controller.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Scene.h"
#include "shell/NodeTags.h"
#include "shell/SharedConstants.h"
#include "shell/platform/CLSLOG.h"
#include "shell/platform/HostClasses.h"
#include "shell/platform/JavaBridge.h"

using namespace engine;

namespace {

void popScreen() {
    CLSLOG("BACK BUTTON: Now on the main thread to pop the scene");
    // The key was meant for the screen that is leaving already, not for the one that follows it.
    if (!controller().isSceneChangePending())
        controller().popScene();
}

} // namespace

bool handleReleasedKey(Key key) {
    CLSLOG("BACK BUTTON: Key pressed");
    const Scene* scene = controller().getRunningScene();
    if (key != Key::Back || !scene)
        return false;

    if (scene->getChildByName(SharedConstants::HomeLayerName) || scene->getChildByName(IntroLayerName)) {
        CLSLOG("BACK BUTTON: Navigating to the home page of phone since it looks like the home scene");
        JavaBridge::invokeBoolMethod("navigateToHome", HostClass::Activity);
    } else if (scene->getChildByName(PauseMenuName)) {
        // Tested before the controls layer, since a paused level can hold both, and the other
        // order would ask it to pause again.
        CLSLOG("BACK BUTTON: Auto Unpause");
        notifications().post(SharedConstants::Notification::AutoUnpause);
    } else if (scene->getChildByName(ControlsLayerName)) {
        CLSLOG("BACK BUTTON: Auto Pause");
        notifications().post(SharedConstants::Notification::AutoPause);
    } else {
        CLSLOG("BACK BUTTON: Popping the scene, since no other special handling");
        // The pending check runs inside popScreen(), so a second quick press is judged by the
        // state at that later moment.
        controller().getScheduler().runOnMainThread(popScreen);
    }
    return true;
}
