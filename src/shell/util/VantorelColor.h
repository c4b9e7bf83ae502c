#pragma once

#include "engine/core/Color.h"

/// An opaque colour for texts, outlines and backgrounds; a plain value.
class VantorelColor {
public:
    struct Floats {
        float r, g, b, a;
        bool operator==(const Floats&) const = default;
    };

    /// Black.
    constexpr VantorelColor() = default;

    static constexpr VantorelColor create() { return {}; }
    static constexpr VantorelColor redColor() { return colorWithCcColor3b({255, 0, 0}); }
    static constexpr VantorelColor greenColor() { return colorWithCcColor3b({0, 255, 0}); }
    static constexpr VantorelColor grayColor() { return colorWithCcColor3b({128, 128, 128}); }
    static constexpr VantorelColor whiteColor() { return colorWithCcColor3b(engine::Color::White); }
    static constexpr VantorelColor blackColor() { return {}; }
    /// Black too: there is no transparency.
    static constexpr VantorelColor clearColor() { return {}; }

    static constexpr VantorelColor colorWithCcColor3b(engine::Color color) { return VantorelColor(color); }
    /// Components run from 0 to 1; what lies outside is clamped.
    static VantorelColor colorWithRedGreenBlue(float red, float green, float blue);
    /// The hue is in radians. The alpha plays no part.
    static VantorelColor colorWithHueSaturationBrightnessAlpha(float hue, float saturation, float brightness,
                                                               float alpha);

    constexpr engine::Color getColor4B() const { return color; }
    Floats getColor4F() const;

    constexpr bool operator==(const VantorelColor&) const = default;

private:
    explicit constexpr VantorelColor(engine::Color color) : color(color.withAlpha(engine::Opaque)) {}

    engine::Color color = engine::Color::Black;
};
