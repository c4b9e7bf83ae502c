/*
 * Builds four particle effects from the engine's stock emitters and adds each to the given parent.
 * The explosion and the fire replace much of the stock configuration, while rain and snow change
 * little beyond the texture. The local reference ends with each function, so from then on the
 * parent keeps the effect alive.
 */
#include "presentation/effects/ParticlePresets.h"

#include "engine/scene/ParticleSystem.h"

using namespace engine;

namespace {

constexpr int PresetZOrder = 11;

} // namespace

void VantorelExplosion::createInWithPositionWithAngleWithAngleVarWithXGravityWithYGravityWithTotalParticles(
    Node* parent, Vec2 position, float angle, float angleVar, float xGravity, float yGravity, int totalParticles,
    int tag) {
    const auto stars = ParticleSystem::createExplosion(totalParticles);
    EmitterConfig& config = stars->config();
    config.mode = EmitterConfig::Mode::Gravity;
    config.duration = 0.1f;
    // Over 0.1 s this rate would allow 20000 particles, so a smaller totalParticles is what limits
    // the burst, and the stars appear almost at once.
    config.emissionRate = 200000;
    config.gravity = {xGravity, yGravity};
    // These pairs are a value and its variance, as with angle and angleVar below: speeds run from
    // 400 to 600.
    config.speed = {500, 100};
    config.radialAcceleration = {};
    config.tangentialAcceleration = {};
    config.positionVariance = {};
    config.life = {0, 5};
    config.startSize = {40, 10};
    config.endSize = {15, 5};
    config.startSpin = {20, 10};
    config.endSpin = {10, 5};
    config.angle = {angle, angleVar};
    config.startColor = {{1, 239 / 255.f, 123 / 255.f, 1}, {0, 0, 0, 0.5f}};
    // The end alpha is 0 with no variance, so each star has faded out completely when its life
    // ends.
    config.endColor = {{229 / 255.f, 161 / 255.f, 16 / 255.f, 0}, {0, 0, 0, 0}};

    stars->setTexture("Assets/image/vantorel/stars/center.png");
    stars->setPosition(position);
    stars->setScale(0.5f);
    stars->setAutoRemoveOnFinish(true);
    parent->addChild(stars, PresetZOrder, tag);
}

// The returned pointer does not own the fire. It is good only while the effect is still in the
// scene, and the fire leaves by itself after being stopped.
ParticleSystem* FireParticles::createInPositionZ(Node* parent, Vec2 position, int z) {
    const auto fire = ParticleSystem::createFire();
    EmitterConfig& config = fire->config();
    config.duration = EmitterConfig::Endless;
    config.totalParticles = 250;
    // At 80 a second, each living about 3 s, some 240 particles are alive at a time, just within
    // the total of 250.
    config.emissionRate = 80;
    config.positionVariance = {20, 20};
    config.life = {3, 0.25f};
    config.startSize = {54, 10};
    config.endSize = {};
    config.startSpin = {};
    config.endSpin = {};
    config.angle = {90, 10};
    config.gravity = {};
    config.speed = {60, 20};

    fire->setTexture("Assets/image/vantorel/particles/fire.png");
    fire->setPosition(position);
    fire->setAutoRemoveOnFinish(true);
    parent->addChild(fire, z);
    return fire.get();
}

// Position and duration remain those of the stock rain.
void RainParticles::createIn(Node* parent) {
    const auto rain = ParticleSystem::createRain();
    rain->setTexture("Assets/image/vantorel/particles/rain.png");
    parent->addChild(rain, PresetZOrder);
}

void SnowParticles::createIn(Node* parent) {
    const auto snow = ParticleSystem::createSnow();
    snow->setTexture("Assets/image/vantorel/particles/snow.png");
    // Flakes start between 3 and 7 in size.
    snow->config().startSize = {5, 2};
    parent->addChild(snow, PresetZOrder);
}
