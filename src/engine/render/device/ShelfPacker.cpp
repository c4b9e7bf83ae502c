/*
 * Gives each rectangle the left end of the free space on a shelf, opens new shelves from the top
 * down, and takes no room back.
 */
#include "engine/render/device/ShelfPacker.h"

namespace engine {

std::optional<PixelRect> ShelfPacker::place(PixelSize size) {
    constexpr int HeightStep = 8;
    const int height = (size.height + HeightStep - 1) / HeightStep * HeightStep;
    const int top = shelves.empty() ? 0 : shelves.back().bottom();

    PixelRect* best = nullptr;
    for (PixelRect& shelf : shelves) {
        if (shelf.width >= size.width && shelf.height >= height && (!best || shelf.height < best->height)) {
            best = &shelf;
        }
    }
    // A shelf over one and a half times the needed height counts only when no new one fits: a
    // height of 20 rounds up to 24, so a shelf of 40 is wasteful and one of 32 is not.
    const bool wasteful = !best || best->height > height + height / 2;
    if (wasteful && top + height <= area.height && size.width <= area.width) {
        best = &shelves.emplace_back(PixelRect{0, top, area.width, height});
    }
    if (!best) {
        return std::nullopt;
    }
    const PixelRect place{best->x, best->y, size.width, size.height};
    best->x += size.width;
    best->width -= size.width;
    return place;
}

} // namespace engine
