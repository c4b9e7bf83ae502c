#include "engine/render/Texture.h"

#include "engine/core/Controller.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Bitmap.h"
#include "engine/render/PictureId.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <fstream>
#include <optional>

namespace engine {
namespace {

using namespace std::string_view_literals;

/// Smaller pictures decode faster than a thread starts.
constexpr std::int64_t ParallelPixelCount = 128 * 128;
/// A larger picture that is shown whole is a background, which is seldom wanted at a second size.
constexpr std::int64_t BackgroundPixelCount = 1024 * 768;

std::string readBytes(std::istream& file, std::size_t count) {
    std::string bytes(count, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(file.gcount());
    return bytes;
}

std::uint32_t readBigEndian(std::istream& file) {
    std::uint32_t number = 0;
    for (const char byte : readBytes(file, sizeof number)) {
        number = number << 8 | static_cast<unsigned char>(byte);
    }
    return number;
}

/// Looks at both ends of the file only. Nothing if it is no PNG file, is cut short, or claims an absurd size.
std::optional<PixelSize> readPngSize(const std::string& fullPath) {
    constexpr auto Opening = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
    constexpr auto Closing = "IEND\xAE\x42\x60\x82"sv;

    std::ifstream file(fullPath, std::ios::binary);
    if (readBytes(file, Opening.size()) != Opening) {
        return std::nullopt;
    }
    const std::uint32_t width = readBigEndian(file);
    const std::uint32_t height = readBigEndian(file);
    file.seekg(-std::ssize(Closing), std::ios::end);
    if (readBytes(file, Closing.size()) != Closing || std::min(width, height) == 0 ||
        std::max(width, height) > Bitmap::MaxFileSide) {
        return std::nullopt;
    }
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

} // namespace

Size pixelsToPoints(PixelSize size) {
    const float scale = ratio(1, controller().getContentScaleFactor());
    return Size(static_cast<float>(size.width), static_cast<float>(size.height)) * scale;
}

Texture::Texture() : Picture(0, {}) {}

Texture::Texture(std::string fullPath, PixelSize size)
    : Picture(PictureId("file").add(fullPath).get(), size), fullPath(std::move(fullPath)) {}

Texture::~Texture() = default;

RefPtr<Texture> Texture::load(const std::string& path) {
    const std::string fullPath = FileUtils::instance().fullPath(path);
    if (fullPath.empty()) {
        reportAssetProblem(path, "no such picture");
    } else if (const auto size = readPngSize(fullPath)) {
        return makeRef<Texture>(fullPath, *size);
    } else {
        reportAssetProblem(path, "not a whole PNG picture of a usable size");
    }
    return makeRef<Texture>();
}

PixelSize Texture::getFinestSize(const PixelRect& region) const {
    // Resampling enlarges without smoothing; it is the graphics device that smooths.
    return region.size();
}

bool Texture::streams(const PixelRect& region) const {
    return !decoded && !damaged && region == getBounds() && region.size().area() >= BackgroundPixelCount;
}

Bitmap Texture::render(const PixelRect& region, PixelSize size) {
    if (streams(region)) {
        Bitmap background = Bitmap::loadResampled(fullPath, size, &decodingError);
        damaged = background.isEmpty();
        return background;
    }
    if (!decoded && !damaged) {
        decoded = std::make_unique<Bitmap>(Bitmap::load(fullPath, &decodingError));
        damaged = decoded->isEmpty();
    }
    if (damaged || intersection(region, decoded->getBounds()) != region) {
        return {};
    }
    return decoded->resampled(region, size);
}

bool Texture::rendersInParallel() const {
    return getBounds().size().area() >= ParallelPixelCount;
}

void Texture::prepareRendering(std::span<const PixelRect> regions) {
    decodingPrepared = !decoded && !damaged &&
                       !std::ranges::all_of(regions, [this](const PixelRect& region) { return streams(region); });
    if (decodingPrepared) {
        // Room is made first, so that the pixels of a new sheet never come on top of those of the old ones.
        TextureCache::instance().trimDecodedPixels(getLastShownFrame());
    }
}

void Texture::finishRendering() {
    decodingPrepared = false;
    if (!decodingError.empty()) {
        reportAssetProblem(fullPath, decodingError);
        decodingError.clear();
    }
    TextureCache::instance().trimDecodedPixels(getLastShownFrame());
}

std::int64_t Texture::getDecodedPixelCount() const {
    if (decoded) {
        return decoded->getSize().area();
    }
    return decodingPrepared ? getBounds().size().area() : 0;
}

void Texture::dropDecodedPixels() {
    decoded.reset();
}

} // namespace engine
