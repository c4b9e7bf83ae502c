/*
 * Slows the player as soon as the snowflake is collected, and lifts the effect after six seconds
 * or when a bridge is built. The collecting itself is left to BasePowerUp, which adds a use that
 * the end of the effect spends. Player and scene are looked up through the parent each time, and a
 * missing one is passed over.
 */
#include "puzzle/powerups/SlowMotionPower.h"

#include "engine/core/NotificationCenter.h"
#include "level/LevelEvents.h"
#include "level/objects/Player.h"
#include "puzzle/powerups/PowerUpManager.h"
#include "shell/NodeTags.h"
#include "shell/platform/CLSLOG.h"
#include "shell/util/NodeHelpers.h"

#include <box2d/b2_body.h>

using namespace engine;

namespace {

constexpr auto FrostPicture = "Game-Assets/image/vantorel/levelObjects/frozen.jpeg";
// Out of 255, so the frost is 40 per cent opaque.
constexpr std::uint8_t FrostOpacity = 102;
constexpr int FrostZOrder = 100;

constexpr float Slowdown = 6;
constexpr float EffectSeconds = 6;
/// Longer than the effect, whose timer would stop with the snowflake.
constexpr float LingerSeconds = 7;

} // namespace

RefPtr<SlowMotionPower> SlowMotionPower::create(GameBoard* board, Vec2 position) {
    return makeNode<SlowMotionPower>(board, position);
}

SlowMotionPower::SlowMotionPower(GameBoard* board, Vec2 position)
    : BasePowerUp(board, position, PowerType::SlowMotion, "snowflake.png") {}

SlowMotionPower::~SlowMotionPower() {
    CLSLOG("removing powerup");
}

void SlowMotionPower::collectPower() {
    BasePowerUp::collectPower();
    activatePowerup();
    customEvents().addObserver(this, LevelEvent::BridgeBuilt, [this] { endSlowMoEffectCallback(); });
}

void SlowMotionPower::addPowerToGameBoard() {
    getPowerUps().addSlowMotionPower();
}

void SlowMotionPower::afterAddingToGameBoard() {
    // The flight takes 0.6 seconds and this wait 7, so the snowflake is hidden some 7.6 seconds
    // after the collect, when the 6-second timer has already run.
    scheduleOnce("linger", LingerSeconds, [this] { BasePowerUp::afterAddingToGameBoard(); });
}

void SlowMotionPower::activatePowerup() {
    Player* player = findPlayer();
    if (!player || !player->getPhysicsBody())
        return;
    // Works from the present horizontal speed: 12 becomes 2.
    player->setNewVelocity(player->getPhysicsBody()->GetLinearVelocity().x / Slowdown);
    scheduleOnce("endSlowMoEffect", EffectSeconds, [this] { endSlowMoEffect(); });

    // The frost hangs on the scene and not on the level layer, whose scrolling would carry it out
    // of the window.
    if (Node* scene = getLevelScene()) {
        const auto frost = Sprite::create(FrostPicture);
        stretchToSize(*frost, windowSize);
        frost->setPosition(windowSize.centre());
        frost->setOpacity(FrostOpacity);
        scene->addChild(frost, FrostZOrder, FrostOverlayTag);
    }
}

void SlowMotionPower::endSlowMoEffect() {
    getPowerUps().consumeSlowMotion();
    CLSLOG("ending slow motion");
    if (Player* player = findPlayer())
        player->resetToOriginalVelocity();
    if (Node* scene = getLevelScene())
        scene->removeChildByTag(FrostOverlayTag);
}

Player* SlowMotionPower::findPlayer() const {
    return getParent() ? getParent()->getChildByTag<Player>(PlayerTag) : nullptr;
}

Node* SlowMotionPower::getLevelScene() const {
    // Two steps up: the power-up and the player share a parent, and the scene holds that parent.
    return getParent() ? getParent()->getParent() : nullptr;
}
