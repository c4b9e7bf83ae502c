/*
 * Folds one value after another into a 64-bit state, so the order of the calls counts as well as
 * the values. Text and floats pass through std::hash, whose results hold only within one run of
 * the program.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace engine {

/// Boils all that decides a picture's look down to its id.
class PictureId {
public:
    explicit PictureId(std::string_view kind) { add(kind); }
    explicit PictureId(std::uint64_t base) : value(base) {}

    PictureId& add(std::string_view text) { return mix(std::hash<std::string_view>{}(text)); }
    PictureId& add(float number) { return mix(std::hash<float>{}(number)); }
    PictureId& add(Vec2 point) { return add(point.x).add(point.y); }
    PictureId& add(Size size) { return add(size.width).add(size.height); }
    PictureId& add(Color color) { return mix(color.r).mix(color.g).mix(color.b).mix(color.a); }
    PictureId& mix(std::uint64_t bits) {
        constexpr std::uint64_t OddMultiplier = 0x9E3779B97F4A7C15;
        // The 1 keeps a zero state moving when zero is mixed in; the shift then brings high bits
        // down, since multiplying carries only upwards.
        value = ((value ^ bits) + 1) * OddMultiplier;
        value ^= value >> 32;
        return *this;
    }

    std::uint64_t get() const { return value; }

private:
    std::uint64_t value = 0;
};

} // namespace engine
