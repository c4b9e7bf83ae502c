#include "engine/render/Bitmap.h"

#include "engine/core/Color.h"
#include "engine/render/PngRows.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <bit>
#include <vector>

namespace engine {
namespace {

constexpr Uint32 SurfaceFormat = SDL_PIXELFORMAT_ABGR8888;
constexpr Pixel ColorMask = 0x00FFFFFF;

/// A pixel's four channels in 16 bits each (red, blue, green, alpha), so that one multiplication weighs them all.
using Lanes = std::uint64_t;
constexpr Lanes LowBytes = 0x00FF00FF00FF00FF;
constexpr Lanes Halves = 0x0080008000800080;
constexpr Lanes ColorLanes = 0x000000FF00FF00FF;
constexpr int AlphaLaneShift = 48;
constexpr int FullWeight = 256;

Lanes dropWeight(Lanes sum) {
    return (sum + Halves) >> 8 & LowBytes;
}

Lanes premultiply(Pixel pixel) {
    const Lanes spread = (pixel | Lanes{pixel} << 24) & LowBytes;
    const unsigned alpha = alphaOf(pixel);
    if (alpha == Opaque) {
        return spread;
    }
    return dropWeight((spread & ColorLanes) * (alpha + (alpha >> 7))) | Lanes{alpha} << AlphaLaneShift;
}

Pixel unpremultiply(Lanes lanes) {
    const auto alpha = static_cast<unsigned>(lanes >> AlphaLaneShift);
    if (alpha == Opaque || alpha == 0) {
        return static_cast<Pixel>(lanes | lanes >> 24);
    }
    const auto channel = [&](int shift) {
        return std::min<unsigned>(Opaque, (static_cast<unsigned>(lanes >> shift & 0xFF) * Opaque + alpha / 2) / alpha);
    };
    return makePixel(channel(0), channel(32), channel(16), alpha);
}

/// Along one axis: how much each old pixel adds to each new one.
struct BoxFilter {
    struct Tap {
        int source;
        unsigned weight;
    };

    BoxFilter(int oldLength, int newLength) {
        // Counted in units of 1 / newLength old pixels, so that all is whole and the weights add up exactly.
        for (std::int64_t start = 0; start < std::int64_t{oldLength} * newLength; start += oldLength) {
            std::int64_t given = 0;
            for (std::int64_t source = start / newLength; given < FullWeight; ++source) {
                const auto covered = std::min<std::int64_t>((source + 1) * newLength - start, oldLength);
                const auto due = (covered * FullWeight + oldLength / 2) / oldLength;
                taps.push_back({static_cast<int>(source), static_cast<unsigned>(due - given)});
                given = due;
            }
            starts.push_back(taps.size());
        }
    }

