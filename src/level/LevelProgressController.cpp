/*
 * Turns a student's level record into a scene that is ready to run. The level's type picks the
 * layer, the record is marked as current, and the layer receives a new board before it is put into
 * a scene. getNextLevel() only finds the record and hands it on.
 */
#include "level/LevelProgressController.h"

#include "data/FacadeFactory.h"
#include "level/GameBoard.h"
#include "level/LevelMapError.h"
#include "level/LevelScene.h"
#include "level/kinds/BalancingLevel.h"
#include "level/kinds/BridgeLevel.h"
#include "level/kinds/FireWaterLevel.h"
#include "screens/launch/AppStrategyFactory.h"
#include "shell/settings/Session.h"

using namespace engine;

namespace {

RefPtr<BaseLevel> createLayerFor(const LevelModel& level) {
    if (level.isBridgeLevel())
        return makeNode<BridgeLevel>();
    if (level.isBalancingLevel())
        return makeNode<BalancingLevel>();
    if (level.isFireWaterLevel())
        return makeNode<FireWaterLevel>();
    return nullptr;
}

} // namespace

RefPtr<Scene> LevelProgressController::buildLevel(StudentLevelModel* record) {
    // An incomplete record gives null without an alert, which is also how the end of the levels
    // comes back through getNextLevel().
    if (!record || !record->getLevel() || !record->getStudent())
        return nullptr;
    const LevelModel& model = *record->getLevel();
    const RefPtr<BaseLevel> level = createLayerFor(model);
    if (!level) {
        LevelMapError(model.getJsonFile(), "its type \"" + model.getType() + "\" is unknown").report();
        return nullptr;
    }
    // Marked only once a layer exists, so an unknown type leaves the student's current level as it
    // was.
    FacadeFactory::getSharedStudentLevelFacadeInstance()->markAsCurrent(record->getStudent()->getEntityId(),
                                                                        record->getEntityId());
    // This reference to the board ends with the statement; the board lives on only if the layer
    // keeps its own.
    level->initilizeLevel(GameBoard::create(record).get());
    return LevelScene::createScene(level.get());
}

RefPtr<Scene> LevelProgressController::getNextLevel(bool) {
    const int studentId = Session::getSharedInstance()->getLoggedInStudentId();
    return buildLevel(AppStrategyFactory::sharedInstance()->getAppStrategy()->findNextLevelFor(studentId).get());
}
