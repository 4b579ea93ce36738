#include "nqs/threading/GlThreadQueue.h"

#include "nqs/log/qvLog.h"

#include <exception>
#include <utility>

namespace NQS {

namespace {

// A static object, so the queue exists before any export can be called.
GlThreadQueue g_queue;

std::mutex g_starterMutex;
GlThreadQueue::DelayedStarter g_starter;

void runGuarded(const GlThreadQueue::Task& task) {
    try {
        task();
    } catch (const std::exception& e) {
        qvPrint(6, "QV", "GlThreadQueue: a task failed: %s", e.what());
    } catch (...) {
        qvPrint(6, "QV", "GlThreadQueue: a task failed");
    }
}

void startWithEngine(GlThreadQueue::Task task, float delaySeconds);

} // namespace

GlThreadQueue& GlThreadQueue::instance() { return g_queue; }

void GlThreadQueue::post(Task task, float delaySeconds) {
    if (!task) {
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pending.push_back(Pending{std::move(task), delaySeconds > 0.0f ? delaySeconds : 0.0f});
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
        DelayedStarter starter;
        {
            std::lock_guard<std::mutex> lock(g_starterMutex);
            starter = g_starter;
        }
        Task guarded = [task = std::move(item.task)] { runGuarded(task); };
        if (starter) {
            starter(std::move(guarded), item.delaySeconds);
        } else {
            startWithEngine(std::move(guarded), item.delaySeconds);
        }
    }
}

std::size_t GlThreadQueue::pendingCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pending.size();
}

void GlThreadQueue::setDelayedStarter(DelayedStarter starter) {
    std::lock_guard<std::mutex> lock(g_starterMutex);
    g_starter = std::move(starter);
}

void GlThreadQueue::clearForTests() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pending.clear();
}

namespace {

void startWithEngine(GlThreadQueue::Task task, float delaySeconds) {
    // Until the engine's scheduler is wired in, run at once rather than lose it.
    qvPrint(6, "QV", "GlThreadQueue: no scheduler for a task delayed by %f s; running it now", delaySeconds);
    task();
}

} // namespace

} // namespace NQS
