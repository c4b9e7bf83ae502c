#pragma once

namespace engine {

constexpr float Pi = 3.14159265f;

constexpr float toRadians(float degrees) {
    return degrees * (Pi / 180);
}

constexpr float toDegrees(float radians) {
    return radians * (180 / Pi);
}

/// `numerator / denominator`, or `fallback` for a denominator of 0, which is the size of a missing picture.
constexpr float ratio(float numerator, float denominator, float fallback = 1) {
    return denominator == 0 ? fallback : numerator / denominator;
}

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x, float y) : x(x), y(y) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }
    constexpr float cross(Vec2 other) const { return x * other.y - y * other.x; }
    constexpr Vec2 lerp(Vec2 other, float share) const { return *this * (1 - share) + other * share; }
    constexpr Vec2 midpoint(Vec2 other) const { return lerp(other, 0.5f); }
    float length() const;
    float distance(Vec2 other) const { return (*this - other).length(); }
    /// Radians, anticlockwise from the x axis.
    float angle() const;
    /// The zero vector stays as it is.
    Vec2 normalized() const;
    /// Turned anticlockwise about the origin.
    Vec2 rotated(float radians) const;
};

namespace anchor {
constexpr Vec2 BottomLeft{0, 0};
constexpr Vec2 Bottom{0.5f, 0};
constexpr Vec2 Left{0, 0.5f};
constexpr Vec2 Middle{0.5f, 0.5f};
constexpr Vec2 Right{1, 0.5f};
constexpr Vec2 Top{0.5f, 1};
constexpr Vec2 TopRight{1, 1};
} // namespace anchor

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float width, float height) : width(width), height(height) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    constexpr bool operator==(const Size&) const = default;

    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    /// The point at these shares of the width and the height.
    constexpr Vec2 at(Vec2 shares) const { return {width * shares.x, height * shares.y}; }
    constexpr Vec2 centre() const { return at(anchor::Middle); }
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 origin, Size size) : origin(origin), size(size) {}
    constexpr Rect(float x, float y, float width, float height) : origin(x, y), size(width, height) {}
    constexpr bool operator==(const Rect&) const = default;

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 centre() const { return origin + size.centre(); }

    /// The edges count as inside.
    constexpr bool contains(Vec2 point) const {
        return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
    }
    constexpr bool intersects(const Rect& other) const {
        return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() && other.minY() <= maxY();
    }
    /// Grown by these margins on each side.
    constexpr Rect expanded(float dx, float dy) const {
        return {origin.x - dx, origin.y - dy, size.width + 2 * dx, size.height + 2 * dy};
    }
    Rect united(const Rect& other) const;
    /// Has an empty size when the two do not meet.
    Rect intersected(const Rect& other) const;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    static constexpr Affine translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }
    /// Scales, then turns anticlockwise, then moves.
    static Affine compose(Vec2 translation, float radians, Vec2 scale);

    constexpr Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The upright box round the mapped rectangle.
    Rect apply(const Rect& rect) const;
    /// `inner` acts first.
    constexpr Affine operator*(const Affine& inner) const {
        const Vec2 moved = apply(Vec2{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                moved.x,
                moved.y};
    }
    /// A map that flattens the plane (a scale of 0) has no inverse; the result then sends every point far away.
    Affine inverted() const;
};

} // namespace engine
