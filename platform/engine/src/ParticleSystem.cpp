/*
 * Emits, moves and draws particles, set up from a property list or from settings filled in by the
 * caller. update turns elapsed time into new particles, ages and moves the live ones, and may take
 * a finished system out of its parent; draw then sends one quad per visible particle. addParticle
 * fixes each particle's random values and rates of change at birth, so update just adds them up.
 * m_emitCounter, m_elapsed and m_active control emission, and m_random supplies the variation.
 */
#include "engine/ParticleSystem.h"

#include "Base64.h"
#include "WholeTextureQuad.h"

#include "engine/Canvas.h"
#include "engine/Dictionary.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kRadiansPerDegree = 3.14159265358979323846f / 180;

float numberFor(const Dictionary* d, const char* key, float fallback = 0) {
    const String* s = d->valueForKey(key);
    // A missing key yields the fallback, so a property list may leave out settings.
    return s ? s->floatValue() : fallback;
}

// Limits no real effect comes near: effects use tens to a few thousand
// particles, and an embedded texture is a small image file (a 2048 × 2048
// RGBA image, uncompressed, is 16 MiB). A list beyond them is refused, so
// content cannot make a frame emit millions of particles or inflate a
// texture without end.
constexpr long kMaxParticles = 10000;
constexpr std::size_t kMaxEmbeddedImageBytes = 16u << 20;

// Inflates gzip or zlib data; the data as it stands when it is neither; empty
// when it is damaged or inflates beyond kMaxEmbeddedImageBytes.
std::vector<unsigned char> inflateIfCompressed(const std::vector<unsigned char>& data) {
    // 1F 8B opens a gzip stream and 78 a common zlib stream. Other data, such as a PNG file, which
    // starts with 89, passes through unchanged.
    if (data.size() < 2 || !((data[0] == 0x1F && data[1] == 0x8B) || data[0] == 0x78)) return data;
    z_stream z{};
    // 15 asks for the largest window, and adding 32 lets zlib tell gzip from zlib headers itself.
    if (inflateInit2(&z, 15 + 32) != Z_OK) return {};
    std::vector<unsigned char> out;
    unsigned char chunk[16384];
    z.next_in = const_cast<unsigned char*>(data.data());
    z.avail_in = uInt(data.size());
    int result = Z_OK;
    while (result == Z_OK) {
        z.next_out = chunk;
        z.avail_out = sizeof chunk;
        result = inflate(&z, Z_NO_FLUSH);
        out.insert(out.end(), chunk, chunk + (sizeof chunk - z.avail_out));
        // Checked after each chunk, so the output exceeds the limit by at most one chunk of 16384
        // bytes before it is given up.
        if (out.size() > kMaxEmbeddedImageBytes) {
            Log::format("ParticleSystem: textureImageData inflates beyond %zu bytes; the texture is refused",
                        kMaxEmbeddedImageBytes);
            // Ends the loop and fails the final test, so inflateEnd still runs and the result is
            // empty.
            result = Z_BUF_ERROR;
        }
    }
    inflateEnd(&z);
    // Accepts a stream that reached its proper end; data cut short leaves the loop with another
    // code and gives nothing.
    return result == Z_STREAM_END ? out : std::vector<unsigned char>{};
}

Color4F colorFor(const Dictionary* d, const char* prefix) {
    const std::string p = prefix;
    return Color4F{numberFor(d, (p + "Red").c_str()), numberFor(d, (p + "Green").c_str()),
                   numberFor(d, (p + "Blue").c_str()), numberFor(d, (p + "Alpha").c_str())};
}

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// A whole number of a property list within lo..hi, else the fallback
// (NaN and values out of range included: converting them would be undefined).
long wholeWithin(float v, long lo, long hi, long fallback) {
    // NaN fails both comparisons and so takes the fallback. A fraction is cut off: 2.7 becomes 2.
    return v >= float(lo) && v <= float(hi) ? long(v) : fallback;
}

// Particles reserved up front at most; a larger total grows as it emits.
constexpr unsigned kReservedParticles = 4096;

// Rounds to the nearest step: 0.5 gives 127.5, and so 128.
std::uint8_t toByte(float v) { return std::uint8_t(std::lround(clamp01(v) * 255)); }

} // namespace

ParticleSystem::~ParticleSystem() { safeRelease(m_texture); }

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    const std::string path = FileUtils::instance().fullPathForFilename(plistFile);
    Dictionary* dictionary = Dictionary::createWithContentsOfFile(path);
    if (!dictionary) {
        Log::format("ParticleSystem: cannot read '%s'", plistFile.c_str());
        return nullptr;
    }
    // Passed on so that a texture lying next to the property list can be found.
    const std::string folder = FileUtils::folderOf(path);
    return createAutoreleased(new ParticleSystem,
                              [&](ParticleSystem& s) { return s.initWithDictionary(dictionary, folder); });
}

