/*
 * Turns draw calls into a list of commands. Quads and tiles are culled in addQuad, triangles in
 * drawTriangles, and both end in add, which stamps the picture's id and the current clip on the
 * command. beginFrame empties the list and resets the clip stack, whose last entry serves both for
 * culling and as the clip of new commands.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// What reaches further from the origin is a mistake, and would overflow a pixel coordinate.
constexpr float WorldLimit = 1e6f;

/// The upright box round some points.
struct Extent {
    // Starts inside out, so the first point sets both corners and an extent without points shows
    // nowhere.
    Vec2 low{WorldLimit, WorldLimit};
    Vec2 high{-WorldLimit, -WorldLimit};
    bool sane = true;

    void include(Vec2 point) {
        // A NaN fails these comparisons too, and one bad point rejects the whole shape.
        sane = sane && std::abs(point.x) < WorldLimit && std::abs(point.y) < WorldLimit;
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }

    bool showsIn(const Rect& area) const {
        // Strict, so a shape that only touches the area's edge, or has no width or height, is left
        // out.
        return sane && std::max(low.x, area.minX()) < std::min(high.x, area.maxX()) &&
               std::max(low.y, area.minY()) < std::min(high.y, area.maxY());
    }
};

} // namespace

Quad Quad::fromRect(const Rect& local, const Affine& toWorld) {
    return {toWorld.apply(local.origin), toWorld.apply(Vec2{local.maxX(), local.minY()}),
            toWorld.apply(Vec2{local.minX(), local.maxY()}), toWorld.apply(Vec2{local.maxX(), local.maxY()})};
}

Quad Quad::flipped(bool horizontally, bool vertically) const {
    const Quad across = horizontally ? Quad{bottomRight, bottomLeft, topRight, topLeft} : *this;
    return vertically ? Quad{across.topLeft, across.topRight, across.bottomLeft, across.bottomRight} : across;
}

void Renderer::beginFrame(const Rect& visibleRect) {
    list.visibleRect = visibleRect;
    list.commands.clear();
    list.vertices.clear();
    // Also drops clips that the last frame pushed and never popped.
    clips.assign(1, visibleRect);
}

void Renderer::drawQuad(Picture& picture, const PixelRect& region, const Quad& quad, Color color, BlendMode blend) {
    addQuad({.blend = blend, .picture = &picture, .region = region, .quad = quad, .color = color});
}

void Renderer::drawTile(Picture& picture, const PixelRect& region, const Quad& quad, Color color) {
    addQuad({.kind = DrawCommand::Kind::Tile, .picture = &picture, .region = region, .quad = quad, .color = color});
}

void Renderer::fillQuad(const Quad& quad, Color color) {
    addQuad({.quad = quad, .color = color});
}

void Renderer::drawTriangles(std::span<const Vertex> vertices, Picture* picture) {
    Extent extent;
    for (const Vertex& vertex : vertices) {
        extent.include(vertex.position);
    }
    // The range starts at the current end of the shared vertices, so it must be taken before they
    // grow; of 7 vertices only 6 are counted.
    const DrawCommand command{.kind = DrawCommand::Kind::Triangles,
                              .picture = picture,
                              .region = picture ? picture->getBounds() : PixelRect{},
                              .firstVertex = list.vertices.size(),
                              .vertexCount = vertices.size() - vertices.size() % 3};
    if (extent.showsIn(getVisibleRect()) && add(command)) {
        list.vertices.insert(list.vertices.end(), vertices.begin(), vertices.end());
    }
}

void Renderer::pushClip(const Rect& worldRect) {
    // Narrowing the current clip keeps an inner one from reaching outside an outer one.
    clips.push_back(getVisibleRect().intersected(worldRect));
}

void Renderer::popClip() {
    // The frame's own rectangle stays, since getVisibleRect needs a last entry.
    if (clips.size() > 1) {
        clips.pop_back();
    }
}

void Renderer::addQuad(const DrawCommand& command) {
    Extent extent;
    for (const Vec2 corner :
         {command.quad.bottomLeft, command.quad.bottomRight, command.quad.topLeft, command.quad.topRight}) {
        extent.include(corner);
    }
    if (command.color.a > 0 && extent.showsIn(getVisibleRect())) {
        add(command);
    }
}

bool Renderer::add(const DrawCommand& command) {
    // Tested before anything is stored, so drawTriangles adds no vertices for a refused command.
    if (command.picture && (command.region.isEmpty() || command.picture->getBounds().isEmpty())) {
        return false;
    }
    DrawCommand& added = list.commands.emplace_back(command);
    added.pictureId = command.picture ? command.picture->getId() : 0;
    added.clip = getVisibleRect();
    return true;
}

} // namespace engine
