/*
 * Interval actions that scale, rotate or skew a node. Each init stores the goal, startWithTarget
 * reads the node's current values, and update sets start plus a fraction t of the way, so rounding
 * does not build up from step to step. The By variants turn their relative amount into an end
 * value when they start, so startWithTarget must run before update.
 */
#include "engine/TransformActions.h"

#include "engine/Node.h"
#include "NoReverse.h"

#include <cmath>

namespace engine {

bool ScaleTo::init(float seconds, float sx, float sy) {
    m_endX = sx;
    m_endY = sy;
    return initWithDuration(seconds);
}

void ScaleTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!m_target) return;
    m_target->setScaleX(m_startX + (m_endX - m_startX) * t);
    m_target->setScaleY(m_startY + (m_endY - m_startY) * t);
}

ScaleTo* ScaleTo::reverse() const { return noReverse<ScaleTo>("ScaleTo"); }

bool ScaleBy::init(float seconds, float sx, float sy) {
    m_byX = sx;
    m_byY = sy;
    // The end values passed here are placeholders; startWithTarget replaces them, so a node at
    // scale 2 scaled by 3 ends at 6.
    return ScaleTo::init(seconds, sx, sy);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    m_endX = m_startX * m_byX;
    m_endY = m_startY * m_byY;
}

ScaleBy* ScaleBy::reverse() const {
    // The reverse uses 1 / factor, undoing 2 with 0.5; zero has no such inverse.
    if (m_byX == 0 || m_byY == 0) return noReverse<ScaleBy>("ScaleBy with a zero factor");
    return create(m_duration, 1 / m_byX, 1 / m_byY);
}

bool RotateBy::init(float seconds, float degrees) {
    m_delta = degrees;
    return initWithDuration(seconds);
}

void RotateBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_start = target->getRotation();
}

void RotateBy::update(float t) {
    if (m_target) m_target->setRotation(m_start + m_delta * t);
}

bool RotateTo::init(float seconds, float degrees) {
    m_end = degrees;
    // The turn is unknown until the node's rotation is read, so it starts as 0.
    return RotateBy::init(seconds, 0);
}

void RotateTo::startWithTarget(Node* target) {
    RotateBy::startWithTarget(target);
    m_start = std::fmod(m_start, 360.0f);
    m_delta = std::fmod(m_end - m_start, 360.0f);
    // Picks the shorter way round. From 350 to 10 the difference is -340, which becomes 20, so the
    // node turns forward and finishes at 370, the same angle as 10.
    if (m_delta > 180) m_delta -= 360;
    if (m_delta < -180) m_delta += 360;
}

RotateTo* RotateTo::reverse() const { return noReverse<RotateTo>("RotateTo"); }

bool SkewTo::init(float seconds, float skewX, float skewY) {
    m_endX = skewX;
    m_endY = skewY;
    return initWithDuration(seconds);
}

void SkewTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_startX = target->getSkewX();
    m_startY = target->getSkewY();
}

void SkewTo::update(float t) {
    if (!m_target) return;
    m_target->setSkewX(m_startX + (m_endX - m_startX) * t);
    m_target->setSkewY(m_startY + (m_endY - m_startY) * t);
}

SkewTo* SkewTo::reverse() const { return noReverse<SkewTo>("SkewTo"); }

bool SkewBy::init(float seconds, float dx, float dy) {
    m_byX = dx;
    m_byY = dy;
    return SkewTo::init(seconds, dx, dy);
}

void SkewBy::startWithTarget(Node* target) {
    SkewTo::startWithTarget(target);
    // Replaces the end values from init, which were only the offsets: a skew of 10 by 5 ends at
    // 15.
    m_endX = m_startX + m_byX;
    m_endY = m_startY + m_byY;
}

} // namespace engine
