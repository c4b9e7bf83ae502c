/*
 * Draws a slab as three filled rounded polygons laid over one another: the outline's colour at
 * full size, the lip inside it, and the face, whose lower edge is raised by the lip's height.
 */
#include "host/alerts/AlertStyle.h"

#include "engine/scene/DrawNode.h"

using namespace engine;

namespace host::style {
namespace {

constexpr float OutlineWidth = 3.5f;
constexpr int SegmentsPerCorner = 10;

// Walks counterclockwise from the right end of the top right arc, with 11 points to a corner and
// 44 in all.
std::vector<Vec2> roundedCorners(const Rect& rect, float radius) {
    const Rect centres = rect.expanded(-radius, -radius);
    std::vector<Vec2> points;
    Vec2 spoke{radius, 0};
    for (const Vec2 centre : {Vec2{centres.maxX(), centres.maxY()}, Vec2{centres.minX(), centres.maxY()},
                              Vec2{centres.minX(), centres.minY()}, Vec2{centres.maxX(), centres.minY()}}) {
        for (int step = 0; step <= SegmentsPerCorner; ++step)
            points.push_back(centre + spoke.rotated(Pi / 2 * static_cast<float>(step) / SegmentsPerCorner));
        // A quarter turn, (r, 0) to (0, r), so that the next arc starts where this one ended.
        spoke = {-spoke.y, spoke.x};
    }
    return points;
}

} // namespace

void drawSlab(DrawNode& canvas, const Rect& rect, float cornerRadius, Shades shades, float lipHeight) {
    const Rect inside = rect.expanded(-OutlineWidth, -OutlineWidth);
    const Rect face{inside.minX(), inside.minY() + lipHeight, inside.size.width, inside.size.height - lipHeight};
    canvas.drawSolidPolygon(roundedCorners(rect, cornerRadius), Plum);
    // The smaller radius keeps both arcs on the same centre, so the outline is equally wide round
    // the corners.
    canvas.drawSolidPolygon(roundedCorners(inside, cornerRadius - OutlineWidth), shades.lip);
    canvas.drawSolidPolygon(roundedCorners(face, cornerRadius - OutlineWidth), shades.face);
}

} // namespace host::style
