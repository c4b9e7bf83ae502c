/*
 * Resolves a font name to an open face, trying the name's own path, then the fallback path, then a
 * blank face, so callers always get a reference. Opened faces are stored by path, and names with
 * the same path share one.
 */
#include "engine/render/text/FontLibrary.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/text/FontFace.h"

namespace engine {

FontLibrary::FontLibrary() = default;
FontLibrary::~FontLibrary() = default;

FontLibrary& FontLibrary::instance() {
    static FontLibrary library;
    return library;
}

void FontLibrary::setFace(const std::string& fontName, const std::string& facePath) {
    // Only later lookups change. Faces already opened stay in `faces`, so references handed out
    // before remain valid.
    facePaths[fontName] = facePath;
}

void FontLibrary::setFallbackFace(const std::string& facePath) {
    fallbackPath = facePath;
}

FontFace& FontLibrary::getFace(const std::string& fontName) {
    const auto named = facePaths.find(fontName);
    FontFace* face = named == facePaths.end() ? nullptr : open(named->second);
    return face ? *face : getFallbackFace();
}

FontFace& FontLibrary::getFallbackFace() {
    static FontFace blank;
    FontFace* face = fallbackPath.empty() ? nullptr : open(fallbackPath);
    return face ? *face : blank;
}

FontFace* FontLibrary::open(const std::string& facePath) {
    // The entry is made before the file is tried, so a path that fails stays behind as null and is
    // neither tried nor reported again.
    const auto [entry, isNew] = faces.try_emplace(facePath);
    if (isNew) {
        const std::string fullPath = FileUtils::instance().fullPath(facePath);
        entry->second = fullPath.empty() ? nullptr : FontFace::open(fullPath);
        if (!entry->second) {
            reportAssetProblem(facePath, fullPath.empty() ? "no such font" : "not a font");
        }
    }
    return entry->second.get();
}

} // namespace engine
