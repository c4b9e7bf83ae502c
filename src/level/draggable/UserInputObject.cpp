/*
 * Moves, drops, snaps and freezes the numbers that a child drags. While an object is loose,
 * update() lets the node follow its body and fetches it back if it has drifted out of the window.
 * snapToConnector() either hands the object over or drops it, and the tag records whether it is
 * snapped; the search for lost objects relies on that tag. Subclasses make their body through
 * createBoxBody() or in their own way, and without one, floating and jumping move nothing.
 */
#include "level/draggable/UserInputObject.h"

#include "engine/core/Controller.h"
#include "engine/scene/Label.h"
#include "level/GameBoard.h"
#include "level/LevelAssets.h"
#include "level/LevelConfiguration.h"
#include "level/draggable/UserInputObjectRestingFloor.h"
#include "level/physics/PhysicsUtil.h"
#include "puzzle/connectors/Connector.h"
#include "puzzle/powerups/PowerUpManager.h"
#include "shell/NodeTags.h"
#include "shell/localisation/FontUtil.h"
#include "shell/platform/CLSLOG.h"
#include "shell/util/NodeHelpers.h"
#include "shell/util/VantorelUtil.h"

#include <box2d/b2_fixture.h>

using namespace engine;

namespace {

constexpr float JumpSideways = 6;
constexpr float JumpUpwards = 8;
constexpr float SmallestGripInCells = 0.5f;

constexpr int ValueLabelZOrder = 1;
constexpr float FrostOverhang = 1.15f;
constexpr float IciclesOverhang = 1.45f;
constexpr Vec2 IciclesAnchor{0.5f, 0.7f};
constexpr int IciclesZOrder = 100;

// The sound plays even without a body. The impulse is fixed, so heavy objects move less: a mass of
// 2 gains 6 / 2 = 3 metres a second sideways and 4 upwards.
void jump(b2Body* body, float sideways) {
    VantorelUtil::getSharedInstance()->playSound(LevelAssets::WhooshSound);
    if (body)
        body->ApplyLinearImpulseToCenter({sideways, JumpUpwards}, true);
}

/// Whether enough of an object whose bounding box in the window is `box` shows to pick it up.
bool isInReach(const UserInputObject& object, const Rect& box) {
    // The window is shrunk by this much, so an object must reach at least that far inside: 30
    // points for cells 60 points wide.
    const float margin = SmallestGripInCells * object.getCellInPoints().width;
    return Rect({}, controller().getWindowSize()).expanded(-margin, -margin).intersects(box);
}

/// The view never scrolls back, so what a puzzle needs must not stay outside it: a loose object that has left the
/// window returns to where it first lay, as soon as that place shows.
void returnIfLost(UserInputObject& object) {
    // Snapped objects carry another tag and are left where they are.
    if (object.getTag() != UserInputObjectTag || object.getObjectType() == ObjectType::Water)
        return;
    const Rect bounds = object.getBoundingBox();
    const auto boxInWindowAt = [&](Vec2 place) {
        return Rect(bounds.origin + place - object.getPosition() + object.getParentPosition(), bounds.size);
    };
    if (isInReach(object, boxInWindowAt(object.getPosition())) ||
        !isInReach(object, boxInWindowAt(object.getResetPosition())))
        return;
    object.resetPosition();
    // Floating clears the speed gained on the way out; the reset then gives a dynamic, loose body
    // at the default rotation.
    object.makeBodyFloat();
    object.resetUserInputObject();
}

} // namespace

// connectorLength is fixed here from the first value; updateQuantity() in this class does not work
// it out again.
UserInputObject::UserInputObject(GameBoard* board, int value, bool showText, bool nonMovable)
    : LevelObject(board),
      value(value),
      connectorLength(getConfiguration().getBlockOriginVsSnappingScale() * getSizeOfCell().width *
                      static_cast<float>(value)),
      showText(showText),
      nonMovable(nonMovable) {
    setTag(UserInputObjectTag);
}

void UserInputObject::onEnter() {
    LevelObject::onEnter();
    scheduleUpdate();
    enableTouch(true);
    // The flag keeps a second entry into the scene from adding another layer of frost.
    if (nonMovable && !std::exchange(frozenLookAdded, true))
        addWhiteTranslucentOverlay();
}

