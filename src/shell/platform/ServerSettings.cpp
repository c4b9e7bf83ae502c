/*
 * Decides whether the device counts as a tablet, by combining the host's answer with the view's
 * measurements, and keeps the result for later readers. The shared instance does this on first
 * use; one from the factory reports no tablet until initialize() is called. The class also builds
 * the parental gate and posts the notification that remote settings are available.
 */
#include "shell/platform/ServerSettings.h"

#include "engine/core/Controller.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/View.h"
#include "screens/gate/NumericParentalGateScene.h"
#include "shell/SharedConstants.h"
#include "shell/platform/CLSLOG.h"
#include "shell/platform/JavaBridge.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int LargestPhoneTexture = 2048;
constexpr float ShortestTabletSide = 1024;

} // namespace

ServerSettings* ServerSettings::sharedInstance() {
    static ServerSettings instance = [] {
        ServerSettings settings;
        settings.initialize();
        return settings;
    }();
    return &instance;
}

void ServerSettings::initialize() {
    CLSLOG("Loading all the settings that we need at this moment via JNI!");
    const bool hostSaysTablet = JavaBridge::invokeBoolMethod("getIsTablet", HostClass::Utils);
    const View* view = controller().getView();
    // All the tests must pass: if the host says tablet, a 1280 by 800 view with 4096 textures is
    // one, but with 2048 it is not. The longer side is compared, so rotation doesn't matter, and
    // without a view the answer is false.
    tablet = hostSaysTablet && view && view->getMaxTextureSize() > LargestPhoneTexture &&
             std::max(view->getFrameSize().width, view->getFrameSize().height) >= ShortestTabletSide;
}

RefPtr<BaseParentalGateScene> ServerSettings::buildDefaultParentalGate() const {
    return NumericParentalGateScene::create();
}

void ServerSettings::onSettingsRefreshed() const {
    notifications().post(SharedConstants::Notification::RemoteSettingsAvailable);
}

std::unique_ptr<ServerSettings> ServerSettingsFactory::createServerSettingsInstance() {
    return std::make_unique<ServerSettings>();
}
