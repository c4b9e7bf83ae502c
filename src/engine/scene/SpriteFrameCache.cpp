/*
 * Turns sprite sheets into named frames. addSheet() reads the list, loads the picture beside it
 * and checks the rectangles against that picture's bounds; the resulting frames share one texture,
 * and find() and get() look them up. Nothing here removes a frame, so the textures stay
 * referenced.
 */
#include "engine/scene/SpriteFrameCache.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Plist.h"
#include "engine/render/TextureCache.h"

#include <cstdio>
#include <optional>

namespace engine {
namespace {

/// Nothing unless the text is "{{x,y},{w,h}}" for a region inside `bounds`.
std::optional<PixelRect> parseRegion(const std::string& text, const PixelRect& bounds) {
    PixelRect region;
    // Five digits each are plenty, and cannot overflow.
    const int read = std::sscanf(text.c_str(), " { {%5d ,%5d } , {%5d ,%5d } }", &region.x, &region.y, &region.width,
                                 &region.height);
    // Clipping alters a rectangle that sticks out: in a picture of 64 × 64, {{60,0},{10,10}}
    // shrinks to a width of 4, no longer equals itself and is refused.
    if (read != 4 || region.isEmpty() || intersection(region, bounds) != region) {
        return std::nullopt;
    }
    return region;
}

} // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    static SpriteFrameCache cache;
    return cache;
}

void SpriteFrameCache::addSheet(const std::string& plistPath) {
    const std::optional<Json> sheet = plist::load(plistPath);
    if (!sheet) {
        return;
    }
    const std::string pictureName = (*sheet)["metadata"]["textureFileName"].stringOr("");
    if (pictureName.empty() || !(*sheet)["frames"].isObject()) {
        reportAssetProblem(plistPath, "a sheet needs frames and metadata.textureFileName");
        return;
    }
    const RefPtr<Texture> texture = TextureCache::instance().get(FileUtils::pathBeside(plistPath, pictureName));
    // No frame is entered without its picture, so the names stay free for a later sheet.
    if (!texture->isValid()) {
        return;
    }
    for (const auto& [name, entry] : (*sheet)["frames"].getMembers()) {
        if (const auto region = parseRegion(entry["frame"].stringOr(""), texture->getBounds())) {
            // The first sheet to bring a name wins, so pointers handed out by find() are not
            // invalidated by loading another sheet.
            frames.try_emplace(name, makeRef<SpriteFrame>(texture, *region));
        } else {
            reportAssetProblem(plistPath, "frame " + name + " is no rectangle inside the picture");
        }
    }
}

SpriteFrame* SpriteFrameCache::find(const std::string& name) const {
    const auto found = frames.find(name);
    return found == frames.end() ? nullptr : found->second.get();
}

RefPtr<SpriteFrame> SpriteFrameCache::get(const std::string& name) const {
    if (SpriteFrame* frame = find(name)) {
        return frame;
    }
    reportAssetProblem(name, "no such frame in any loaded sheet");
    return makeRef<SpriteFrame>(makeRef<Texture>(), PixelRect{});
}

} // namespace engine
