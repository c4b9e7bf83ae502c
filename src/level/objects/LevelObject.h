#pragma once

#include "engine/input/TouchListener.h"
#include "engine/scene/Sprite.h"

#include <functional>
#include <string>

class b2Body;
class b2World;
class GameBoard;
class LevelConfiguration;
class PowerUpManager;
struct SwipeHit;

/// Base of everything that is placed in a level: a sprite that may have a body and may take touches.
///
/// It keeps its board, and so the world, alive: objects may go in any order. A body that outlasts its object stays
/// in the world without an owner until the world goes. Leaving the scene ends the object's touches, observers and
/// timers.
///
/// Inside the world's step, which is where beginContact() runs, no body or joint may be made, moved or destroyed:
/// hand such work to afterPhysicsStep().
class LevelObject : public engine::Sprite {
public:
    explicit LevelObject(GameBoard* board, engine::Vec2 position = {});
    ~LevelObject() override;

    void onExit() override;
    virtual void onBeforeExit() {}
    virtual std::string className() const { return "LevelObject"; }

    GameBoard* getGameBoard() const { return gameBoard.get(); }
    LevelConfiguration& getConfiguration() const;
    PowerUpManager& getPowerUps() const;
    b2World& getWorld() const;
    /// In pixels.
    engine::Size getSizeOfCell() const;
    engine::Size getCellInPoints() const;
    engine::Vec2 getParentPosition() const;

    // The body. Without one, all of this leaves the world alone.

    b2Body* getPhysicsBody() const { return body; }
    /// Makes the body; the base has none.
    virtual void activatePhysics();
    /// Destroys the body and its joints.
    virtual void deletePhysicsObject();
    /// Has actualDeactivatePhysicsObject() run after the next step. Safe inside a step.
    virtual void deactivatePhysicsObject();
    /// The body meets nothing any more, and the object's update stops.
    virtual void actualDeactivatePhysicsObject();
    /// Destroys the body and leaves the parent.
    void removeFromLevel();

    /// Runs `work` once, when the level has finished its current or next step, unless the object leaves the scene
    /// first. An object waits for one thing at a time: this replaces what it was waiting to do.
    void afterPhysicsStep(std::function<void()> work);

    // Placing. These angles are in degrees and anticlockwise, like a body's.

    /// Moves the node and the body, and shows the node.
    virtual void setTransformWithPhysics(engine::Vec2 position, float degrees);
    virtual void setBlockTransformVisually(engine::Vec2 position, float degrees, bool visible);
    /// Moves the body to the node.
    virtual void updatePhysicsPosition() const;
    virtual float getDefaultRotation() const { return 90; }
    engine::Vec2 getResetPosition() const { return homePosition; }
    void setResetPosition(engine::Vec2 position) { homePosition = position; }
    /// Shows the object at its reset position, at first the one it was constructed with.
    void resetPosition();
    virtual void setVisibleRecursively(bool shown) { setVisible(shown); }

    // Touch.

    /// While it is on, the object swallows the touches that it claims.
    virtual void enableTouch(bool on);
    /// Off reaches every level object beneath this one; on only this one.
    virtual void enableTouchRecursively(bool on);
    bool isTouchEnabled() const { return bool(listener); }
    engine::TouchListener* getListener() const { return listener.get(); }
    /// Replaces the object's touch listener; null leaves it without one.
    void setListener(engine::RefPtr<engine::TouchListener> newListener);
    /// Where `node` can be caught, in its own space: a little more than its content.
    virtual engine::Rect getTouchRect(const engine::Node& node) const;
    /// Claims a touch inside the touch rectangle.
    virtual bool onTouchBegan(const engine::Touch& touch);
    virtual void onTouchBeganInRect(const engine::Touch& /*touch*/) {}
    virtual void onTouchMoved(const engine::Touch& /*touch*/) {}
    /// Also ends a cancelled touch.
    virtual void onTouchEnded(const engine::Touch& /*touch*/) {}

    // Meeting other objects.

    /// Runs inside the world's step. True means handled, and `other` is not told.
    virtual bool beginContact(LevelObject* /*other*/) { return false; }
    virtual bool canConsume(LevelObject* /*other*/) { return false; }
    virtual void onConsume(LevelObject* /*other*/) {}
    /// A swipe has crossed the object. The ray cast is over by now, so the world may be changed. The answers are
    /// SwipeHit's.
    virtual float onRayCast(const SwipeHit& hit);

protected:
    /// Moves and turns the node to where the step has left the body.
    void followBody();

    b2Body* body = nullptr;
    const engine::Size windowSize;

private:
    engine::RefPtr<GameBoard> gameBoard;
    engine::RefPtr<engine::TouchListener> listener;
    engine::Vec2 homePosition;
};
