/*
 * Paints a recorded list of commands in two passes. The first maps each command's corners to
 * device pixels and requests a patch for its picture, and the patch cache then renders and uploads
 * all that is new. The second walks the items in the same order and hands quads and triangles to
 * the batcher. The passes cannot be merged, since a patch has no texture or place until the cache
 * has rendered it. Items point into the draw list and the cache, so they hold good only within one
 * `paint`.
 */
#include "engine/render/device/FramePainter.h"

#include "engine/render/PictureId.h"

#include <SDL.h>

#include <cmath>

namespace engine {
namespace {

using Kind = DrawCommand::Kind;

// White leaves the colour of a vertex as it is when the two are multiplied, so a plain shape can
// be drawn as a textured one. Each region looks the same, hence `render` heeds only the size.
class WhitePicture : public Picture {
public:
    WhitePicture() : Picture(PictureId("white").get(), {2, 2}) {}

    Bitmap render(const PixelRect&, PixelSize size) override {
        Bitmap bitmap(size);
        bitmap.fill(bitmap.getBounds(), makePixel(Opaque, Opaque, Opaque, Opaque));
        return bitmap;
    }
};

Vec2 toVec2(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

template <class Function>
Quad mapCorners(const Quad& quad, Function map) {
    // The order is that of the fields of `Quad`: bottom row first, left before right.
    return {map(quad.bottomLeft), map(quad.bottomRight), map(quad.topLeft), map(quad.topRight)};
}

/// Whole pixels that cover the quad's sides, forgiving a rounding error.
PixelSize sizeOf(const Quad& quad) {
    constexpr float Slack = 0.05f;
    // A side of 100.03 counts as 100 pixels, one of 100.2 as 101.
    return {static_cast<int>(std::ceil(quad.topLeft.distance(quad.topRight) - Slack)),
            static_cast<int>(std::ceil(quad.topLeft.distance(quad.bottomLeft) - Slack))};
}

bool isQuarterTurned(const Quad& quad) {
    // Swaps the top right and bottom left corners, so that the upright test finds the left side
    // level and the top side vertical.
    return isUpright({quad.topRight, quad.bottomRight, quad.topLeft, quad.bottomLeft});
}

/// The quad of the part of the patch that is stored.
Quad placeExtent(const Quad& quad, const Patch& patch) {
    // `across` and `down` are the steps on the screen for one pixel of the patch. A patch is at
    // least one pixel wide and high, so the divisions hold.
    Vec2 origin = quad.topLeft;
    Vec2 across = (quad.topRight - origin) / static_cast<float>(patch.size.width);
    Vec2 down = (quad.bottomLeft - origin) / static_cast<float>(patch.size.height);
    if (isUpright(quad) && sizeOf(quad) == patch.size) {
        // Pixel for pixel: the sharpest and the fastest.
        across = {std::copysign(1.f, across.x), 0};
        // With steps of exactly one pixel the patch may differ from the quad by a fraction, so it
        // is centred on the quad before snapping. A patch 100 wide on a quad from 10.3 to 109.9
        // has its middle at 60.1, starts at 10.1 and snaps to 10. The signs keep a mirrored quad
        // mirrored.
        down = {0, std::copysign(1.f, down.y)};
        const Vec2 diagonal =
            across * static_cast<float>(patch.size.width) + down * static_cast<float>(patch.size.height);
        origin = snapped(origin.midpoint(quad.bottomRight) - diagonal / 2);
    }
    const auto at = [&](int x, int y) {
        return origin + across * static_cast<float>(x) + down * static_cast<float>(y);
    };
    // A soft rim starts at -1, which puts the corner one step outside the quad.
    const PixelRect& extent = patch.extent;
    return {at(extent.x, extent.bottom()), at(extent.right(), extent.bottom()), at(extent.x, extent.y),
            at(extent.right(), extent.y)};
}

/// Snapping makes some tiles a pixel smaller than their patch. Dropping that pixel is sharper and faster than scaling
/// by it, but would cut into the outline of a tile that has one.
PixelRect tileSource(const Quad& quad, const Patch& patch) {
    PixelRect source = patch.place;
    if (!patch.opaque) {
        return source;
    }
    const PixelSize size = sizeOf(quad);
    // Only a difference of exactly one pixel is dropped: a patch 65 wide on a tile of 64 gives up
    // its last column. The test for zero keeps a source one pixel wide from shrinking to nothing.
    if (size.width > 0 && source.width == size.width + 1) {
        source.width = size.width;
    }
    if (size.height > 0 && source.height == size.height + 1) {
        source.height = size.height;
    }
    return source;
}

} // namespace

FramePainter::FramePainter(SDL_Renderer* device)
    : device(device), batcher(device), patches(device), white(makeRef<WhitePicture>()) {}

int FramePainter::paint(const DrawList& list, const PixelRect& viewport) {
    if (viewport.size() != viewportSize) {
        // Patches are rendered for their size on the screen, so a new viewport size discards them.
        // A viewport that merely moves keeps them.
        viewportSize = viewport.size();
        patches.reset(viewportSize);
    }
    const Rect& world = list.visibleRect;
    const Vec2 scale(ratio(static_cast<float>(viewport.width), world.size.width),
                     -ratio(static_cast<float>(viewport.height), world.size.height));
    // The world's y points up and the device's down, hence the negative scale and the start at the
    // viewport's bottom. With 16 by 9 units from (2, 1) shown in 1600 by 900 pixels at (0, 0), the
    // point (2, 1) lands on (0, 900) and (18, 10) on (1600, 0).
    toPixels = Affine::compose(toVec2(viewport.x, viewport.bottom()), 0, scale) * Affine::translation(-world.origin);

    patches.beginFrame();
    prepareAll(list);
    // As a new scene opens, the old one's patches fill the atlas, and the new ones would each need a texture.
    if (patches.renewAtlasIfCrowded()) {
        // Renewing has removed patches to which the items point and dropped the queued jobs, so
        // each command has to make its request again.
        prepareAll(list);
    }
    patches.renderRequested();

    batcher.begin();
    for (const Item& item : items) {
        if (!selectState(item)) {
            continue;
        }
        if (item.command->kind == Kind::Triangles) {
            paintTriangles(item, list);
        } else {
            paintQuad(item);
        }
    }
    return batcher.end();
}

Bitmap FramePainter::readPixels(const PixelRect& area) const {
    // Read without alpha: what blending leaves in a window's alpha channel means nothing.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, area.width, area.height, 32, SDL_PIXELFORMAT_RGB888);
    const SDL_Rect rect{area.x, area.y, area.width, area.height};
    const bool read =
        surface && SDL_RenderReadPixels(device, &rect, SDL_PIXELFORMAT_RGB888, surface->pixels, surface->pitch) == 0;
    Bitmap pixels = Bitmap::adopt(surface);
    // If the surface or the reading failed, the answer is an empty bitmap, not half-filled pixels.
    return read ? std::move(pixels) : Bitmap();
}

void FramePainter::prepareAll(const DrawList& list) {
    items.clear();
    for (const DrawCommand& command : list.commands) {
        items.push_back(prepare(command));
    }
}

FramePainter::Item FramePainter::prepare(const DrawCommand& command) {
    if (command.kind == Kind::Triangles) {
        // In software, plain triangles are faster than textured ones and batches do not matter.
        Picture* picture = command.picture || batcher.isSoftware() ? command.picture : white.get();
        if (!picture) {
            return {&command, {}, nullptr};
        }
        // Vertices address the whole picture from 0 to 1, so no margin may be cut, and its own
        // size serves because triangles have no single size on the screen.
        const PixelRect& bounds = picture->getBounds();
        return {&command, {}, &patches.request(*picture, bounds, PatchEdge::Whole, bounds.size())};
    }
    const Quad quad = mapCorners(command.quad, [this](Vec2 corner) { return toPixels.apply(corner); });
    if (!command.picture) {
        return {&command, quad, nullptr};
    }
    // A tile's quad is laid straight onto the patch's `place`, without `placeExtent`, so its
    // margins have to stay.
    const PatchEdge edge = command.kind == Kind::Tile ? PatchEdge::Whole
                           : isUpright(quad)          ? PatchEdge::Trimmed
                                                      : PatchEdge::Soft;
    return {&command, quad, &patches.request(*command.picture, command.region, edge, sizeOf(quad))};
}

bool FramePainter::selectState(const Item& item) {
    const DrawCommand& command = *item.command;
    const DeviceTexture* texture = item.patch ? item.patch->texture.get() : nullptr;
    const PixelRect clip = toClip(command.clip);
    // A patch without a texture is wholly transparent, and a texture that holds null could not be
    // made. Both are skipped.
    if (clip.isEmpty() || (item.patch && (!texture || !texture->get()))) {
        return false;
    }
    // Triangles are left out because each vertex brings its own alpha. The atlas is not an opaque
    // texture, so even an opaque patch in it is blended.
    const bool covers =
        command.kind != Kind::Triangles && command.color.a == Opaque && (!texture || texture->isOpaque());
    batcher.setState({texture, command.blend, covers, clip});
    return true;
}

void FramePainter::paintQuad(const Item& item) {
    const Color color = item.command->color;
    if (!item.patch) {
        batcher.addQuad(item.quad, {}, color);
    } else if (item.command->kind == Kind::Quad) {
        batcher.addQuad(placeExtent(item.quad, *item.patch), item.patch->place, color);
    } else if (isUpright(item.quad) || isQuarterTurned(item.quad)) {
        // Neighbouring tiles share corners, and equal corners snap to the same pixel, so neither a
        // gap nor an overlap arises.
        const Quad quad = mapCorners(item.quad, snapped);
        batcher.addQuad(quad, tileSource(quad, *item.patch), color);
    } else {
        batcher.addQuad(item.quad, item.patch->place, color);
    }
}

void FramePainter::paintTriangles(const Item& item, const DrawList& list) {
    const PixelRect place = item.patch ? item.patch->place : PixelRect{};
    // From the middle of the first pixel to the middle of the last, so that no rounding leaves the patch.
    const Vec2 first = toVec2(place.x, place.y) + Vec2(0.5f, 0.5f);
    // In a patch 2 pixels wide at x 10, a `uv` of 0 gives 10.5 and one of 1 gives 11.5. Without a
    // patch these texels mean nothing, but then there is no texture to read either.
    const Vec2 reach = toVec2(place.width - 1, place.height - 1);
    for (const Vertex& vertex :
         std::span(list.vertices).subspan(item.command->firstVertex, item.command->vertexCount)) {
        batcher.addVertex(toPixels.apply(vertex.position), vertex.color,
                          first + Vec2(reach.x * vertex.uv.x, reach.y * vertex.uv.y));
    }
}

PixelRect FramePainter::toClip(const Rect& worldRect) const {
    const Vec2 first = snapped(toPixels.apply(Vec2{worldRect.minX(), worldRect.maxY()}));
    // The size is the difference of two snapped corners, not a rounded size, so clips that share
    // an edge in the world share it on the screen.
    const Vec2 size = snapped(toPixels.apply(Vec2{worldRect.maxX(), worldRect.minY()})) - first;
    return {static_cast<int>(first.x), static_cast<int>(first.y), static_cast<int>(size.x), static_cast<int>(size.y)};
}

} // namespace engine
