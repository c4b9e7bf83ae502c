#pragma once

#include "level/objects/LevelObject.h"

enum class TriangleType { Start, End, Moving, Purple, Red };

/// A marker on a gap; the moving one is the handle with which the child splits the gap.
class Triangle : public LevelObject {
public:
    /// Half a cell each way, hanging from its position. Null for a type that is none of the named ones.
    static engine::RefPtr<Triangle> create(GameBoard* board, TriangleType type, bool hidden);
    Triangle(GameBoard* board, TriangleType type);

    bool init() override;
    void onEnter() override;
    void onExit() override;
    std::string className() const override { return "Triangle"; }
    /// Wider than that of other objects.
    engine::Rect getTouchRect(const engine::Node& node) const override;

    int getAssociatedConnectorIdLeft() const { return associatedConnectorIdLeft; }
    void setAssociatedConnectorIdLeft(int id) { associatedConnectorIdLeft = id; }
    int getAssociatedConnectorIdRight() const { return associatedConnectorIdRight; }
    void setAssociatedConnectorIdRight(int id) { associatedConnectorIdRight = id; }

private:
    TriangleType type;
    int associatedConnectorIdLeft = 0;
    int associatedConnectorIdRight = 0;
};
