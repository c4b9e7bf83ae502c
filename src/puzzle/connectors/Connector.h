#pragma once

#include "level/objects/LevelObject.h"

#include <functional>
#include <string>
#include <vector>

class UserInputObject;

enum class ConnectorType { Simple, MovingTriangle, BeamBalance, Fire };

/// A gap in the player's way. Once it is filled it never opens again.
///
/// A dropped object asks canAttach(), then canConsume() once, and on a yes calls onConsume().
class Connector : public LevelObject {
public:
    static constexpr int NumberBatTag = 347;

    Connector(GameBoard* board, engine::Vec2 position, engine::Vec2 start, engine::Vec2 end);

    std::string className() const override { return "Connector"; }
    /// Moves the ends and the body along.
    void setPosition(engine::Vec2 position) override;
    /// A sensor over the gap.
    void activatePhysics() override;
    /// Snaps the object into the gap.
    void onConsume(LevelObject* object) override;
    virtual void addToParent(engine::Node* parent, int z);

    bool isConnected() const { return connected; }
    virtual void setConnected(bool filled) { connected = filled; }
    ConnectorType getConnectorType() const { return connectorType; }
    void setConnectorType(ConnectorType type) { connectorType = type; }
    engine::Vec2 getStartPosition() const { return startPosition; }
    engine::Vec2 getEndPosition() const { return endPosition; }
    float getLengthOfConnector() const { return lengthOfConnector; }
    void setLengthOfConnector(float length) { lengthOfConnector = length; }
    /// Degrees, anticlockwise.
    float getTiltAngle() const;
    void setChangeCallback(std::function<void()> callback) { changeCallback = std::move(callback); }

    virtual bool canAttach(UserInputObject* /*object*/) { return false; }
    /// Whether these objects could still fill the gap.
    virtual bool canAttach(const std::vector<UserInputObject*>& /*objects*/) { return false; }
    virtual bool isJoinRequired() { return false; }
    virtual bool isSliceRequired() { return false; }

    virtual engine::Vec2 getSnappingPosition(UserInputObject* /*object*/) { return getPosition(); }
    virtual b2Body* getSnappingBody(UserInputObject* /*object*/) { return body; }
    virtual void onConnectedWith(UserInputObject* object);
    virtual void onDisconnectedWith(UserInputObject* object);
    /// The lightning that says "not this one".
    virtual void onCannotConsume(UserInputObject* object);
    /// Freezes whatever the child could still move.
    virtual void setAsImmutable() {}

    virtual std::string getSnappedNotificationName() const { return {}; }
    virtual std::string getDisconnectedNotificationName() const { return {}; }

protected:
    /// The middle of something one cell thick that lies on the line from `start` to `end`.
    static engine::Vec2 getRaisedMidpoint(const GameBoard* board, engine::Vec2 start, engine::Vec2 end);

    /// Strikes a stretch of the gap; `middle` is in the connector's space.
    void strikeLightning(engine::Vec2 middle, float length);
    /// Runs the change callback, if there is one.
    void notifyChange() const;

    float snapBarHeight = 0;
    std::function<void()> changeCallback;

private:
    bool connected = false;
    engine::Vec2 startPosition;
    engine::Vec2 endPosition;
    ConnectorType connectorType = ConnectorType::Simple;
    float lengthOfConnector;
};
