/*
 * Builds the objects that bridge and balancing levels share and picks what follows the end of an
 * attempt. A win may lead to a challenge, shown next to this layer after a short pause; otherwise
 * ShowOutroScreen is posted at once. The choice reads the board's end reason, which must be set
 * before playerReachedFinishLine() runs.
 */
#include "level/kinds/BuildingLevel.h"

#include "engine/actions/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "level/GameBoard.h"
#include "level/LevelConfiguration.h"
#include "level/LevelEvents.h"
#include "level/LevelMapError.h"
#include "level/builders/LevelBuilder.h"
#include "puzzle/challenges/FinalGameScreenFactory.h"
#include "puzzle/factories/BlockFactory.h"
#include "shell/NodeTags.h"
#include "shell/platform/CLSLOG.h"

using namespace engine;

namespace {
constexpr float SecondsUntilChallenge = 0.5f;
}

// The block factory goes to the parent, so it does not scroll with this layer, and
// playerReachedFinishLine() looks for it there.
void BuildingLevel::addLevelObjects(GameBoard* board) {
    LevelBuilder::create(board)
        ->addMap(this)
        ->addBackground(this)
        ->addBoundaries(this)
        ->addStaticCollisions(this)
        ->addUserInputRestingFloor(this)
        ->addPlayer(this)
        ->addFinishLine(this)
        ->addConnectors(this)
        ->addPredefinedUserInputObjects(this)
        ->addPowerUps(this)
        ->addBlockFactory(getParent());
    startTips();
}

bool BuildingLevel::shouldShowLockScreen() const {
    const LevelConfiguration& configuration = *getGameBoard()->getLevelConfiguration();
    return getGameBoard()->getGameOverReason() == GameEndReason::Win && !configuration.getHideLockScreen() &&
           (hasChallengeConnector() || configuration.getHasFinalGameScreen());
}

void BuildingLevel::playerReachedFinishLine() {
    BaseLevel::playerReachedFinishLine();
    for (const auto& factory : getParent()->getChildrenOfType<BlockFactory>())
        factory->enableTouch(false);

    // We may be inside the world's step, so the challenge, which has bodies, is not made before it is shown.
    if (shouldShowLockScreen())
        runAction(act::after(SecondsUntilChallenge, [this] { showLockScreen(); }));
    else
        notifications().post(LevelNotification::ShowOutroScreen);
}

void BuildingLevel::showLockScreen() {
    if (const auto screen = createLockScreen())
        getParent()->addChild(screen, LockScreenZOrder);
    else
        notifications().post(LevelNotification::ShowOutroScreen);
}

// The kind's own challenge comes first; the final game screen steps in when there is no connector
// or createChallenge() gives null. If this returns null as well, showLockScreen() goes on to the
// result, so a win is never left without a next step.
RefPtr<BaseLockScreen> BuildingLevel::createLockScreen() const {
    try {
        RefPtr<BaseLockScreen> screen = hasChallengeConnector() ? createChallenge() : nullptr;
        if (!screen && getGameBoard()->getLevelConfiguration()->getHasFinalGameScreen())
            screen = FinalGameScreenFactory::getFinalGameScreen(getGameBoard());
        return screen;
    } catch (const LevelMapError& error) {
        // A challenge reads the map again. If that has gone in the meantime, the win still counts.
        CLSLOG("%s", error.what());
        return nullptr;
    }
}
