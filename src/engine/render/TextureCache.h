#pragma once

#include "engine/render/Texture.h"

#include <string>
#include <unordered_map>

namespace engine {

/// One texture for each picture file.
class TextureCache {
public:
    static TextureCache& instance();

    /// Never null: a missing or damaged file is reported and yields the empty texture.
    RefPtr<Texture> get(const std::string& path);
    /// Drops the textures that nothing else holds in the next frame, after the scene change, so that those which the
    /// next scene takes up stay as they are.
    void removeUnusedTextures();
    /// Drops decoded pixels, longest unshown first, until the rest fits a fixed budget, but none of a picture that
    /// `keptFrame` shows: what is on screen stays decoded.
    void trimDecodedPixels(std::uint64_t keptFrame);

private:
    TextureCache() = default;

    std::unordered_map<std::string, RefPtr<Texture>> textures;
};

} // namespace engine
