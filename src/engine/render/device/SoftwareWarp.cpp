/*
 * Draws part of a texture, turned or skewed, by walking over the pixels of the target and mapping
 * each back to the source, where the four nearest pixels are mixed. Both textures are locked while
 * the loop runs, and the locks end with their scope. The target is a scratch texture kept between
 * calls and replaced only when it is too small.
 */
#include "engine/render/device/SoftwareWarp.h"

#include "engine/render/Bitmap.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr Pixel AlphaMask = 0xFF000000;
/// A quad with fewer square pixels shows nothing.
constexpr float MinArea = 0.01f;

/// The software renderer lends out a texture's own memory, so what was written can be read.
class LockedPixels {
public:
    LockedPixels(const DeviceTexture& texture, const PixelRect& region) : texture(texture.get()) {
        const SDL_Rect rect{region.x, region.y, region.width, region.height};
        SDL_LockTexture(this->texture, &rect, &pixels, &pitch);
    }
    ~LockedPixels() { SDL_UnlockTexture(texture); }
    LockedPixels(const LockedPixels&) = delete;
    LockedPixels& operator=(const LockedPixels&) = delete;

    explicit operator bool() const { return pixels != nullptr; }
    // The pitch is in bytes, hence the division. Rows count from the top of the locked region, not
    // of the texture.
    Pixel* row(int y) const { return static_cast<Pixel*>(pixels) + y * (pitch / sizeof(Pixel)); }

private:
    SDL_Texture* texture;
    void* pixels = nullptr;
    int pitch = 0;
};

/// `share` of `b` runs from 0 to 255. Two channels are weighed at a time.
Pixel mix(Pixel a, Pixel b, unsigned share) {
    // Each channel gets 16 bits to be weighed in, and since the weights add up to 256, the sum
    // cannot spill into the next: 100 and 200 with a share of 64 give (100 * 192 + 200 * 64) / 256
    // = 125. The odd channels were shifted down first, so their results already stand in the right
    // place.
    constexpr Pixel EvenChannels = 0x00FF00FF;
    const Pixel even = (a & EvenChannels) * (256 - share) + (b & EvenChannels) * share;
    const Pixel odd = (a >> 8 & EvenChannels) * (256 - share) + (b >> 8 & EvenChannels) * share;
    return (even >> 8 & EvenChannels) | (odd & ~EvenChannels);
}

/// The mix of the four pixels round a point that lies inside the picture.
Pixel sample(const LockedPixels& pixels, PixelSize size, Vec2 point) {
    // In 256ths of a pixel from the middle of the first.
    const int x = std::max(0, static_cast<int>(point.x * 256) - 128);
    const int y = std::max(0, static_cast<int>(point.y * 256) - 128);
    // An x of 2.75 has become 704 - 128 = 576, so `left` is 2 and the right neighbour weighs 576 &
    // 0xFF = 64. The limits at both ends repeat the border pixels, so nothing beside the source is
    // read.
    const int left = x >> 8;
    const int right = std::min(left + 1, size.width - 1);
    const Pixel* upper = pixels.row(y >> 8);
    const Pixel* lower = pixels.row(std::min((y >> 8) + 1, size.height - 1));
    return mix(mix(upper[left], upper[right], x & 0xFF), mix(lower[left], lower[right], x & 0xFF), y & 0xFF);
}

} // namespace

const DeviceTexture* SoftwareWarp::apply(const DeviceTexture& texture, const PixelRect& source, const Quad& quad,
                                         const PixelRect& area) {
    const Vec2 across = quad.topRight - quad.topLeft;
    const Vec2 down = quad.bottomLeft - quad.topLeft;
    // The cross product is the area between the two edges. Near 0 the mapping below could not be
    // inverted.
    if (std::abs(across.cross(down)) < MinArea) {
        return nullptr;
    }
    // The scratch grows in each direction by itself and does not shrink: at 100 by 40, a call for
    // 60 by 80 makes it 100 by 80.
    const PixelSize room = scratch ? scratch->getSize() : PixelSize{};
    if (room.width < area.width || room.height < area.height) {
        scratch.emplace(device, PixelSize{std::max(room.width, area.width), std::max(room.height, area.height)}, false);
    }
    const LockedPixels from(texture, source);
    const LockedPixels to(*scratch, {0, 0, area.width, area.height});
    if (!from || !to) {
        return nullptr;
    }

    const Vec2 extent(static_cast<float>(source.width), static_cast<float>(source.height));
    // Taking half a pixel off here makes the whole numbers of the loop stand for the middles of
    // the target's pixels.
    const Vec2 origin = quad.topLeft - Vec2(static_cast<float>(area.x) + 0.5f, static_cast<float>(area.y) + 0.5f);
    // The inverse turns a target pixel into shares of the two edges, and the scaling turns these
    // into source pixels. The fourth corner is not read, so the quad is taken for a parallelogram.
    const Affine toSource =
        Affine::compose({}, 0, extent) * Affine{across.x, across.y, down.x, down.y, origin.x, origin.y}.inverted();
    const Pixel forcedAlpha = texture.isOpaque() ? AlphaMask : 0;
    for (int y = 0; y < area.height; ++y) {
        Pixel* target = to.row(y);
        for (int x = 0; x < area.width; ++x) {
            const Vec2 point = toSource.apply(Vec2(static_cast<float>(x), static_cast<float>(y)));
            const bool inside = point.x >= 0 && point.y >= 0 && point.x < extent.x && point.y < extent.y;
            // Pixels outside are set to 0 and not skipped, because the scratch may still hold an
            // earlier drawing.
            target[x] = inside ? sample(from, source.size(), point) | forcedAlpha : 0;
        }
    }
    return &*scratch;
}

} // namespace engine
