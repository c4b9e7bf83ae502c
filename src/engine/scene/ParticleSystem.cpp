/*
 * Simulates particles and draws them as textured quads. While the system is active, update() first
 * emits what is due; it then advances the particles, drops the dead ones and may leave the parent,
 * and draw() shows the survivors. A particle picks its random values once, at birth, but gravity,
 * mode and blend mode are read from the configuration as it flies, so changing those also affects
 * living particles. The presets only fill in a configuration.
 */
#include "engine/scene/ParticleSystem.h"

#include "engine/core/Controller.h"
#include "engine/core/Random.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int MaxParticles = 5000;

float vary(float value, float variance) {
    return variance == 0 ? value : value + variance * random::real(-1, 1);
}

float pick(const Varying<float>& range) {
    return vary(range.value, range.variance);
}

// The channels vary independently of one another, so a variance shifts the hue as well as the
// brightness.
ColorShares pick(const Varying<ColorShares>& range) {
    ColorShares color{};
    for (std::size_t i = 0; i < color.size(); ++i) {
        color[i] = std::clamp(vary(range.value[i], range.variance[i]), 0.f, 1.f);
    }
    return color;
}

/// A value at a particle's birth and at its death.
struct Span {
    float start = 0;
    float end = 0;

    float at(float progress) const { return start + (end - start) * progress; }
};

// The marker is compared before any variation is applied. With it, a start of 20 ± 8 that came out
// as 23 also ends at 23, so the length stays constant; a second pick would make it drift.
Span pickLength(const Varying<float>& start, const Varying<float>& end) {
    const float first = std::max(0.f, pick(start));
    return {first, end.value == EmitterConfig::SameAsStart ? first : std::max(0.f, pick(end))};
}

/// Weather that keeps `totalParticles` in the air, falling from the window's top edge.
RefPtr<ParticleSystem> createWeather(EmitterConfig config) {
    const Size window = controller().getWindowSize();
    config.positionVariance = {window.width / 2, 0};
    // A quarter more than the fall needs at the mean speed, for the slower particles: 320 points
    // at 64 per second give 6.25 s, in which one that falls straight down at 52 still covers 325.
    config.life = {1.25f * window.height / config.speed.value, 0};
    // The rate that replaces the particles as they die: 240 with a life of 6.25 s make 38.4 per
    // second.
    config.emissionRate = ratio(static_cast<float>(config.totalParticles), config.life.value);
    auto system = makeNode<ParticleSystem>(std::move(config));
    system->setPosition(window.at(anchor::Top));
    return system;
}

} // namespace

struct ParticleSystem::Particle {
    Particle(const EmitterConfig& config, Vec2 emitterInWorld)
        : birthplace(emitterInWorld),
          life(pick(config.life)),
          angle(toRadians(pick(config.angle))),
          position{vary(0, config.positionVariance.x), vary(0, config.positionVariance.y)},
          velocity(Vec2(pick(config.speed), 0).rotated(angle)),
          radialAcceleration(pick(config.radialAcceleration)),
          tangentialAcceleration(pick(config.tangentialAcceleration)),
          turnRate(toRadians(pick(config.degreesPerSecond))),
          radius(pickLength(config.startRadius, config.endRadius)),
          size(pickLength(config.startSize, config.endSize)),
          spin{pick(config.startSpin), pick(config.endSpin)},
          startColor(pick(config.startColor)),
          endColor(pick(config.endColor)) {}

    bool isDead() const { return age >= life; }
    // Needs a life above 0, which age < life ensures. Dead particles are erased before anything
    // draws, so the result stays below 1.
    float progress() const { return age / life; }

    void advance(const EmitterConfig& config, float dt) {
        age += dt;
        // A life picked as 0 or less ends here, before progress() could divide by it.
        if (isDead()) {
            return;
        }
        if (config.mode == EmitterConfig::Mode::Radius) {
            // Computed from the age rather than added up step by step, so the orbit does not
            // depend on the frame rate. Velocity, gravity and the accelerations play no part in
            // this mode.
            position = Vec2(radius.at(progress()), 0).rotated(angle + turnRate * age);
            return;
        }
        const Vec2 outwards = position.normalized();
        // The outward direction turned a quarter counterclockwise: (1, 0) becomes (0, 1).
        const Vec2 sideways(-outwards.y, outwards.x);
        // The velocity changes before the position uses it, so a new particle feels gravity in its
        // first step.
        velocity += (config.gravity + outwards * radialAcceleration + sideways * tangentialAcceleration) * dt;
        position += velocity * dt;
    }

    Color color() const {
        const auto share = [this](int channel) { return Span{startColor[channel], endColor[channel]}.at(progress()); };
        return Color::fromFloats(share(0), share(1), share(2), share(3));
    }

    Vec2 birthplace;
    float age = 0;
    float life;
    // Must stay declared above `velocity`, whose initialiser turns the speed by this angle;
    // members are initialised in the order of declaration.
    float angle;
    /// From the birthplace, in the emitter's units.
    Vec2 position;
    Vec2 velocity;
    float radialAcceleration;
    float tangentialAcceleration;
    float turnRate;
    Span radius;
    Span size;
    Span spin;
    ColorShares startColor;
    ColorShares endColor;
};

ParticleSystem::ParticleSystem(EmitterConfig config) : emitter(std::move(config)) {
    if (!emitter.texturePath.empty()) {
        setTexture(emitter.texturePath);
    }
    scheduleUpdate();
}

// Defined here because destroying the vector needs the complete Particle, which the header only
// declares.
ParticleSystem::~ParticleSystem() = default;

