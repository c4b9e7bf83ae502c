#pragma once

#include "engine/render/Picture.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct SDL_Surface;

namespace engine {

/// Red in the lowest byte and alpha in the highest; the colour is not multiplied by the alpha.
using Pixel = std::uint32_t;

constexpr Pixel makePixel(unsigned red, unsigned green, unsigned blue, unsigned alpha) {
    return red | green << 8 | blue << 16 | alpha << 24;
}
constexpr unsigned alphaOf(Pixel pixel) {
    return pixel >> 24;
}

/// Pixels in main memory, top row first. Needs no window, and different bitmaps may be used on different threads.
class Bitmap {
public:
    /// A file that claims to be wider or taller is refused.
    static constexpr std::uint32_t MaxFileSide = 8192;

    Bitmap() = default;
    /// Transparent all over.
    explicit Bitmap(PixelSize size);
    /// Takes over a surface of any format; empty if it is null.
    static Bitmap adopt(SDL_Surface* surface);
    /// Empty if the PNG file cannot be decoded; `error` then says why.
    static Bitmap load(const std::string& fullPath, std::string* error = nullptr);
    /// As `load` and then `resampled`, without ever holding all of the file's pixels.
    static Bitmap loadResampled(const std::string& fullPath, PixelSize size, std::string* error = nullptr);
    [[nodiscard]] bool savePng(const std::string& fullPath) const;

    bool isEmpty() const { return !surface; }
    PixelSize getSize() const;
    PixelRect getBounds() const { return {0, 0, getSize().width, getSize().height}; }
    std::span<Pixel> row(int y);
    std::span<const Pixel> row(int y) const;
    SDL_Surface* getSurface() const { return surface.get(); }

    /// `region`, which must lie inside the bitmap, at another size: each new pixel is the mean of the area it covers.
    Bitmap resampled(const PixelRect& region, PixelSize size) const;
    /// Where `region` reaches beyond the bitmap the copy is transparent.
    Bitmap cropped(const PixelRect& region) const;
    /// With a frame one pixel wide that repeats the outermost pixels.
    Bitmap extruded() const;
    /// The smallest rectangle that holds all that is not transparent.
    PixelRect getVisibleBounds() const;
    bool isOpaque() const;

    /// Gives transparent pixels the colour of a visible neighbour, so that smoothing mixes no black into the edges.
    void bleedColors();
    /// Paints `color` over this bitmap as far as the alpha of `mask`, put at (left, top), lets it through.
    void paintThrough(const Bitmap& mask, int left, int top, Pixel color);
    void fill(const PixelRect& region, Pixel color);

private:
    struct SurfaceDeleter {
        void operator()(SDL_Surface* surface) const;
    };
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface;
};

} // namespace engine
