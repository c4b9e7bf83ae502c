/*
 * Turns presses of a button into water in a balloon that hangs from the level's nozzle. A press is
 * handed to the base class, and produceUserInputObject puts the real work off until the physics
 * step is over. Only then are the gauge and nozzle looked up and the amount settled, counted and
 * announced. The water goes into a balloon already joined to the nozzle or, failing that, into a
 * new one welded there.
 */
#include "puzzle/factories/WaterFactory.h"

#include "engine/core/Boxed.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Label.h"
#include "engine/ui/Button.h"
#include "level/GameBoard.h"
#include "level/LevelAssets.h"
#include "level/LevelConfiguration.h"
#include "level/LevelEvents.h"
#include "level/draggable/Water.h"
#include "level/overlays/WaterIndicator.h"
#include "level/physics/PhysicsUnits.h"
#include "level/physics/PhysicsUtil.h"
#include "puzzle/powerups/PowerUpManager.h"
#include "shell/NodeTags.h"
#include "shell/platform/CLSLOG.h"
#include "shell/util/NodeHelpers.h"

#include <box2d/b2_weld_joint.h>
#include <box2d/b2_world.h>

#include <algorithm>

using namespace engine;

namespace {

constexpr int Limit = 2000000;
constexpr auto ButtonPicture = "Game-Assets/image/vantorel/levelObjects/greenRoundButton.png";
constexpr float ButtonWidthInCells = 3.5f;
constexpr float FontSizeInCells = 1.2f;
constexpr int ButtonZOrder = 800;
/// How far below the nozzle the balloon hangs, in heights of the nozzle.
constexpr float BalloonDrop = 0.9f;

} // namespace

RefPtr<WaterFactory> WaterFactory::create(int tag, GameBoard* board, Vec2 position, int unitValue) {
    return makeNode<WaterFactory>(tag, board, position, unitValue);
}

WaterFactory::WaterFactory(int tag, GameBoard* board, Vec2 position, int unitValue)
    : BaseFactory(tag, board, position, unitValue, Limit) {}

RefPtr<Water> WaterFactory::createWater(GameBoard* board, int value, bool nonMovable) {
    return Water::create(board, value, board->getLevelConfiguration()->getShowText(), nonMovable);
}

bool WaterFactory::init() {
    // The factory's own node shows nothing: what the player sees are the button and label from
    // addWaterPump. If the texture fails, init ends before either is made.
    if (!setTexture(LevelAssets::Transparent))
        return false;
    addWaterPump();
    return true;
}

void WaterFactory::addWaterPump() {
    const float cell = getCellInPoints().width;

    const auto button = Button::create(ButtonPicture);
    // A unit value of 50 gives the name "pump50".
    button->setName("pump" + std::to_string(getUnitValue()));
    scaleToWidth(*button, ButtonWidthInCells * cell);
    button->setPosition({cell, cell});
    button->setClickCallback([this](Widget&) { pumpWaterInBalloon(); });
    addChild(button, ButtonZOrder, WaterButtonTag);

    const auto label = createValueLabel(FontSizeInCells * cell);
    label->setPosition(button->getPosition());
    addChild(label, ButtonZOrder);
}

void WaterFactory::onExit() {
    BaseFactory::onExit();
    CLSLOG("Water factory exited!");
}

void WaterFactory::onPlayerReachedFinishLine() {
    BaseFactory::onPlayerReachedFinishLine();
    removeScheduledPumpWater();
}

void WaterFactory::removeScheduledPumpWater() {
    unschedule("PumpWaterScheduler");
}

void WaterFactory::pumpWaterInBalloon() {
    if (!isTouchEnabled())
        return;
    CLSLOG("Before pumping water!");
    onProduceUserInputObject();
}

void WaterFactory::produceUserInputObject() {
    CLSLOG("I am clicked now should produce water!");
    // Box2D does not allow bodies or joints to be created during a step, and a new balloon needs
    // both.
    afterPhysicsStep([this] { actualProduceUserInputObject(); });
}

void WaterFactory::actualProduceUserInputObject() {
    CLSLOG("Got notificaton to pump water!");
    const Node* level = getLevelLayer();
    // The balloon power is only checked here; this method does not spend a use.
    if (!level || !getPowerUps().canUseBalloon())
        return;
    const auto* indicator = getParent()->getChildByTag<WaterIndicator>(WaterIndicatorTag);
    auto* nozzle = level->getChildByTag<LevelObject>(FactoryNozzleTag);
    if (!indicator || !indicator->hasWater() || !nozzle || !nozzle->getPhysicsBody())
        return;

    // With a unit value of 50 and 30 left in the gauge, the press yields 30. The same limited
    // amount is counted, posted and pumped, so the three agree.
    const int amount = std::min(indicator->getWaterLeft(), getUnitValue());
    countProduction(amount);
    CLSLOG("Size of balloon produced: %d", getUnitValue());
    customEvents().post(LevelEvent::WaterProduced, box(amount));
    fillBalloon(*nozzle, amount);
}

void WaterFactory::fillBalloon(LevelObject& nozzle, int amount) {
    // The balloon is found through its physics joint, so one that has come off the nozzle is not
    // refilled and the next press hangs a new one.
    for (LevelObject* joined : PhysicsUtil::findJoinedObjects(nozzle.getPhysicsBody())) {
        if (auto* water = dynamic_cast<Water*>(joined)) {
            CLSLOG("Found Existing water attached to the nozzle updating weight for this guy: %d", water->getValue());
            water->updateQuantity(water->getValue() + amount);
            return;
        }
    }
    CLSLOG("No existing water found, adding new water to the nozzle");
    hangNewBalloon(nozzle, amount);
}

void WaterFactory::hangNewBalloon(LevelObject& nozzle, int amount) {
    const float drop = nozzle.getScaledSize().height * BalloonDrop;
    const auto water = createWater(getGameBoard(), amount, false);
    water->setPosition(nozzle.getPosition() + Vec2{nozzle.getScaledSize().width / 2, -drop});
    nozzle.getParent()->addChild(water, NewObjectZOrder);
    // This has to come before the weld, which needs the balloon's body, and after the position is
    // set.
    water->activatePhysics();

    b2WeldJointDef weld;
    weld.bodyA = nozzle.getPhysicsBody();
    weld.bodyB = water->getPhysicsBody();
    // Each anchor is measured in metres from its own body's origin. For a nozzle 100 points high,
    // a point 90 points below its origin is joined to one half a balloon's height above the
    // balloon's origin.
    weld.localAnchorA = toMetres(Vec2{0, -drop});
    weld.localAnchorB = toMetres(Vec2{0, water->getScaledSize().height / 2});
    getWorld().CreateJoint(&weld);
}
