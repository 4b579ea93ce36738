/*
 * Checks in which order and at what moment the queue runs posted tasks. Any thread may post, but
 * tasks run on the thread that drains, either by a direct call or through the director's main loop
 * after scheduleDrain. Delayed tasks pass from the queue to the director's timers. Queue and
 * director are shared between tests, so a test that pauses or stops the director starts it again.
 */
#include "nqs/threading/GlThreadQueue.h"

#include <engine/Director.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

class GlThreadQueueTest : public testing::Test {
protected:
    NQS::GlThreadQueue& queue = NQS::GlThreadQueue::instance();
};

TEST_F(GlThreadQueueTest, NothingRunsUntilTheDrainThenAllInPostingOrder) {
    std::vector<std::string> ran;
    std::thread([&] {
        queue.post([&] { ran.push_back("first"); });
        queue.post([&] { ran.push_back("second"); });
    }).join();
    // The posting thread has been joined, so both tasks are in the queue and an empty list cannot
    // be a matter of timing.
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(queue.pendingCount(), 2u);
    queue.drain();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(queue.pendingCount(), 0u);
}

TEST_F(GlThreadQueueTest, PostsFromManyThreadsKeepEachThreadsOrder) {
    constexpr int kThreads = 4;
    constexpr int kEach = 500;
    // Needs no lock, because the tasks that fill it run inside drain on this thread.
    std::vector<std::pair<int, int>> ran;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                // The thread number and index are captured by value, since the loop variables have
                // changed or gone by the time the task runs.
                queue.post([&ran, t, i] { ran.emplace_back(t, i); });
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    queue.drain();
    ASSERT_EQ(ran.size(), static_cast<size_t>(kThreads * kEach));
    std::vector<int> next(kThreads, 0);
    for (const auto& [thread, index] : ran) {
        // next holds the index expected from each thread. The order (0,0), (1,0), (0,1) passes,
        // while (0,1) ahead of (0,0) fails.
        EXPECT_EQ(index, next[thread]++);
    }
}

TEST_F(GlThreadQueueTest, ATaskPostedWhileDrainingWaitsForTheNextDrain) {
    int runs = 0;
    queue.post([&] {
        ++runs;
        // Left for the second drain, so a task that keeps posting itself cannot hold one drain
        // forever.
        queue.post([&] { ++runs; });
    });
    queue.drain();
    EXPECT_EQ(runs, 1);
    queue.drain();
    EXPECT_EQ(runs, 2);
}

TEST_F(GlThreadQueueTest, ADelayedTaskBecomesAOneShotTimer) {
    std::vector<std::string> ran;
    queue.post([&] { ran.push_back("later"); }, 0.5f);
    queue.post([&] { ran.push_back("now"); });
    // The drain runs "now" and only hands "later" to the director as a timer, so the 0.5 s are
    // counted in frame time.
    queue.drain();
    EXPECT_EQ(ran, std::vector<std::string>{"now"});

    engine::Director& director = engine::Director::instance();
    director.mainLoop(0.3f);
    EXPECT_EQ(ran.size(), 1u);
    // A paused director holds it back.
    director.pause();
    director.mainLoop(1.0f);
    EXPECT_EQ(ran.size(), 1u);
    director.resume();
    // 0.3 s before the pause and 0.3 s after it make 0.6 s, which passes the 0.5 s delay.
    director.mainLoop(0.3f);
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "later"}));
    director.mainLoop(1.0f);
    EXPECT_EQ(ran.size(), 2u);
}

TEST_F(GlThreadQueueTest, DelayedTasksKeepTheirOrder) {
    std::vector<int> ran;
    for (int i = 0; i < 3; ++i) {
        queue.post([&ran, i] { ran.push_back(i); }, 0.1f);
    }
    queue.drain();
    // All three timers fall due in this one frame, so the result depends on the order they were
    // set up in.
    engine::Director::instance().mainLoop(0.2f);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
}

TEST_F(GlThreadQueueTest, AFailingTaskDoesNotStopTheOthers) {
    std::vector<int> ran;
    queue.post([] { throw std::runtime_error("broken"); });
    queue.post([&] { ran.push_back(2); });
    // The drain must catch the task's exception itself and go on with the rest.
    EXPECT_NO_THROW(queue.drain());
    EXPECT_EQ(ran, std::vector<int>{2});
}

TEST_F(GlThreadQueueTest, APausedAndStoppedGameRunsOnlyTheTasksMeantForIt) {
    engine::Director& director = engine::Director::instance();
    queue.scheduleDrain();
    std::vector<std::string> ran;
    director.stopAnimation();
    director.pause();
    std::thread([&] {
        queue.post([&] { ran.push_back("waits"); });
        queue.postEvenWhilePaused([&] { ran.push_back("close"); });
    }).join();
    director.mainLoop(0.1f);
    director.mainLoop(0.1f);
    EXPECT_EQ(ran, std::vector<std::string>{"close"});
    // "waits" was posted first but is overtaken and stays queued over both frames.
    EXPECT_EQ(queue.pendingCount(), 1u);

    director.startAnimation();
    director.resume();
    director.mainLoop(0.1f);
    EXPECT_EQ(ran, (std::vector<std::string>{"close", "waits"}));
}

TEST_F(GlThreadQueueTest, WhileRunningTheTaskMeantForAPauseKeepsItsPlace) {
    engine::Director& director = engine::Director::instance();
    queue.scheduleDrain();
    std::vector<std::string> ran;
    queue.post([&] { ran.push_back("cached"); });
    queue.postEvenWhilePaused([&] { ran.push_back("close"); });
    queue.post([&] { ran.push_back("after"); });
    director.mainLoop(0.1f);
    // With the game running there is no overtaking: "close" runs between the tasks posted around
    // it.
    EXPECT_EQ(ran, (std::vector<std::string>{"cached", "close", "after"}));
    director.mainLoop(0.1f);
    EXPECT_EQ(ran.size(), 3u);
    // A task that can run during a pause must not leave a frame hook behind, nor run a second time
    // in the next frame.
    EXPECT_EQ(director.pendingFrameHooks(), 0u);
}

} // namespace
