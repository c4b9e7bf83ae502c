#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <string>

namespace engine {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Center, Bottom };

/// What decides where the characters of a text go. Lengths are in points.
struct TextFormat {
    std::string fontName;
    float fontSize = 0;
    bool bold = false;
    /// A width or height of 0 follows the text. A width also wraps it.
    Size dimensions{};
    /// Wraps the text without fixing its width; 0 for none.
    float maxLineWidth = 0;
    /// Whether the height follows the text whatever `dimensions` says.
    bool fitsHeight = false;
    HorizontalAlignment horizontalAlignment = HorizontalAlignment::Left;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
};

/// How the characters are painted. Lengths are in points.
struct TextPaint {
    Color color{255, 255, 255, 255};
    Color outlineColor{0, 0, 0, 0};
    float outlineWidth = 0;
    Color shadowColor{0, 0, 0, 0};
    Vec2 shadowOffset{};
    bool underline = false;
};

} // namespace engine
