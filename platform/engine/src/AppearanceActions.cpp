/*
 * Interval actions that drive a node's opacity, colour or visibility. Starting one captures the
 * node's state, and update() computes each value from that start and the progress, not from the
 * previous frame, so rounding does not build up.
 */
#include "engine/AppearanceActions.h"

#include "engine/Node.h"
#include "NoReverse.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Rounds, then clamps to a byte: from 200 to 300, t = 0.5 gives 250 and t = 1 gives 255, where a
// bare cast would wrap to 44.
std::uint8_t mix(int from, int to, float t) {
    float v = static_cast<float>(from) + static_cast<float>(to - from) * t;
    return static_cast<std::uint8_t>(std::clamp(static_cast<int>(std::lround(v)), 0, 255));
}

} // namespace

bool FadeTo::init(float seconds, std::uint8_t opacity) {
    m_end = opacity;
    return initWithDuration(seconds);
}

void FadeTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_start = target->getOpacity();
}

void FadeTo::update(float t) {
    if (m_target) m_target->setOpacity(mix(m_start, m_end, t));
}

FadeTo* FadeTo::reverse() const { return noReverse<FadeTo>("FadeTo"); }

void FadeIn::startWithTarget(Node* target) {
    FadeTo::startWithTarget(target);
    // Has to follow the base call, which stores the node's current opacity here; the fade then
    // runs from 0 whatever that was.
    m_start = 0;
}

FadeTo* FadeIn::reverse() const { return FadeOut::create(m_duration); }

void FadeOut::startWithTarget(Node* target) {
    FadeTo::startWithTarget(target);
    m_start = 255;
}

bool TintBy::init(float seconds, int dr, int dg, int db) {
    m_dr = dr;
    m_dg = dg;
    m_db = db;
    return initWithDuration(seconds);
}

void TintBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_start = target->getColor();
}

void TintBy::update(float t) {
    if (m_target)
        m_target->setColor(Color3B{mix(m_start.r, m_start.r + m_dr, t), mix(m_start.g, m_start.g + m_dg, t),
                                   mix(m_start.b, m_start.b + m_db, t)});
}

bool TintTo::init(float seconds, const Color3B& color) {
    m_end = color;
    // The zero deltas are provisional: the real ones depend on the node's colour, known only in
    // startWithTarget().
    return TintBy::init(seconds, 0, 0, 0);
}

void TintTo::startWithTarget(Node* target) {
    TintBy::startWithTarget(target);
    // Needs m_start from the base call above. Going from red 200 to red 50 stores -150.
    m_dr = m_end.r - m_start.r;
    m_dg = m_end.g - m_start.g;
    m_db = m_end.b - m_start.b;
}

TintTo* TintTo::reverse() const { return noReverse<TintTo>("TintTo"); }

bool Blink::init(float seconds, unsigned times) {
    m_times = std::max(1u, times);
    return initWithDuration(seconds);
}

void Blink::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_wasVisible = target->isVisible();
}

void Blink::stop() {
    // Must precede the base stop(), which clears m_target; a blink cut short thus gives the node
    // its old visibility back.
    if (m_target) m_target->setVisible(m_wasVisible);
    IntervalAction::stop();
}

void Blink::update(float t) {
    if (!m_target) return;
    // Handled apart because the remainder at t = 1 can be 0, which would leave the node flipped.
    if (t >= 1) {
        m_target->setVisible(m_wasVisible);
        return;
    }
    float slice = 1.0f / static_cast<float>(m_times);
    // With two blinks a slice is 0.5 long: t = 0.6 leaves 0.1, below 0.25, so a visible node is
    // hidden; t = 0.8 leaves 0.3 and shows it.
    float within = std::fmod(t, slice);
    // Each slice starts hidden-flipped: the first half shows the opposite.
    bool flipped = within < slice / 2;
    m_target->setVisible(flipped ? !m_wasVisible : m_wasVisible);
}

} // namespace engine