ParticleSystem* ParticleSystem::createWithTotalParticles(unsigned totalParticles) {
    return createAutoreleased(new ParticleSystem,
                              [&](ParticleSystem& s) { return s.initWithTotalParticles(totalParticles); });
}

bool ParticleSystem::initWithTotalParticles(unsigned totalParticles) {
    m_total = totalParticles;
    m_particles.reserve(std::min(totalParticles, kReservedParticles));
    // One full set of particles per average lifetime. It reads m_settings.life, so a caller that
    // changes the life later must set the rate again, as createPreset does. A life of 0 gives a
    // rate of 0, which emits nothing.
    m_emissionRate = m_settings.life > 0 ? float(totalParticles) / m_settings.life : 0;
    setAnchorPoint(Point{0.5f, 0.5f});
    scheduleUpdate();
    return true;
}

bool ParticleSystem::initWithDictionary(const Dictionary* d, const std::string& folder) {
    // 0 lies outside the allowed range, so it can stand for a missing, malformed or excessive
    // number.
    const long total = wholeWithin(numberFor(d, "maxParticles"), 1, kMaxParticles, 0);
    if (total == 0) {
        Log::format("ParticleSystem: the property list gives no maxParticles (1 to %ld)", kMaxParticles);
        return false;
    }
    ParticleSettings& s = m_settings;
    s.motion =
        wholeWithin(numberFor(d, "emitterType"), 0, 1, 0) == 1 ? ParticleMotion::Radial : ParticleMotion::Gravity;
    s.angle = numberFor(d, "angle");
    s.angleVariance = numberFor(d, "angleVariance");
    s.life = numberFor(d, "particleLifespan");
    s.lifeVariance = numberFor(d, "particleLifespanVariance");
    s.startSize = numberFor(d, "startParticleSize");
    s.startSizeVariance = numberFor(d, "startParticleSizeVariance");
    s.endSize = numberFor(d, "finishParticleSize");
    s.endSizeVariance = numberFor(d, "finishParticleSizeVariance");
    s.startSpin = numberFor(d, "rotationStart");
    s.startSpinVariance = numberFor(d, "rotationStartVariance");
    s.endSpin = numberFor(d, "rotationEnd");
    s.endSpinVariance = numberFor(d, "rotationEndVariance");
    s.startColor = colorFor(d, "startColor");
    s.startColorVariance = colorFor(d, "startColorVariance");
    s.endColor = colorFor(d, "finishColor");
    s.endColorVariance = colorFor(d, "finishColorVariance");
    s.sourcePosition = Point{numberFor(d, "sourcePositionx"), numberFor(d, "sourcePositiony")};
    s.sourcePositionVariance = Point{numberFor(d, "sourcePositionVariancex"), numberFor(d, "sourcePositionVariancey")};
    s.gravity = Point{numberFor(d, "gravityx"), numberFor(d, "gravityy")};
    s.speed = numberFor(d, "speed");
    s.speedVariance = numberFor(d, "speedVariance");
    s.radialAcceleration = numberFor(d, "radialAcceleration");
    s.radialAccelerationVariance = numberFor(d, "radialAccelVariance");
    s.tangentialAcceleration = numberFor(d, "tangentialAcceleration");
    s.tangentialAccelerationVariance = numberFor(d, "tangentialAccelVariance");
    // Radial particles start at maxRadius and move to minRadius. Without a minRadius the end is 0,
    // the source itself.
    s.startRadius = numberFor(d, "maxRadius");
    s.startRadiusVariance = numberFor(d, "maxRadiusVariance");
    s.endRadius = numberFor(d, "minRadius");
    s.endRadiusVariance = 0;
    s.rotatePerSecond = numberFor(d, "rotatePerSecond");
    s.rotatePerSecondVariance = numberFor(d, "rotatePerSecondVariance");
    // Must follow the settings above, since the emission rate is derived from the life.
    initWithTotalParticles(unsigned(total));
    m_duration = numberFor(d, "duration", kDurationInfinity);
    // The range check comes before the cast, so a number outside 0 to 2 becomes 0 and not an
    // invalid enum value.
    m_positionType = ParticlePositionType(wholeWithin(numberFor(d, "positionType"), 0, 2, 0));
    auto factor = [&](const char* key, unsigned fallback) {
        return unsigned(wholeWithin(numberFor(d, key, float(fallback)), 0, 0xFFFF, long(fallback)));
    };
    setBlendFunc(BlendFunc{factor("blendFuncSource", blend::kSrcAlpha),
                           factor("blendFuncDestination", blend::kOneMinusSrcAlpha)});

    const String* file = d->valueForKey("textureFileName");
    Texture* texture = nullptr;
    if (file && !file->text().empty()) {
        // A file beside the property list wins over one found by its bare name.
        const std::string beside = folder + file->text();
        texture = TextureCache::instance().addImage(FileUtils::instance().isFileExist(beside) ? beside : file->text());
    }
    const String* data = d->valueForKey("textureImageData");
    // The embedded picture is a fallback for a file that is not named or does not load. It is
    // decoded from Base64, inflated if needed, then read as an image; a failure at any step leaves
    // the texture null.
    if (!texture && data && !data->text().empty()) {
        std::string packed;
        const std::vector<unsigned char> bytes =
            base64::decode(data->text(), packed)
                ? inflateIfCompressed(std::vector<unsigned char>(packed.begin(), packed.end()))
                : std::vector<unsigned char>{};
        Image image;
        if (!bytes.empty() && image.initWithImageData(bytes.data(), bytes.size()))
            texture = TextureCache::instance().addImage(&image, file ? file->text() : std::string("particle texture"));
    }
    if (!texture) Log::write("ParticleSystem: no texture; particles are drawn as solid squares");
    setTexture(texture);
    return true;
}

