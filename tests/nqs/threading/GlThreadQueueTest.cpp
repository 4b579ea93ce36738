#include "nqs/threading/GlThreadQueue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

class GlThreadQueueTest : public testing::Test {
protected:
    void SetUp() override { queue.clearForTests(); }
    void TearDown() override {
        NQS::GlThreadQueue::setDelayedStarter({});
        queue.clearForTests();
    }
    NQS::GlThreadQueue& queue = NQS::GlThreadQueue::instance();
};

TEST_F(GlThreadQueueTest, NothingRunsUntilTheDrainThenAllInPostingOrder) {
    std::vector<std::string> ran;
    std::thread([&] {
        queue.post([&] { ran.push_back("first"); });
        queue.post([&] { ran.push_back("second"); });
    }).join();
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(queue.pendingCount(), 2u);
    queue.drain();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(queue.pendingCount(), 0u);
}

TEST_F(GlThreadQueueTest, PostsFromManyThreadsKeepEachThreadsOrder) {
    constexpr int kThreads = 4;
    constexpr int kEach = 500;
    std::vector<std::pair<int, int>> ran;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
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
        EXPECT_EQ(index, next[thread]++);
    }
}

TEST_F(GlThreadQueueTest, ATaskPostedWhileDrainingWaitsForTheNextDrain) {
    int runs = 0;
    queue.post([&] {
        ++runs;
        queue.post([&] { ++runs; });
    });
    queue.drain();
    EXPECT_EQ(runs, 1);
    queue.drain();
    EXPECT_EQ(runs, 2);
}

TEST_F(GlThreadQueueTest, DelayedTasksAreHandedOverAsOneShotTimersInOrder) {
    std::vector<std::pair<NQS::GlThreadQueue::Task, float>> armed;
    NQS::GlThreadQueue::setDelayedStarter(
        [&](NQS::GlThreadQueue::Task task, float delay) { armed.emplace_back(std::move(task), delay); });
    std::vector<std::string> ran;
    queue.post([&] { ran.push_back("later"); }, 0.5f);
    queue.post([&] { ran.push_back("now"); });
    queue.drain();
    EXPECT_EQ(ran, std::vector<std::string>{"now"});
    ASSERT_EQ(armed.size(), 1u);
    EXPECT_FLOAT_EQ(armed[0].second, 0.5f);
    armed[0].first();
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "later"}));
}

TEST_F(GlThreadQueueTest, AFailingTaskDoesNotStopTheOthers) {
    std::vector<int> ran;
    queue.post([] { throw std::runtime_error("broken"); });
    queue.post([&] { ran.push_back(2); });
    EXPECT_NO_THROW(queue.drain());
    EXPECT_EQ(ran, std::vector<int>{2});
}

} // namespace
