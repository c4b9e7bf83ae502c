#pragma once

#include "level/objects/Triangle.h"
#include "puzzle/connectors/BlockGap.h"

/// A gap that a handle splits into two parts, each of which takes one block. The child drags the handle by whole
/// units until the parts suit the blocks at hand; the first block that is taken freezes it.
///
/// Points are in the parent's space. The change callback runs after every move of the handle.
class MovingTriangleConnector : public BlockGap {
public:
    static constexpr int RightBarTag = 346;
    static constexpr int RightNumberBatTag = 348;

    /// The total is at least 1.
    static engine::RefPtr<MovingTriangleConnector> create(GameBoard* board, engine::Vec2 start, engine::Vec2 end,
                                                          int leftUnits, int totalUnits);
    MovingTriangleConnector(GameBoard* board, engine::Vec2 start, engine::Vec2 end, int leftUnits, int totalUnits);

    bool init() override;
    std::string className() const override { return "MovingTriangleConnector"; }
    void setPosition(engine::Vec2 position) override;

    /// The parts' lengths in units, as the handle stands now.
    int getDistanceLeft() const;
    int getDistanceRight() const { return totalUnits - getDistanceLeft(); }
    /// Whether one of the parts is a multiple of ten.
    bool hasFriendlyPart() const;
    /// Whether the handle has such a place: it leaves at least a unit on each side.
    bool canBeSplitFriendly() const;
    float getUnitLength() const { return unitLength; }

    /// The handle, a child that hangs from the gap's line.
    Triangle* getMovableTriangle() const { return movableTriangle.get(); }
    void setMovableTriangle(Triangle* handle) { movableTriangle = handle; }
    engine::Vec2 getTrianglePosition() const { return getPosition() + movableTriangle->getPosition(); }
    /// The point at that share of the way from the start to the end.
    engine::Vec2 getPositionOfMovingTriangle(float share) const;
    engine::Vec2 getPositionOnConnectorForAGivenX(float x) const;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    /// The handle can no longer be dragged.
    void removeTouches();
    /// Also hides the handle.
    void setAsImmutable() override;

    /// Whether the object fits the open part on its side of the handle.
    bool canAttach(UserInputObject* object) override;
    bool canAttach(const std::vector<UserInputObject*>& objects) override;
    /// A yes already counts the part as filled, so ask once and go on to onConsume().
    bool canConsume(LevelObject* object) override;
    void onCannotConsume(UserInputObject* object) override;
    bool isJoinRequired() override;
    bool isSliceRequired() override;

    /// Takes effect only when both parts are filled.
    void setConnected(bool filled) override;
    engine::Vec2 getSnappingPosition(UserInputObject* object) override;
    std::string getSnappedNotificationName() const override;

    void playHelpVO() const;

private:
    void addHandle();
    bool leavesAUnitOnEachSide(engine::Vec2 split) const;
    void moveHandleTo(engine::Vec2 split);
    int getUnitsUpTo(engine::Vec2 split) const;
    void encourageFriendlySplit();

    void renderPath();
    void showLeftNumber(int value);
    void showRightNumber(int value);
    void flyUnitsAcross(int leftGain);
    void landUnits(int leftGain);

    bool isRightOfHandle(const UserInputObject& object) const;
    /// The gap's end on the object's side of the handle.
    engine::Vec2 getEndNear(const UserInputObject& object) const;
    bool canSupply(int left, int right, const std::vector<UserInputObject*>& objects) const;
    void speakEquation(const std::vector<std::string>& lines);

    float unitLength;
    int totalUnits;
    int initialLeftUnits;
    int initialRightUnits;
    /// What the bats say: units that are flying across still count for the part that they left.
    int leftUnits = 0;
    int rightUnits = 0;
    bool leftFilled = false;
    bool rightFilled = false;
    int unfriendlyMoveCount = 0;
    bool equationSpoken = false;
    engine::Vec2 lastTrianglePosition;
    engine::RefPtr<Triangle> movableTriangle;
};
