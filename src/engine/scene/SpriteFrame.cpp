/*
 * Pairs a shared texture with a pixel region of it and gives the region's size in points.
 */
#include "engine/scene/SpriteFrame.h"

#include "engine/render/TextureCache.h"

namespace engine {

// The region is stored unchecked; the caller must keep it inside the texture.
SpriteFrame::SpriteFrame(RefPtr<Texture> texture, const PixelRect& region)
    : texture(std::move(texture)), region(region) {}

RefPtr<SpriteFrame> SpriteFrame::createWithFile(const std::string& path) {
    const RefPtr<Texture> texture = TextureCache::instance().get(path);
    return makeRef<SpriteFrame>(texture, texture->getBounds());
}

Size SpriteFrame::getContentSize() const {
    return pixelsToPoints(region.isEmpty() ? PixelSize{1, 1} : region.size());
}

} // namespace engine
