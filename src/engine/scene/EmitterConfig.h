#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Renderer.h"

#include <array>
#include <optional>
#include <string>

namespace engine {

/// Red, green, blue and alpha, each from 0 to 1.
using ColorShares = std::array<float, 4>;

/// Each particle draws its own value from `value` ± `variance`.
template <typename T>
struct Varying {
    T value{};
    T variance{};
};

/// How a particle system emits. Lengths are in points and times in seconds; `angle` is in degrees anticlockwise from
/// the x axis, spins in degrees clockwise.
struct EmitterConfig {
    static constexpr float Endless = -1;
    /// As an end size or radius: the same as at the start.
    static constexpr float SameAsStart = -1;

    enum class Mode {
        /// Particles fly off and are accelerated.
        Gravity,
        /// Particles circle the emitter.
        Radius
    };

    Mode mode = Mode::Gravity;
    /// The most particles alive at once.
    int totalParticles = 0;
    float duration = Endless;
    /// Particles a second.
    float emissionRate = 0;
    Varying<float> life;
    Vec2 positionVariance;
    Varying<float> angle;
    Varying<float> startSize;
    Varying<float> endSize{SameAsStart, 0};
    Varying<float> startSpin;
    Varying<float> endSpin;
    Varying<ColorShares> startColor{{1, 1, 1, 1}, {0, 0, 0, 0}};
    Varying<ColorShares> endColor{{1, 1, 1, 1}, {0, 0, 0, 0}};
    BlendMode blendMode = BlendMode::Normal;

    Vec2 gravity;
    Varying<float> speed;
    Varying<float> radialAcceleration;
    Varying<float> tangentialAcceleration;

    Varying<float> startRadius;
    Varying<float> endRadius;
    Varying<float> degreesPerSecond;

    /// Empty for none.
    std::string texturePath;

    /// Reads a property list with the customary emitter keys. A missing or damaged file is reported and gives nothing.
    static std::optional<EmitterConfig> load(const std::string& plistPath);
};

} // namespace engine
