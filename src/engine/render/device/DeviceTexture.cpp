/*
 * Makes textures in the format and access mode that suit the renderer, and fills them from
 * bitmaps. The constructor settles format, access and smoothing for good, while `write` may be
 * called again and again for different places in one texture. If SDL cannot make the texture, the
 * object holds null, and `write` does nothing.
 */
#include "engine/render/device/DeviceTexture.h"

#include "engine/core/Log.h"
#include "engine/render/Bitmap.h"

#include <SDL.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace engine {

bool isSoftwareDevice(SDL_Renderer* device) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(device, &info);
    // If the query fails, the zeroed flags make the device count as not software.
    return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

int maxTextureSide(SDL_Renderer* device) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(device, &info);
    // A limit of 0 means that there is none.
    const int limit = std::min(info.max_texture_width, info.max_texture_height);
    return limit > 0 ? limit : std::numeric_limits<int>::max();
}

DeviceTexture::DeviceTexture(SDL_Renderer* device, PixelSize size, bool opaque)
    // These are the window's own formats, for which every renderer has its fastest loops.
    : texture(SDL_CreateTexture(device, opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                                isSoftwareDevice(device) ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                size.width, size.height),
              SDL_DestroyTexture),
      size(size),
      opaque(opaque) {
    if (texture) {
        SDL_SetTextureScaleMode(get(), SDL_ScaleModeLinear);
    } else {
        log(std::string("Cannot make a texture: ") + SDL_GetError());
    }
}

void DeviceTexture::write(const Bitmap& pixels, int left, int top) {
    // Band by band, so that a background needs no second copy of itself.
    constexpr int BandHeight = 64;
    const auto [width, height] = pixels.getSize();
    std::vector<Pixel> band(static_cast<std::size_t>(width) * std::min(BandHeight, height));
    for (int y = 0; texture && y < height; y += BandHeight) {
        // The last band is cut to what remains: 150 rows go out as 64, 64 and 22.
        const SDL_Rect area{left, top + y, width, std::min(BandHeight, height - y)};
        Pixel* target = band.data();
        for (int row = y; row < y + area.h; ++row) {
            target = std::transform(pixels.row(row).data(), pixels.row(row).data() + width, target, [](Pixel pixel) {
                // Swaps the lowest and the third byte, red and blue, and keeps alpha and green:
                // 0xFF112233 becomes 0xFF332211.
                return (pixel & 0xFF00FF00) | (pixel & 0xFF) << 16 | (pixel >> 16 & 0xFF);
            });
        }
        SDL_UpdateTexture(get(), &area, band.data(), width * static_cast<int>(sizeof(Pixel)));
    }
}

} // namespace engine
