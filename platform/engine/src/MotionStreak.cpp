/*
 * Draws a fading ribbon along the path the node has travelled. setPosition adds points to
 * m_points, update ages them and drops those that reach the fade time, and draw joins neighbours
 * with quads whose alpha falls with age. Points are kept in the parent's space, so the trail stays
 * put when the node moves on.
 */
#include "engine/MotionStreak.h"

#include "WholeTextureQuad.h"

#include "engine/Canvas.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace engine {

MotionStreak::~MotionStreak() { safeRelease(m_texture); }

MotionStreak* MotionStreak::create(float fadeSeconds, float minSegment, float stroke, const Color3B& color,
                                   const std::string& textureFile) {
    Texture* texture = TextureCache::instance().addImage(textureFile);
    if (!texture) {
        Log::format("MotionStreak: cannot load '%s'", textureFile.c_str());
        return nullptr;
    }
    return create(fadeSeconds, minSegment, stroke, color, texture);
}

MotionStreak* MotionStreak::create(float fadeSeconds, float minSegment, float stroke, const Color3B& color,
                                   Texture* texture) {
    return createAutoreleased(new MotionStreak, [&](MotionStreak& m) {
        return m.initWithFade(fadeSeconds, minSegment, stroke, color, texture);
    });
}

bool MotionStreak::initWithFade(float fadeSeconds, float minSegment, float stroke, const Color3B& color,
                                Texture* texture) {
    // draw divides by m_fade, so it must stay above zero.
    m_fade = fadeSeconds > 0 ? fadeSeconds : 0.0001f;
    m_minSegment = std::max(0.0f, minSegment);
    m_stroke = stroke;
    setColor(color);
    setTexture(texture);
    ignoreAnchorPointForPosition(true);
    // Without the scheduled update the points would not age and the trail would not fade.
    scheduleUpdate();
    return true;
}

void MotionStreak::setTexture(Texture* texture) { assignRetained(m_texture, texture); }

void MotionStreak::setPosition(const Point& position) {
    Node::setPosition(position);
    // Distance is measured from the last stored point: with a minimum of 5, two steps of 3 in one
    // direction add a point on the second.
    if (m_points.empty() || m_points.back().at.distance(position) >= m_minSegment)
        m_points.push_back(StreakPoint{position, 0});
}

void MotionStreak::reset() { m_points.clear(); }

void MotionStreak::update(float dt) {
    for (StreakPoint& p : m_points) p.age += dt;
    m_points.erase(
        std::remove_if(m_points.begin(), m_points.end(), [this](const StreakPoint& p) { return p.age >= m_fade; }),
        m_points.end());
}

void MotionStreak::draw(Canvas& canvas, const AffineTransform& nodeToWorld) {
    if (m_points.size() < 2) return;
    // Points are in the parent's space; undo this node's own placement.
    const AffineTransform parentToWorld = parentToNodeTransform().concat(nodeToWorld);
    const Color3B& c = getColor();
    for (std::size_t i = 0; i + 1 < m_points.size(); ++i) {
        const Point a = m_points[i].at, b = m_points[i + 1].at;
        const Point along = b - a;
        const float length = along.length();
        // Repeated positions can give a zero length, which the next line would divide by.
        if (length <= 0) continue;
        // At right angles to the segment and half a stroke long: along (3, 4) with stroke 10 gives
        // (-4, 3).
        const Point side = Point{-along.y, along.x} * (m_stroke / 2 / length);
        // Ages 0.2 and 0.4 with a fade of 1 give 0.7, so opacity 200 becomes alpha 140.
        const float fresh = 1 - (m_points[i].age + m_points[i + 1].age) / 2 / m_fade;
        const auto alpha = std::uint8_t(std::lround(std::clamp(fresh, 0.0f, 1.0f) * float(getOpacity())));
        const Quad corners{parentToWorld.apply(a - side), parentToWorld.apply(a + side), parentToWorld.apply(b - side),
                           parentToWorld.apply(b + side)};
        drawWholeTextureOrSolid(canvas, m_texture, corners, Color4B{c.r, c.g, c.b, alpha}, getBlendFunc());
    }
}

} // namespace engine
