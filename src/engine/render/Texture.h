#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Picture.h"

#include <memory>
#include <string>

namespace engine {

/// A PNG file, whatever its name ends in. Loading reads only its size; the pixels are decoded when it is drawn. Get one
/// from `TextureCache`.
class Texture : public Picture {
public:
    /// The empty texture, which stands in for a missing or damaged file and draws nothing.
    Texture();
    Texture(std::string fullPath, PixelSize size);
    ~Texture() override;

    /// Reports a missing or damaged file as an asset problem and answers the empty texture.
    static RefPtr<Texture> load(const std::string& path);

    bool isValid() const { return !fullPath.empty(); }
    const std::string& getFullPath() const { return fullPath; }

    PixelSize getFinestSize(const PixelRect& region) const override;
    Bitmap render(const PixelRect& region, PixelSize size) override;
    bool rendersInParallel() const override;
    void prepareRendering(std::span<const PixelRect> regions) override;
    void finishRendering() override;

    /// The file's pixels stay decoded while it is shown, since a sheet's other frames tend to follow. This counts them
    /// from the moment that a rendering which decodes them is prepared.
    std::int64_t getDecodedPixelCount() const;
    void dropDecodedPixels();

private:
    /// Whether rendering `region` reads the file row by row, without keeping it decoded.
    bool streams(const PixelRect& region) const;

    std::string fullPath;
    std::unique_ptr<Bitmap> decoded;
    std::string decodingError;
    bool damaged = false;
    bool decodingPrepared = false;
};

/// The size in points of so many pixels of a picture file.
Size pixelsToPoints(PixelSize size);

} // namespace engine
