/*
 * Turns an emitter's property list into an EmitterConfig. The particle count and lifespan are read
 * and checked first, because the default emission rate is derived from them; readLook and
 * readMotion then fill in the rest. The numbers all pass through EmitterFile::number, which limits
 * their size.
 */
#include "engine/scene/EmitterConfig.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Plist.h"

#include <algorithm>

namespace engine {
namespace {

/// The value of `blendFuncDestination` that means "add to what is there".
constexpr int BlendFactorOne = 1;
constexpr int RadiusEmitterType = 1;
/// No sensible setting is larger, and sums and products of such numbers stay finite.
constexpr float MaxMagnitude = 1e6f;

// Builds key names from a stem and a suffix. It only refers to the Json, which has to outlive it.
class EmitterFile {
public:
    explicit EmitterFile(const Json& keys) : keys(keys) {}

    float number(const std::string& key, float fallback = 0) const {
        return std::clamp(keys[key].floatOr(fallback), -MaxMagnitude, MaxMagnitude);
    }
    Varying<float> varying(const std::string& key, float fallback = 0) const {
        // The stem "speed" reads "speed" and "speedVariance"; the variance falls back to 0
        // whatever the fallback of the value.
        return {number(key, fallback), number(key + "Variance")};
    }
    Vec2 point(const std::string& key) const { return {number(key + "x"), number(key + "y")}; }
    // "startColor" reads keys such as "startColorRed" and "startColorVarianceRed". Channels fall
    // back to 1, opaque white, and their variances to 0.
    Varying<ColorShares> color(const std::string& key) const { return {shares(key, 1), shares(key + "Variance", 0)}; }

private:
    ColorShares shares(const std::string& key, float fallback) const {
        return {number(key + "Red", fallback), number(key + "Green", fallback), number(key + "Blue", fallback),
                number(key + "Alpha", fallback)};
    }

    const Json& keys;
};

void readLook(const EmitterFile& file, EmitterConfig& config) {
    config.startSize = file.varying("startParticleSize");
    // SameAsStart is -1, well inside the clamp, so it comes through unchanged as the fallback.
    config.endSize = file.varying("finishParticleSize", EmitterConfig::SameAsStart);
    config.startSpin = file.varying("rotationStart");
    config.endSpin = file.varying("rotationEnd");
    config.startColor = file.color("startColor");
    config.endColor = file.color("finishColor");
    config.blendMode = file.number("blendFuncDestination") == BlendFactorOne ? BlendMode::Additive : BlendMode::Normal;
}

void readMotion(const EmitterFile& file, EmitterConfig& config) {
    config.mode =
        file.number("emitterType") == RadiusEmitterType ? EmitterConfig::Mode::Radius : EmitterConfig::Mode::Gravity;
    config.positionVariance = file.point("sourcePositionVariance");
    config.angle = file.varying("angle");
    config.gravity = file.point("gravity");
    config.speed = file.varying("speed");
    // The variance keys here say "Accel" rather than "Acceleration", so varying would build a name
    // that does not match.
    config.radialAcceleration = {file.number("radialAcceleration"), file.number("radialAccelVariance")};
    config.tangentialAcceleration = {file.number("tangentialAcceleration"), file.number("tangentialAccelVariance")};
    // The larger radius is the start and the smaller the end, so particles normally spiral
    // inwards.
    config.startRadius = file.varying("maxRadius");
    config.endRadius = file.varying("minRadius");
    config.degreesPerSecond = file.varying("rotatePerSecond");
}

} // namespace

std::optional<EmitterConfig> EmitterConfig::load(const std::string& plistPath) {
    const std::optional<Json> keys = plist::load(plistPath);
    if (!keys) {
        return std::nullopt;
    }
    const EmitterFile file(*keys);
    EmitterConfig config;
    // The clamp keeps the number within the range of int. The cast drops the fraction, so 0.9
    // becomes 0 and is refused below.
    config.totalParticles = static_cast<int>(file.number("maxParticles"));
    config.life = file.varying("particleLifespan");
    // A life value of 0 is accepted if the variance can lift it: 0 ± 2 passes, 0 ± 0 does not.
    if (config.totalParticles <= 0 || config.life.value + config.life.variance <= 0) {
        reportAssetProblem(plistPath, "an emitter needs maxParticles and particleLifespan above 0");
        return std::nullopt;
    }
    config.duration = file.number("duration", Endless);
    // Unless the file says otherwise: just fast enough to keep the emitter full.
    const float fillingRate = ratio(static_cast<float>(config.totalParticles), config.life.value, MaxMagnitude);
    // For example, 200 particles that live 4 seconds give a filling rate of 50 a second.
    config.emissionRate = file.number("emissionRate", fillingRate);
    readLook(file, config);
    readMotion(file, config);
    if (const std::string name = (*keys)["textureFileName"].stringOr(""); !name.empty()) {
        config.texturePath = FileUtils::pathBeside(plistPath, name);
    }
    return config;
}

} // namespace engine