RefPtr<ParticleSystem> ParticleSystem::create(const std::string& plistPath) {
    const std::optional<EmitterConfig> config = EmitterConfig::load(plistPath);
    auto system = makeNode<ParticleSystem>(config.value_or(EmitterConfig()));
    // The default configuration stands in for the file, and stopping before the first update keeps
    // it from emitting. With auto-removal on, the first update then takes the system out of its
    // parent.
    if (!config) {
        system->stop();
    }
    return system;
}

RefPtr<ParticleSystem> ParticleSystem::createExplosion(int totalParticles) {
    EmitterConfig config;
    config.totalParticles = totalParticles;
    config.duration = 0.125f;
    // Spreads the whole count over the duration: 100 particles in 0.125 s are 800 per second. The
    // last frame may overshoot the duration, but the cap in emit() holds the total, as the
    // shortest life of 1 s outlasts the burst.
    config.emissionRate = static_cast<float>(totalParticles) / config.duration;
    config.life = {1.5f, 0.5f};
    config.angle = {0, 180};
    config.speed = {160, 80};
    config.startSize = {20, 8};
    config.endColor.value = {1, 1, 1, 0};
    return makeNode<ParticleSystem>(config);
}

RefPtr<ParticleSystem> ParticleSystem::createFire() {
    EmitterConfig config;
    config.totalParticles = 160;
    // With the longest life of 2 s, 80 per second come to 160 living particles, so the cap does
    // not interrupt the flames.
    config.emissionRate = 80;
    config.life = {1.5f, 0.5f};
    config.positionVariance = {24, 8};
    config.angle = {90, 12};
    config.speed = {80, 24};
    config.startSize = {48, 12};
    config.endSize = {8, 0};
    config.startColor.value = {1, 0.45f, 0.1f, 0.8f};
    config.endColor.value = {0.6f, 0.05f, 0, 0};
    config.blendMode = BlendMode::Additive;
    return makeNode<ParticleSystem>(config);
}

RefPtr<ParticleSystem> ParticleSystem::createRain() {
    EmitterConfig config;
    config.totalParticles = 200;
    config.angle = {-92, 2};
    config.speed = {480, 60};
    config.startSize = {10, 3};
    config.startColor.value = config.endColor.value = {0.75f, 0.88f, 1, 0.8f};
    // Life, emission rate and horizontal spread are left out above because they depend on the
    // window; createWeather() derives them.
    return createWeather(config);
}

RefPtr<ParticleSystem> ParticleSystem::createSnow() {
    EmitterConfig config;
    config.totalParticles = 240;
    config.angle = {-90, 18};
    config.speed = {64, 12};
    config.startSize = {12, 4};
    return createWeather(config);
}

void ParticleSystem::setTexture(const std::string& path) {
    texture = TextureCache::instance().get(path);
}

int ParticleSystem::getParticleCount() const {
    return static_cast<int>(particles.size());
}

void ParticleSystem::update(float dt) {
    if (active) {
        emit(dt);
    }
    for (Particle& particle : particles) {
        particle.advance(emitter, dt);
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.isDead(); });
    // An emitter with a negative duration gets here only after someone calls stop(). Removal comes
    // last, when the particles are no longer being looped over.
    if (autoRemove && !active && particles.empty()) {
        removeFromParent();
    }
}

void ParticleSystem::emit(float dt) {
    // Lowering totalParticles through config() can leave more particles alive than allowed. The
    // outer max turns that into no room, as std::clamp below needs an upper bound that is not
    // under 0.
    const int room = std::max(0, std::clamp(emitter.totalParticles, 0, MaxParticles) - getParticleCount());
    // Fractions carry over: at 80 per second a frame of 1/60 s owes 1.33, emits one and keeps
    // 0.33. Clamping to the room discards what a full system could not emit, so no burst follows
    // once particles die.
    owed = std::clamp(owed + emitter.emissionRate * dt, 0.f, static_cast<float>(room));
    // The new particles share one origin, worked out only when at least one is due.
    const Vec2 origin = owed >= 1 ? convertToWorldSpace({}) : Vec2();
    for (; owed >= 1; --owed) {
        particles.emplace_back(emitter, origin);
    }
    elapsed += dt;
    // Checked after emitting, so the frame in which the duration runs out still contributes its
    // particles. A negative duration never runs out.
    if (emitter.duration >= 0 && elapsed >= emitter.duration) {
        stop();
    }
}

void ParticleSystem::draw(Renderer& renderer, const Affine& toWorld) {
    // Without a texture the particles still live and die in update(), so auto-removal works all
    // the same.
    if (!texture) {
        return;
    }
    const Color tint = getDisplayedColor();
    Affine fromBirthplace = toWorld;
    for (const Particle& particle : particles) {
        if (!carriesParticles) {
            // Only the translation is replaced. The emitter's present scale and rotation still
            // apply to particles born earlier, while its movement does not.
            fromBirthplace.tx = particle.birthplace.x;
            fromBirthplace.ty = particle.birthplace.y;
        }
        const float size = particle.size.at(particle.progress());
        const float turn = -toRadians(particle.spin.at(particle.progress()));
        // A unit square centred on the origin, so the particle's position marks its middle: a size
        // of 20 reaches 10 to each side.
        const Quad quad = Quad::fromRect({-0.5f, -0.5f, 1, 1},
                                         fromBirthplace * Affine::compose(particle.position, turn, {size, size}));
        renderer.drawQuad(*texture, texture->getBounds(), quad, particle.color() * tint, emitter.blendMode);
    }
}

} // namespace engine
