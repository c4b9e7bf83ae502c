#include "engine/render/TextureCache.h"

#include "engine/io/FileUtils.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

/// 24 MiB: a tileset and a character's sheet side by side, or each would keep pushing the other out.
constexpr std::int64_t DecodedPixelBudget = 6 * 1024 * 1024;

} // namespace

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

RefPtr<Texture> TextureCache::get(const std::string& path) {
    const std::string fullPath = FileUtils::instance().fullPath(path);
    if (const auto known = textures.find(fullPath); known != textures.end()) {
        return known->second;
    }
    RefPtr<Texture> texture = Texture::load(path);
    if (texture->isValid()) {
        textures.emplace(fullPath, texture);
    }
    return texture;
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(textures, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

void TextureCache::trimDecodedPixels() {
    std::vector<Texture*> decoded;
    for (const auto& [path, texture] : textures) {
        if (texture->getDecodedPixelCount() > 0) {
            decoded.push_back(texture.get());
        }
    }
    std::ranges::sort(decoded, std::greater{}, &Texture::getLastRendering);
    std::int64_t kept = 0;
    for (Texture* texture : decoded) {
        if (kept + texture->getDecodedPixelCount() > DecodedPixelBudget) {
            texture->dropDecodedPixels();
        }
        kept += texture->getDecodedPixelCount();
    }
}

} // namespace engine
