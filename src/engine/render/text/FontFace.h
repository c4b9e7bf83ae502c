#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Bitmap.h"

#include <memory>
#include <string>
#include <unordered_map>

struct _TTF_Font;

namespace engine {

/// One font file. Measures are in ems, unhinted, so they hold at every size. Texts must be valid UTF-8 on one line.
class FontFace {
public:
    /// The blank face: it draws nothing, and every character is half an em wide.
    FontFace();
    /// Null if the file is no font.
    static std::unique_ptr<FontFace> open(const std::string& fullPath);

    const std::string& getFullPath() const { return fullPath; }
    bool hasGlyph(char32_t character) const;
    float getCapHeight() const { return capHeight; }
    float measure(const std::string& text);

    struct Mask {
        /// Only the alpha matters.
        Bitmap coverage;
        /// Rows above the baseline.
        int ascent = 0;
    };
    /// With a `stroke` above 0 the result is a band that reaches so many pixels to either side of the glyphs' edges.
    Mask rasterise(const std::string& text, Vec2 pixelsPerEm, int stroke);

private:
    using Font = std::unique_ptr<_TTF_Font, void (*)(_TTF_Font*)>;

    void prepareRasterFont(Vec2 pixelsPerEm, int stroke);

    std::string fullPath;
    float capHeight;
    /// Two, because a font forgets its glyphs whenever its size changes.
    Font measuringFont;
    Font rasterFont;
    Vec2 rasterSize;
    int rasterAscent = 0;
    std::unordered_map<std::string, float> widths;
};

} // namespace engine
