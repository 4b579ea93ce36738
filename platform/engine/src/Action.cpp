/*
 * Binds actions to a target node and turns the elapsed seconds of interval actions into a progress
 * value for update(). startWithTarget() resets the clock, step() advances it, and stop() drops the
 * target.
 */
#include "engine/Action.h"

#include "engine/Log.h"

#include <algorithm>

namespace engine {

void Action::startWithTarget(Node* target) {
    m_target = target;
    m_originalTarget = target;
}

void Action::stop() { m_target = nullptr; }

Action* Action::reverse() const {
    Log::write("Action::reverse: this action has no reverse");
    return nullptr;
}

FiniteTimeAction* FiniteTimeAction::reverse() const {
    Log::write("Action::reverse: this action has no reverse");
    return nullptr;
}

bool IntervalAction::initWithDuration(float seconds) {
    setDuration(seconds);
    m_elapsed = 0;
    m_stepped = false;
    return true;
}

void IntervalAction::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_elapsed = 0;
    m_stepped = false;
}

void IntervalAction::step(float dt) {
    m_stepped = true;
    m_elapsed += std::max(0.0f, dt);
    // Capped at 1 so a late frame lands exactly on the end: 0.5 s into a 2 s action gives 0.25,
    // and 2.3 s gives 1. A zero duration finishes on the first step without dividing.
    float t = m_duration > 0 ? std::min(1.0f, m_elapsed / m_duration) : 1.0f;
    update(t);
}

IntervalAction* IntervalAction::reverse() const {
    Log::write("Action::reverse: this action has no reverse");
    return nullptr;
}

} // namespace engine
