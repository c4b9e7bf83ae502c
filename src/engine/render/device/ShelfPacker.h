#pragma once

#include "engine/render/Picture.h"

#include <optional>
#include <vector>

namespace engine {

/// Finds room for rectangles in a larger one, side by side on shelves of about their height.
class ShelfPacker {
public:
    explicit ShelfPacker(PixelSize area = {}) : area(area) {}

    /// Nothing if there is no room.
    std::optional<PixelRect> place(PixelSize size);

private:
    PixelSize area;
    /// What is still free of each shelf, from the top down.
    std::vector<PixelRect> shelves;
};

} // namespace engine
