/*
 * Builds a level that can be lost by running out of water, balloons or time, and winds it up when
 * it ends. findFailure() weighs the three in a fixed order, and checkGameFailedCondition() writes
 * the outcome to the board. At the end the timers, factories and buttons beside this layer are
 * stopped before the result is asked for.
 */
#include "level/kinds/FireWaterLevel.h"

#include "engine/core/NotificationCenter.h"
#include "engine/ui/Button.h"
#include "level/GameBoard.h"
#include "level/LevelConfiguration.h"
#include "level/LevelEvents.h"
#include "level/builders/LevelBuilder.h"
#include "level/overlays/LevelTimer.h"
#include "level/overlays/WaterIndicator.h"
#include "level/physics/PhysicsUtil.h"
#include "puzzle/connectors/FireConnector.h"
#include "puzzle/factories/BaseFactory.h"
#include "puzzle/powerups/PowerUpManager.h"
#include "shell/NodeTags.h"

using namespace engine;

void FireWaterLevel::addLevelObjects(GameBoard* board) {
    LevelBuilder::create(board)
        ->addMap(this)
        ->addBackground(this)
        ->addStaticCollisions(this)
        ->addPlayer(this)
        ->addFinishLine(this)
        ->addConnectors(this)
        ->addPredefinedUserInputObjects(this)
        ->addPowerUps(this)
        ->addWaterFactory(getParent());
    // Observed before startTips() announces the level as loaded, so a countdown that starts then
    // cannot finish unheard. BaseLevel::onExit() removes the observer.
    customEvents().addObserver(this, LevelEvent::CountdownTimerFinished, [this] { onCountdownTimerGoesOff(); });
    startTips();
}

bool FireWaterLevel::checkGameFailedCondition() {
    const std::optional<GameEndReason> failure = findFailure();
    if (failure)
        getGameBoard()->setGameOverReason(*failure);
    return failure.has_value();
}

std::optional<GameEndReason> FireWaterLevel::findFailure() const {
    const auto* gauge = getParent()->getChildByTag<WaterIndicator>(WaterIndicatorTag);
    // Water is checked whatever connector comes next, and a missing gauge counts as empty.
    if (!gauge || !gauge->hasWater())
        return GameEndReason::WaterExhausted;
    b2World& world = getGameBoard()->getLevelConfiguration()->getWorld();
    // The cast also gives null when no connector is left, so balloons and time matter only while a
    // fire is next. If both have run out, the balloons are named as the reason.
    if (!dynamic_cast<FireConnector*>(PhysicsUtil::findNextDisconnectedConnector(world)))
        return std::nullopt;
    if (!getGameBoard()->getPowerUpManager()->canUseBalloon())
        return GameEndReason::PowerExhausted;
    return countdownOver ? std::optional(GameEndReason::TimeOver) : std::nullopt;
}

void FireWaterLevel::playerReachedFinishLine() {
    BaseLevel::playerReachedFinishLine();
    const Node& scene = *getParent();
    for (const auto& timer : scene.getChildrenOfType<LevelTimer>())
        timer->stopTimer();
    for (const auto& factory : scene.getChildrenOfType<BaseFactory>())
        factory->onPlayerReachedFinishLine();
    for (const auto& button : scene.getChildrenOfType<Button>())
        button->setTouchEnabled(false);
    notifications().post(LevelNotification::ShowOutroScreen);
}
