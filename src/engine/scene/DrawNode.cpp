/*
 * Records convex polygons and draws them with soft edges. Rectangles, lines and circles are turned
 * into corner lists that all go through drawSolidPolygon into shapes, where they stay until
 * cleared. On drawing, a copy of each list is mapped to world space; an axis-aligned rectangle is
 * then filled as a plain quad and anything else as feathered triangles.
 */
#include "engine/scene/DrawNode.h"

#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int CircleCorners = 48;
/// An edge fades out over twice this many points of the world.
constexpr float Feather = 0.5f;
/// Keeps the fringe of a sharp corner from growing into a spike.
constexpr float MinMitreCosine = 0.25f;

Vec2 rightOf(Vec2 direction) {
    return Vec2(direction.y, -direction.x).normalized();
}

bool isUprightRect(const std::vector<Vec2>& c) {
    return c.size() == 4 && c[0].y == c[1].y && c[1].x == c[2].x && c[2].y == c[3].y && c[3].x == c[0].x;
}

// Sums a fan of triangles around corner 0. The sign tells which way round the corners go, and
// fewer than three corners give 0. For (0,0), (2,0), (2,1), (0,1) the cross products are 2 and 2,
// so the area is 2.
float signedArea(const std::vector<Vec2>& corners) {
    float doubled = 0;
    for (std::size_t i = 2; i < corners.size(); ++i) {
        doubled += (corners[i - 1] - corners[0]).cross(corners[i] - corners[0]);
    }
    return doubled / 2;
}

/// A solid core and a fringe that fades to nothing.
std::vector<Vertex> featheredTriangles(const std::vector<Vec2>& corners, Color color) {
    const std::size_t count = corners.size();
    const float outwards = signedArea(corners) > 0 ? Feather : -Feather;
    std::vector<Vertex> core;
    std::vector<Vertex> rim;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = rightOf(corners[i] - corners[(i + count - 1) % count]);
        const Vec2 after = rightOf(corners[(i + 1) % count] - corners[i]);
        const Vec2 mitre = (before + after).normalized();
        // Dividing by the cosine keeps the fringe's sides Feather away from the edges. A square
        // corner gives 0.5 / 0.707, which is 0.5 along both axes; the floor limits a step to 0.5 /
        // 0.25 = 2 points.
        const Vec2 step = mitre * (outwards / std::max(mitre.dot(after), MinMitreCosine));
        core.push_back({corners[i] - step, color});
        rim.push_back({corners[i] + step, color.withAlpha(0)});
    }
    std::vector<Vertex> triangles;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t next = (i + 1) % count;
        triangles.insert(triangles.end(), {core[i], rim[i], rim[next], core[i], rim[next], core[next]});
        // The core is a fan around corner 0, so the two edges that touch that corner add no
        // triangle: four corners give two.
        if (i > 0 && next > 0) {
            triangles.insert(triangles.end(), {core[0], core[i], core[next]});
        }
    }
    return triangles;
}

} // namespace

RefPtr<DrawNode> DrawNode::create() {
    return makeNode<DrawNode>();
}

void DrawNode::drawSolidRect(Vec2 from, Vec2 to, Color color) {
    drawSolidPolygon({from, {to.x, from.y}, to, {from.x, to.y}}, color);
}

void DrawNode::drawLine(Vec2 from, Vec2 to, float width, Color color) {
    const Vec2 side = rightOf(to - from) * (width / 2);
    drawSolidPolygon({from - side, from + side, to + side, to - side}, color);
}

void DrawNode::drawSolidCircle(Vec2 centre, float radius, Color color) {
    std::vector<Vec2> corners;
    corners.reserve(CircleCorners);
    for (int i = 0; i < CircleCorners; ++i) {
        corners.push_back(centre + Vec2(radius, 0).rotated(2 * Pi * static_cast<float>(i) / CircleCorners));
    }
    drawSolidPolygon(std::move(corners), color);
}

void DrawNode::drawSolidPolygon(std::vector<Vec2> corners, Color color) {
    // A shape without area, such as a rectangle of no height, has no inside to fill and is
    // dropped.
    if (signedArea(corners) != 0) {
        shapes.push_back({std::move(corners), color});
    }
}

void DrawNode::draw(Renderer& renderer, const Affine& toWorld) {
    for (const Shape& shape : shapes) {
        std::vector<Vec2> corners = shape.corners;
        for (Vec2& corner : corners) {
            // Feathering comes after this step, so the fringe keeps its width however the node is
            // scaled.
            corner = toWorld.apply(corner);
        }
        const Color color = shape.color * getDisplayedColor();
        if (isUprightRect(corners)) {
            // The corners go round the shape while the quad takes them as two parallel rows, hence
            // 3 before 2.
            renderer.fillQuad({corners[0], corners[1], corners[3], corners[2]}, color);
        } else {
            renderer.drawTriangles(featheredTriangles(corners, color));
        }
    }
}

} // namespace engine
