#pragma once

#include "engine/render/Texture.h"

#include <string>

namespace engine {

/// A region of a texture.
class SpriteFrame : public RefCounted {
public:
    SpriteFrame(RefPtr<Texture> texture, const PixelRect& region);

    /// The whole of a picture file, named by its path. Never null; see `TextureCache::get`.
    static RefPtr<SpriteFrame> createWithFile(const std::string& path);

    Texture* getTexture() const { return texture.get(); }
    const PixelRect& getRegion() const { return region; }
    /// In points, and never empty: the frame of a missing picture counts as one pixel.
    Size getContentSize() const;

private:
    RefPtr<Texture> texture;
    PixelRect region;
};

} // namespace engine
