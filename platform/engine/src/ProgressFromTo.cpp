/*
 * Moves a target's percentage in a straight line between two values over a duration; from 20 to
 * 80, t = 0.5 gives 20 + 60 * 0.5 = 50.
 */
#include "engine/ProgressFromTo.h"

#include "engine/Log.h"
#include "engine/Node.h"

namespace engine {

bool ProgressFromTo::init(float seconds, float fromPercent, float toPercent) {
    m_from = fromPercent;
    m_to = toPercent;
    return initWithDuration(seconds);
}

void ProgressFromTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_holder = dynamic_cast<PercentageHolder*>(target);
    if (!m_holder) Log::write("ProgressFromTo: the target has no percentage");
}

void ProgressFromTo::update(float t) {
    if (m_target && m_holder) m_holder->setPercentage(m_from + (m_to - m_from) * t);
}

} // namespace engine
