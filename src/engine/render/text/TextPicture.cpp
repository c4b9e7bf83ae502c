/*
 * Paints a laid-out text at the size asked for. The constructor derives an id and the rectangle
 * that bounds the ink; `render` scales that rectangle to an enlarged canvas, paints shadow,
 * outline and fill over one another, and reduces the result. Each layer goes through the layout's
 * runs, takes a mask from the run's face and lays one colour through it.
 */
#include "engine/render/text/TextPicture.h"

#include "engine/render/PictureId.h"
#include "engine/render/text/FontFace.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// All in ems.
constexpr float InkAboveBaseline = 1.1f;
constexpr float InkBelowBaseline = 0.4f;
constexpr float InkBesideRun = 0.1f;
constexpr float BoldStroke = 0.02f;
// Depth and thickness add up to 0.18 em, which has to stay within the 0.4 em of ink below the
// baseline.
constexpr float UnderlineDepth = 0.12f;
constexpr float UnderlineThickness = 0.06f;

/// Rasterising larger and then reducing gives outlines and shadows their fractions of a pixel.
int oversamplingFor(float pixelsPerEm, PixelSize size) {
    constexpr float SmallText = 32;
    constexpr float LargeText = 128;
    constexpr std::int64_t LargePicture = 512 * 1024;
    // Three times the side means nine times the pixels, so large letters and large pictures are
    // painted as they are. An em of 20 pixels gives 3, one from 32 to 128 gives 2.
    if (pixelsPerEm > LargeText || size.area() > LargePicture) {
        return 1;
    }
    return pixelsPerEm < SmallText ? 3 : 2;
}

int nearest(float value) {
    return static_cast<int>(std::lround(value));
}

float boldStrokeOf(const TextLayout& layout) {
    return layout.isBold() ? BoldStroke * layout.getFontSize() : 0;
}

// The box is estimated from fixed margins and not from the glyphs. It starts from the first run,
// which must exist, so that the origin is not drawn into the union. The shadow's offset widens
// both sides, whichever way it points.
Rect inkOf(const TextLayout& layout, const TextPaint& paint) {
    const float em = layout.getFontSize();
    const auto boxOf = [em](const TextLayout::Run& run) {
        return Rect(run.x, run.baseline - InkAboveBaseline * em, run.width, (InkAboveBaseline + InkBelowBaseline) * em);
    };
    Rect ink = boxOf(layout.getRuns().front());
    for (const auto& run : layout.getRuns()) {
        ink = ink.united(boxOf(run));
    }
    const float stroke = paint.outlineWidth + boldStrokeOf(layout);
    return ink.expanded(InkBesideRun * em + stroke + std::abs(paint.shadowOffset.x),
                        stroke + std::abs(paint.shadowOffset.y));
}

// Whatever alters the pixels must be added here, or two different pictures would share an id. The
// box itself is left out, as it shows only through the places of the runs.
std::uint64_t idOf(const TextLayout& layout, const TextPaint& paint) {
    PictureId id("text");
    id.add(layout.getFontSize()).mix(layout.isBold()).mix(paint.underline).add(paint.color);
    id.add(paint.outlineColor).add(paint.outlineWidth).add(paint.shadowColor).add(paint.shadowOffset);
    for (const auto& run : layout.getRuns()) {
        id.add(run.face->getFullPath()).add(run.text).add(run.x).add(run.baseline);
    }
    return id.get();
}

} // namespace

struct TextPicture::Canvas {
    Bitmap bitmap;
    /// The bitmap's pixels to a point.
    Vec2 scale;
    // Canvas pixels to one pixel of the result, along each side; `scale` already contains it.
    int oversampling;
};

// The base takes its id from the parameter before that is moved from. After that only the member
// holds the layout, hence `this->layout`, and `ink` must stay declared after it.
TextPicture::TextPicture(std::shared_ptr<const TextLayout> layout, const TextPaint& paint)
    : Picture(idOf(*layout, paint), {1, 1}),
      layout(std::move(layout)),
      paint(paint),
      ink(inkOf(*this->layout, paint)) {}

