/*
 * Checks that drawing unique random numbers yields distinct values within an inclusive range,
 * repeatably for a given seed, and that impossible requests end in a logic_error. The draws depend
 * on the process-wide srand48 state, so a test that compares lists must seed right before each
 * draw.
 */
#include "nqs/gamedata/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

TEST(UniqueNumbers, DistinctNumbersOfTheRange) {
    srand48(11);
    // Asking for five numbers out of five leaves one possible set, so the sorted result is exact
    // whatever the seed.
    std::vector<int> all = NQS::GetUniqueNumbersInRange(5, 9, 5);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<int>{5, 6, 7, 8, 9}));
    EXPECT_EQ(NQS::GetUniqueNumbersInRange(3, 3, 1), std::vector<int>{3});

    // The order is the order of drawing: the same seed gives the same list.
    srand48(5);
    const std::vector<int> first = NQS::GetUniqueNumbersInRange(-20, 20, 6);
    srand48(5);
    EXPECT_EQ(NQS::GetUniqueNumbersInRange(-20, 20, 6), first);
    for (int n : first) {
        EXPECT_GE(n, -20);
        EXPECT_LE(n, 20);
    }
}

TEST(UniqueNumbers, BrokenPreconditionsAssert) {
    struct Case {
        int start, end, count;
        const char* expression;
    };
    const Case cases[] = {
        {0, 9, 0, "(resultsCount > 0)"},
        {4, 3, 1, "(rangeStart <= rangeEnd)"},
        {0, 9, 11, "(resultsCount <= (rangeEnd - rangeStart + 1))"},
    };
    for (const Case& c : cases) {
        // Keeps what a failing assertion prints to stderr out of the test output.
        testing::internal::CaptureStderr();
        try {
            NQS::GetUniqueNumbersInRange(c.start, c.end, c.count);
            ADD_FAILURE() << c.expression << " not asserted";
        } catch (const std::logic_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.expression), std::string::npos) << error.what();
        }
        testing::internal::GetCapturedStderr();
    }
}
