#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/device/DeviceTexture.h"

#include <optional>

namespace engine {

/// Turns pictures for the software renderer, whose own triangles know neither smoothing nor fractions of a pixel.
class SoftwareWarp {
public:
    explicit SoftwareWarp(SDL_Renderer* device) : device(device) {}

    /// Draws what `source` shows of itself within `area` when it is laid over `quad`, at the top-left corner of a
    /// texture that holds until the next call. Null if the quad is flat or there is no memory.
    const DeviceTexture* apply(const DeviceTexture& texture, const PixelRect& source, const Quad& quad,
                               const PixelRect& area);

private:
    SDL_Renderer* device;
    std::optional<DeviceTexture> scratch;
};

} // namespace engine