Rect TextPicture::getArea() const {
    // Flips the y axis: in a box 50 high, ink from -2 to 28 gets its lower edge at 50 - 28 = 22.
    return {{ink.minX(), layout->getSize().height - ink.maxY()}, ink.size};
}

PixelSize TextPicture::getFinestSize(const PixelRect&) const {
    return {MaxRenderedSide, MaxRenderedSide};
}

Bitmap TextPicture::render(const PixelRect&, PixelSize size) {
    const Vec2 scale(ratio(static_cast<float>(size.width), ink.size.width),
                     ratio(static_cast<float>(size.height), ink.size.height));
    const int oversampling = oversamplingFor(scale.y * layout->getFontSize(), size);
    Canvas canvas{Bitmap({size.width * oversampling, size.height * oversampling}),
                  scale * static_cast<float>(oversampling), oversampling};

    const float bold = boldStrokeOf(*layout);
    // The shadow's offset counts y upwards and the canvas downwards, hence the minus. The shadow
    // is as wide as the outlined text, not just the letters.
    paintLayer(canvas, {paint.shadowOffset.x, -paint.shadowOffset.y}, bold + paint.outlineWidth, paint.shadowColor);
    if (paint.outlineWidth > 0) {
        paintLayer(canvas, {}, bold + paint.outlineWidth, paint.outlineColor);
    }
    // Comes last, so that it covers the inner half of the outline, which reaches to both sides of
    // the edges.
    paintLayer(canvas, {}, bold, paint.color);
    return canvas.bitmap.resampled(canvas.bitmap.getBounds(), size);
}

void TextPicture::paintLayer(Canvas& canvas, Vec2 offset, float stroke, Color color) const {
    if (color.a == 0) {
        return;
    }
    const Pixel pixel = makePixel(color.r, color.g, color.b, color.a);
    const Vec2 em = canvas.scale * layout->getFontSize();
    const auto paintRuns = [&](int strokePixels) {
        for (const auto& run : layout->getRuns()) {
            const auto mask = run.face->rasterise(run.text, em, strokePixels);
            const int width = nearest(run.width * canvas.scale.x);
            const int left = nearest((run.x + offset.x - ink.minX()) * canvas.scale.x);
            // A baseline between two pixels of the result would blur the feet of all the letters.
            const float row = (run.baseline - ink.minY()) * canvas.scale.y / static_cast<float>(canvas.oversampling);
            // The baseline is rounded in pixels of the result and then enlarged: at an
            // oversampling of 3, row 20.4 becomes 20 * 3 = 60. The offset is added afterwards, so
            // a shadow can still move by thirds of a pixel.
            const int baseline = nearest(row) * canvas.oversampling + nearest(offset.y * canvas.scale.y);
            // A mask seldom has exactly the width of its run, so the difference is shared between
            // both sides: 106 pixels with a stroke of 2 and a width of 98 leave (106 - 4 - 98) / 2
            // = 2. It is negative if the mask is narrower.
            const int overhang = (mask.coverage.getSize().width - 2 * strokePixels - width) / 2;
            canvas.bitmap.paintThrough(mask.coverage, left - overhang - strokePixels, baseline - mask.ascent, pixel);
            if (paint.underline) {
                // At least one whole pixel of the result, or a thin line would fade when reduced.
                const int thickness = std::max(canvas.oversampling, nearest(UnderlineThickness * em.y));
                canvas.bitmap.fill({left - strokePixels, baseline + nearest(UnderlineDepth * em.y) - strokePixels,
                                    width + 2 * strokePixels, thickness + 2 * strokePixels},
                                   pixel);
            }
        }
    };
    if (stroke > 0) {
        // The smaller scale decides when the picture is stretched, and even the finest stroke gets
        // one canvas pixel.
        paintRuns(std::max(1, nearest(stroke * std::min(canvas.scale.x, canvas.scale.y))));
    }
    // The stroked mask is only a band along the edges, so the bodies of the letters need this
    // second pass.
    paintRuns(0);
}

} // namespace engine