void ParticleSystem::setTotalParticles(unsigned total) {
    m_total = total;
    // Surplus particles disappear at once. The emission rate is not changed.
    if (m_particles.size() > total) m_particles.resize(total);
}

void ParticleSystem::setTexture(Texture* texture) { assignRetained(m_texture, texture); }

// A state of 0 would stay 0 through the shifts and xors of random11, so a seed of 0 is replaced.
void ParticleSystem::setRandomSeed(std::uint64_t seed) { m_random = seed ? seed : kDefaultSeed; }

float ParticleSystem::random11() {
    m_random ^= m_random >> 12;
    m_random ^= m_random << 25;
    m_random ^= m_random >> 27;
    const std::uint64_t r = m_random * 0x2545F4914F6CDD1Dull;
    // Takes the top 24 bits, which a float holds exactly: 0 gives -1, the middle value 0, and the
    // result stays just below 1.
    return float(double(r >> 40) / double(1ull << 24) * 2.0 - 1.0);
}

void ParticleSystem::stopSystem() {
    // Stops new particles; those alive play out their lives in update.
    m_active = false;
    m_emitCounter = 0;
}

void ParticleSystem::resetSystem() {
    m_active = true;
    m_elapsed = 0;
    m_emitCounter = 0;
    m_particles.clear();
}

// The emitter's place in the space where its particles should stay put: the world for Free, the
// parent for Relative. Grouped gives a constant, so the particles move with the node.
Point ParticleSystem::emitterOrigin() const {
    switch (m_positionType) {
    case ParticlePositionType::Free:
        return convertToWorldSpace(Point{});
    case ParticlePositionType::Relative:
        return getPosition();
    case ParticlePositionType::Grouped:
        break;
    }
    return Point{};
}

