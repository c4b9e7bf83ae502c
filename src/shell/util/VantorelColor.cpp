/*
 * Turns real components or a hue into byte colours, and back into shares of 1. Both factories end
 * in truncated(), which does the clamping and rounding.
 */
#include "shell/util/VantorelColor.h"

#include "engine/core/Geometry.h"

#include <cmath>

namespace {

constexpr int FullChannel = 255;

template <class Real>
VantorelColor truncated(Real red, Real green, Real blue) {
    const auto byte = [](Real share) {
        // Clamping comes before the cast, which is undefined for values a byte cannot hold.
        // Fractions are cut, so 0.5 becomes 127.
        return static_cast<std::uint8_t>(share > 0 ? std::min<Real>(share, 1) * FullChannel : 0);
    };
    return VantorelColor::colorWithCcColor3b({byte(red), byte(green), byte(blue)});
}

} // namespace

VantorelColor VantorelColor::colorWithRedGreenBlue(float red, float green, float blue) {
    return truncated(red, green, blue);
}

VantorelColor VantorelColor::colorWithHueSaturationBrightnessAlpha(float hue, float saturation, float brightness,
                                                                   float /*alpha*/) {
    const double s = saturation;
    const double v = brightness;
    if (s <= 0)
        return truncated(v, v, v);

    const double degrees = engine::toDegrees(hue);
    // A hue of 360 degrees or more does not wrap round; it counts as 0.
    const double h = degrees < 360 ? degrees / 60 : 0;
    const double sector = std::trunc(h);
    const double f = h - sector;
    const double p = v * (1 - s);
    const double q = v * (1 - s * f);
    const double t = v * (1 - s * (1 - f));

    // At 90 degrees h is 1.5, so sector 1 with f 0.5. Sector 5 and the negative ones share the
    // default, and the bound of -1 keeps a hugely negative hue castable to int.
    switch (static_cast<int>(std::max(sector, -1.0))) {
    case 0:
        return truncated(v, t, p);
    case 1:
        return truncated(q, v, p);
    case 2:
        return truncated(p, v, t);
    case 3:
        return truncated(p, q, v);
    case 4:
        return truncated(t, p, v);
    default:
        return truncated(v, p, q);
    }
}

VantorelColor::Floats VantorelColor::getColor4F() const {
    const auto share = [](float channel) { return channel / FullChannel; };
    return {share(color.r), share(color.g), share(color.b), 1};
}
