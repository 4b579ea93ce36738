/*
 * Moves a node along a straight line, a row of hops or a cubic curve. init stores the shape,
 * startWithTarget reads the node's position as the starting point, and update writes start plus
 * offset for the progress t. Each update computes the position afresh from m_start, so rounding
 * errors do not add up, but an action must be started before it is updated. The To variants know
 * just their end point and derive the offset when started.
 */
#include "engine/MoveActions.h"

#include "engine/Node.h"
#include "NoReverse.h"

#include <cmath>

namespace engine {

bool MoveBy::init(float seconds, const Point& delta) {
    m_delta = delta;
    return initWithDuration(seconds);
}

void MoveBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_start = target->getPosition();
}

void MoveBy::update(float t) {
    if (m_target) m_target->setPosition(m_start + m_delta * t);
}

bool MoveTo::init(float seconds, const Point& position) {
    m_end = position;
    return initWithDuration(seconds);
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Needs m_start, so it follows the base call. A node at (10, 0) with an end of (40, 0) gets a
    // delta of (30, 0), which MoveBy::update then applies.
    m_delta = m_end - m_start;
}

MoveTo* MoveTo::reverse() const { return noReverse<MoveTo>("MoveTo"); }

bool JumpBy::init(float seconds, const Point& delta, float height, unsigned jumps) {
    m_delta = delta;
    m_height = height;
    m_jumps = jumps;
    return initWithDuration(seconds);
}

void JumpBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_start = target->getPosition();
}

void JumpBy::update(float t) {
    if (!m_target) return;
    float hop = std::fmod(t * static_cast<float>(m_jumps), 1.0f);
    if (t >= 1) hop = 0; // land exactly
    // The arc is 0 at hop 0 and m_height at hop 0.5. With 2 jumps, t = 0.25 gives hop 0.5, the top
    // of the first arc.
    float y = m_height * 4 * hop * (1 - hop) + m_delta.y * t;
    m_target->setPosition(Point{m_start.x + m_delta.x * t, m_start.y + y});
}

bool JumpTo::init(float seconds, const Point& position, float height, unsigned jumps) {
    m_end = position;
    return JumpBy::init(seconds, Point{}, height, jumps);
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    m_delta = m_end - m_start;
}

JumpTo* JumpTo::reverse() const { return noReverse<JumpTo>("JumpTo"); }

bool BezierBy::init(float seconds, const BezierConfig& curve) {
    m_curve = curve;
    return initWithDuration(seconds);
}

void BezierBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_start = target->getPosition();
}

namespace {
float cubic(float a, float b, float c, float d, float t) {
    float u = 1 - t;
    return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}
} // namespace

void BezierBy::update(float t) {
    if (!m_target) return;
    // The first point is 0 because the curve is held as offsets from m_start: t = 0 gives the
    // start, t = 1 the end offset.
    float x = cubic(0, m_curve.control1.x, m_curve.control2.x, m_curve.end.x, t);
    float y = cubic(0, m_curve.control1.y, m_curve.control2.y, m_curve.end.y, t);
    m_target->setPosition(m_start + Point{x, y});
}

BezierBy* BezierBy::reverse() const {
    // Seen from the end point, the same curve with its controls swapped.
    BezierConfig r{m_curve.control2 - m_curve.end, m_curve.control1 - m_curve.end, -m_curve.end};
    return create(m_duration, r);
}

} // namespace engine
