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

    // Any thread. As post(task), for the steps that end a pause of the game
    // (the close of an ad shown over it): while the frame loop is stopped or
    // the director paused, the next frame runs it through the engine's frame
    // hook instead of letting it wait for a resume that only it would bring.
    // While the director runs it keeps its place among the other tasks.
    void postEvenWhilePaused(Task task);

    // GL thread. Registers drain() as a per-frame update of the engine
    // scheduler that runs before every other update (so only while the
    // director runs). Again after a scheduler reset; harmless when registered.
    void scheduleDrain();

    // GL thread, once per frame. Takes the whole list out under the mutex,
    // then, in posting order, runs each undelayed task and arms a one-shot
    // timer of the engine's scheduler for each delayed one (so it waits while
    // the director is paused). A task posted while draining waits for the
    // next drain. A task that throws is logged and the rest still run.
    void drain();

    // Tasks posted and not yet run (those of postEvenWhilePaused included).
    std::size_t pendingCount() const;

    // Drops every pending task and every armed delayed one. For tests (GL thread).
    void resetForTests();

    GlThreadQueue() = default;
    GlThreadQueue(const GlThreadQueue&) = delete;
    GlThreadQueue& operator=(const GlThreadQueue&) = delete;

private:
    struct Pending {
        Task task;
        float delaySeconds;
        bool evenWhilePaused;
    };

    // The frame hook of postEvenWhilePaused: runs the held tasks when the
    // director is paused or stopped; else leaves them to this frame's drain
    // and looks again next frame while any is left.
    void runHeldWhilePaused();

    mutable std::mutex m_mutex;
    std::deque<Pending> m_pending;
};

} // namespace NQS
