/*
 * Derives a tablet screen from a window's shape by keeping the height and changing the width.
 */
#include "host/Options.h"

#include <algorithm>

namespace host {

Screen Screen::tabletShapedLike(engine::PixelSize window) {
    constexpr double NarrowestShape = 4.0 / 3;
    constexpr double WidestShape = 20.0 / 9;

    Screen screen = Tablet;
    if (!window.isEmpty()) {
        const double shape = std::clamp(static_cast<double>(window.width) / window.height, NarrowestShape, WidestShape);
        // Fractions are cut off: 1280x720 gives 2730, and the widest shape 3413.
        screen.frame.width = static_cast<int>(screen.frame.height * shape);
    }
    return screen;
}

} // namespace host
