// The one way work crosses from a Java thread to the GL thread (the thread
// that runs the engine's frame loop). A Java-thread entry converts its
// arguments into owned values, posts one task and returns; the frame loop
// drains the queue once per frame and runs the tasks in posting order.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace NQS {

class GlThreadQueue {
public:
    // A task owns copies of everything it uses (no pointers into Java memory
    // or the string ring).
    using Task = std::function<void()>;

    // Exists from the library's load on; never destroyed.
    static GlThreadQueue& instance();

    // Any thread. Appends under the mutex and returns; never waits for the GL
    // thread. delaySeconds: 0 runs at the next drain, more arms a one-shot timer
    // of that length at the next drain. An empty task is ignored.
    void post(Task task, float delaySeconds = 0.0f);

    // GL thread, once per frame. Takes the whole list out under the mutex,
    // then, in posting order, runs each undelayed task and arms a one-shot
    // timer of the engine's scheduler for each delayed one (so it waits while
    // the director is paused). A task posted while draining waits for the
    // next drain. A task that throws is logged and the rest still run.
    void drain();

    // Tasks posted and not yet drained.
    std::size_t pendingCount() const;

    // Drops every pending task and every armed delayed one. For tests (GL thread).
    void clearForTests();

    GlThreadQueue() = default;
    GlThreadQueue(const GlThreadQueue&) = delete;
    GlThreadQueue& operator=(const GlThreadQueue&) = delete;

private:
    struct Pending {
        Task task;
        float delaySeconds;
    };

    mutable std::mutex m_mutex;
    std::deque<Pending> m_pending;
};

} // namespace NQS
