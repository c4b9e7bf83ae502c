/*
 * Makes a numbered balloon whose picture is sized once, from the amount it starts with. Its body
 * begins as a sensor in the Untouchable category, and touch is switched off as it enters the
 * scene. From then on each update moves the node along with the body and turns the number against
 * the balloon's rotation, so that it stays upright. A later change of quantity rewrites the number
 * alone.
 */
#include "level/draggable/Water.h"

#include "engine/scene/Label.h"
#include "level/GameBoard.h"
#include "level/LevelConfiguration.h"
#include "level/physics/PhysicsUtil.h"
#include "puzzle/powerups/PowerUpManager.h"
#include "shell/NodeTags.h"
#include "shell/platform/CLSLOG.h"
#include "shell/util/NodeHelpers.h"
#include "shell/util/VantorelRandom.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr auto Image = "Game-Assets/image/vantorel/levelObjects/water_balloon.png";
constexpr float SmallestSideInCells = 1.7f / 1.5f;
constexpr int LargeAmount = 100;
constexpr float Growth = 1.f / 6;
constexpr float GrowthOfLargeAmounts = 2.f / 15;
constexpr float NumberShare = 0.6f;
constexpr float AngularDamping = 30;

} // namespace

RefPtr<Water> Water::create(GameBoard* board, int value, bool showText, bool nonMovable) {
    return makeNode<Water>(board, value, showText, nonMovable);
}

Water::Water(GameBoard* board, int value, bool showText, bool nonMovable)
    : UserInputObject(board, value, showText, nonMovable) {
    setObjectType(ObjectType::Water);
    setName("Water");
}

Size Water::getSingleUnitScaledSize(const GameBoard* board, int amount) {
    // The side grows far more slowly than the amount: 64 times the water gives twice the side, as
    // 64 to the power 1/6 is 2. Amounts below 1 count as 1, and from 100 on the smaller exponent
    // applies.
    const float swelling =
        std::pow(static_cast<float>(std::max(amount, 1)), amount < LargeAmount ? Growth : GrowthOfLargeAmounts);
    const float side = SmallestSideInCells * board->getLevelConfiguration()->getCellInPoints().width * swelling;
    return {side, side};
}

bool Water::init() {
    setTexture(Image);
    scaleToWidth(*this, getSingleUnitScaledSize(getGameBoard(), getValue()).width);
    addWaterValue();
    return true;
}

void Water::addWaterValue() {
    if (!getShowText())
        return;
    // Both init() and updateQuantity() come here, so an existing label is reused instead of a
    // second one being laid over it.
    if (auto* label = getChildByTag<Label>(ValueLabelTag))
        label->setString(std::to_string(getValue()));
    else
        addValueLabel(getValue(), NumberShare * getScaledSize().width)
            ->setName(VantorelRandom::getSharedInstance()->generateUUID());
}

void Water::updateQuantity(int newValue) {
    // The base class goes first, because addWaterValue() reads the value back through getValue().
    UserInputObject::updateQuantity(newValue);
    addWaterValue();
}

void Water::onEnter() {
    UserInputObject::onEnter();
    // This follows the base call so that touch ends up off, whatever was set on entering.
    enableTouch(false);
    CLSLOG("On Enter in water!");
}

void Water::onExit() {
    UserInputObject::onExit();
    CLSLOG("I have got the on exit in water: ");
}

void Water::update(float seconds) {
    UserInputObject::update(seconds);
    // On the nozzle it is a sensor without being under a finger.
    followBody();
    // The balloon lies on its side there, and tumbles in flight.
    if (Node* label = getChildByTag(ValueLabelTag))
        label->setRotation(-getRotation());
}

void Water::activatePhysics() {
    CLSLOG("Water Activating physics");
    body = PhysicsUtil::createBody(getWorld(), b2_dynamicBody, getPosition(), this);
    // Box2D sweeps a bullet against other moving bodies too, so a fast balloon does not pass
    // through them between two steps.
    body->SetBullet(true);
    body->SetAngularDamping(AngularDamping);
    // The scales enter the density because the box grows with them: 0.5 on both axes makes the
    // second argument 25.
    const float density = ratio(1, getScaleX() * getScaleY() * 100);
    PhysicsUtil::addBox(*body, getScaledSize(), CollisionCategory::Untouchable, {.density = density, .sensor = true});
    CLSLOG("DONE Water Activating physics");
}

void Water::resetGravitationalScale() {
    // There is no body until activatePhysics() has run, and the call then does nothing.
    if (body)
        body->SetGravityScale(getDefaultGravityScale());
}

bool Water::canConsume(LevelObject* other) {
    const auto* piece = dynamic_cast<const UserInputObject*>(other);
    // The cast gives null for anything that is not an input object, which is refused before its
    // type is read.
    return piece && piece->getObjectType() == ObjectType::Water && getPowerUps().canJoin();
}
