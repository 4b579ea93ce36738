/*
 * Turns three constant presets into configured particle emitters. Each create passes its preset
 * and its class's capacity to the make template, which copies the values into the system's
 * settings, initialises it, and then sets what depends on the initialised system. The emitters
 * start at (0, 0), so the caller positions them and adds them to a node.
 */
#include "paint/effects/PaintParticles.h"

#include "paint/model/PaintRandom.h"

#include <engine/TextureCache.h>

namespace {

const char* const kTexture = "Pintaluma/fire.png";

// Converts channels of 0 to 255 to the 0 to 1 floats of Color4F: 255 becomes 1 and 125 about 0.49.
// The float divisor matters, since an integer division would give 0 for everything below 255.
engine::Color4F bytes(int r, int g, int b, int a) {
    return engine::Color4F{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

// One row of the presets' table.
struct Preset {
    // The presets fill these fields by position, without names, so a field moved or inserted here
    // must be moved or inserted in all three tables too.
    engine::Point positionVariance;
    float duration;
    float life, lifeVariance;
    float startSize, startSizeVariance;
    float angle, angleVariance;
    float startSpin, endSpin;
    float speed, speedVariance;
    engine::Point gravity;
    engine::Color4F startColor, startColorVariance, endColor, endColorVariance;
    bool additive;
};

// T must derive from ParticleSystem. When initWithTotalParticles fails, the lambda returns false
// and the caller gets null.
template <class T> T* make(const Preset& preset, unsigned capacity) {
    return engine::createAutoreleased(new T, [&](T& system) {
        engine::ParticleSettings& s = system.settings();
        s.motion = engine::ParticleMotion::Gravity;
        s.sourcePosition = engine::Point{0, 0};
        s.sourcePositionVariance = preset.positionVariance;
        s.life = preset.life;
        s.lifeVariance = preset.lifeVariance;
        s.startSize = preset.startSize;
        s.startSizeVariance = preset.startSizeVariance;
        // Particles shrink to nothing by the end of their life, whatever size they start with.
        s.endSize = 0;
        s.endSizeVariance = 0;
        s.angle = preset.angle;
        s.angleVariance = preset.angleVariance;
        s.startSpin = preset.startSpin;
        s.startSpinVariance = 0;
        s.endSpin = preset.endSpin;
        s.endSpinVariance = 0;
        s.speed = preset.speed;
        s.speedVariance = preset.speedVariance;
        s.gravity = preset.gravity;
        s.radialAcceleration = s.radialAccelerationVariance = 0;
        s.tangentialAcceleration = s.tangentialAccelerationVariance = 0;
        s.startColor = preset.startColor;
        s.startColorVariance = preset.startColorVariance;
        s.endColor = preset.endColor;
        s.endColorVariance = preset.endColorVariance;
        if (!system.initWithTotalParticles(capacity)) return false;
        system.setPosition(engine::Point{0, 0});
        system.setDuration(preset.duration);
        // Read after the init, which sets the particle count, and life must not be zero. The
        // blending burst gets 300 / 0.6 = 500 particles a second, the rocket's thrust 150 / 0.5 =
        // 300.
        system.setEmissionRate(static_cast<float>(system.getTotalParticles()) / s.life);
        system.setTexture(engine::TextureCache::instance().addImage(kTexture));
        if (preset.additive) system.setBlendFunc(engine::kBlendAdditive);
        // The emitter leaves its parent by itself once finished, so a caller should not keep a
        // bare pointer to it.
        system.setAutoRemoveOnFinish(true);
        system.setRandomSeed(PaintRandom::nextSeed());
        return true;
    });
}

} // namespace

FireworkBurstParticles* FireworkBurstParticles::create() {
    // An angle of 0 with a variance of 180 covers the full circle, while gravity pulls the sparks
    // down and slightly to the right. At 300 / 0.1 = 3000 particles a second, the 0.2 s of
    // emission ask for 600, twice the capacity.
    static const Preset preset{{0, 0},
                               0.2f,
                               0.1f,
                               3.0f,
                               17,
                               30,
                               0,
                               180,
                               -3600,
                               3600,
                               191,
                               111,
                               {40, -200},
                               bytes(227, 142, 92, 255),
                               bytes(50, 50, 50, 125),
                               bytes(0, 0, 0, 214),
                               bytes(0, 0, 0, 0),
                               false};
    return make<FireworkBurstParticles>(preset, kDefaultCapacity);
}

BlendingBurstParticles* BlendingBurstParticles::create() {
    // Start and end share one colour and differ in alpha, 125 down to 0, so the particles fade
    // without changing hue. There is no gravity or spin.
    static const Preset preset{{0, 0},
                               0.3f,
                               0.6f,
                               0.33f,
                               31,
                               64,
                               0,
                               360,
                               0,
                               0,
                               112,
                               390,
                               {0, 0},
                               bytes(255, 117, 0, 125),
                               bytes(0, 0, 0, 0),
                               bytes(255, 117, 0, 0),
                               bytes(0, 0, 0, 0),
                               false};
    return make<BlendingBurstParticles>(preset, kDefaultCapacity);
}

RocketThrustParticles* RocketThrustParticles::create() {
    // Emits downwards, at 270 degrees give or take 14, as a rocket climbs. The 2.0 s duration
    // equals RocketAnimation::kFlightSeconds, so a change to one calls for the same change to the
    // other. Additive blending brightens the places where particles overlap.
    static const Preset preset{{7, 7},
                               2.0f,
                               0.5f,
                               0.65f,
                               105,
                               12,
                               270,
                               14,
                               0,
                               0,
                               248,
                               30,
                               {0, 0},
                               bytes(79, 23, 0, 255),
                               bytes(0, 0, 0, 0),
                               bytes(10, 36, 46, 132),
                               bytes(0, 10, 97, 0),
                               true};
    return make<RocketThrustParticles>(preset, kDefaultCapacity);
}
