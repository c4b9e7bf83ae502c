#pragma once

#include "engine/render/Picture.h"
#include "engine/render/text/TextLayout.h"

#include <memory>

namespace engine {

/// A laid-out text with its paint, rasterised at whatever size it has on screen.
class TextPicture : public Picture {
public:
    /// The layout must have runs.
    TextPicture(std::shared_ptr<const TextLayout> layout, const TextPaint& paint);

    /// Where the picture lies in the layout's box, y up. It holds all the ink.
    Rect getArea() const;

    PixelSize getFinestSize(const PixelRect& region) const override;
    Bitmap render(const PixelRect& region, PixelSize size) override;

private:
    struct Canvas;

    void paintLayer(Canvas& canvas, Vec2 offset, float stroke, Color color) const;

    std::shared_ptr<const TextLayout> layout;
    TextPaint paint;
    /// In the layout's space, y down.
    Rect ink;
};

} // namespace engine
