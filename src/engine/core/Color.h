/*
 * Holds a colour as four 8-bit channels, opaque white by default, and converts, tints and compares
 * it.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

constexpr std::uint8_t Opaque = 255;

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = Opaque;

    /// From channels between 0 and 1; what lies outside is clamped.
    static constexpr Color fromFloats(float red, float green, float blue, float alpha = 1) {
        constexpr auto byte = [](float share) {
            // Adding 0.5 rounds to the nearest byte: 0.5 becomes 128. A NaN fails the comparison
            // and gives 0.
            return static_cast<std::uint8_t>(share > 0 ? std::min(share, 1.f) * 255 + 0.5f : 0);
        };
        return {byte(red), byte(green), byte(blue), byte(alpha)};
    }

    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }

    /// Tints, channel by channel.
    constexpr Color operator*(Color other) const {
        // Multiplies as int, since 8 bits would overflow, and rounds down: 128 by 128 gives 64,
        // while 255 leaves the other value unchanged.
        constexpr auto times = [](int left, int right) { return static_cast<std::uint8_t>(left * right / 255); };
        return {times(r, other.r), times(g, other.g), times(b, other.b), times(a, other.a)};
    }
    constexpr bool operator==(const Color&) const = default;

    static const Color White;
    static const Color Black;
    static const Color Clear;
};

// Defined outside the struct because a constexpr member needs the complete type.
inline constexpr Color Color::White{255, 255, 255};
inline constexpr Color Color::Black{0, 0, 0};
inline constexpr Color Color::Clear{0, 0, 0, 0};

} // namespace engine
