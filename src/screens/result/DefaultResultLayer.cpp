/*
 * Runs the end of a level as a timed chain. showResultLayer builds the overlay, settles the score
 * and records the attempt in one call; after that, delayed callbacks carry the sequence on:
 * addCandiesEaten starts the point counter, progressBarAndStars the stars, afterLevel tries for a
 * rating and moveToNextScreen queues the change of scene. The steps share board, score and
 * message, which are settled during setup, and the counters pointsShown and starsShown, which
 * advance by one per callback.
 */
#include "screens/result/DefaultResultLayer.h"

#include "data/FacadeFactory.h"
#include "engine/core/Controller.h"
#include "engine/core/Scheduler.h"
#include "engine/render/TextureCache.h"
#include "level/GameBoard.h"
#include "level/LevelConfiguration.h"
#include "level/LevelProgressController.h"
#include "presentation/voice/VoiceOverFactory.h"
#include "screens/launch/AppStrategyFactory.h"
#include "services/rating/RatingController.h"
#include "services/tracking/Tracking.h"
#include "shell/NodeTags.h"
#include "shell/SharedPictures.h"
#include "shell/platform/CLSLOG.h"
#include "shell/settings/Session.h"
#include "shell/util/VantorelUtil.h"

using namespace engine;
using namespace SharedConstants;
using vantorel::rating::RatingController;

namespace {

constexpr auto NoScoreSound = "Assets/audio/sounds/outro/points_ticker_bonus_no_score_01.aac";
constexpr auto StarSound = "Assets/audio/sounds/outro/star.aac";

constexpr int StarsForTrophy = 2;

constexpr float CounterDelay = 0.1f;
constexpr float SecondsPerPoint = 0.05f;
constexpr float PauseBeforeStars = 0.5f;
constexpr float StarInterval = 0.5f;
// Shorter than StarInterval, so WaitAfterStars has to cover the difference. Three stars take 3 *
// 0.5 = 1.5 seconds to appear, and the wait is 3 * 0.4 + 1 = 2.2 seconds.
constexpr float WaitPerStar = 0.4f;
constexpr float WaitAfterStars = 1;
constexpr float WaitBeforeLeaving = 3;
constexpr float WaitBeforeLeavingAfterRating = 4;

} // namespace

void DefaultResultLayer::showResultLayer(Node* parent, GameBoard* board) {
    const auto overlay = makeNode<DefaultResultLayer>();
    parent->addChild(overlay, ResultOverlayZOrder);
    // Must run before recordAttempt, which stores the score that is computed in here.
    const int stars = overlay->setupGameBoardDetail(board->getLevelEntityId(), board);
    RatingController::getInstance()->setPlayedAtLeastOneLevel(stars);
    overlay->recordAttempt();
}

void DefaultResultLayer::onEnter() {
    VantorelLayerBase::onEnter();
    setUserInteractionEnabled(true);
}

bool DefaultResultLayer::handleExitButtonClicked() {
    trackAction(Tracker::Result, Tracker::GoToMenu);
    return VantorelLayerBase::handleExitButtonClicked();
}

// The order matters: board comes first because isWin() reads it, and the score and message must be
// settled before addCandiesEaten writes the message and derives its timers from the points. If the
// level is not found, the overlay is still built, but no name is set.
int DefaultResultLayer::setupGameBoardDetail(int levelId, GameBoard* finishedBoard) {
    board = finishedBoard;
    if (const auto level = FacadeFactory::getSharedLevelFacadeInstance()->findLevel(levelId))
        setName(level->getName());

    setupBackgroundMode(SharedPictures::Mask, BackgroundMode::Stretch);
    addGreenBox();
    addLevelIndicator();
    addStars();
    computeNumberOfStars();
    addVictoryAnimation();
    addCandiesEaten();

    trackAction(Tracker::Result, Tracker::ShowResultScreen);
    trackStage(Tracker::ResultScreen);
    trackAction(Tracker::Rating, Tracker::LevelFailedReason, getGameOverReasonString());
    CLSLOG("Computed the number of stars: %d", score.stars);
    return score.stars;
}

void DefaultResultLayer::computeNumberOfStars() {
    // A failure keeps the default Score of no stars, no points and praise 0. A win in too many
    // steps gets the same values from scoreWin, so it also draws its message from the praise 0
    // row.
    if (isWin())
        score = scoreWin(board->getStepsPerformed(), board->getLevelConfiguration()->getMinimumSteps());
    message = ResultMessage::pick(score.praise);
}

void DefaultResultLayer::recordAttempt() const {
    const int studentId = Session::getSharedInstance()->getLoggedInStudentId();
    FacadeFactory::getSharedStudentLevelFacadeInstance()->createStudentLevelEntry(
        studentId, board->getLevelEntityId(), isWin() ? Status::Completed : Status::Failed, board->getStepsPerformed(),
        score.stars);
    // The next level opens now, since the game may be closed before the overlay moves on.
    if (isWin())
        AppStrategyFactory::sharedInstance()->getAppStrategy()->findNextLevelFor(studentId);
}

