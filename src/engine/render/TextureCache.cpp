#include "engine/render/TextureCache.h"

#include "engine/core/Controller.h"
#include "engine/core/Scheduler.h"
#include "engine/io/FileUtils.h"

#include <algorithm>
#include <string_view>
#include <utility>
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
    // A screen asks for this as it leaves, and the next one takes up its pictures only as it enters.
    controller().getScheduler().runOnMainThread(
        [this] { std::erase_if(textures, [](const auto& entry) { return entry.second->getReferenceCount() == 1; }); });
}

void TextureCache::trimDecodedPixels(std::uint64_t keptFrame) {
    std::vector<Texture*> decoded;
    std::int64_t held = 0;
    for (const auto& [path, texture] : textures) {
        if (const std::int64_t pixels = texture->getDecodedPixelCount(); pixels > 0) {
            decoded.push_back(texture.get());
            held += pixels;
        }
    }
    // Ties go by path, so that the same play always drops the same pictures.
    std::ranges::sort(decoded, {}, [](const Texture* texture) {
        return std::pair(texture->getLastShownFrame(), std::string_view(texture->getFullPath()));
    });
    for (Texture* texture : decoded) {
        if (held <= DecodedPixelBudget || (keptFrame > 0 && texture->getLastShownFrame() == keptFrame)) {
            break;
        }
        held -= texture->getDecodedPixelCount();
        texture->dropDecodedPixels();
    }
}

} // namespace engine
