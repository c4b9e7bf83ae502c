#include "engine/render/device/Batcher.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float UprightTolerance = 0.05f;
/// Not a half: edges often lie exactly there, and two that differ by a rounding error must not go different ways.
constexpr float SnapThreshold = 0.4871f;
/// A software blit scales the whole picture before it clips; beyond this triangles are cheaper.
constexpr std::int64_t MaxBlitPixels = 16 * 1024 * 1024;

SDL_Rect toSdl(const PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

bool isSoftwareDevice(SDL_Renderer* device) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(device, &info);
    return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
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

bool isQuarterTurned(const Quad& quad) {
    return isUpright({quad.topRight, quad.bottomRight, quad.topLeft, quad.bottomLeft});
}

SDL_RendererFlip flipOf(bool horizontally, bool vertically) {
    return static_cast<SDL_RendererFlip>((horizontally ? SDL_FLIP_HORIZONTAL : 0) |
                                         (vertically ? SDL_FLIP_VERTICAL : 0));
}

} // namespace

bool isUpright(const Quad& quad) {
    return std::abs(quad.topLeft.y - quad.topRight.y) < UprightTolerance &&
           std::abs(quad.topLeft.x - quad.bottomLeft.x) < UprightTolerance;
}

Vec2 snapped(Vec2 point) {
    return {std::ceil(point.x - SnapThreshold), std::ceil(point.y - SnapThreshold)};
}

Batcher::Batcher(SDL_Renderer* device) : device(device), software(isSoftwareDevice(device)) {}

Batcher::~Batcher() = default;

void Batcher::begin() {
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
    // Given a quarter turn as triangles, the software renderer would take it for a flip.
    if (software && (isUpright(quad) || isQuarterTurned(quad)) && blit(quad, source, color)) {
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

/// In software a blit is several times faster than two triangles, and smooths where they do not.
bool Batcher::blit(const Quad& quad, const PixelRect& source, Color color) {
    const Vec2 from = snapped(quad.topLeft);
    const Vec2 to = snapped(quad.bottomRight);
    const PixelRect area{static_cast<int>(std::min(from.x, to.x)), static_cast<int>(std::min(from.y, to.y)),
                         static_cast<int>(std::abs(to.x - from.x)), static_cast<int>(std::abs(to.y - from.y))};
    if (state.texture && area.size().area() > MaxBlitPixels) {
        return false;
    }
    if (area.isEmpty()) {
        return true;
    }
    flush();
    const SDL_Rect target = toSdl(area);
    if (!state.texture) {
        SDL_SetRenderDrawColor(device, color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(device, &target);
        return true;
    }
    const SDL_Rect texels = toSdl(source);
    setTint(state.texture->get(), color);
    if (isUpright(quad)) {
        SDL_RenderCopyEx(device, state.texture->get(), &texels, &target, 0, nullptr,
                         flipOf(to.x < from.x, to.y < from.y));
    } else {
        const SDL_Rect unturned{area.right(), area.y, area.height, area.width};
        const SDL_Point pivot{0, 0};
        SDL_RenderCopyEx(device, state.texture->get(), &texels, &unturned, 90, &pivot,
                         flipOf(to.y<from.y, to.x> from.x));
    }
    setTint(state.texture->get(), Color::White);
    return true;
}

void Batcher::flush() {
    if (!vertices.empty()) {
        SDL_RenderGeometry(device, state.texture ? state.texture->get() : nullptr, vertices.data(),
                           static_cast<int>(vertices.size()), nullptr, 0);
        vertices.clear();
    }
}

} // namespace engine
