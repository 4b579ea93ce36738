// The painting's three particle effects, each a ready-made emitter: the
// burst of a firework, the softer blending burst, and a rocket's thrust.
// Drawn with "Pintaluma/fire.png", seeded from the painting's random source
// and removed when they finish.
#pragma once

#include <engine/ParticleSystem.h>

class FireworkBurstParticles : public engine::ParticleSystem {
public:
    static constexpr unsigned kDefaultCapacity = 300;
    // Autoreleased; null when the system cannot be made.
    static FireworkBurstParticles* create();
};

class BlendingBurstParticles : public engine::ParticleSystem {
public:
    static constexpr unsigned kDefaultCapacity = 300;
    static BlendingBurstParticles* create();
};

class RocketThrustParticles : public engine::ParticleSystem {
public:
    static constexpr unsigned kDefaultCapacity = 150;
    static RocketThrustParticles* create();
};
