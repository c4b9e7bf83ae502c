#include "level/draggable/Block.h"

#include "engine/actions/Actions.h"
#include "engine/core/Controller.h"
#include "engine/core/NotificationCenter.h"
#include "level/GameBoard.h"
#include "level/LevelConfiguration.h"
#include "level/LevelEvents.h"
#include "level/objects/SwipeHit.h"
#include "level/physics/PhysicsUnits.h"
#include "level/physics/PhysicsUtil.h"
#include "presentation/voice/VoiceCounter.h"
#include "presentation/voice/VoiceLine.h"
#include "puzzle/factories/BlockFactory.h"
#include "puzzle/powerups/PowerUpManager.h"
#include "shell/NodeTags.h"
#include "shell/platform/CLSLOG.h"

#include <algorithm>
#include <cmath>
#include <optional>

using namespace engine;

namespace {

constexpr float SecondsUntilSliceable = 1;
constexpr float SecondsUntilPiecesJump = 0.01f;
/// Brings a floating piece to rest after its jump, well inside the window.
constexpr float FloatingPieceDamping = 4;

/// Where the line through two points on different heights crosses y = 0.
float crossAxis(Vec2 a, Vec2 b) {
    return a.x + (b.x - a.x) * a.y / (a.y - b.y);
}

} // namespace

bool Block::shouldReactToSlices() const {
    return (isTouchEnabled() && age > SecondsUntilSliceable) || getChildByTag(SliceHintTag);
}

int Block::getComputedUnitsOfBlock1(int a, int b) const {
    return std::abs(a == 0 ? b : b == 0 ? a : std::min(a, b));
}

float Block::onRayCast(const SwipeHit& hit) {
    if (!shouldReactToSlices()) {
        CLSLOG("Not able to slice, giving the call to someone else");
    } else if (!getPowerUps().canSlice()) {
        if (!getConfiguration().getPowerUpPanelNotShown())
            getGameBoard()->getVoiceCounter()->playOutOfScissors();
    } else if (!isAlreadyConsumed() && getParent()) {
        CLSLOG("INPUT DETAILS %f, %f, %f", hit.point.x, hit.point.y, hit.fraction);
        slice(hit);
    }
    return SwipeHit::GoOn;
}

float Block::getRayMidPointInBody(const SwipeHit& hit) const {
    const auto toBlock = [this](Vec2 point) { return (point - getPosition()).rotated(-body->GetAngle()); };

    // The finger's way may curve, so its last points on either side of the block say best where it crossed.
    const float clearance = getSingleUnitScaledSize(getGameBoard()).height / 2;
    std::optional<Vec2> above;
    std::optional<Vec2> below;
    for (std::size_t i = 0; i + 1 < hit.swipePoints.size(); ++i) {
        const Vec2 point = toBlock(hit.swipePoints[i]);
        if (point.y >= clearance && (!above || point.y < above->y))
            above = point;
        else if (point.y <= -clearance && (!below || point.y > below->y))
            below = point;
    }
    if (above && below)
        return crossAxis(*above, *below);

    // A quick stroke leaves no point on one side.
    const Vec2 start = toBlock(hit.rayStart);
    const Vec2 end = toBlock(hit.rayEnd);
    return start.y * end.y < 0 ? crossAxis(start, end) : toBlock(hit.point).x;
}

void Block::slice(const SwipeHit& hit) {
    const float cut = getRayMidPointInBody(hit);
    const float length = getChoppableObjectLength() / controller().getContentScaleFactor();
    const int logs = getChoppableWeight();
    // A cut beyond the end counts as one at the end.
    const float longerShare = std::min(std::abs(cut) / length + 0.5f, 1.f);
    const int longer = static_cast<int>(std::lround(longerShare * static_cast<float>(logs)));
    const int piece = getComputedUnitsOfBlock1(longer, logs - longer);
    const int rest = getValue() - piece;
    if (piece == 0 || rest == 0 || std::min(piece, rest) < minSplitBlockSize)
        return;

    getGameBoard()->performAsOneStep([this] { rearrangeAttachedObjects(); });
    getPowerUps().consumeSlice();
    sometimesSay(getValue(), VoiceLine::Minus, piece, rest);
    replaceWithPieces(piece, rest, cut);
    notifications().post(LevelNotification::BlockSliced);
}

void Block::replaceWithPieces(int leftValue, int rightValue, float cut) {
    const auto left = BlockFactory::createBlock(getGameBoard(), leftValue, false);
    const auto right = BlockFactory::createBlock(getGameBoard(), rightValue, false);

    // The jump alone hardly moves a heavy piece, and one bat would hide the other piece, so each glides by half its
    // length. The right wall does not stop loose objects: near it, both pieces keep further to the left.
    const float rightWidth = right->getScaledSize().width;
    const float onScreenX = getParent()->convertToWorldSpace(getPosition()).x;
    const float overshoot = std::max(0.f, onScreenX + rightWidth - windowSize.width);
    const Vec2 apart(0, cut / 2);
    Vec2 leftStart = getPosition() - apart;
    // From inside a stack of rods, the small piece would be squeezed out on any side.
    if (isUpright() && right->getScaledSize().height > 2 * left->getScaledSize().height)
        leftStart.x -= std::min(rightWidth / 2, onScreenX - left->getScaledSize().width / 2);
    addPiece(left, leftStart, Side::Left, -left->getScaledSize().width / 2 - overshoot);
    addPiece(right, getPosition() + apart, Side::Right, rightWidth / 2 - overshoot);
    removeFromLevel();
}

void Block::addPiece(const RefPtr<Block>& piece, Vec2 position, Side side, float glide) {
    const float degrees = std::abs(getRotation());
    piece->setResetPosition(position);
    piece->setTransformWithPhysics(position, degrees);
    getParent()->addChild(piece, NewObjectZOrder);

    piece->runAction(act::after(SecondsUntilPiecesJump, [block = piece.get(), position, degrees, side, glide] {
        block->activatePhysics();
        block->setTransformWithPhysics(position, degrees);
        if (block->isUpright())
            block->glideBy(glide);
        if (side == Side::Left)
            block->jumpLeft();
        else
            block->jumpRight();
    }));
}

void Block::glideBy(float distance) {
    makeBodyFloat();
    body->SetLinearDamping(FloatingPieceDamping);
    // A damped body covers its speed divided by its damping.
    body->SetLinearVelocity({toMetres(distance) * FloatingPieceDamping, 0});
}
