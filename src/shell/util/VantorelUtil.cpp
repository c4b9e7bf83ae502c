/*
 * Gathers helpers for the device, for nodes, and for work that runs later. Delayed calls run as
 * actions of a node, while notifications and file copies are handed to the main thread. Work that
 * may outlast its caller captures copies or counted references, not references to the caller's
 * variables.
 */
#include "shell/util/VantorelUtil.h"

#include "engine/actions/Actions.h"
#include "engine/core/Controller.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Files.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/CheckBox.h"
#include "shell/localisation/LocaleText.h"
#include "shell/platform/CLSLOG.h"
#include "shell/platform/MainThread.h"
#include "shell/platform/ServerSettings.h"
#include "shell/util/NodeHelpers.h"
#include "shell/util/VantorelRandom.h"

using namespace engine;

namespace {

constexpr const char* FrostedBackgroundFrame = "popup_background.png";
constexpr int MovedChildZOrder = 100;

} // namespace

VantorelUtil* VantorelUtil::getSharedInstance() {
    static VantorelUtil instance;
    return &instance;
}

bool VantorelUtil::isTablet() {
    return ServerSettings::sharedInstance()->isTablet();
}

float VantorelUtil::getOutlineMultiplicationFactor() {
    return isTablet() ? 1 : 0.5f;
}

Vec2 VantorelUtil::fromSceneToViewCoordinates(Vec2 point) {
    // Turns the y axis over: in a window 1000 high, a y of 200 becomes 800, and the other way
    // round.
    return {point.x, controller().getWindowSize().height - point.y};
}

RefPtr<Sprite> VantorelUtil::getFrostedBackgroundSprite(const Rect&) {
    auto sprite = Sprite::createWithFrameName(FrostedBackgroundFrame);
    stretchToSize(*sprite, controller().getWindowSize());
    return sprite;
}

RefPtr<CheckBox> VantorelUtil::createCheckBox() {
    return CheckBox::create({.box = "Assets/image/vantorel/controls/check_box_normal.png",
                             .pressedBox = "Assets/image/vantorel/controls/check_box_normal_press.png",
                             .tick = "Assets/image/vantorel/controls/check_box_active.png",
                             .disabledBox = "Assets/image/vantorel/controls/check_box_normal_disable.png",
                             .disabledTick = "Assets/image/vantorel/controls/check_box_active_disable.png"});
}

std::string VantorelUtil::getLayerKey() {
    // The draw is unsigned, so a large one turns negative in the cast and the key may contain a
    // minus sign.
    return formatText("bluredBackground_%d", {static_cast<int>(VantorelRandom::getSharedInstance()->randomNumber())});
}

void VantorelUtil::moveChildFromToTagZ(Node* from, Node* to, int tag, int /*z*/) {
    // The counted reference keeps the child alive between the two parents, since the old one may
    // hold the only other reference. Both nodes must exist; a tag that matches no child changes
    // nothing.
    if (const RefPtr<Node> child = from->getChildByTag(tag)) {
        child->removeFromParent(false);
        to->addChild(child, MovedChildZOrder);
    }
}

void VantorelUtil::performSelectorWithObjectAfterDelay(std::function<void(RefCounted*)> selector,
                                                       RefPtr<RefCounted> object, float delay, Node* node,
                                                       RefCounted* target) {
    // The closure owns the object, and the selector gets a plain pointer to it. A selector that
    // needs the object after its call must take a reference of its own. The checks for a missing
    // node or target are left to the overload below.
    performSelectorWithObjectAfterDelay(
        [selector = std::move(selector), object = std::move(object)] { selector(object.get()); }, delay, node, target);
}

void VantorelUtil::performSelectorWithObjectAfterDelay(std::function<void()> selector, float delay, Node* node,
                                                       RefCounted* target) {
    if (!node || !target)
        return;
    // A node outlives its own actions anyway, and one that held itself through them would never be freed.
    const RefPtr<RefCounted> held = target == node ? nullptr : target;
    // The body does not use `held`; capturing it is what keeps the target alive for as long as the
    // action holds the closure.
    node->runAction(act::after(delay, [selector = std::move(selector), held] { selector(); }));
}

void VantorelUtil::postNotification(const std::string& name, RefPtr<RefCounted> object) {
    performOnMainThread([name, object = std::move(object)] { notifications().post(name, object); });
}

void VantorelUtil::copy_file(const std::string& source, const std::string& destination) {
    // Both paths are captured by value because the caller's strings may be gone when this runs.
    // The caller learns nothing of the outcome: a source without contents ends the copy silently,
    // and a failed write is only logged.
    controller().getScheduler().runOnMainThread([source, destination] {
        const auto contents = FileUtils::instance().readAsset(source);
        if (contents && !files::writeAtomically(destination, *contents))
            CLSLOG("Could not copy %s", source.c_str());
    });
}
