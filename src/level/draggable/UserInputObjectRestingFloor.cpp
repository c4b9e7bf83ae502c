/*
 * Lays a transparent static strip along the bottom tenth of the level, and takes in blocks that
 * are dropped deep enough into it. A drop arrives from UserInputObject::dropOnTaker, which calls
 * onConsume only after canConsume has agreed. Where there is onboarding, blocks are refused until
 * the notification that the tips have finished sets the flag.
 */
#include "level/draggable/UserInputObjectRestingFloor.h"

#include "engine/core/NotificationCenter.h"
#include "level/LevelAssets.h"
#include "level/LevelConfiguration.h"
#include "level/LevelEvents.h"
#include "level/draggable/UserInputObject.h"
#include "level/physics/PhysicsUtil.h"
#include "shell/NodeTags.h"
#include "shell/edition/AppDetails.h"
#include "shell/platform/CLSLOG.h"
#include "shell/util/VantorelUtil.h"

using namespace engine;

namespace {

constexpr float ShareOfLevelHeight = 0.1f;

} // namespace

RefPtr<UserInputObjectRestingFloor> UserInputObjectRestingFloor::create(GameBoard* board) {
    return makeNode<UserInputObjectRestingFloor>(board);
}

bool UserInputObjectRestingFloor::init() {
    const Size level = getConfiguration().getLevelSize();
    setTexture(LevelAssets::Transparent);
    setTag(RestingFloorTag);
    setContentSize({level.width, level.height * ShareOfLevelHeight});
    notifications().addObserver(this, LevelNotification::FinishedExecutingTips, [this] { finishedExecutingTips(); });
    // The box is measured from the content size, so that has to be set first.
    activatePhysics();
    return true;
}

void UserInputObjectRestingFloor::activatePhysics() {
    CLSLOG("Resting Floor Activating physics: %s", className().c_str());
    // It reaches twice its height below the window, so that what is dropped into it is pushed out at the top.
    const Size size = getContentSize();
    body = PhysicsUtil::createBody(getWorld(), b2_staticBody, {}, this);
    // With a height of 60 the box is 180 high and centred at -30, so it spans -120 to 60 and its
    // top matches the node's.
    PhysicsUtil::addBox(*body, {size.width, 3 * size.height}, CollisionCategory::RestingFloor, {},
                        {size.width / 2, -size.height / 2});
}

bool UserInputObjectRestingFloor::canConsume(LevelObject* other) {
    const auto* object = dynamic_cast<const UserInputObject*>(other);
    if (AppDetails::isPivotPuzzleApp() || !object || object->getObjectType() != ObjectType::Block)
        return false;
    // The block's top edge must be at or below the floor's: with a floor of 60, a block 40 high
    // passes with its middle at 40, but not at 41.
    const bool sunken = object->getPosition().y + object->getContentSize().height / 2 <= getContentSize().height;
    // An exact zero is workable because dragging sets the rotation to 0 on each move.
    return object->getRotation() == 0 && sunken && (tipsFinished || getConfiguration().getOnboarding().empty());
}

void UserInputObjectRestingFloor::onConsume(LevelObject* other) {
    // The place is worked out while the block is still in the scene, since its world position
    // depends on its parents.
    const Vec2 place = convertToNodeSpace(other->convertToWorldSpace(other->getContentSize().centre()));
    VantorelUtil::applySticksEffect(this, other->getScaledSize(), place);
    other->removeFromLevel();
    notifications().post(LevelNotification::BlockRemoved);
    VantorelUtil::getSharedInstance()->playSound(LevelAssets::WhooshSound);
}
