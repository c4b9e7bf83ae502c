#pragma once

#include <algorithm>
#include <optional>
#include <vector>

namespace engine {

/// How a value travels from one key to the next.
class Curve {
public:
    /// At a steady pace.
    Curve() = default;
    /// Not at all, until the next key.
    static Curve stepped();
    /// Along a cubic Bézier curve from (0, 0) to (1, 1) with these control points, x being time and y the way gone.
    static Curve bezier(float x1, float y1, float x2, float y2);

    /// The share of the way gone after this share of the time.
    float progressAt(float time) const;

private:
    enum class Shape { Linear, Stepped, Bezier };

    Shape shape = Shape::Linear;
    float x1 = 0;
    float y1 = 0;
    float x2 = 1;
    float y2 = 1;
};

template <typename Value>
struct Keyframe {
    float time = 0;
    Value value{};
    /// The way to the next key.
    Curve curve;
};

/// Keys in order of time.
template <typename Value>
using Keys = std::vector<Keyframe<Value>>;

/// The last key at or before `time`; null before the first.
template <typename Value>
const Keyframe<Value>* keyAt(const Keys<Value>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<Value>::time);
    return next == keys.begin() ? nullptr : &*std::prev(next);
}

/// Nothing before the first key, and the last key's value ever after it.
template <typename Value>
std::optional<Value> valueAt(const Keys<Value>& keys, float time) {
    const Keyframe<Value>* from = keyAt(keys, time);
    if (!from)
        return std::nullopt;
    if (from == &keys.back())
        return from->value;

    const Keyframe<Value>* to = from + 1;
    const float progress = from->curve.progressAt((time - from->time) / (to->time - from->time));
    return from->value * (1 - progress) + to->value * progress;
}

} // namespace engine
