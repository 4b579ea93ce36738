/*
 * Delivers named notifications to registered callbacks in the order they were added. Callbacks may
 * add or remove observers, or post again, while a delivery runs. Removal therefore just marks an
 * entry, and sweep erases the marked ones once m_delivering, which counts nested posts, is back to
 * 0.
 */
#include "engine/NotificationCenter.h"

#include "engine/Object.h"

#include <algorithm>

namespace engine {

NotificationCenter& NotificationCenter::instance() {
    static auto* c = new NotificationCenter;
    return *c;
}

void NotificationCenter::resetForTests() {
    NotificationCenter& c = instance();
    for (auto& o : c.m_observers) o.removed = true;
    c.sweep();
}

void NotificationCenter::addObserver(const void* target, Callback callback, const std::string& name) {
    // One entry per target and name: a second registration is ignored and the first callback
    // stays. Entries marked as removed do not count, so an observer can be added again during a
    // delivery.
    for (const auto& o : m_observers)
        if (!o.removed && o.target == target && o.name == name) return;
    m_observers.push_back({target, std::move(callback), name});
}

void NotificationCenter::removeObserver(const void* target, const std::string& name) {
    for (auto& o : m_observers)
        if (o.target == target && o.name == name) o.removed = true;
    sweep();
}

std::size_t NotificationCenter::removeAllObservers(const void* target) {
    std::size_t n = 0;
    for (auto& o : m_observers)
        if (o.target == target && !o.removed) {
            o.removed = true;
            ++n;
        }
    sweep();
    return n;
}

void NotificationCenter::postNotification(const std::string& name, Object* object) {
    // Keeps the object alive through the whole delivery, even if a callback gives up the last
    // other reference.
    if (object) object->retain();
    ++m_delivering;
    // Index-based: observers appended during delivery sit past `end`.
    const std::size_t end = m_observers.size();
    for (std::size_t i = 0; i < end; ++i) {
        // Checked at each step, so an observer removed by an earlier callback is no longer called.
        if (m_observers[i].removed || m_observers[i].name != name) continue;
        Callback callback = m_observers[i].callback; // the entry may move while it runs
        callback(object);
    }
    --m_delivering;
    sweep();
    if (object) object->release();
}

std::size_t NotificationCenter::observerCount(const std::string& name) const {
    return static_cast<std::size_t>(std::count_if(m_observers.begin(), m_observers.end(),
                                                  [&](const Observer& o) { return !o.removed && o.name == name; }));
}

void NotificationCenter::sweep() {
    if (m_delivering > 0) return; // erase only when no delivery holds an index
    m_observers.erase(
        std::remove_if(m_observers.begin(), m_observers.end(), [](const Observer& o) { return o.removed; }),
        m_observers.end());
}

} // namespace engine
