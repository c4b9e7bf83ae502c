#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/render/device/Batcher.h"
#include "engine/render/device/PatchCache.h"

#include <vector>

namespace engine {

/// Turns a recorded frame into the calls of an SDL renderer.
class FramePainter {
public:
    /// The device must outlive the painter.
    explicit FramePainter(SDL_Renderer* device);

    /// Paints the frame into `viewport` and black around it, and answers how many draw calls that took.
    int paint(const DrawList& list, const PixelRect& viewport);
    /// What was painted, before it is presented.
    Bitmap readPixels(const PixelRect& area) const;

private:
    /// A command in the device's pixels, y down.
    struct Item {
        const DrawCommand* command;
        Quad quad;
        /// Null for plain colour.
        const Patch* patch;
    };

    void prepareAll(const DrawList& list);
    Item prepare(const DrawCommand& command);
    /// False if the item shows nothing.
    bool selectState(const Item& item);
    void paintQuad(const Item& item);
    void paintTriangles(const Item& item, const DrawList& list);
    PixelRect toClip(const Rect& worldRect) const;

    SDL_Renderer* device;
    Batcher batcher;
    PatchCache patches;
    /// Stands in for "no picture", so that shapes do not break a batch of sprites.
    RefPtr<Picture> white;
    PixelSize viewportSize;
    Affine toPixels;
    std::vector<Item> items;
};

} // namespace engine
