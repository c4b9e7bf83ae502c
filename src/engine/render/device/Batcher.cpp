/*
 * Turns triangles and quads into SDL draw calls, in the order in which they come. `begin` clears
 * the target, a `setState` that changes something closes the batch before it, and `end` draws what
 * is left. On a hardware renderer, `addQuad` adds two triangles to the open batch. On a software
 * renderer, textured and upright quads are drawn at once as blits or fills, by way of a warped
 * texture where they are turned, mirrored or very large. Gathered vertices are drawn with the
 * shared `state`, so it has to be set before they are added.
 */
#include "engine/render/device/Batcher.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float UprightTolerance = 0.05f;
/// Not a half: edges often lie exactly there, and two that differ by a rounding error must not go different ways.
constexpr float SnapThreshold = 0.4871f;
/// A software blit scales the whole picture before it clips; beyond this, warping the visible part is cheaper.
constexpr std::int64_t MaxBlitPixels = 8 * 1024 * 1024;

SDL_Rect toSdl(const PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

/// Between two opposite corners, which lie between pixels.
PixelRect spanning(Vec2 a, Vec2 b) {
    // Takes the corners in either order, so a mirrored quad still gets a positive size: (5, 2) and
    // (1, 4) give x 1, y 2, width 4, height 2.
    return {static_cast<int>(std::min(a.x, b.x)), static_cast<int>(std::min(a.y, b.y)),
            static_cast<int>(std::abs(a.x - b.x)), static_cast<int>(std::abs(a.y - b.y))};
}

SDL_BlendMode blendModeOf(const Batcher::State& state) {
    if (state.blend == BlendMode::Additive) {
        return SDL_BLENDMODE_ADD;
    }
    return state.covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

void setTint(SDL_Texture* texture, Color color) {
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
}

} // namespace

bool isUpright(const Quad& quad) {
    return std::abs(quad.topLeft.y - quad.topRight.y) < UprightTolerance &&
           std::abs(quad.topLeft.x - quad.bottomLeft.x) < UprightTolerance;
}

Vec2 snapped(Vec2 point) {
    // A coordinate goes up once its fraction passes 0.4871: 2.5 and 2.4999 both become 3, whereas
    // 2.48 becomes 2.
    return {std::ceil(point.x - SnapThreshold), std::ceil(point.y - SnapThreshold)};
}

Batcher::Batcher(SDL_Renderer* device) : device(device), software(isSoftwareDevice(device)), warp(device) {}

// Stands here because the header only declares `SDL_Vertex`, and destroying the vector needs the
// whole type.
Batcher::~Batcher() = default;

void Batcher::begin() {
    // The default state has an empty clip, so the first `setState` with a real one differs from it
    // and reaches the device.
    state = {};
    batchCount = 0;
    SDL_RenderSetClipRect(device, nullptr);
    SDL_SetRenderDrawColor(device, 0, 0, 0, Opaque);
    SDL_RenderClear(device);
}

int Batcher::end() {
    flush();
    return batchCount;
}

void Batcher::setState(const State& next) {
    if (next == state) {
        return;
    }
    // The gathered vertices belong to the old texture, clip and blend mode, so they are drawn
    // before these change.
    flush();
    ++batchCount;
    state = next;
    const SDL_Rect clip = toSdl(state.clip);
    SDL_RenderSetClipRect(device, &clip);
    if (state.texture) {
        SDL_SetTextureBlendMode(state.texture->get(), blendModeOf(state));
        const PixelSize size = state.texture->getSize();
        texelSize = {1.f / static_cast<float>(size.width), 1.f / static_cast<float>(size.height)};
    } else {
        SDL_SetRenderDrawBlendMode(device, blendModeOf(state));
    }
}

void Batcher::addVertex(Vec2 position, Color color, Vec2 texel) {
    // The software renderer would cut the fractions off, which shifts everything by half a pixel.
    const Vec2 at = software ? snapped(position) : position;
    vertices.push_back({{at.x, at.y},
                        {color.r, color.g, color.b, color.a},
                        {std::min(texel.x * texelSize.x, 1.f), std::min(texel.y * texelSize.y, 1.f)}});
}

void Batcher::addQuad(const Quad& quad, const PixelRect& source, Color color) {
    // In software a blit is several times faster than two triangles, and smooths where they do not.
    if (software && (state.texture || isUpright(quad))) {
        // What was gathered earlier lies beneath this quad and has to reach the device first.
        flush();
        if (isUpright(quad)) {
            blitUpright(quad, source, color);
        } else {
            blitWarped(quad, source, color);
        }
        return;
    }
    const Vec2 first(static_cast<float>(source.x), static_cast<float>(source.y));
    const Vec2 last(static_cast<float>(source.right()), static_cast<float>(source.bottom()));
    addVertex(quad.topLeft, color, first);
    addVertex(quad.topRight, color, {last.x, first.y});
    addVertex(quad.bottomLeft, color, {first.x, last.y});
    addVertex(quad.bottomLeft, color, {first.x, last.y});
    addVertex(quad.topRight, color, {last.x, first.y});
    addVertex(quad.bottomRight, color, last);
}

void Batcher::blitUpright(const Quad& quad, const PixelRect& source, Color color) {
    const Vec2 from = snapped(quad.topLeft);
    const Vec2 to = snapped(quad.bottomRight);
    const PixelRect area = spanning(from, to);
    if (area.isEmpty()) {
        return;
    }
    if (!state.texture) {
        const SDL_Rect target = toSdl(area);
        SDL_SetRenderDrawColor(device, color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(device, &target);
    } else if (to.x < from.x || to.y < from.y || area.size().area() > MaxBlitPixels) {
        // `spanning` has lost the direction of a mirrored quad, so the warp gets the snapped
        // corners themselves, bottom row first. As for size, 4096 by 2048 pixels are still
        // blitted, and one row more is warped.
        blitWarped({{from.x, to.y}, to, from, {to.x, from.y}}, source, color);
    } else {
        blit(*state.texture, source, area, color);
    }
}

void Batcher::blitWarped(const Quad& quad, const PixelRect& source, Color color) {
    const auto [left, right] = std::minmax({quad.topLeft.x, quad.topRight.x, quad.bottomLeft.x, quad.bottomRight.x});
    const auto [top, bottom] = std::minmax({quad.topLeft.y, quad.topRight.y, quad.bottomLeft.y, quad.bottomRight.y});
    const PixelRect area = intersection(spanning(snapped({left, top}), snapped({right, bottom})), state.clip);
    if (const DeviceTexture* warped = area.isEmpty() ? nullptr : warp.apply(*state.texture, source, quad, area)) {
        // `covers` stays false even for an opaque picture, because a turned quad leaves the
        // corners of its box unfilled.
        SDL_SetTextureBlendMode(warped->get(), blendModeOf({.blend = state.blend}));
        blit(*warped, {0, 0, area.width, area.height}, area, color);
    }
}

void Batcher::blit(const DeviceTexture& texture, const PixelRect& source, const PixelRect& area, Color color) {
    const SDL_Rect from = toSdl(source);
    const SDL_Rect to = toSdl(area);
    setTint(texture.get(), color);
    SDL_RenderCopy(device, texture.get(), &from, &to);
    // The tint stays with the texture, not with the call, so it is put back for whatever draws
    // with it next.
    setTint(texture.get(), Color::White);
}

void Batcher::flush() {
    if (!vertices.empty()) {
        SDL_RenderGeometry(device, state.texture ? state.texture->get() : nullptr, vertices.data(),
                           static_cast<int>(vertices.size()), nullptr, 0);
        vertices.clear();
    }
}

} // namespace engine