void DefaultResultLayer::addCandiesEaten() {
    addResultLabels();
    VoiceOverFactory::getSharedInstance()->playVoiceOverIfNonePlaying({message.voiceLine, VoiceOverFactory::PauseLine});
    if (!isWin())
        playSound(NoScoreSound);
    CLSLOG("Steps performed: %d", board->getStepsPerformed());

    // One call more than there are points, because the first call shows 0. With no points the
    // counter still runs once.
    schedule("countPoints", SecondsPerPoint, score.points + 1, CounterDelay, [this] { updateCandiesEatenLabel(); });
    // Timed to start half a second after the counter reaches its total: for 20 points, 0.1 + 20 *
    // 0.05 + 0.5 = 1.6 seconds.
    scheduleOnce("stars", CounterDelay + score.points * SecondsPerPoint + PauseBeforeStars,
                 [this] { progressBarAndStars(); });
}

void DefaultResultLayer::updateCandiesEatenLabel() {
    showPoints(pointsShown++);
    if (isWin())
        VantorelUtil::getSharedInstance()->playBleep();
}

void DefaultResultLayer::progressBarAndStars() {
    // This delay runs alongside the star schedule rather than after it, so it has to outlast the
    // last star. Without stars it is just WaitAfterStars.
    performSelectorWithObjectAfterDelay([this] { afterLevel(); }, score.stars * WaitPerStar + WaitAfterStars);
    if (score.stars > 0)
        schedule("nextStar", StarInterval, score.stars, StarInterval, [this] { showNextStar(); });
}

void DefaultResultLayer::showNextStar() {
    // Passes the index of the star and then advances, so starsShown below already includes this
    // star.
    showGoldStar(starsShown++);
    playSound(StarSound);
    // The test for equality adds the trophy once, together with the second star; a third star does
    // not add another.
    if (starsShown == StarsForTrophy)
        addTrophey();
}

void DefaultResultLayer::afterLevel() {
    trackAction(Tracker::Rating, Tracker::LevelEndTryRating);
    const bool asked =
        RatingController::getInstance()->askForInAppRatingIfPossible(score.stars, PropertyValue::DefaultResultLayer);
    // The longer wait applies when askForInAppRatingIfPossible answers true.
    performSelectorWithObjectAfterDelay([this] { moveToNextScreen(); },
                                        asked ? WaitBeforeLeavingAfterRating : WaitBeforeLeaving);
}

void DefaultResultLayer::moveToNextScreen() {
    trackAction(Tracker::Result, Tracker::PlayNextLevel);
    VantorelUtil::getSharedInstance()->playBleep();
    CLSLOG("Vital Stats: SceneName: %s", getName().c_str());

    // The queued call holds its own reference, so the overlay still exists when the call runs,
    // even if its scene has gone by then.
    controller().getScheduler().runOnMainThread([overlay = RefPtr(this)] {
        // The pause menu may have taken the level away in this very frame.
        if (overlay->isRunning() && !controller().isSceneChangePending())
            overlay->replaceLevel();
    });
}

void DefaultResultLayer::replaceLevel() {
    // The next scene is made while the finished board is still at hand. Both board and this
    // overlay are used again after popScene; the reference held by the queued call keeps the
    // overlay alive, and the overlay's own reference keeps the board.
    const auto next = isWin() ? LevelProgressController::getNextLevel(true)
                              : LevelProgressController::buildLevel(board->getStudentModel());
    controller().popScene();
    // Done only on the way to another level; replaying the failed one would need the same textures
    // again.
    if (next && isWin())
        TextureCache::instance().removeUnusedTextures();
    controller().pushScene(next);
}

bool DefaultResultLayer::isWin() const {
    return board->getGameOverReason() == GameEndReason::Win;
}

// The result is tracked as LevelFailedReason for every outcome, so a win is reported there too, as
// "WIN". A reason without a case of its own falls through to the last return.
std::string DefaultResultLayer::getGameOverReasonString() const {
    switch (board->getGameOverReason()) {
    case GameEndReason::Aborted:
        return "LEVEL_ABORTED";
    case GameEndReason::Win:
        return "WIN";
    case GameEndReason::TimeOver:
        return "RAN_OUT_OF_TIME";
    case GameEndReason::WaterExhausted:
        return "WATER_EXHAUSTED";
    case GameEndReason::PowerExhausted:
        return "POWER_EXHAUSTED";
    case GameEndReason::FailedLockScreen:
        return "FAILED_LOCK_SCREEN";
    }
    return "REASON_NOT_LISTED";
}
