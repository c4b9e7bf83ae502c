/*
 * Does the vector, rectangle and affine arithmetic that needs the maths library or more than a
 * line.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Vec2::length() const {
    return std::sqrt(dot(*this));
}

float Vec2::angle() const {
    return std::atan2(y, x);
}

Vec2 Vec2::normalized() const {
    // For a length of 0 the ratio falls back to 1, which leaves the zero vector unchanged.
    return *this * ratio(1, length());
}

Vec2 Vec2::rotated(float radians) const {
    return Affine::compose({}, radians, {1, 1}).apply(*this);
}

Rect Rect::united(const Rect& other) const {
    const float left = std::min(minX(), other.minX());
    const float bottom = std::min(minY(), other.minY());
    return {left, bottom, std::max(maxX(), other.maxX()) - left, std::max(maxY(), other.maxY()) - bottom};
}

Rect Rect::intersected(const Rect& other) const {
    const float left = std::max(minX(), other.minX());
    const float bottom = std::max(minY(), other.minY());
    // Spans 0 to 10 and 20 to 30 give left 20 and right 10; the clamp turns that -10 into a width
    // of 0.
    return {left, bottom, std::max(0.f, std::min(maxX(), other.maxX()) - left),
            std::max(0.f, std::min(maxY(), other.maxY()) - bottom)};
}

Affine Affine::compose(Vec2 translation, float radians, Vec2 scale) {
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, translation.x, translation.y};
}

Rect Affine::apply(const Rect& rect) const {
    // Absolute values add up each side's reach along an axis, so a 4 by 2 box turned by 90 degrees
    // becomes 2 by 4. The centre maps to the centre.
    const Size size{std::abs(a * rect.size.width) + std::abs(c * rect.size.height),
                    std::abs(b * rect.size.width) + std::abs(d * rect.size.height)};
    return {apply(rect.centre()) - size.centre(), size};
}

Affine Affine::inverted() const {
    constexpr float FarAway = -1e6f;
    const float determinant = a * d - b * c;
    // Also refuses subnormal, infinite and NaN determinants, not just 0.
    if (!std::isnormal(determinant))
        return {0, 0, 0, 0, FarAway, FarAway};
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

} // namespace engine