    std::vector<Tap> taps;
    /// The taps of new pixel i run from starts[i] to starts[i + 1].
    std::vector<std::size_t> starts{0};
};

void accumulateRow(const Pixel* source, unsigned weight, std::vector<Lanes>& sums) {
    Lanes* sum = sums.data();
    for (const Pixel* end = source + sums.size(); source != end; ++source, ++sum) {
        if (*source > ColorMask) {
            *sum += premultiply(*source) * weight;
        }
    }
}

void reduceRow(const Lanes* sums, const BoxFilter& filter, std::span<Pixel> target) {
    const BoxFilter::Tap* taps = filter.taps.data();
    const std::size_t* start = filter.starts.data();
    for (Pixel& pixel : target) {
        Lanes sum = 0;
        for (std::size_t tap = start[0]; tap < start[1]; ++tap) {
            sum += dropWeight(sums[taps[tap].source]) * taps[tap].weight;
        }
        pixel = unpremultiply(dropWeight(sum));
        ++start;
    }
}

/// Asks for the rows from the top down.
template <class GetRow>
Bitmap resampleRows(PixelSize oldSize, PixelSize size, GetRow getRow) {
    Bitmap result(size);
    if (result.isEmpty() || oldSize.isEmpty()) {
        return result;
    }
    const BoxFilter across(oldSize.width, size.width);
    const BoxFilter down(oldSize.height, size.height);
    std::vector<Lanes> sums(oldSize.width);
    for (int y = 0; y < size.height; ++y) {
        std::ranges::fill(sums, 0);
        for (std::size_t tap = down.starts[y]; tap < down.starts[y + 1]; ++tap) {
            accumulateRow(getRow(down.taps[tap].source), down.taps[tap].weight, sums);
        }
        reduceRow(sums.data(), across, result.row(y));
    }
    return result;
}

bool isVisible(Pixel pixel) {
    return pixel > ColorMask;
}

Pixel firstVisible(Pixel a, Pixel b, Pixel c) {
    return a > ColorMask ? a : b > ColorMask ? b : c;
}

Pixel paintOver(Pixel below, Pixel color, unsigned alpha) {
    const unsigned kept = alphaOf(below) * (Opaque - alpha) / Opaque;
    const unsigned total = alpha + kept;
    const auto mix = [&](int shift) {
        return ((color >> shift & 0xFF) * alpha + (below >> shift & 0xFF) * kept) / total;
    };
    return makePixel(mix(0), mix(8), mix(16), total);
}

} // namespace

void Bitmap::SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

Bitmap::Bitmap(PixelSize size) {
    if (!size.isEmpty()) {
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SurfaceFormat));
    }
}

Bitmap Bitmap::adopt(SDL_Surface* surface) {
    Bitmap bitmap;
    bitmap.surface.reset(surface);
    if (surface && surface->format->format != SurfaceFormat) {
        bitmap.surface.reset(SDL_ConvertSurfaceFormat(surface, SurfaceFormat, 0));
    }
    return bitmap;
}

Bitmap Bitmap::load(const std::string& fullPath, std::string* error) {
    if (PngRows rows(fullPath); !rows.getSize().isEmpty()) {
        if (Bitmap bitmap(rows.getSize()); !bitmap.isEmpty() && rows.readInto(bitmap)) {
            return bitmap;
        }
    }
    // Any other kind, or a damaged file, which this tells why. libpng decodes straight into our format: through
    // SDL_image an opaque file would be decoded and then converted, which takes half as long again and nearly twice
    // the memory.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Bitmap bitmap;
    if (png_image_begin_read_from_file(&image, fullPath.c_str()) != 0 &&
        std::max(image.width, image.height) <= MaxFileSide) {
        image.format = std::endian::native == std::endian::little ? PNG_FORMAT_RGBA : PNG_FORMAT_ABGR;
        bitmap = Bitmap({static_cast<int>(image.width), static_cast<int>(image.height)});
    }
    if (bitmap.isEmpty() ||
        png_image_finish_read(&image, nullptr, bitmap.surface->pixels, bitmap.surface->pitch, nullptr) == 0) {
        bitmap = {};
        if (error) {
            *error = image.message[0] == '\0' ? "too large" : image.message;
        }
    }
    png_image_free(&image);
    return bitmap;
}

Bitmap Bitmap::loadResampled(const std::string& fullPath, PixelSize size, std::string* error) {
    if (PngRows rows(fullPath); !rows.getSize().isEmpty() && rows.getSize() != size) {
        Bitmap result = resampleRows(rows.getSize(), size, [&](int y) { return rows.row(y); });
        if (rows.finish()) {
            return result;
        }
    }
    Bitmap whole = load(fullPath, error);
    if (whole.isEmpty() || whole.getSize() == size) {
        return whole;
    }
    return whole.resampled(whole.getBounds(), size);
}

bool Bitmap::savePng(const std::string& fullPath) const {
    return surface && IMG_SavePNG(surface.get(), fullPath.c_str()) == 0;
}

PixelSize Bitmap::getSize() const {
    return surface ? PixelSize{surface->w, surface->h} : PixelSize{};
}

