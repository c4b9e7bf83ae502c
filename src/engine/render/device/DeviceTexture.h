#pragma once

#include "engine/render/Picture.h"

#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

bool isSoftwareDevice(SDL_Renderer* device);
/// The longest side that a texture may have there.
int maxTextureSide(SDL_Renderer* device);

/// Pixels in the keeping of an SDL renderer, which must outlive them. Only the software renderer's can be locked.
class DeviceTexture {
public:
    /// An opaque texture ignores the alpha of what it is given.
    DeviceTexture(SDL_Renderer* device, PixelSize size, bool opaque);

    /// Null if the device had no room.
    SDL_Texture* get() const { return texture.get(); }
    PixelSize getSize() const { return size; }
    bool isOpaque() const { return opaque; }

    void write(const Bitmap& pixels, int left, int top);

private:
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> texture;
    PixelSize size;
    bool opaque;
};

} // namespace engine
