#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace engine {

/// Plain shapes with smooth edges, in the node's own space.
class DrawNode : public Node {
public:
    static RefPtr<DrawNode> create();

    /// `from` and `to` are opposite corners.
    void drawSolidRect(Vec2 from, Vec2 to, Color4F color);
    void drawLine(Vec2 from, Vec2 to, float width, Color4F color);
    void drawSolidCircle(Vec2 center, float radius, Color4F color);
    /// The polygon must be convex.
    void drawSolidPolygon(std::vector<Vec2> corners, Color4F color);
    void clear() { shapes.clear(); }

    struct Shape {
        std::vector<Vec2> corners;
        Color4F color;
    };
    const std::vector<Shape>& getShapes() const { return shapes; }

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    std::vector<Shape> shapes;
};

} // namespace engine
