#pragma once

#include "engine/core/RefPtr.h"

#include <cstdint>
#include <span>

namespace engine {

class Bitmap;

struct PixelSize {
    int width = 0;
    int height = 0;

    bool isEmpty() const { return width <= 0 || height <= 0; }
    std::int64_t area() const { return std::int64_t{width} * height; }
    bool operator==(const PixelSize&) const = default;
};

/// Whole pixels counted from the top-left corner, as picture files and sheets count them.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    PixelSize size() const { return {width, height}; }
    bool isEmpty() const { return size().isEmpty(); }
    bool operator==(const PixelRect&) const = default;
};

/// What the two have in common; may be empty.
PixelRect intersection(const PixelRect& a, const PixelRect& b);

/// Anything that the renderer can show. A picture never changes, and is asked for pixels only once it is on screen,
/// at the size it has there.
class Picture : public RefCounted {
public:
    /// No rendering is wider or taller.
    static constexpr int MaxRenderedSide = 4096;

    /// Pictures with the same id look the same, and share their pixels.
    std::uint64_t getId() const { return id; }
    /// The whole picture; empty if there is nothing to show.
    const PixelRect& getBounds() const { return bounds; }

    /// The size beyond which rendering `region` gains no detail.
    virtual PixelSize getFinestSize(const PixelRect& region) const { return region.size(); }
    /// `region` at exactly `size`, or an empty bitmap after a failure.
    virtual Bitmap render(const PixelRect& region, PixelSize size) = 0;
    /// Whether `render` is worth a thread of its own, and may run on one while other pictures render.
    virtual bool rendersInParallel() const { return false; }
    /// Called on the main thread before a round of renderings, with the regions that this picture will render in it.
    /// It is called for every picture of the round before any of them renders.
    virtual void prepareRendering(std::span<const PixelRect> /*regions*/) {}
    /// Called on the main thread when no more renderings are expected for now.
    virtual void finishRendering() {}

    /// Called for each frame that shows the picture. Frames are counted from 1, across all that paint them.
    void markShown(std::uint64_t frame) { lastShownFrame = frame; }
    /// 0 if no frame has shown it yet.
    std::uint64_t getLastShownFrame() const { return lastShownFrame; }

protected:
    Picture(std::uint64_t id, PixelSize size) : id(id), bounds{0, 0, size.width, size.height} {}

private:
    std::uint64_t id;
    PixelRect bounds;
    std::uint64_t lastShownFrame = 0;
};

} // namespace engine
