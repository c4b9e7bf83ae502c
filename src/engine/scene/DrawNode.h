#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace engine {

/// Plain shapes with smooth edges, in the node's own space.
class DrawNode : public Node {
public:
    static RefPtr<DrawNode> create();

    /// `from` and `to` are opposite corners.
    void drawSolidRect(Vec2 from, Vec2 to, Color color);
    void drawLine(Vec2 from, Vec2 to, float width, Color color);
    void drawSolidCircle(Vec2 centre, float radius, Color color);
    /// The polygon must be convex.
    void drawSolidPolygon(std::vector<Vec2> corners, Color color);
    void clear() { shapes.clear(); }

    struct Shape {
        std::vector<Vec2> corners;
        Color color;
    };
    const std::vector<Shape>& getShapes() const { return shapes; }

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    std::vector<Shape> shapes;
};

} // namespace engine
