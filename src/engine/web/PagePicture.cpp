/*
 * Reads the size that a PNG or JPEG file claims in its header and refuses the picture if it is
 * missing or too large, before anything is decoded. The file's bytes are kept and decoded when
 * render is called.
 */
#include "engine/web/PagePicture.h"

#include "engine/render/Bitmap.h"
#include "engine/render/PictureId.h"

#include <SDL_image.h>

namespace engine {
namespace {

/// 0 where the bytes have run out.
int twoBytesAt(std::string_view bytes, std::size_t at) {
    // The high byte comes first: 0x01 and 0x2C give 300.
    return at + 2 > bytes.size() ? 0 : std::uint8_t(bytes[at]) << 8 | std::uint8_t(bytes[at + 1]);
}

PixelSize claimedPngSize(std::string_view bytes) {
    constexpr std::size_t WidthAt = 16;
    constexpr std::size_t HeightAt = 20;
    // PNG sizes have four bytes each. The upper two must be zero, so the lower two hold the whole
    // value.
    if (!bytes.starts_with("\x89PNG") || bytes.find("IHDR") != WidthAt - 4 || twoBytesAt(bytes, WidthAt) != 0 ||
        twoBytesAt(bytes, HeightAt) != 0)
        return {};
    return {twoBytesAt(bytes, WidthAt + 2), twoBytesAt(bytes, HeightAt + 2)};
}

/// Walks the segments up to the frame header.
PixelSize claimedJpegSize(std::string_view bytes) {
    constexpr int BaselineFrame = 0xFFC0;
    constexpr int ProgressiveFrame = 0xFFC2;
    // Starts after the two-byte opening marker. A segment's length includes its own two bytes but
    // not the marker's, so a length of 16 moves on by 18. Running out of bytes reads as 0 and ends
    // the loop.
    for (std::size_t at = 2; twoBytesAt(bytes, at) >= BaselineFrame; at += 2 + twoBytesAt(bytes, at + 2)) {
        if (twoBytesAt(bytes, at) <= ProgressiveFrame)
            return {twoBytesAt(bytes, at + 7), twoBytesAt(bytes, at + 5)};
    }
    return {};
}

} // namespace

RefPtr<PagePicture> PagePicture::create(const std::string& bytes) {
    // The decoders cannot be asked for a size without taking the memory for it.
    const PixelSize size = bytes.starts_with("\xFF\xD8") ? claimedJpegSize(bytes) : claimedPngSize(bytes);
    if (size.isEmpty() || std::max(size.width, size.height) > MaxRenderedSide)
        return nullptr;
    return makeRef<PagePicture>(bytes, size);
}

PagePicture::PagePicture(std::string fileBytes, PixelSize size)
    : Picture(PictureId("page").add(fileBytes).get(), size), bytes(std::move(fileBytes)) {}

Bitmap PagePicture::render(const PixelRect& region, PixelSize size) {
    const Bitmap whole =
        Bitmap::adopt(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    return whole.getBounds() == getBounds() ? whole.resampled(region, size) : Bitmap();
}

} // namespace engine
