/*
 * Lets the child move the handle of a number gap until the split is friendly, then asks for the
 * sum of the two starting parts. addPlayableLayer picks the gap, records its starting distances
 * and listens for changes. Each change redraws the equations and schedules a single check; a
 * friendly split locks the gap, lifts it and opens the question. The handle doesn't alter the
 * recorded distances, so the answer stays the same however the gap is split.
 */
#include "puzzle/challenges/BridgingLockScene.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "engine/tilemap/TileMap.h"
#include "level/builders/ConnectorBuilder.h"
#include "level/builders/LevelBuilder.h"
#include "presentation/voice/VoiceLine.h"
#include "presentation/voice/VoiceOverFactory.h"
#include "puzzle/challenges/ChallengeStyle.h"
#include "puzzle/connectors/MovingTriangleConnector.h"
#include "shell/localisation/LocaleText.h"
#include "shell/localisation/LocalizationSystem.h"

#include <algorithm>
#include <cmath>

using namespace engine;
using namespace ChallengeStyle;

namespace {

// The tilt is a float, so a level gap is one within this tolerance of zero, to either side.
constexpr float GreatestTiltInDegrees = 0.01f;
constexpr auto FriendlyCheckTimer = "checkForFriendlyNumber";
constexpr float SecondsAtRest = 1.5f;
constexpr float RiseSeconds = 1;
/// From the gap's line to the ears of its bats.
constexpr float GapHeightInCells = 3.1f;

RefPtr<MovingTriangleConnector> findLastLevelGap(const ConnectorBuilder::Connectors& connectors) {
    RefPtr<MovingTriangleConnector> last;
    // Later matches overwrite earlier ones, so the last level gap wins; without one the result is
    // null.
    for (const auto& each : connectors)
        if (auto* gap = dynamic_cast<MovingTriangleConnector*>(each.get());
            gap && std::abs(gap->getTiltAngle()) <= GreatestTiltInDegrees)
            last = gap;
    return last;
}

} // namespace

RefPtr<BridgingLockScene> BridgingLockScene::create(GameBoard* board) {
    return makeNode<BridgingLockScene>(board);
}

BridgingLockScene::BridgingLockScene(GameBoard* board) : BaseLockScreen(board) {}

BridgingLockScene::~BridgingLockScene() = default;

std::string BridgingLockScene::getTitleText() const {
    return getLocaleText("Make numbers friendly!");
}

void BridgingLockScene::setConnector(MovingTriangleConnector* gap) {
    connector = gap;
}

bool BridgingLockScene::addPlayableLayer() {
    const auto map = LevelBuilder::create(getGameBoard())->buildMap();
    setConnector(findLastLevelGap(ConnectorBuilder::create(getGameBoard())->build(*map)).get());
    if (!connector || !connector->canBeSplitFriendly())
        return false;

    connector->setPosition(windowSize.centre());
    connector->setChangeCallback([this] { onHandleMoved(); });
    // Read before the gap joins the screen, while the handle is still where the map put it.
    setIntitialLeftDistance(connector->getDistanceLeft());
    setIntitialRightDistance(connector->getDistanceRight());
    addChild(connector, PuzzleZOrder);
    return true;
}

void BridgingLockScene::onEnter() {
    BaseLockScreen::onEnter();
    VoiceOverFactory::getSharedInstance()
        ->getVoiceOver({VoiceLine::RememberToMoveTheLog, VoiceLine::FriendlyNumbers})
        ->play();
}

void BridgingLockScene::onHandleMoved() {
    renderEquations(initialLeftDistance, initialRightDistance, connector->getDistanceLeft(),
                    connector->getDistanceRight());
    scheduleOnce(FriendlyCheckTimer, SecondsAtRest, [this] { checkForFriendlyNumber(); });
}

void BridgingLockScene::checkForFriendlyNumber() {
    // The gap stays movable, and its next change schedules another check.
    if (!connector->hasFriendlyPart())
        return;
    connector->setAsImmutable();
    playEncouragementWords();
    const auto ask = [this] {
        openAnswerPart();
        showQuestion(initialLeftDistance, initialRightDistance);
    };
    // On a phone the title takes more of the window.
    const float highest = getTitleBottom() - GapHeightInCells * getCellInPoints().height;
    // The lower of two heights, so that the bats' ears stay below the title. With a window 320
    // high, cells of 32 and the title's bottom at 270, the share gives 240 but the title allows
    // only 270 - 99.2 = 170.8, which is used.
    const Vec2 goal(windowSize.width / 2, std::min(LiftedHeightShare * windowSize.height, highest));
    connector->runAction(act::sequence({act::moveTo(RiseSeconds, goal), act::call(ask)}));
}

void BridgingLockScene::showQuestion(int a, int b) {
    const std::string words = getLocaleText("What is");
    // English puts the words first, as in "What is 7 + 5 = ?"; the other languages get them after
    // the sum.
    const std::string text = LocalizationSystem::sharedLocalSystem()->isEnglishCurrentLanguage()
                                 ? formatText("%s %d + %d = ?", {words, a, b})
                                 : formatText(" %d + %d %s ?", {a, b, words});
    showLabel(createLabel(text, PlainColor), getQuestionPosition(), PuzzleZOrder, QuestionLabelTag);
}
