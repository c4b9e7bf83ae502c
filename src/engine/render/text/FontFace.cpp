/*
 * Measures and rasterises texts with two handles on the same font file. One stays at a fixed size
 * and answers for widths, glyphs and the height of capitals; the other is opened at the first
 * rasterising and resized on demand. A face made without `open` has neither handle, so it measures
 * by a fixed width and rasterises nothing.
 */
#include "engine/render/text/FontFace.h"

#include "engine/core/Utf8.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int MeasuringSize = 256;
constexpr float UsualCapHeight = 0.7f;
constexpr float BlankCharacterWidth = 0.5f;
constexpr std::size_t MaxRememberedWidths = 2048;
constexpr std::size_t MaxRememberedLength = 128;
constexpr float PointsPerInch = 72;

TTF_Font* openUnhinted(const std::string& fullPath) {
    // Being static, this starts the library once, and after a failure every later font is null
    // too.
    static const bool started = TTF_Init() == 0;
    TTF_Font* font = started ? TTF_OpenFont(fullPath.c_str(), MeasuringSize) : nullptr;
    if (font) {
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
    }
    return font;
}

/// The library takes only whole point sizes, but one point at the right resolution is any size at all.
unsigned resolutionFor(float pixelsPerEm) {
    // At one point, 72 dots per inch make one pixel per em, so 20.5 pixels per em become 1476.
    return static_cast<unsigned>(std::lround(std::max(pixelsPerEm, 1.f) * PointsPerInch));
}

} // namespace

FontFace::FontFace()
    : capHeight(UsualCapHeight), measuringFont(nullptr, TTF_CloseFont), rasterFont(nullptr, TTF_CloseFont) {}

std::unique_ptr<FontFace> FontFace::open(const std::string& fullPath) {
    auto face = std::make_unique<FontFace>();
    face->fullPath = fullPath;
    face->measuringFont.reset(openUnhinted(fullPath));
    if (!face->measuringFont) {
        return nullptr;
    }
    int top = 0;
    // The top of the H over its baseline gives the height: 180 of 256 pixels are about 0.7 em. A
    // font without an H keeps the usual value.
    if (face->hasGlyph(U'H') &&
        TTF_GlyphMetrics32(face->measuringFont.get(), U'H', nullptr, nullptr, nullptr, &top, nullptr) == 0) {
        face->capHeight = static_cast<float>(top) / MeasuringSize;
    }
    return face;
}

bool FontFace::hasGlyph(char32_t character) const {
    return measuringFont && TTF_GlyphIsProvided32(measuringFont.get(), character) != 0;
}

float FontFace::measure(const std::string& text) {
    if (!measuringFont) {
        return static_cast<float>(utf8::decode(text).size()) * BlankCharacterWidth;
    }
    if (const auto known = widths.find(text); known != widths.end()) {
        return known->second;
    }
    int pixels = 0;
    TTF_SizeUTF8(measuringFont.get(), text.c_str(), &pixels, nullptr);
    const float width = static_cast<float>(pixels) / MeasuringSize;
    // A full store is emptied at once. That costs only time, since each width can be measured
    // again.
    if (widths.size() >= MaxRememberedWidths) {
        widths.clear();
    }
    if (text.size() <= MaxRememberedLength) {
        widths.emplace(text, width);
    }
    return width;
}

FontFace::Mask FontFace::rasterise(const std::string& text, Vec2 pixelsPerEm, int stroke) {
    if (measuringFont && !rasterFont) {
        rasterFont.reset(openUnhinted(fullPath));
    }
    if (!rasterFont) {
        return {};
    }
    prepareRasterFont(pixelsPerEm, stroke);
    constexpr SDL_Color White{255, 255, 255, 255};
    // The outline adds `stroke` rows above the glyphs, which moves the baseline down in the bitmap
    // by as many.
    return {Bitmap::adopt(TTF_RenderUTF8_Blended(rasterFont.get(), text.c_str(), White)), rasterAscent + stroke};
}

void FontFace::prepareRasterFont(Vec2 pixelsPerEm, int stroke) {
    TTF_Font* font = rasterFont.get();
    if (rasterSize != pixelsPerEm) {
        // The outline comes off first so that the ascent read below is that of the bare glyphs;
        // `rasterise` adds the stroke itself.
        TTF_SetFontOutline(font, 0);
        TTF_SetFontSizeDPI(font, 1, resolutionFor(pixelsPerEm.x), resolutionFor(pixelsPerEm.y));
        rasterSize = pixelsPerEm;
        rasterAscent = TTF_FontAscent(font);
    }
    // Setting an outline makes the font drop its cached glyphs, even if the value is the same, so
    // it is compared first.
    if (TTF_GetFontOutline(font) != stroke) {
        TTF_SetFontOutline(font, stroke);
    }
}

} // namespace engine
