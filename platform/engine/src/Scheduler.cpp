/*
 * Runs per-frame updates in priority order, then timers identified by target and key. Callbacks
 * may add or remove entries while the lists are walked, so removal marks an entry and sweep()
 * erases it once m_updating is back to zero. Entries flagged fresh are skipped until the flags are
 * cleared, by endFrame() or, outside a frame, at the end of the outermost update(). Pausing is
 * stored per target, apart from the entries.
 */
#include "engine/Scheduler.h"

#include <algorithm>

namespace engine {

// Entries marked removed are passed over, so a key dropped during a walk can be scheduled again
// beside the one waiting for sweep().
Scheduler::Timer* Scheduler::findTimer(const void* target, const std::string& key) {
    for (Timer& t : m_timers)
        if (!t.removed && t.target == target && t.key == key) return &t;
    return nullptr;
}

void Scheduler::schedule(const void* target, const std::string& key, Callback callback, float interval, unsigned repeat,
                         float delay) {
    // Negative times count as zero. With a zero interval, the timer is due on every update that
    // reaches it.
    interval = std::max(0.0f, interval);
    delay = std::max(0.0f, delay);
    if (Timer* t = findTimer(target, key)) {
        // Replacing inside a frame counts as new: the replacement waits too.
        *t = Timer{target, key, std::move(callback), interval, repeat, delay, 0, 0, delay > 0, freshNow()};
        return;
    }
    m_timers.push_back(Timer{target, key, std::move(callback), interval, repeat, delay, 0, 0, delay > 0, freshNow()});
}

void Scheduler::scheduleOnce(const void* target, const std::string& key, Callback callback, float delay) {
    // A one-shot with no delay fires on the next frame: interval = delay
    // gives "first call after one interval" the same meaning.
    schedule(target, key, std::move(callback), delay, 0, 0);
}

void Scheduler::unschedule(const void* target, const std::string& key) {
    if (Timer* t = findTimer(target, key)) t->removed = true;
    sweep();
}

bool Scheduler::isScheduled(const void* target, const std::string& key) const {
    return const_cast<Scheduler*>(this)->findTimer(target, key) != nullptr;
}

void Scheduler::insertUpdate(Update u) {
    // upper_bound places a new entry after those of equal priority, which keeps them in scheduling
    // order; lower numbers run first. Adding priority 0 to 0, 0, 5 inserts at index 2.
    auto at = std::upper_bound(m_updates.begin(), m_updates.end(), u.priority,
                               [](int p, const Update& e) { return p < e.priority; });
    m_updates.insert(at, std::move(u));
}

void Scheduler::scheduleUpdate(const void* target, int priority, Callback callback) {
    // A target has at most one live update, so scheduling again replaces the former one.
    unscheduleUpdate(target);
    Update u{target, priority, std::move(callback), freshNow()};
    if (m_updating > 0)
        m_pendingUpdates.push_back(std::move(u)); // inserting now would shift the entries being walked
    else
        insertUpdate(std::move(u));
}

void Scheduler::unscheduleUpdate(const void* target) {
    for (Update& u : m_updates)
        if (u.target == target) u.removed = true;
    // Pending entries are not the ones being walked, so they can be erased at once, even from a
    // callback.
    m_pendingUpdates.erase(std::remove_if(m_pendingUpdates.begin(), m_pendingUpdates.end(),
                                          [&](const Update& u) { return u.target == target; }),
                           m_pendingUpdates.end());
    sweep();
}

bool Scheduler::hasUpdate(const void* target) const {
    for (const Update& u : m_updates)
        if (!u.removed && u.target == target) return true;
    for (const Update& u : m_pendingUpdates)
        if (u.target == target) return true;
    return false;
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    for (Timer& t : m_timers)
        if (t.target == target) t.removed = true;
    // Its sweep() also erases the timers marked just above.
    unscheduleUpdate(target);
}

void Scheduler::forgetTarget(const void* target) {
    unscheduleAllForTarget(target);
    // Targets are known only by address. Without this, a new object at the same address would
    // start out paused.
    m_paused.erase(target);
}

void Scheduler::unscheduleAll() {
    for (Timer& t : m_timers) t.removed = true;
    for (Update& u : m_updates) u.removed = true;
    m_pendingUpdates.clear();
    sweep();
}

void Scheduler::pauseTarget(const void* target) { m_paused.insert(target); }

void Scheduler::resumeTarget(const void* target) { m_paused.erase(target); }

void Scheduler::update(float dt) {
    if (dt < 0) dt = 0;
    // A counter rather than a flag, so a callback may call update() again without the inner call
    // sweeping entries the outer one is walking.
    ++m_updating;
    for (std::size_t i = 0; i < m_updates.size(); ++i) {
        const Update& u = m_updates[i];
        if (u.removed || u.fresh || isTargetPaused(u.target)) continue;
        Callback callback = u.callback; // the callback may unschedule itself
        callback(dt);
    }
    const std::size_t count = m_timers.size(); // timers added from here on are fresh
    for (std::size_t i = 0; i < count; ++i) {
        Timer& t = m_timers[i];
        if (t.removed || t.fresh || isTargetPaused(t.target)) continue;
        // Reached only when the target is not paused, so paused time does not count towards the
        // next call.
        t.elapsed += dt;
        float due = t.useDelay ? t.delay : t.interval;
        if (t.elapsed < due) continue;
        // The callback gets the whole time since its last call, and any excess is dropped:
        // interval 0.5 with steps of 0.3 fires at 0.6 and restarts from 0. A long step still gives
        // just one call.
        float passed = t.elapsed;
        t.elapsed = 0;
        t.useDelay = false;
        ++t.calls;
        // repeat counts the calls after the first, so repeat = 2 ends at the third. Marking comes
        // before the callback, which lets it schedule the same key anew without that timer being
        // removed.
        if (t.repeat != kRepeatForever && t.calls > t.repeat) t.removed = true;
        Callback callback = t.callback; // m_timers may grow while it runs
        callback(passed);
    }
    --m_updating;
    if (m_updating == 0) {
        for (Update& u : m_pendingUpdates) insertUpdate(std::move(u));
        m_pendingUpdates.clear();
        if (!m_inFrame) {
            for (Timer& t : m_timers) t.fresh = false;
            for (Update& u : m_updates) u.fresh = false;
        }
    }
    sweep();
}

void Scheduler::endFrame() {
    m_inFrame = false;
    // During a walk the flags stay set; the outermost update() clears them when it finishes, since
    // m_inFrame is now false.
    if (m_updating > 0) return;
    for (Timer& t : m_timers) t.fresh = false;
    for (Update& u : m_updates) u.fresh = false;
}

void Scheduler::sweep() {
    if (m_updating > 0) return; // indices are being walked
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(), [](const Timer& t) { return t.removed; }),
                   m_timers.end());
    m_updates.erase(std::remove_if(m_updates.begin(), m_updates.end(), [](const Update& u) { return u.removed; }),
                    m_updates.end());
}

// Marked timers may still be in the list during a walk and are not counted.
std::size_t Scheduler::timerCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_timers.begin(), m_timers.end(), [](const Timer& t) { return !t.removed; }));
}

} // namespace engine
