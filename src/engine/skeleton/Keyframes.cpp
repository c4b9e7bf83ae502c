#include "engine/skeleton/Keyframes.h"

#include <numeric>

namespace engine {

namespace {

/// Leaves an error of a millionth of the time between two keys.
constexpr int Bisections = 20;

/// One coordinate of a cubic Bézier curve that runs from 0 to 1.
float cubic(float control1, float control2, float t) {
    const float rest = 1 - t;
    return 3 * rest * rest * t * control1 + 3 * rest * t * t * control2 + t * t * t;
}

} // namespace

Curve Curve::stepped() {
    Curve curve;
    curve.shape = Shape::Stepped;
    return curve;
}

Curve Curve::bezier(float x1, float y1, float x2, float y2) {
    Curve curve;
    curve.shape = Shape::Bezier;
    // Within these bounds time never runs backwards along the curve, which the bisection relies on.
    curve.x1 = std::clamp(x1, 0.0f, 1.0f);
    curve.x2 = std::clamp(x2, 0.0f, 1.0f);
    curve.y1 = y1;
    curve.y2 = y2;
    return curve;
}

float Curve::progressAt(float time) const {
    if (shape == Shape::Linear)
        return time;
    if (shape == Shape::Stepped)
        return 0;

    float low = 0;
    float high = 1;
    for (int step = 0; step < Bisections; ++step) {
        const float middle = std::midpoint(low, high);
        (cubic(x1, x2, middle) < time ? low : high) = middle;
    }
    return cubic(y1, y2, low);
}

} // namespace engine
