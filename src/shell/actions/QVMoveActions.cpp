/*
 * Moves a node over a set duration, in a straight line or in hops, to a fixed point or by an
 * offset. The start position is read in startWithTarget, so an action must be started before its
 * updates mean anything. Each update here computes the position from that start and the progress
 * t, not from the previous step, so rounding does not build up.
 */
#include "shell/actions/QVMoveActions.h"

#include <engine/Node.h>

#include <cmath>

// QVMoveTo -------------------------------------------------------------------------

QVMoveTo* QVMoveTo::create(float duration, const engine::Point& position) {
    return engine::makeAction<QVMoveTo>(duration, position);
}

bool QVMoveTo::initWithDuration(float duration, const engine::Point& position) {
    m_endPosition = position;
    return engine::IntervalAction::initWithDuration(duration);
}

// Copies the settings only; the start position and offset are taken afresh when the clone starts.
QVMoveTo* QVMoveTo::clone() const { return create(m_duration, m_endPosition); }

void QVMoveTo::startWithTarget(engine::Node* target) {
    engine::IntervalAction::startWithTarget(target);
    if (target == nullptr) return; // no target: every step does nothing
    m_startPosition = target->getPosition();
    // Worked out at start, since the node may have moved since creation. From (10, 0) to (30, 0)
    // the offset is (20, 0), and t = 0.5 puts the node at (20, 0).
    m_delta = m_endPosition - m_startPosition;
}

void QVMoveTo::update(float t) {
    if (m_target == nullptr) return;
    m_target->setPosition(m_startPosition + m_delta * t);
}

// QVMoveBy -------------------------------------------------------------------------

QVMoveBy* QVMoveBy::create(float duration, const engine::Point& delta) {
    return engine::makeAction<QVMoveBy>(duration, delta);
}

bool QVMoveBy::initWithDuration(float duration, const engine::Point& delta) {
    m_delta = delta;
    return engine::IntervalAction::initWithDuration(duration);
}

QVMoveBy* QVMoveBy::clone() const { return create(m_duration, m_delta); }

void QVMoveBy::startWithTarget(engine::Node* target) {
    engine::IntervalAction::startWithTarget(target);
    if (target == nullptr) return;
    // Only the start is read; the offset stays as created, so a second run moves the node on by
    // the same amount again.
    m_startPosition = target->getPosition();
}

QVMoveBy* QVMoveBy::reverse() const { return create(m_duration, -m_delta); }

// QVJumpBy -------------------------------------------------------------------------

QVJumpBy* QVJumpBy::create(float duration, const engine::Point& delta, float height, std::uint32_t jumps) {
    return engine::makeAction<QVJumpBy>(duration, delta, height, jumps);
}

bool QVJumpBy::initWithDuration(float duration, const engine::Point& delta, float height, std::uint32_t jumps) {
    m_delta = delta;
    m_height = height;
    m_jumps = jumps;
    return engine::IntervalAction::initWithDuration(duration);
}

QVJumpBy* QVJumpBy::clone() const { return create(m_duration, m_delta, m_height, m_jumps); }

void QVJumpBy::startWithTarget(engine::Node* target) {
    engine::IntervalAction::startWithTarget(target);
    if (target == nullptr) return;
    m_startPosition = target->getPosition();
}

void QVJumpBy::update(float t) {
    if (m_target == nullptr) return;
    // Progress within the current hop, from 0 up to 1. With 2 jumps, t = 0.25 gives 0.5 and t = 1
    // gives 0, so the last hop ends on the ground.
    const float frac = std::fmod(t * static_cast<float>(m_jumps), 1.0f);
    const float x = m_startPosition.x + t * m_delta.x;
    // The last term is a parabola: 0 at both ends of a hop and m_height in the middle, where 4 *
    // 0.5 * 0.5 is 1. It is added to the straight path.
    const float y = m_startPosition.y + t * m_delta.y + 4.0f * m_height * frac * (1.0f - frac);
    m_target->setPosition(engine::Point{x, y});
}

// Only the offset is negated; the height keeps its sign, so the way back arcs in the same
// direction.
QVJumpBy* QVJumpBy::reverse() const { return create(m_duration, -m_delta, m_height, m_jumps); }

// QVJumpTo -------------------------------------------------------------------------

QVJumpTo* QVJumpTo::create(float duration, const engine::Point& position, float height, int jumps) {
    QVJumpTo* action = engine::makeAction<QVJumpTo>(duration, position, height, jumps);
    // The position was also handed over as the offset, so the real target is kept separately until
    // the start is known.
    if (action != nullptr) action->m_destination = position;
    return action;
}

// Uses m_destination because m_delta is an offset once the action has started.
QVJumpTo* QVJumpTo::clone() const { return create(m_duration, m_destination, m_height, static_cast<int>(m_jumps)); }

void QVJumpTo::startWithTarget(engine::Node* target) {
    QVJumpBy::startWithTarget(target);
    if (target == nullptr) return;
    // Must follow the base call, which sets m_startPosition.
    m_delta = m_destination - m_startPosition;
}
