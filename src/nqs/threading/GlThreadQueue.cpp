/*
 * Holds tasks in a mutex-guarded list and runs them on the GL thread by two routes. post() only
 * appends, and drain(), once registered by scheduleDrain(), empties the list each frame.
 * postEvenWhilePaused() also asks the director for a next-frame callback, which takes out just the
 * flagged tasks when the game is paused or stopped. The mutex is released before a task runs, so a
 * task may post again without deadlock.
 */
#include "nqs/threading/GlThreadQueue.h"

#include "core/log/qvLog.h"
#include "core/testing/ResetForTests.h"

#include <engine/Director.h>
#include <engine/Scheduler.h>

#include <climits>
#include <exception>
#include <string>
#include <utility>

namespace NQS {

namespace {

// A static object, so the queue exists before any export can be called.
GlThreadQueue g_queue;

// Names the one-shot timers of delayed tasks; GL thread only.
unsigned long long g_delayedCount = 0;

// Defined after g_queue in the same file, so the queue is constructed before the hook that refers
// to it.
const ResetForTestsHook kResetHook(ResetLayer::nqs, "NQS::GlThreadQueue", [] { g_queue.resetForTests(); });

void runGuarded(const GlThreadQueue::Task& task) {
    try {
        task();
    } catch (const std::exception& e) {
        qvPrint(QvLogLevel::Error, "QV", "GlThreadQueue: a task failed: %s", e.what());
    } catch (...) {
        qvPrint(QvLogLevel::Error, "QV", "GlThreadQueue: a task failed");
    }
}

} // namespace

GlThreadQueue& GlThreadQueue::instance() { return g_queue; }

void GlThreadQueue::post(Task task, float delaySeconds) {
    if (!task) {
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    // A negative or NaN delay fails the comparison and becomes 0.
    m_pending.push_back(Pending{std::move(task), delaySeconds > 0.0f ? delaySeconds : 0.0f, false});
}

void GlThreadQueue::postEvenWhilePaused(Task task) {
    if (!task) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pending.push_back(Pending{std::move(task), 0.0f, true});
    }
    // Requested after the append, so the callback finds the task in the list, and with the lock
    // already released.
    engine::Director::instance().runOnNextFrame([this] { runHeldWhilePaused(); });
}

void GlThreadQueue::runHeldWhilePaused() {
    engine::Director& director = engine::Director::instance();
    if (!director.isPaused() && director.isAnimating()) {
        bool left = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            for (const Pending& item : m_pending) {
                left = left || item.evenWhilePaused;
            }
        }
        // The drain of this frame runs them in order; should the director be
        // paused before it does, the next frame looks again.
        if (left) {
            director.runOnNextFrame([this] { runHeldWhilePaused(); });
        }
        return;
    }
    std::deque<Pending> held;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::deque<Pending> rest;
        for (Pending& item : m_pending) {
            (item.evenWhilePaused ? held : rest).push_back(std::move(item));
        }
        // Both lists keep posting order: from A, B, C with only B flagged, B runs now while A and
        // C wait for drain().
        m_pending.swap(rest);
    }
    for (const Pending& item : held) {
        runGuarded(item.task);
    }
}

void GlThreadQueue::scheduleDrain() {
    engine::Director::instance().getScheduler()->scheduleUpdate(this, INT_MIN, [this](float) { drain(); });
}

void GlThreadQueue::drain() {
    std::deque<Pending> taken;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        taken.swap(m_pending);
    }
    for (Pending& item : taken) {
        if (item.delaySeconds <= 0.0f) {
            runGuarded(item.task);
            continue;
        }
        // The count is never set back, so each delayed task gets a key of its own; the first ends
        // in 1.
        const std::string key = "GlThreadQueue.delayed." + std::to_string(++g_delayedCount);
        engine::Director::instance().getScheduler()->scheduleOnce(
            this, key, [task = std::move(item.task)](float) { runGuarded(task); }, item.delaySeconds);
    }
}

std::size_t GlThreadQueue::pendingCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pending.size();
}

void GlThreadQueue::resetForTests() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pending.clear();
    }
    // The per-frame drain is registered under this same target as the delayed tasks.
    engine::Director::instance().getScheduler()->unscheduleAllForTarget(this);
}

} // namespace NQS
