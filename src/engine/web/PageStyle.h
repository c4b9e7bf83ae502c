#pragma once

#include "engine/core/Geometry.h"

#include <string>

namespace engine {

/// The two names in the FontLibrary that serve for every family that a page asks for.
struct PageFonts {
    std::string regular;
    std::string bold;
};

/// What a page is laid out for.
struct PageStyle {
    /// In CSS pixels.
    Size viewport;
    PageFonts fonts;
};

/// How HTML looks before a page's own style sheets apply.
extern const char* const DefaultStyleSheet;

} // namespace engine
