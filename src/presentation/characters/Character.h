/*
 * Declares what game code can ask of a character without knowing its class, together with the
 * state it reads and writes. Drawing, placing and resetting are left to the implementing class,
 * while the optional moves have defaults that do nothing. The state is plain storage: the setters
 * check nothing and trigger nothing, so keeping related values in step, such as the shots left and
 * the dead flag, is up to the caller. Two small classes at the end mark a character's side.
 */
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"

#include <string>

namespace engine {
class Action;
class Node;
} // namespace engine

/// Where a character is shown, which decides its size.
enum class Context { Screen = 0, Game = 1, Large = 2, Small = 3 };

/// What the rest of the game may ask of any character, and its movement and combat state.
class Character {
public:
    /// The node to add to a scene.
    virtual engine::Node* getRootNode() const = 0;
    virtual engine::Vec2 getPosition() const = 0;
    virtual void setPosition(engine::Vec2 position) = 0;
    virtual void adjustScaleFor(Context newContext) = 0;
    virtual void setVisible(bool visible) = 0;
    virtual bool isVisible() const = 0;
    virtual void resetCharacter() = 0;
    virtual void onBeforeExit() = 0;

    // A character that has a move of its own for one of these overrides it.
    virtual void onAboutToConsumeConsumable() {}
    virtual void onAboutToMoveUp() {}
    virtual void onAboutToMoveDown() {}
    virtual void onAboutToMoveSideways() {}
    virtual void stopMovingSideways() {}
    virtual void onReachedDestination() {}
    // Goes with buildJumpAction(): a class that answers true should override both, because the
    // default action is null.
    virtual bool canBuildJumpAction() const { return false; }
    virtual engine::RefPtr<engine::Action> buildJumpAction() const { return nullptr; }
    virtual void removeAllPowerUps() {}
    virtual void addLightEffect() {}
    virtual void removeLightEffect() {}
    virtual void applyPrimarySkin() {}
    virtual void applySecondarySkin() {}
    virtual int getCandyCount() const { return 0; }
    virtual float getAttackRadius() const { return 0; }

    // Depends on the dead flag alone. Running out of shots does not set it, so a character can
    // have no life left and still be able to move.
    bool canMove() const { return !isDead; }
    bool hasNoLifeLeft() const { return shotsCount < 1; }
    // Multiplies before dividing, since in whole numbers 2 / 3 would already be 0; 2 shots of 3
    // give 66. A total of zero gives 0 instead of a division by zero. The result is not clamped: 4
    // shots of 3 give 133.
    int getPercentageHealth() const { return totalShotsCount == 0 ? 0 : shotsCount * 100 / totalShotsCount; }

    bool getIsEventPropogationEnabled() const { return isEventPropogationEnabled; }
    void setIsEventPropogationEnabled(bool value) { isEventPropogationEnabled = value; }
    bool getIsMoving() const { return isMoving; }
    void setIsMoving(bool value) { isMoving = value; }
    bool getIsRunning() const { return isRunning; }
    void setIsRunning(bool value) { isRunning = value; }
    bool getIsAttacking() const { return isAttacking; }
    void setIsAttacking(bool value) { isAttacking = value; }
    bool getIsJumping() const { return isJumping; }
    void setIsJumping(bool value) { isJumping = value; }
    bool getIsDead() const { return isDead; }
    void setIsDead(bool value) { isDead = value; }
    bool getIsSoundEffectDisabled() const { return isSoundEffectDisabled; }
    void setIsSoundEffectDisabled(bool value) { isSoundEffectDisabled = value; }
    double getVelocity() const { return velocity; }
    void setVelocity(double value) { velocity = value; }
    int getMovementRange() const { return movementRange; }
    void setMovementRange(int value) { movementRange = value; }
    engine::Vec2 getOriginPosition() const { return originPosition; }
    void setOriginPosition(engine::Vec2 value) { originPosition = value; }
    engine::Vec2 getCurrentTargetPosition() const { return currentTargetPosition; }
    void setCurrentTargetPosition(engine::Vec2 value) { currentTargetPosition = value; }
    float getOriginalScale() const { return originalScale; }
    void setOriginalScale(float value) { originalScale = value; }
    Context getContext() const { return context; }
    // Only records the context; adjustScaleFor() is the call for changing the size.
    void setContext(Context value) { context = value; }
    /// How many more shots the character can take.
    int getShotsCount() const { return shotsCount; }
    // Takes any value, even one below zero or above the total, and hasNoLifeLeft() counts
    // everything under 1 as none left.
    void setShotsCount(int value) { shotsCount = value; }
    int getTotalShotsCount() const { return totalShotsCount; }
    void setTotalShotsCount(int value) { totalShotsCount = value; }

protected:
    // Protected and not virtual, so nobody can delete a character through this interface; its
    // lifetime is managed through the implementing class.
    ~Character() = default;

private:
    bool isEventPropogationEnabled = false;
    bool isMoving = false;
    bool isRunning = false;
    bool isAttacking = false;
    bool isJumping = false;
    bool isDead = false;
    bool isSoundEffectDisabled = false;
    double velocity = 0;
    int movementRange = 0;
    engine::Vec2 originPosition;
    engine::Vec2 currentTargetPosition;
    // Zero until somebody sets it, so it is no use as a scale factor before that.
    float originalScale = 0;
    Context context = Context::Screen;
    // Both counts start at zero, so a character reports no life left until its shots are set.
    int shotsCount = 0;
    int totalShotsCount = 0;
};

/// The sides that a character can take in an encounter.
class GoodCharacter {
public:
    // Having a virtual function makes the class polymorphic, which lets a dynamic_cast ask which
    // side a character is on.
    virtual void dummyGoodFunction() {}

protected:
    ~GoodCharacter() = default;
};

// The opposite side, built in the same way and with no link to GoodCharacter, so the types do not
// stop a class from deriving from both.
class BadCharacter {
public:
    virtual void dummyBadFunction() {}

protected:
    ~BadCharacter() = default;
};