// The order of the random11 calls decides which value gets which number, so moving, adding or
// dropping one changes the effect a given seed produces.
void ParticleSystem::addParticle() {
    const ParticleSettings& s = m_settings;
    Particle p;
    p.timeToLive = std::max(0.0f, s.life + s.lifeVariance * random11());
    p.position = Point{s.sourcePosition.x + s.sourcePositionVariance.x * random11(),
                       s.sourcePosition.y + s.sourcePositionVariance.y * random11()};
    auto vary = [this](const Color4F& c, const Color4F& v) {
        const float r = clamp01(c.r + v.r * random11()), g = clamp01(c.g + v.g * random11());
        const float b = clamp01(c.b + v.b * random11()), a = clamp01(c.a + v.a * random11());
        return Color4F{r, g, b, a};
    };
    const Color4F start = vary(s.startColor, s.startColorVariance);
    const Color4F end = vary(s.endColor, s.endColorVariance);
    p.color = start;
    // Keeps the divisions below valid for a lifetime of 0. Such a particle is removed by the same
    // update that created it.
    const float life = p.timeToLive > 0 ? p.timeToLive : 1;
    p.deltaColor =
        Color4F{(end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life, (end.a - start.a) / life};
    p.size = std::max(0.0f, s.startSize + s.startSizeVariance * random11());
    if (s.endSize >= 0) {
        const float endSize = std::max(0.0f, s.endSize + s.endSizeVariance * random11());
        p.deltaSize = (endSize - p.size) / life;
    }
    p.rotation = s.startSpin + s.startSpinVariance * random11();
    const float endSpin = s.endSpin + s.endSpinVariance * random11();
    p.deltaRotation = (endSpin - p.rotation) / life;
    p.start = emitterOrigin();
    const float angle = (s.angle + s.angleVariance * random11()) * kRadiansPerDegree;
    if (s.motion == ParticleMotion::Gravity) {
        const float speed = s.speed + s.speedVariance * random11();
        p.direction = Point{std::cos(angle) * speed, std::sin(angle) * speed};
        p.radialAccel = s.radialAcceleration + s.radialAccelerationVariance * random11();
        p.tangentialAccel = s.tangentialAcceleration + s.tangentialAccelerationVariance * random11();
    } else {
        p.radius = s.startRadius + s.startRadiusVariance * random11();
        // A negative end radius means the particle keeps the radius it was born with.
        const float endRadius = s.endRadius >= 0 ? s.endRadius + s.endRadiusVariance * random11() : p.radius;
        p.deltaRadius = (endRadius - p.radius) / life;
        p.angle = angle;
        // Despite its name, the field holds radians per second, as update adds it straight to the
        // angle in radians.
        p.degreesPerSecond = (s.rotatePerSecond + s.rotatePerSecondVariance * random11()) * kRadiansPerDegree;
        // Replaces the position chosen above, so sourcePositionVariance has no effect on radial
        // particles.
        p.position =
            Point{s.sourcePosition.x + std::cos(angle) * p.radius, s.sourcePosition.y + std::sin(angle) * p.radius};
    }
    m_particles.push_back(p);
}

void ParticleSystem::update(float dt) {
    if (m_active && m_emissionRate > 0) {
        const float interval = 1 / m_emissionRate;
        // Time is not saved up while the system is full, so freed places do not fill in one burst.
        if (m_particles.size() < m_total) m_emitCounter += dt;
        // The remainder carries over. At 100 a second and frames of 0.016 seconds, the first frame
        // emits one particle and keeps 0.006; the second reaches 0.022, emits two and keeps 0.002.
        while (m_particles.size() < m_total && m_emitCounter > interval) {
            addParticle();
            m_emitCounter -= interval;
        }
        m_elapsed += dt;
        if (m_duration != kDurationInfinity && m_duration < m_elapsed) stopSystem();
    }

    const ParticleSettings& s = m_settings;
    for (std::size_t i = 0; i < m_particles.size();) {
        Particle& p = m_particles[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            p = m_particles.back(); // order does not matter for the simulation
            m_particles.pop_back();
            // i stays put, because the particle moved into this slot has not been updated yet.
            continue;
        }
        if (s.motion == ParticleMotion::Gravity) {
            const Point offset = p.position - s.sourcePosition;
            const float length = offset.length();
            // A particle exactly on the source has no direction outward, so it feels gravity
            // alone; this also avoids dividing by 0.
            const Point radial = length > 0 ? offset / length : Point{};
            const Point tangential = Point{-radial.y, radial.x} * p.tangentialAccel;
            const Point acceleration = radial * p.radialAccel + tangential + s.gravity;
            // The velocity changes first and the position uses the new value, so swapping these
            // lines would alter the paths.
            p.direction += acceleration * dt;
            p.position += p.direction * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            p.position = Point{s.sourcePosition.x + std::cos(p.angle) * p.radius,
                               s.sourcePosition.y + std::sin(p.angle) * p.radius};
        }
        // The sum may step slightly outside 0 to 1; toByte clamps it when drawing.
        p.color = Color4F{p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt,
                          p.color.b + p.deltaColor.b * dt, p.color.a + p.deltaColor.a * dt};
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }

    // Emission has ended and the last particle is gone. A system with endless duration gets here
    // after stopSystem is called from outside.
    if (!m_active && m_particles.empty() && m_autoRemove && getParent()) {
        unscheduleUpdate();
        retain(); // outlives its removal until the end of the frame
        removeFromParent(true);
        autorelease();
    }
}

void ParticleSystem::draw(Canvas& canvas, const AffineTransform& nodeToWorld) {
    if (m_particles.empty()) return;
    const Point origin = emitterOrigin();
    for (const Particle& p : m_particles) {
        if (p.size <= 0) continue;
        // Cancels the emitter's movement since the particle's birth. If a Relative system moves
        // from x = 100 to x = 130, the older particle is shifted by -30 and stays where it was in
        // the parent.
        const Point at = p.position + (p.start - origin);
        const float h = p.size / 2;
        const float r = p.rotation * kRadiansPerDegree, cr = std::cos(r), sr = std::sin(r);
        auto corner = [&](float x, float y) { // turned clockwise by the rotation
            // At 90 degrees the corner (h, h) goes to (h, -h), from top right to bottom right. The
            // turn happens about the particle's centre, before the node's own transform.
            return nodeToWorld.apply(Point{at.x + x * cr + y * sr, at.y - x * sr + y * cr});
        };
        const Quad corners{corner(-h, -h), corner(h, -h), corner(-h, h), corner(h, h)};
        drawWholeTextureOrSolid(canvas, m_texture, corners,
                                Color4B{toByte(p.color.r), toByte(p.color.g), toByte(p.color.b), toByte(p.color.a)},
                                getBlendFunc());
    }
}

} // namespace engine
