// The score table read from other threads (the Java side's score queries)
// while the GL thread adds scores and changes them. Run under the thread
// sanitizer too (the tsan preset).
#include "MemoryPersistency.h"

#include "nqs/gamedata/Scores.h"
#include "nqs/services/Clock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(ScoreThreads, ReadersOnOtherThreadsSeeWholeValuesWhileTheGlThreadWrites) {
    gamedatatest::MemoryPersistency persistency;
    NQS::SecondResolutionClock clock;
    NQS::ScoresInternal scores(persistency, clock);
    scores.createScore("coins", 0, false, 1000, 0, false);

    constexpr int kScores = 40;
    constexpr int kSteps = 400;
    std::atomic<bool> done{false};
    std::atomic<int> badReads{0};
    std::vector<std::thread> readers;
    for (int r = 0; r < 3; ++r) {
        readers.emplace_back([&] {
            while (!done.load()) {
                int value = -1;
                if (!scores.readValue("coins", value) || value < 0 || value > 1000) ++badReads;
                // Scores appear while this thread looks them up.
                const std::string id = "s" + std::to_string(value % kScores);
                if (scores.readValue(id, value) && value != 7) ++badReads;
                if (scores.readValue("absent", value)) ++badReads;
            }
        });
    }
    for (int step = 0; step < kSteps; ++step) {
        if (step < kScores) scores.createScore("s" + std::to_string(step), 7, false, 100, 0, false);
        scores.getScore("coins").increaseValue(step % 2 ? 3 : -1);
    }
    done = true;
    for (std::thread& reader : readers) reader.join();

    EXPECT_EQ(badReads.load(), 0);
    EXPECT_EQ(scores.size(), unsigned(kScores + 1));
    int coins = 0;
    ASSERT_TRUE(scores.readValue("coins", coins));
    EXPECT_EQ(coins, 401); // 0 (held at the minimum), then +3 and -1 by turns
}

} // namespace
