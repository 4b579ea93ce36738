/*
 * Keeps a list of acceleration delegates and passes every fed sample to them in the order they
 * were added. The single shared instance stores plain pointers: nothing here retains or deletes a
 * delegate.
 */
#include "engine/Accelerometer.h"

#include <algorithm>

namespace engine {

Accelerometer& Accelerometer::instance() {
    static auto* a = new Accelerometer;
    return *a;
}

void Accelerometer::resetForTests() {
    instance().m_delegates.clear();
    instance().m_interval = 1.0 / 60;
}

void Accelerometer::addDelegate(AccelerationDelegate* delegate) {
    if (delegate && !hasDelegate(delegate)) m_delegates.push_back(delegate);
}

void Accelerometer::removeDelegate(AccelerationDelegate* delegate) {
    m_delegates.erase(std::remove(m_delegates.begin(), m_delegates.end(), delegate), m_delegates.end());
}

bool Accelerometer::hasDelegate(const AccelerationDelegate* delegate) const {
    return std::find(m_delegates.begin(), m_delegates.end(), delegate) != m_delegates.end();
}

void Accelerometer::feed(const Acceleration& sample) {
    // Walks a copy because a callback may add or remove delegates. The check below skips one
    // removed during this round, and one added now waits for the next sample.
    std::vector<AccelerationDelegate*> now = m_delegates;
    for (AccelerationDelegate* d : now)
        if (hasDelegate(d)) d->onAcceleration(sample);
}

} // namespace engine
