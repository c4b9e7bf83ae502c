/*
 * Clamps width and height at zero, so rectangles that lie apart give an empty result instead of
 * negative sizes.
 */
#include "engine/render/Picture.h"

#include <algorithm>

namespace engine {

PixelRect intersection(const PixelRect& a, const PixelRect& b) {
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    return {left, top, std::max(0, std::min(a.right(), b.right()) - left),
            std::max(0, std::min(a.bottom(), b.bottom()) - top)};
}

} // namespace engine
