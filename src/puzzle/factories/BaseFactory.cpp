/*
 * Turns taps into production and keeps a factory's body in step with a level that scrolls beneath
 * it. A touch leads to the subclass's produceUserInputObject(), which is expected to check the
 * limit and count what it made, and then a notification goes out. The update scheduled on entering
 * moves the body each frame.
 */
#include "puzzle/factories/BaseFactory.h"

#include "engine/core/NotificationCenter.h"
#include "engine/scene/Label.h"
#include "level/GameBoard.h"
#include "level/physics/PhysicsUnits.h"
#include "level/physics/PhysicsUtil.h"
#include "puzzle/PuzzleEvents.h"
#include "shell/NodeTags.h"
#include "shell/localisation/FontUtil.h"
#include "shell/platform/CLSLOG.h"
#include "shell/util/NodeHelpers.h"

using namespace engine;

BaseFactory::BaseFactory(int tag, GameBoard* board, Vec2 position, int unitValue, int limit)
    : LevelObject(board, position), limit(limit), unitValue(unitValue) {
    setTag(tag);
    // The qualified call keeps virtual dispatch out of the constructor.
    LevelObject::enableTouch(true);
}

void BaseFactory::onEnter() {
    LevelObject::onEnter();
    scheduleUpdate();
}

void BaseFactory::update(float /*seconds*/) {
    // Bodies live in the level's space, the factory in the scene's. With the factory at (900, 600)
    // and the level scrolled to (-300, 0), the body belongs at (1200, 600).
    if (const Node* level = getLevelLayer(); level && body)
        body->SetTransform(toMetres(getPosition() - level->getPosition()), body->GetAngle());
}

void BaseFactory::activatePhysics() {
    CLSLOG("Factory Activating physics: %s", className().c_str());
    body = PhysicsUtil::createBody(getWorld(), b2_kinematicBody, getPosition(), this);
    PhysicsUtil::addBox(*body, getScaledSize(), CollisionCategory::Untouchable);
}

void BaseFactory::onTouchBeganInRect(const Touch& /*touch*/) {
    onProduceUserInputObject();
}

void BaseFactory::onProduceUserInputObject() {
    produceUserInputObject();
    // Posted even when the limit has been reached and nothing came out.
    notifications().post(PuzzleNotification::TappedOnBlockFactory);
}

Node* BaseFactory::getLevelLayer() const {
    for (const Node* ancestor = getParent(); ancestor; ancestor = ancestor->getParent())
        if (Node* level = ancestor->getChildByTag(GameBoardTag))
            return level;
    return nullptr;
}

RefPtr<Label> BaseFactory::createValueLabel(float fontSize) const {
    auto label = createOutlinedLabel(std::to_string(unitValue), FontUtil::englishButtonFont(), fontSize);
    label->setTag(FactoryLabelTag);
    return label;
}

void BaseFactory::countProduction(int value) {
    getGameBoard()->addStepsPerformed();
    produced += value;
}
