#include "level/kinds/BalancingLevel.h"

#include "level/GameBoard.h"
#include "level/LevelConfiguration.h"
#include "puzzle/challenges/BeamBalanceLockScreen.h"

bool BalancingLevel::hasChallengeConnector() const {
    return getGameBoard()->getLevelConfiguration()->getHasBeamBalanceConnector();
}

engine::RefPtr<BaseLockScreen> BalancingLevel::createChallenge() const {
    // A board of its own brings a world of its own, free of the level's beams and walls.
    const auto board = GameBoard::create(getGameBoard()->getStudentModel());
    board->getLevelConfiguration()->setTheme(getGameBoard()->getLevelConfiguration()->getTheme());
    return BeamBalanceLockScreen::create(board.get());
}
