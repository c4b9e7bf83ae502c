#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/EmitterConfig.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace engine {

/// Emits particles from the node's position while it is in the running scene. A particle stays where it was born
/// when the emitter moves on.
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(EmitterConfig config);
    ~ParticleSystem() override;

    /// Never null: a missing or damaged file is reported and yields a system that finishes at once.
    static RefPtr<ParticleSystem> create(const std::string& plistPath);
    /// The presets have no texture. Rain and snow are placed at the window's top edge and span its width.
    static RefPtr<ParticleSystem> createExplosion(int totalParticles);
    static RefPtr<ParticleSystem> createFire();
    static RefPtr<ParticleSystem> createRain();
    static RefPtr<ParticleSystem> createSnow();

    /// Every setting, to read or change: `system->config().speed = {500, 100}`.
    EmitterConfig& config() { return emitter; }

    void setTexture(const std::string& path);
    /// Whether the system leaves its parent once it has stopped and its last particle has died.
    void setAutoRemoveOnFinish(bool value) { autoRemove = value; }

    /// Makes the particles move with the emitter, as those of something that scrolls with its layer must.
    void setCarriesParticles(bool value) { carriesParticles = value; }

    /// Whether it still emits.
    bool isActive() const { return active; }
    /// Stops emitting; the particles live out their lives.
    void stop() { active = false; }
    int getParticleCount() const;

    void update(float dt) override;

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    struct Particle;

    void emit(float dt);

    EmitterConfig emitter;
    RefPtr<Texture> texture;
    std::vector<Particle> particles;
    float elapsed = 0;
    /// Particles that are due but not yet whole.
    float owed = 0;
    bool active = true;
    bool autoRemove = false;
    bool carriesParticles = false;
};

} // namespace engine
