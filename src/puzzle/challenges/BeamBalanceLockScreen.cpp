/*
 * Runs a puzzle in two stages on a fresh copy of the level: a beam to balance, then a question
 * about it. addPlayableLayer keeps the last connector if it is a solvable beam, starts its physics
 * and polls it on a repeating timer. Once the beam reports itself connected, the polling stops,
 * the beam glides aside, and a callback opens the answer part, shows the question and tidies the
 * weights. The methods that use the connector don't test it for null, so it must be set first.
 */
#include "puzzle/challenges/BeamBalanceLockScreen.h"

#include "engine/actions/Actions.h"
#include "engine/tilemap/TileMap.h"
#include "level/builders/ConnectorBuilder.h"
#include "level/builders/LevelBuilder.h"
#include "level/draggable/UserInputObject.h"
#include "level/objects/Boundaries.h"
#include "puzzle/challenges/ChallengeStyle.h"
#include "puzzle/connectors/BeamBalanceConnector.h"
#include "shell/NodeTags.h"
#include "shell/localisation/FontUtil.h"
#include "shell/localisation/LocaleText.h"
#include "shell/util/NodeHelpers.h"

using namespace engine;
using namespace ChallengeStyle;

namespace {

constexpr Vec2 PuzzlePlace{1.f / 2, 2.f / 3};
constexpr Vec2 BalancedPlace{1.f / 3, LiftedHeightShare};
constexpr auto BalanceCheckTimer = "checkForBeamBalanced";
constexpr float BalanceCheckSeconds = 1.5f;
constexpr float QuestionSizeInCells = 1.4f;
constexpr float QuestionWidthShare = 0.55f;
constexpr std::uint8_t HungWeightOpacity = 50;

/// A beam with one chain never balances, and nobody can guess the answer to no question.
bool isSolvable(const BeamBalanceConnector& beam) {
    return beam.getChains().size() > 1 && !beam.getQuestion().empty() && beam.getAnswer() >= 0 &&
           beam.getAnswer() <= BaseLockScreen::LargestAnswer;
}

} // namespace

RefPtr<BeamBalanceLockScreen> BeamBalanceLockScreen::create(GameBoard* board) {
    return makeNode<BeamBalanceLockScreen>(board);
}

BeamBalanceLockScreen::BeamBalanceLockScreen(GameBoard* board) : BaseLockScreen(board) {}

BeamBalanceLockScreen::~BeamBalanceLockScreen() = default;

int BeamBalanceLockScreen::getAnswer() const {
    return connector->getAnswer();
}

void BeamBalanceLockScreen::setConnector(BeamBalanceConnector* beam) {
    connector = beam;
}

bool BeamBalanceLockScreen::addPlayableLayer() {
    const auto builder = LevelBuilder::create(getGameBoard());
    const auto connectors = ConnectorBuilder::create(getGameBoard())->build(*builder->buildMap());
    // Only the last connector counts: a map that ends in another kind gives null here, and the
    // screen is refused. The member's RefPtr keeps the beam once the local list is gone.
    setConnector(connectors.empty() ? nullptr : dynamic_cast<BeamBalanceConnector*>(connectors.back().get()));
    if (!connector || !isSolvable(*connector))
        return false;

    builder->addUserInputRestingFloor(this)->addBoundaries(this);
    // Loose balloons would hide behind the title.
    getChildByTag<Boundaries>(BoundariesTag)->setCeilingHeight(getTitleBottom());
    // The order matters. activatePhysics adds the chains to the beam's parent, the move then
    // shifts beam, pivot and chains together, and the test weights are placed around the beam's
    // final position.
    addChild(connector, PuzzleZOrder);
    connector->activatePhysics();
    connector->setTransformWithPhysics(windowSize.at(PuzzlePlace), 0);
    connector->addTestWeights();
    schedule(BalanceCheckTimer, BalanceCheckSeconds, [this] { checkForBeamBalanced(); });
    return true;
}

void BeamBalanceLockScreen::checkForBeamBalanced() {
    if (!connector->isConnected())
        return;
    // Stopped first, or the next tick would start the glide and the question again.
    unschedule(BalanceCheckTimer);
    playEncouragementWords();
    connector->setAsImmutable();
    const auto ask = [this] {
        openAnswerPart();
        showQuestion();
        adjustUserInputObjects();
    };
    runAction(act::sequence({glide(*connector, windowSize.at(BalancedPlace)), act::call(ask)}));
}

void BeamBalanceLockScreen::showQuestion() {
    const auto label = createOutlinedLabel(getLocaleText(connector->getQuestion()), FontUtil::buttonFont(),
                                           QuestionSizeInCells * getCellInPoints().width);
    shrinkToWidth(*label, QuestionWidthShare * windowSize.width);
    showLabel(label, getQuestionPosition(), AnswerZOrder, QuestionLabelTag);
}

void BeamBalanceLockScreen::adjustUserInputObjects() {
    // Hung weights stay as a faint picture of the solution, and cascading fades their child nodes
    // with them. Loose ones leave the level.
    for (const auto& object : getChildrenOfType<UserInputObject>()) {
        if (object->getTag() == SnappedUserInputObjectTag) {
            object->setOpacity(HungWeightOpacity);
            object->setCascadeOpacityEnabled(true);
        } else {
            object->removeFromLevel();
        }
    }
}
