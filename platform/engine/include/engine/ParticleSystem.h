// A particle emitter, simulated on the frame clock and drawn as one quad
// per particle (textured, or solid without a texture).
//
// Two motions: gravity (each particle starts at the emitter's source
// position plus variance, moving at speed along angle; gravity, radial and
// tangential accelerations act on it) and radial (each particle circles the
// source, its radius going from the start radius to the end radius over
// its life while it turns by rotatePerSecond). Every "variance" is the
// largest random deviation either way.
//
// Time: update(dt) runs every frame while the system is on stage. While
// active it emits emissionRate particles per second (at most
// totalParticles alive); after duration seconds (kDurationInfinity never)
// it stops emitting; the live particles finish their lives. When none are
// left and auto-remove is on, the system removes itself from its parent.
//
// Randomness comes from a generator of the system's own (xorshift64*),
// seeded with kDefaultSeed unless setRandomSeed is called: the same system
// in the same scene always gives the same particles.
//
// Position type: Free particles stay where they were emitted in the
// world when the emitter moves; Relative ones keep their place relative to
// the emitter's parent; Grouped ones move with the emitter.
#pragma once

#include "engine/Color.h"
#include "engine/Node.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Dictionary;
class Texture;

enum class ParticleMotion { Gravity, Radial };
enum class ParticlePositionType { Free, Relative, Grouped };

struct ParticleSettings {
    ParticleMotion motion = ParticleMotion::Gravity;
    float angle = 90, angleVariance = 0;         // degrees, counter-clockwise from +x
    float life = 1, lifeVariance = 0;            // seconds
    float startSize = 10, startSizeVariance = 0; // points
    float endSize = -1, endSizeVariance = 0;     // -1: the start size throughout
    float startSpin = 0, startSpinVariance = 0;  // degrees clockwise
    float endSpin = 0, endSpinVariance = 0;
    Color4F startColor{1, 1, 1, 1}, startColorVariance{0, 0, 0, 0};
    Color4F endColor{1, 1, 1, 0}, endColorVariance{0, 0, 0, 0};
    Point sourcePosition, sourcePositionVariance; // points, emitter space
    // Gravity motion.
    Point gravity;
    float speed = 0, speedVariance = 0;
    float radialAcceleration = 0, radialAccelerationVariance = 0;
    float tangentialAcceleration = 0, tangentialAccelerationVariance = 0;
    // Radial motion.
    float startRadius = 0, startRadiusVariance = 0;
    float endRadius = -1, endRadiusVariance = 0; // -1: the start radius throughout
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;
};

// The named effects, each a ready-made settings set.
enum class ParticlePreset { Fire, Fireworks, Sun, Galaxy, Flower, Meteor, Spiral, Explosion, Smoke, Snow, Rain };

class ParticleSystem : public Node {
public:
    static constexpr float kDurationInfinity = -1;
    static constexpr std::uint64_t kDefaultSeed = 0x9E3779B97F4A7C15ull;

    struct Particle {
        Point position;  // emitter space, relative to start
        Point start;     // where the emitter was (position type)
        Point direction; // gravity: velocity
        float radialAccel = 0, tangentialAccel = 0;
        float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0; // radial
        Color4F color, deltaColor;
        float size = 0, deltaSize = 0;
        float rotation = 0, deltaRotation = 0;
        float timeToLive = 0;
    };

    ~ParticleSystem() override;

    // Reads a particle property list (the usual key names: maxParticles,
    // duration, emitterType, angle, speed, gravityx, particleLifespan,
    // startColorRed..., textureFileName, textureImageData...). Null (with a
    // log line) when the file cannot be read or its maxParticles is not a
    // whole number from 1 to 10000. An embedded texture that inflates beyond
    // 16 MiB is refused with a log line (the system draws solid squares).
    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithTotalParticles(unsigned totalParticles);
    static ParticleSystem* createPreset(ParticlePreset preset, unsigned totalParticles);
    bool initWithTotalParticles(unsigned totalParticles);
    bool initWithDictionary(const Dictionary* dictionary, const std::string& folder);

    ParticleSettings& settings() { return m_settings; }
    const ParticleSettings& settings() const { return m_settings; }

    unsigned getTotalParticles() const { return m_total; }
    // Drops live particles beyond the new total.
    void setTotalParticles(unsigned total);
    float getDuration() const { return m_duration; }
    void setDuration(float seconds) { m_duration = seconds; }
    // Particles per second; at creation total / the settings' life (set it
    // again after changing the life).
    float getEmissionRate() const { return m_emissionRate; }
    void setEmissionRate(float perSecond) { m_emissionRate = perSecond; }
    ParticlePositionType getPositionType() const { return m_positionType; }
    void setPositionType(ParticlePositionType type) { m_positionType = type; }
    bool isAutoRemoveOnFinish() const { return m_autoRemove; }
    void setAutoRemoveOnFinish(bool on) { m_autoRemove = on; }
    Texture* getTexture() const { return m_texture; }
    void setTexture(Texture* texture);
    void setRandomSeed(std::uint64_t seed);

    // Emitting (true until the duration ends or stopSystem).
    bool isActive() const { return m_active; }
    // Stops emitting; live particles finish their lives.
    void stopSystem();
    // Drops every particle and starts emitting again from time 0.
    void resetSystem();
    bool isFull() const { return m_particles.size() >= m_total; }
    std::size_t getParticleCount() const { return m_particles.size(); }
    const std::vector<Particle>& particles() const { return m_particles; }
    float getElapsed() const { return m_elapsed; }

    void update(float dt) override;
    void draw(Canvas& canvas, const AffineTransform& nodeToWorld) override;

private:
    float random11(); // -1 .. 1
    void addParticle();
    Point emitterOrigin() const;

    ParticleSettings m_settings;
    std::vector<Particle> m_particles;
    unsigned m_total = 0;
    float m_duration = kDurationInfinity;
    float m_emissionRate = 0;
    float m_emitCounter = 0;
    float m_elapsed = 0;
    bool m_active = true;
    bool m_autoRemove = false;
    ParticlePositionType m_positionType = ParticlePositionType::Free;
    Texture* m_texture = nullptr; // retained
    std::uint64_t m_random = kDefaultSeed;
};

} // namespace engine
