#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {
class DrawNode;
}

/// Alerts are drawn from plain shapes in the game's palette, so that they need no picture.
namespace host::style {

constexpr engine::Color Plum{0x2E, 0x1F, 0x47};
constexpr engine::Color Indigo{0x4A, 0x3F, 0x8F};
constexpr engine::Color Cream{0xFF, 0xF4, 0xDC};

/// The colours of something plump: its top, and the lip that shows beneath it.
struct Shades {
    engine::Color face;
    engine::Color lip;
};

constexpr Shades Card{Cream, {0xE8, 0xD0, 0xA4}};
constexpr Shades MainButton{{0x22, 0xB8, 0xA6}, {0x16, 0x86, 0x80}};
constexpr Shades OtherButton{{0x76, 0x6A, 0xC4}, Indigo};

constexpr float LipHeight = 8;

/// A rounded slab with an outline and a lip, filling the rectangle.
void drawSlab(engine::DrawNode& canvas, const engine::Rect& rect, float cornerRadius, Shades shades,
              float lipHeight = LipHeight);

} // namespace host::style