void UserInputObject::update(float seconds) {
    LevelObject::update(seconds);
    // A sensor is under the finger, which then leads both the node and the body.
    if (body && !body->GetFixtureList()->IsSensor()) {
        followBody();
        returnIfLost(*this);
    }
}

bool UserInputObject::isAlreadyConsumed() const {
    // A static body counts as placed; resetUserInputObject() makes it dynamic, and so loose again.
    return !body || body->GetType() == b2_staticBody;
}

void UserInputObject::snapToConnector(Connector* connector) {
    if (!connector->canConsume(this)) {
        resetUserInputObject();
        return;
    }
    // The object takes its final size before the connector receives it, and the tag changes last,
    // once the connector has it.
    fitToConnector();
    connector->onConsume(this);
    setTag(SnappedUserInputObjectTag);
}

void UserInputObject::detachedFromConnector(Connector*) {
    setTag(UserInputObjectTag);
}

void UserInputObject::resetUserInputObject() {
    CLSLOG("UserInputObject::resetUserInputObject");
    if (body) {
        // Must come before the rotation is reset: Block restores its gravity only while it is
        // still turned, so afterwards the call would do nothing for it.
        resetGravitationalScale();
        body->SetType(b2_dynamicBody);
        PhysicsUtil::setFilterOnAllFixtures(body, CollisionCategory::LooseObject);
    }
    setTransformWithPhysics(getPosition(), getDefaultRotation());
    CLSLOG("DONE UserInputObject::resetUserInputObject");
}

void UserInputObject::makeBodyFloat() const {
    if (!body)
        return;
    body->SetGravityScale(0);
    body->SetLinearVelocity(b2Vec2_zero);
    body->SetAngularVelocity(0);
    body->SetAwake(true);
}

void UserInputObject::jumpLeft() {
    jump(body, -JumpSideways);
}

void UserInputObject::jumpRight() {
    if (getRotation() == 0)
        jump(body, JumpSideways);
}

void UserInputObject::applyMagicalAura() {
    if (getPowerUps().canJoin())
        VantorelUtil::applyMagicalAuraEffect(this, getContentSize(), getContentSize().centre());
}

// The box keeps the scale that the node has now, so a later change of scale needs a new body.
// Fixed rotation stops collisions from turning the object.
void UserInputObject::createBoxBody(CollisionFilter filter) {
    body = PhysicsUtil::createBody(getWorld(), b2_dynamicBody, getPosition(), this);
    body->SetFixedRotation(true);
    PhysicsUtil::addBox(*body, getScaledSize(), filter, {.density = PhysicsUtil::computeDensity(this)});
}

bool UserInputObject::landsOnRestingFloor(LevelObject* other, const std::string& sound) {
    if (!dynamic_cast<UserInputObjectRestingFloor*>(other))
        return false;
    VantorelUtil::getSharedInstance()->playSound(sound);
    return true;
}

Label* UserInputObject::addValueLabel(int number, float fontSize) {
    const auto label = createOutlinedLabel(std::to_string(number), FontUtil::englishButtonFont(), fontSize);
    // Cancels the object's scale, which must therefore be set before the label is added: at 0.5
    // the label gets 2.
    label->setScale(ratio(1, getScale()));
    label->setPosition(getContentSize().centre());
    addChild(label, ValueLabelZOrder, ValueLabelTag);
    return label.get();
}

std::string UserInputObject::getFrozenImage() const {
    return "Game-Assets/image/vantorel/levelObjects/frozen.png";
}

std::string UserInputObject::getFrozenIceCubesImage() const {
    return "Game-Assets/image/vantorel/levelObjects/icecles.png";
}

void UserInputObject::addWhiteTranslucentOverlay() {
    const Size size = getContentSize();
    const auto frost = Sprite::create(getFrozenImage());
    // An object 100 wide gets frost 115 wide, 7.5 over on each side.
    stretchToSize(*frost, size * FrostOverhang);
    frost->setPosition(size.centre());
    addChild(frost);

    // A balloon returns an empty path here and so gets frost alone.
    if (const std::string picture = getFrozenIceCubesImage(); !picture.empty()) {
        const auto icicles = Sprite::create(picture);
        stretchToSize(*icicles, {size.width * IciclesOverhang, size.height});
        icicles->setAnchorPoint(IciclesAnchor);
        icicles->setPosition(size.at(anchor::Bottom));
        addChild(icicles, IciclesZOrder);
    }
}
