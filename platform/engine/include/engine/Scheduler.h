// Timers and per-frame updates, stepped once per frame by the director.
//
// Targets are any pointer (nodes or not); a target is only a key and is not
// retained, so a target must unschedule itself before it dies (nodes do so
// in their destructor). A timer is (target, key): scheduling an existing key
// again replaces its parameters and restarts its clock.
//
// Timing rules, all in seconds of the dt the director is stepped with:
// - The first call comes once `delay` has elapsed, or one `interval` when
//   there is no delay; later calls one `interval` apart. Interval 0 calls
//   every frame.
// - repeat n gives n + 1 calls, then the timer is removed; kRepeatForever
//   never ends.
// - A timer fires at most once per frame. Its callback gets the time since
//   its previous call (or since it was scheduled); the surplus over the
//   interval is not carried over, so one long frame gives one call, not a
//   burst, and the next call comes a full interval later.
// - A timer or update scheduled during a frame (between beginFrame and
//   endFrame, or inside update) never runs in that frame and does not count
//   that frame's time.
// - Per-frame updates run before timers, by priority (lower first; equal
//   priorities in scheduling order); timers run in scheduling order.
// - A paused target's timers and updates neither run nor count time.
// Unscheduling (even from inside the callback being run) takes effect at
// once: the callback is not called again.
#pragma once

#include <climits>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {

class Scheduler {
public:
    using Callback = std::function<void(float dt)>;
    static constexpr unsigned kRepeatForever = UINT_MAX;

    // Timers ---------------------------------------------------------------
    void schedule(const void* target, const std::string& key, Callback callback, float interval,
                  unsigned repeat = kRepeatForever, float delay = 0);
    // One call after delay (the next frame at the earliest).
    void scheduleOnce(const void* target, const std::string& key, Callback callback, float delay);
    void unschedule(const void* target, const std::string& key);
    bool isScheduled(const void* target, const std::string& key) const;

    // Per-frame updates (one per target) -----------------------------------
    void scheduleUpdate(const void* target, int priority, Callback callback);
    void unscheduleUpdate(const void* target);
    bool hasUpdate(const void* target) const;

    // Targets ----------------------------------------------------------------
    // Removes the target's timers and update; its paused state stays.
    void unscheduleAllForTarget(const void* target);
    // As unscheduleAllForTarget, and forgets the paused state (target dies).
    void forgetTarget(const void* target);
    void unscheduleAll();
    // Pausing a target with nothing scheduled still pauses what it schedules
    // later, until resumeTarget or forgetTarget.
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const { return m_paused.count(target) != 0; }

    // Stepping (the director calls these) -------------------------------------
    void beginFrame() { m_inFrame = true; }
    void update(float dt);
    void endFrame();

    std::size_t timerCount() const;

private:
    struct Timer {
        const void* target;
        std::string key;
        Callback callback;
        float interval;
        unsigned repeat;
        float delay;
        float elapsed = 0;
        unsigned calls = 0;
        bool useDelay;
        bool fresh;
        bool removed = false;
    };
    struct Update {
        const void* target;
        int priority;
        Callback callback;
        bool fresh;
        bool removed = false;
    };
    Timer* findTimer(const void* target, const std::string& key);
    bool freshNow() const { return m_inFrame || m_updating > 0; }
    void insertUpdate(Update u);
    void sweep();

    std::vector<Timer> m_timers;          // scheduling order
    std::vector<Update> m_updates;        // sorted by priority, then scheduling order
    std::vector<Update> m_pendingUpdates; // scheduled while updates were being run
    std::unordered_set<const void*> m_paused;
    bool m_inFrame = false;
    int m_updating = 0;
};

} // namespace engine