std::span<Pixel> Bitmap::row(int y) {
    return {static_cast<Pixel*>(surface->pixels) + y * (surface->pitch / sizeof(Pixel)),
            static_cast<std::size_t>(surface->w)};
}

std::span<const Pixel> Bitmap::row(int y) const {
    return const_cast<Bitmap*>(this)->row(y);
}

Bitmap Bitmap::resampled(const PixelRect& region, PixelSize size) const {
    if (size == region.size()) {
        return cropped(region);
    }
    return resampleRows(region.size(), size, [&](int y) { return &row(region.y + y)[region.x]; });
}

Bitmap Bitmap::cropped(const PixelRect& region) const {
    Bitmap result(region.size());
    const PixelRect shared = intersection(region, getBounds());
    if (result.isEmpty() || shared.isEmpty()) {
        return result;
    }
    for (int y = shared.y; y < shared.bottom(); ++y) {
        std::copy_n(&row(y)[shared.x], shared.width, &result.row(y - region.y)[shared.x - region.x]);
    }
    return result;
}

Bitmap Bitmap::extruded() const {
    const auto [width, height] = getSize();
    Bitmap result({width + 2, height + 2});
    for (int y = 0; y < result.getSize().height; ++y) {
        const auto source = row(std::clamp(y - 1, 0, height - 1));
        const auto target = result.row(y);
        std::ranges::copy(source, target.begin() + 1);
        target.front() = source.front();
        target.back() = source.back();
    }
    return result;
}

PixelRect Bitmap::getVisibleBounds() const {
    const auto [width, height] = getSize();
    int left = width;
    int right = 0;
    int top = height;
    int bottom = 0;
    for (int y = 0; y < height; ++y) {
        const Pixel* pixels = row(y).data();
        const auto first = static_cast<int>(std::find_if(pixels, pixels + width, isVisible) - pixels);
        if (first == width) {
            continue;
        }
        int end = width;
        while (!isVisible(pixels[end - 1])) {
            --end;
        }
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    return right > left ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

bool Bitmap::isOpaque() const {
    for (int y = 0; y < getSize().height; ++y) {
        if (!std::ranges::all_of(row(y), [](Pixel pixel) { return alphaOf(pixel) == Opaque; })) {
            return false;
        }
    }
    return true;
}

void Bitmap::bleedColors() {
    const auto [width, height] = getSize();
    // For each column, with a spare one on either side: a visible pixel from this row or the two next to it.
    std::vector<Pixel> columns(width + 2);
    Pixel* nearby = columns.data() + 1;
    for (int y = 0; y < height; ++y) {
        Pixel* pixels = row(y).data();
        const Pixel* above = row(std::max(y - 1, 0)).data();
        const Pixel* below = row(std::min(y + 1, height - 1)).data();
        for (int x = 0; x < width; ++x) {
            nearby[x] = firstVisible(pixels[x], above[x], below[x]);
        }
        for (int x = 0; x < width; ++x) {
            if (!isVisible(pixels[x])) {
                pixels[x] = firstVisible(nearby[x], nearby[x - 1], nearby[x + 1]) & ColorMask;
            }
        }
    }
}

void Bitmap::paintThrough(const Bitmap& mask, int left, int top, Pixel color) {
    const PixelRect shared = intersection({left, top, mask.getSize().width, mask.getSize().height}, getBounds());
    for (int y = shared.y; y < shared.bottom(); ++y) {
        const Pixel* coverage = mask.row(y - top).data();
        Pixel* pixels = row(y).data();
        for (int x = shared.x; x < shared.right(); ++x) {
            if (const unsigned alpha = alphaOf(coverage[x - left]) * alphaOf(color) / Opaque) {
                pixels[x] = paintOver(pixels[x], color, alpha);
            }
        }
    }
}

void Bitmap::fill(const PixelRect& region, Pixel color) {
    const SDL_Rect area{region.x, region.y, region.width, region.height};
    SDL_FillRect(surface.get(), &area, color);
}

} // namespace engine
