/*
 * Takes a power-up from a sensor in the level to a use in the player's count. Contact with the
 * player starts a short timer, which adds the use and flies the picture to the top of the window;
 * then physics is switched off and the node hidden. collectPowerForFirstTime can cut in on this:
 * it cancels the pending work, shows the power-up enlarged and then goes through the same last
 * steps without the sound. Two flags, taken and counted, keep later contacts from collecting it
 * again and the use from being added twice.
 */
#include "puzzle/powerups/BasePowerUp.h"

#include "engine/actions/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "level/LevelEvents.h"
#include "level/objects/Player.h"
#include "level/physics/PhysicsUtil.h"
#include "puzzle/PuzzleEvents.h"
#include "shell/NodeTags.h"
#include "shell/platform/CLSLOG.h"
#include "shell/util/NodeHelpers.h"
#include "shell/util/VantorelUtil.h"

#include <utility>

using namespace engine;

namespace {

constexpr auto PictureFolder = "Game-Assets/image/vantorel/levelObjects/";
constexpr auto GlowPicture = "Game-Assets/image/vantorel/powerUpPanel/powerUpShowcase.png";
constexpr auto CollectSound = "Assets/audio/sounds/powerUp/collect_item_11.aac";
constexpr float CollectVolume = 0.15f;

constexpr auto CollectTimer = "collectPower";
constexpr auto ScrollTimer = "keepPlaceInWindow";
constexpr float CollectDelay = 0.01f;
constexpr float FlightSeconds = 0.6f;
constexpr float ShowcaseSeconds = 2.5f;
constexpr int ShowcaseZOrder = 32;

// In cells.
constexpr float PlacedWidth = 2;
constexpr float CollectedWidth = 0.5f;
constexpr float ShowcaseWidth = 6;
constexpr float GlowWidth = 1.5f;

} // namespace

BasePowerUp::BasePowerUp(GameBoard* board, Vec2 position, PowerType type, const char* picture)
    : LevelObject(board, position), powerType(type), picture(picture) {}

bool BasePowerUp::init() {
    if (!setTexture(std::string(PictureFolder) + picture))
        return false;
    // Scaled before activatePhysics, which sizes the sensor box from the scaled size.
    scaleToWidth(*this, PlacedWidth * getCellInPoints().width);
    setTag(CollectiblePowerUpTag);
    activatePhysics();
    return true;
}

void BasePowerUp::activatePhysics() {
    CLSLOG("Power Activating physics: %s", className().c_str());
    body = PhysicsUtil::createBody(getWorld(), b2_staticBody, getPosition(), this);
    // A sensor reports contacts without pushing back, so the player runs straight through.
    PhysicsUtil::addBox(*body, getScaledSize(), CollisionCategory::PowerUp, {.sensor = true});
}

bool BasePowerUp::beginContact(LevelObject* other) {
    if (!dynamic_cast<Player*>(other))
        return false;
    if (!taken) {
        // Scheduled first, so that a tip which hears of the collision can call it off.
        scheduleOnce(CollectTimer, CollectDelay, [this] { collectPower(); });
        notifications().post(PuzzleNotification::PlayerPowerUpCollision, this);
    }
    return true;
}

Vec2 BasePowerUp::getAnimationDestination() const {
    return getPlaceAtTop(0);
}

Vec2 BasePowerUp::getPlaceAtTop(float cells) const {
    return windowSize.at(anchor::Top) + Vec2{cells * getCellInPoints().width, 0};
}

Vec2 BasePowerUp::getPlaceOfScissorsIcon() const {
    return getPlaceAtTop(VantorelUtil::isTablet() ? -3.f : -6.f);
}

RefPtr<Action> BasePowerUp::flyTo(Vec2 windowPoint, float widthInCells) const {
    // Brings the window point into the parent's coordinates. For a target at (500, 700), a parent
    // at (-300, 0) and a power-up at (600, 200), the way is (200, 500).
    const Vec2 way = windowPoint - getParentPosition() - getPosition();
    // The factor is relative to the present width: going to 0.5 cells is 0.25 from the placed 2
    // cells, but 1/12 from the showcase's 6.
    const float growth = ratio(widthInCells * getCellInPoints().width, getScaledSize().width);
    return act::together({act::moveBy(FlightSeconds, way), act::scaleBy(FlightSeconds, growth)});
}

void BasePowerUp::actualCollectPower(bool withSound) {
    taken = true;
    if (withSound)
        VantorelUtil::getSharedInstance()->playSoundVolumePitchPan(CollectSound, CollectVolume, 1, 0);
    // A showcase that follows a normal collect comes through here again; the flag is already set
    // then, so it flies but adds nothing.
    if (!std::exchange(counted, true))
        addPowerToGameBoard();
    runAction(act::sequence(
        {flyTo(getAnimationDestination(), CollectedWidth), act::call([this] { afterAddingToGameBoard(); })}));
}

void BasePowerUp::afterAddingToGameBoard() {
    if (getParent())
        afterPhysicsStep([this] { actualAfterAddingToGameBoard(); });
}

void BasePowerUp::actualAfterAddingToGameBoard() {
    unschedule(ScrollTimer);
    deactivatePhysicsObject();
    // Hidden and not removed, so that collectPowerForFirstTime can still bring it back.
    setVisible(false);
}

void BasePowerUp::collectPowerForFirstTime() {
    // The showcase takes over from the normal collect, however far that has come.
    taken = true;
    unschedule(CollectTimer);
    stopAllActions();
    // Drops a clean-up that still waits for the physics step, as it would hide the power-up in the
    // middle of its showcase.
    notifications().removeObserver(this, LevelNotification::AfterPhysicsUpdate);
    setVisible(true);

    notifications().post(PuzzleNotification::PowerUpCollected, this);
    setZOrder(ShowcaseZOrder);
    addShowcaseGlow();
    keepPlaceInWindow();
    runAction(act::sequence(
        {flyTo(windowSize.centre(), ShowcaseWidth), act::after(ShowcaseSeconds, [this] { endShowcase(); })}));
}

void BasePowerUp::keepPlaceInWindow() {
    // The player runs on, and the level would carry the showcase out of sight.
    schedule(ScrollTimer, 0, [this, scroll = getParentPosition()]() mutable {
        // Moves against the parent's scroll since the last run: when the parent goes from -300 to
        // -310, x rises by 10. The timer also covers the later flight to the top and is stopped in
        // actualAfterAddingToGameBoard.
        setPosition(getPosition() + std::exchange(scroll, getParentPosition()) - getParentPosition());
    });
}

void BasePowerUp::addShowcaseGlow() {
    removeChildByTag(PowerUpShowcaseTag);
    const auto glow = Sprite::create(GlowPicture);
    glow->setPosition(getContentSize().centre());
    // In proportion to the power-up as it was placed: by now it may have shrunk in its flight.
    glow->setScale(GlowWidth / PlacedWidth);
    glow->runAction(act::repeatForever(act::together({act::rotateBy(1, 10), act::scaleBy(1, 1.05f)})));
    addChild(glow, -1, PowerUpShowcaseTag);
}

void BasePowerUp::endShowcase() {
    removeChildByTag(PowerUpShowcaseTag);
    notifications().post(PuzzleNotification::PowerUpAnimationFinished, this);
    // A power-up that went straight to its showcase gets its use here.
    actualCollectPower(false);
}
