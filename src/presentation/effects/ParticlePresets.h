#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Node;
class ParticleSystem;
} // namespace engine

/// A burst of stars, which removes itself when the last has faded.
class VantorelExplosion {
public:
    static void createInWithPositionWithAngleWithAngleVarWithXGravityWithYGravityWithTotalParticles(
        engine::Node* parent, engine::Vec2 position, float angle, float angleVar, float xGravity, float yGravity,
        int totalParticles, int tag);
};

/// Burns until it is stopped, and then removes itself.
class FireParticles {
public:
    static engine::ParticleSystem* createInPositionZ(engine::Node* parent, engine::Vec2 position, int z);
};

class RainParticles {
public:
    static void createIn(engine::Node* parent);
};

class SnowParticles {
public:
    static void createIn(engine::Node* parent);
};
