// The named particle effects: settings chosen to read as their names at
// the engine's usual sizes; the caller sets the texture.
#include "engine/ParticleSystem.h"

#include "engine/Director.h"

namespace engine {
namespace {

// Rises from a bed 80 wide and 40 high. At 60 a second for 3 seconds, a particle climbs about 180.
void fire(ParticleSettings& s) {
    s.angle = 90;
    s.angleVariance = 10;
    s.speed = 60;
    s.speedVariance = 20;
    s.life = 3;
    s.lifeVariance = 0.25f;
    s.sourcePositionVariance = Point{40, 20};
    s.startSize = 54;
    s.startSizeVariance = 10;
    // A negative end size tells addParticle to set no end size to shrink or grow towards.
    s.endSize = -1;
    s.startColor = Color4F{0.76f, 0.25f, 0.12f, 1};
    s.endColor = Color4F{0, 0, 0, 1};
}

// Shot upwards and pulled back: at a speed of 180 against a gravity of 90, a particle peaks after
// 2 seconds at a height of 180, then falls for the rest of its 3.5 seconds.
void fireworks(ParticleSettings& s) {
    s.gravity = Point{0, -90};
    s.angle = 90;
    s.angleVariance = 20;
    s.speed = 180;
    s.speedVariance = 50;
    s.life = 3.5f;
    s.lifeVariance = 1;
    s.startSize = 8;
    s.startSizeVariance = 2;
    s.endSize = -1;
    s.startColor = Color4F{0.5f, 0.5f, 0.5f, 1};
    s.startColorVariance = Color4F{0.5f, 0.5f, 0.5f, 0.1f};
    s.endColor = Color4F{0.1f, 0.1f, 0.1f, 0.2f};
    s.endColorVariance = Color4F{0.1f, 0.1f, 0.1f, 0.2f};
}

void sun(ParticleSettings& s) {
    s.angle = 90;
    // The random factor runs from -1 to 1, so this covers all directions.
    s.angleVariance = 360;
    s.speed = 20;
    s.speedVariance = 5;
    s.life = 1;
    s.lifeVariance = 0.5f;
    s.startSize = 30;
    s.startSizeVariance = 10;
    s.endSize = -1;
    s.startColor = Color4F{0.76f, 0.25f, 0.12f, 1};
    s.endColor = Color4F{0, 0, 0, 1};
}

void galaxy(ParticleSettings& s) {
    s.angle = 90;
    s.angleVariance = 360;
    s.speed = 60;
    s.speedVariance = 10;
    // Negative pulls towards the source, while a positive tangential value pushes counterclockwise
    // around it; together they bend the paths into a swirl.
    s.radialAcceleration = -80;
    s.radialAccelerationVariance = 0;
    s.tangentialAcceleration = 80;
    s.tangentialAccelerationVariance = 0;
    s.life = 4;
    s.lifeVariance = 1;
    s.startSize = 37;
    s.startSizeVariance = 10;
    s.endSize = -1;
    s.startColor = Color4F{0.12f, 0.25f, 0.76f, 1};
    s.endColor = Color4F{0, 0, 0, 1};
}

void flower(ParticleSettings& s) {
    s.angle = 90;
    s.angleVariance = 360;
    s.speed = 80;
    s.speedVariance = 10;
    // Same pull and turn as in galaxy, but with a much weaker turn, so particles mostly fly out
    // and fall back.
    s.radialAcceleration = -60;
    s.tangentialAcceleration = 15;
    s.life = 4;
    s.lifeVariance = 1;
    s.startSize = 30;
    s.startSizeVariance = 10;
    s.endSize = -1;
    s.startColor = Color4F{0.5f, 0.5f, 0.5f, 1};
    // Red, green and blue spread over 0 to 1. Alpha reaches 1.5 but is clamped to 1, so about half
    // the particles start at full alpha.
    s.startColorVariance = Color4F{0.5f, 0.5f, 0.5f, 0.5f};
    s.endColor = Color4F{0, 0, 0, 1};
}

void meteor(ParticleSettings& s) {
    // The small speed in random directions hardly matters beside this pull: in 2 seconds it
    // carries a particle about 400 left and 400 up, which draws the tail.
    s.gravity = Point{-200, 200};
    s.angle = 90;
    s.angleVariance = 360;
    s.speed = 15;
    s.speedVariance = 5;
    s.life = 2;
    s.lifeVariance = 1;
    s.startSize = 60;
    s.startSizeVariance = 10;
    s.endSize = -1;
    s.startColor = Color4F{0.2f, 0.4f, 0.7f, 1};
    s.startColorVariance = Color4F{0, 0, 0.2f, 0.1f};
    s.endColor = Color4F{0, 0, 0, 1};
}

void spiral(ParticleSettings& s) {
    s.angle = 90;
    // With no variance in angle, speed or life, the particles follow one another along much the
    // same path, and so form a line.
    s.angleVariance = 0;
    s.speed = 150;
    s.speedVariance = 0;
    s.radialAcceleration = -380;
    s.tangentialAcceleration = 45;
    s.life = 12;
    s.lifeVariance = 0;
    s.startSize = 20;
    s.endSize = 20;
    s.startColor = Color4F{0.5f, 0.5f, 0.5f, 1};
    // The start and end colours are picked separately over the full range, so a particle drifts
    // from one random colour to another.
    s.startColorVariance = Color4F{0.5f, 0.5f, 0.5f, 0};
    s.endColor = Color4F{0.5f, 0.5f, 0.5f, 1};
    s.endColorVariance = Color4F{0.5f, 0.5f, 0.5f, 0};
}

void explosion(ParticleSettings& s) {
    s.angle = 90;
    s.angleVariance = 360;
    s.speed = 70;
    s.speedVariance = 40;
    s.life = 5;
    s.lifeVariance = 2;
    s.startSize = 15;
    s.startSizeVariance = 10;
    s.endSize = -1;
    s.startColor = Color4F{0.7f, 0.1f, 0.2f, 1};
    s.startColorVariance = Color4F{0.5f, 0.5f, 0.5f, 0};
    // Alpha falls to 0, so the particles fade out instead of vanishing at the end of their life.
    s.endColor = Color4F{0.5f, 0.5f, 0.5f, 0};
    s.endColorVariance = Color4F{0.5f, 0.5f, 0.5f, 0};
}

void smoke(ParticleSettings& s) {
    s.angle = 90;
    // Nearly straight up: a column 40 wide that climbs about 25 * 4 = 100.
    s.angleVariance = 5;
    s.speed = 25;
    s.speedVariance = 10;
    s.life = 4;
    s.lifeVariance = 1;
    s.sourcePositionVariance = Point{20, 0};
    s.startSize = 60;
    s.startSizeVariance = 10;
    s.endSize = -1;
    s.startColor = Color4F{0.8f, 0.8f, 0.8f, 1};
    s.startColorVariance = Color4F{0.02f, 0.02f, 0.02f, 0};
    s.endColor = Color4F{0, 0, 0, 1};
}

void snow(ParticleSettings& s) {
    // Slight, but it counts over a long life: in 45 seconds it adds about 1012 to the 225 that the
    // speed gives.
    s.gravity = Point{0, -1};
    s.angle = -90;
    s.angleVariance = 5;
    s.speed = 5;
    s.speedVariance = 1;
    s.radialAcceleration = 0;
    s.tangentialAcceleration = 0;
    s.tangentialAccelerationVariance = 1;
    s.life = 45;
    s.lifeVariance = 15;
    s.startSize = 10;
    s.startSizeVariance = 5;
    s.endSize = -1;
    s.startColor = Color4F{1, 1, 1, 1};
    s.endColor = Color4F{1, 1, 1, 0};
}

void rain(ParticleSettings& s) {
    // Slants the fall: over 4.5 seconds a drop goes about 101 to the right and 585 + 101 = 686
    // down.
    s.gravity = Point{10, -10};
    s.angle = -90;
    s.angleVariance = 5;
    s.speed = 130;
    s.speedVariance = 30;
    s.radialAcceleration = 0;
    s.tangentialAcceleration = 0;
    s.tangentialAccelerationVariance = 1;
    s.life = 4.5f;
    s.lifeVariance = 0;
    s.startSize = 4;
    s.startSizeVariance = 2;
    s.endSize = -1;
    s.startColor = Color4F{0.7f, 0.8f, 1, 1};
    s.endColor = Color4F{0.7f, 0.8f, 1, 0.5f};
}

} // namespace

ParticleSystem* ParticleSystem::createPreset(ParticlePreset preset, unsigned totalParticles) {
    ParticleSystem* system = createWithTotalParticles(totalParticles);
    if (!system) return nullptr;
    // A reference to the system's own settings. The presets change some fields; the others keep
    // the values of a new system.
    ParticleSettings& s = system->settings();
    const Size win = Director::instance().getWinSize();
    switch (preset) {
    case ParticlePreset::Fire:
        fire(s);
        break;
    case ParticlePreset::Fireworks:
        fireworks(s);
        break;
    case ParticlePreset::Sun:
        sun(s);
        break;
    case ParticlePreset::Galaxy:
        galaxy(s);
        break;
    case ParticlePreset::Flower:
        flower(s);
        break;
    case ParticlePreset::Meteor:
        meteor(s);
        break;
    case ParticlePreset::Spiral:
        spiral(s);
        break;
    case ParticlePreset::Explosion:
        explosion(s);
        // A single burst: update stops the emission once this much time has passed.
        system->setDuration(0.1f);
        break;
    case ParticlePreset::Smoke:
        smoke(s);
        break;
    case ParticlePreset::Snow:
        snow(s);
        // The spread goes both ways from the source, so half the window's width gives a strip as
        // wide as the window. It depends on the window size, so it is set here and not in the
        // preset.
        s.sourcePositionVariance = Point{win.width / 2, 0};
        break;
    case ParticlePreset::Rain:
        rain(s);
        s.sourcePositionVariance = Point{win.width / 2, 0};
        break;
    }
    // Additive blending makes overlapping particles brighter, and the black end colour of these
    // presets then adds nothing, so they fade into the background.
    const bool additive = preset == ParticlePreset::Fire || preset == ParticlePreset::Sun ||
                          preset == ParticlePreset::Galaxy || preset == ParticlePreset::Flower ||
                          preset == ParticlePreset::Meteor;
    system->setBlendFunc(additive ? kBlendAdditive : kBlendAlpha);
    // createWithTotalParticles worked out a rate from the life before the preset changed it, so it
    // must be redone. Fire with 300 particles and a life of 3 emits 100 a second, which keeps
    // about 300 alive.
    system->setEmissionRate(s.life > 0 ? float(totalParticles) / s.life : 0);
    // Replaces the rate above so that the whole total fits into the 0.1 seconds: 700 particles
    // give 7000 a second, about 116 in a frame of 1/60 second.
    if (preset == ParticlePreset::Explosion) system->setEmissionRate(float(totalParticles) / 0.1f);
    return system;
}

} // namespace engine
