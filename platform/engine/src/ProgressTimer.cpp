/*
 * Shows part of a sprite according to a percentage, either as a bar that changes along one or both
 * axes or as a radial sweep about a midpoint. draw() captures the sprite's quad, cuts its corners
 * and texels at the same fractions and hands the pieces to the canvas. Midpoint, change rate and
 * percentage are clamped in their setters, and the geometry in draw() relies on those ranges.
 * Colour and opacity live on the sprite while there is one.
 */
#include "engine/ProgressTimer.h"

#include "SpriteQuad.h"

#include "engine/Canvas.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

constexpr float kTwoPi = 6.28318530717958647692f;

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

} // namespace

ProgressTimer::~ProgressTimer() { safeRelease(m_sprite); }

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return createAutoreleased(new ProgressTimer, [&](ProgressTimer& p) { return p.initWithSprite(sprite); });
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!sprite) {
        Log::write("ProgressTimer: no sprite");
        return false;
    }
    setAnchorPoint(Point{0.5f, 0.5f});
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    assignRetained(m_sprite, sprite);
    setContentSize(sprite ? sprite->getContentSize() : Size{});
}

void ProgressTimer::setMidpoint(const Point& midpoint) { m_midpoint = Point{clamp01(midpoint.x), clamp01(midpoint.y)}; }
void ProgressTimer::setBarChangeRate(const Point& rate) { m_changeRate = Point{clamp01(rate.x), clamp01(rate.y)}; }
void ProgressTimer::setPercentage(float percent) { m_percentage = std::clamp(percent, 0.0f, 100.0f); }

const Color3B& ProgressTimer::getColor() const { return m_sprite ? m_sprite->getColor() : Node::getColor(); }
void ProgressTimer::setColor(const Color3B& color) {
    // The node's own value is set too, because getColor() falls back on it when there is no
    // sprite.
    Node::setColor(color);
    if (m_sprite) m_sprite->setColor(color);
}
std::uint8_t ProgressTimer::getOpacity() const { return m_sprite ? m_sprite->getOpacity() : Node::getOpacity(); }
void ProgressTimer::setOpacity(std::uint8_t opacity) {
    Node::setOpacity(opacity);
    if (m_sprite) m_sprite->setOpacity(opacity);
}

void ProgressTimer::draw(Canvas& canvas, const AffineTransform& nodeToWorld) {
    if (!m_sprite || m_percentage <= 0) return;
    SpriteQuadCapture capture;
    if (!capture.capture(*m_sprite, nodeToWorld)) return;
    const TexturedQuad& full = capture.quad();
    const float p = m_percentage / 100;

    if (m_type == ProgressTimerType::Bar) {
        // An axis with rate 0 stays at full size and one with rate 1 follows p. At p = 0.25, rate
        // 0.5 gives 1 - 0.5 + 0.125 = 0.625.
        const float shareX = 1 - m_changeRate.x + m_changeRate.x * p;
        const float shareY = 1 - m_changeRate.y + m_changeRate.y * p;
        // Reversed, the bar grows from the opposite side of each axis it changes along.
        const float mx = m_reverse && m_changeRate.x > 0 ? 1 - m_midpoint.x : m_midpoint.x;
        const float my = m_reverse && m_changeRate.y > 0 ? 1 - m_midpoint.y : m_midpoint.y;
        // The midpoint is the point that stays put: with shareX = 0.5, mx = 0 spans 0 to 0.5 and
        // mx = 0.5 spans 0.25 to 0.75.
        const float s0 = mx - mx * shareX, s1 = mx + (1 - mx) * shareX;
        const float t0 = my - my * shareY, t1 = my + (1 - my) * shareY;
        TexturedQuad part = full;
        part.corners = Quad{lerpQuad(full.corners, s0, t0), lerpQuad(full.corners, s1, t0),
                            lerpQuad(full.corners, s0, t1), lerpQuad(full.corners, s1, t1)};
        // Texels are cut at the same fractions as the corners, so the image is cropped, not
        // squeezed.
        part.texels = Quad{lerpQuad(full.texels, s0, t0), lerpQuad(full.texels, s1, t0), lerpQuad(full.texels, s0, t1),
                           lerpQuad(full.texels, s1, t1)};
        canvas.drawTexturedQuad(*capture.texture(), part);
        return;
    }

    // A full turn would end on the ray it started from, so the whole quad is drawn instead of a
    // fan.
    if (p >= 1) {
        canvas.drawTexturedQuad(*capture.texture(), full);
        return;
    }
    // Radial: a fan from the midpoint through the rectangle's corners that
    // the sweep passes, to where the sweep's ray leaves the rectangle.
    const Point m = m_midpoint;
    const float sign = m_reverse ? -1.0f : 1.0f;
    auto angleOf = [&](const Point& c) { // clockwise (or counter-) from twelve o'clock, 0..2π
        // x is passed before y, which puts zero straight up: a point level with the midpoint on
        // its right gives a quarter turn. Negative results move up by a full turn.
        float a = std::atan2(sign * (c.x - m.x), c.y - m.y);
        return a < 0 ? a + kTwoPi : a;
    };
    const float sweep = p * kTwoPi;
    std::vector<std::pair<float, Point>> rim = {{0.0f, Point{m.x, 1}}};
    for (const Point& c : {Point{1, 1}, Point{1, 0}, Point{0, 0}, Point{0, 1}}) {
        const float a = angleOf(c);
        // A corner at angle 0 lies on the starting ray, which the first rim point already covers.
        if (a > 0 && a < sweep) rim.emplace_back(a, c);
    }
    std::sort(rim.begin(), rim.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    const Point dir{sign * std::sin(sweep), std::cos(sweep)};
    // The nearest edge along the ray wins. The 1e-7 limits skip axes the ray barely moves along,
    // avoiding a division by almost zero. For a centred midpoint at 25 percent, dir is about (1,
    // 0), reach is 0.5 and the fan ends at (1, 0.5).
    float reach = 1e9f;
    if (dir.x > 1e-7f) reach = std::min(reach, (1 - m.x) / dir.x);
    if (dir.x < -1e-7f) reach = std::min(reach, -m.x / dir.x);
    if (dir.y > 1e-7f) reach = std::min(reach, (1 - m.y) / dir.y);
    if (dir.y < -1e-7f) reach = std::min(reach, -m.y / dir.y);
    rim.emplace_back(sweep, Point{clamp01(m.x + dir.x * reach), clamp01(m.y + dir.y * reach)});

    TexturedTriangle tri;
    tri.color = full.color;
    tri.blend = full.blend;
    tri.corners[0] = lerpQuad(full.corners, m.x, m.y);
    tri.texels[0] = lerpQuad(full.texels, m.x, m.y);
    // Each neighbouring pair of rim points makes one triangle with the midpoint. In the 25 percent
    // case the rim is (0.5, 1), (1, 1), (1, 0.5), so two are drawn.
    for (std::size_t i = 0; i + 1 < rim.size(); ++i) {
        const Point& a = rim[i].second;
        const Point& b = rim[i + 1].second;
        tri.corners[1] = lerpQuad(full.corners, a.x, a.y);
        tri.texels[1] = lerpQuad(full.texels, a.x, a.y);
        tri.corners[2] = lerpQuad(full.corners, b.x, b.y);
        tri.texels[2] = lerpQuad(full.texels, b.x, b.y);
        canvas.drawTexturedTriangle(*capture.texture(), tri);
    }
}

} // namespace engine
