/*
 * Decides when a bridge level is lost and supplies its challenge. The verdict concerns only the
 * next open gap: as long as one tool is left, the gap needs neither, or a loose object in view
 * fits, play goes on. The end reason is set only after all these ways out are closed.
 */
#include "level/kinds/BridgeLevel.h"

#include "level/GameBoard.h"
#include "level/LevelConfiguration.h"
#include "level/draggable/UserInputObject.h"
#include "level/physics/PhysicsUtil.h"
#include "puzzle/challenges/BridgingLockScene.h"
#include "puzzle/connectors/Connector.h"
#include "puzzle/powerups/PowerUpManager.h"

using namespace engine;

bool BridgeLevel::checkGameFailedCondition() {
    GameBoard& board = *getGameBoard();
    if (board.getPowerUpManager()->canSlice() || board.getPowerUpManager()->canJoin())
        return false;
    Connector* gap = PhysicsUtil::findNextDisconnectedConnector(board.getLevelConfiguration()->getWorld());
    if (!gap || !(gap->isSliceRequired() || gap->isJoinRequired()) || gap->canAttach(findLooseObjectsInView()))
        return false;
    board.setGameOverReason(GameEndReason::PowerExhausted);
    return true;
}

std::vector<UserInputObject*> BridgeLevel::findLooseObjectsInView() const {
    auto objects = PhysicsUtil::findObjects<UserInputObject>(getGameBoard()->getLevelConfiguration()->getWorld());
    std::erase_if(objects, [this](const UserInputObject* object) {
        // Adding the layer's scroll gives the place in the window: with the layer at -300, an
        // object at 250 lands at -50 and is out of view.
        const float x = object->getPosition().x + getPosition().x;
        return x <= 0 || x >= winSize.width || object->isAlreadyConsumed();
    });
    return objects;
}

bool BridgeLevel::hasChallengeConnector() const {
    return getGameBoard()->getLevelConfiguration()->getHasMovingTriangleConnector();
}

RefPtr<BaseLockScreen> BridgeLevel::createChallenge() const {
    return BridgingLockScene::create(getGameBoard());
}
