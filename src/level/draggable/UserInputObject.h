#pragma once

#include "level/draggable/ObjectType.h"
#include "level/objects/LevelObject.h"
#include "level/physics/CollisionCategory.h"

class Connector;

namespace engine {
class Label;
}

/// Base of the numbers that the child drags. Under the finger an object passes through everything; let go, it snaps
/// into a connector, joins another object, is refused, or is simply dropped.
class UserInputObject : public LevelObject {
public:
    UserInputObject(GameBoard* board, int value, bool showText, bool nonMovable);

    void onEnter() override;
    void update(float seconds) override;
    std::string className() const override { return "UserInputObject"; }
    float getDefaultRotation() const override { return 0; }

    /// Switching off drops an object that is under the finger; switching on leaves the drag alone.
    void enableTouch(bool on) override;
    void onTouchBeganInRect(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    int getValue() const { return value; }
    virtual void updateQuantity(int newValue) { value = newValue; }
    /// The length of the value's logs while they are loose, in pixels.
    float getConnectorLength() const { return connectorLength; }
    ObjectType getObjectType() const { return objectType; }
    void setObjectType(ObjectType type) { objectType = type; }
    bool getShowText() const { return showText; }
    /// Frozen.
    bool isNonMovable() const { return nonMovable; }
    /// Whether it lies in a gap or has lost its body.
    bool isAlreadyConsumed() const;

    /// Asks the connector's canConsume() once; the connector then takes the object, or the object is dropped.
    void snapToConnector(Connector* connector);
    virtual void detachedFromConnector(Connector* connector);

    /// Lets the object go where it is, upright, to obey its kind's gravity.
    void resetUserInputObject();
    /// Stops the object and frees it from gravity.
    void makeBodyFloat() const;
    virtual float getDefaultGravityScale() const { return 1; }
    virtual void resetGravitationalScale() {}
    void jumpLeft();
    /// Only an upright object does.
    void jumpRight();

    /// Cuts the object's joints. If it hung on a beam that is a step, and what hung below it is hung up again.
    void rearrangeAttachedObjects();
    /// The glow that promises a join; none without glue.
    void applyMagicalAura();

protected:
    /// A connector has accepted the object and is about to take it.
    virtual void fitToConnector() {}
    virtual bool isBigDragParticles() const { return false; }
    virtual std::string getFrozenImage() const;
    /// Empty for no icicles.
    virtual std::string getFrozenIceCubesImage() const;

    /// An upright box of the node's size that weighs as much as the number.
    void createBoxBody(CollisionFilter filter);
    /// Plays the sound if `other` is the floor that catches dropped objects, and says whether it was.
    bool landsOnRestingFloor(LevelObject* other, const std::string& sound);
    /// Writes a number on the middle of the object, `fontSize` points high on screen whatever the object's scale.
    engine::Label* addValueLabel(int number, float fontSize);

private:
    void addWhiteTranslucentOverlay();
    void letGo();
    bool dropOnConnector();
    bool dropOnOtherObject(const engine::Touch& touch);
    bool dropOnTaker();
    bool bounceOffConnector();
    void refuseJoin();

    int value;
    float connectorLength;
    bool showText;
    bool nonMovable;
    bool held = false;
    bool frozenLookAdded = false;
    ObjectType objectType = ObjectType::Block;
};
