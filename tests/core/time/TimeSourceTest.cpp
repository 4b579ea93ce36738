#include "core/time/TimeSource.h"

#include <gtest/gtest.h>

using qvzorb::TimeSource;

TEST(TimeSource, SetClockMovesOnlyWhenTold) {
    TimeSource::set(1'000'000);
    EXPECT_TRUE(TimeSource::isSet());
    EXPECT_EQ(TimeSource::now(), 1'000'000);
    TimeSource::advance(3 * 3600 + 0.5);
    EXPECT_EQ(TimeSource::now(), 1'000'000 + 3 * 3600);
    EXPECT_EQ(TimeSource::nowMilliseconds(), (1'000'000 + 3 * 3600) * 1000LL + 500);
    TimeSource::advance(-1);
    EXPECT_EQ(TimeSource::now(), 1'000'000 + 3 * 3600 - 1);

    TimeSource::useSystemClock();
    EXPECT_FALSE(TimeSource::isSet());
    EXPECT_GT(TimeSource::now(), 1'600'000'000);
}

TEST(TimeSource, BrokenDownTimes) {
    // 2026-12-31 23:59:59 UTC
    std::tm utc = TimeSource::universalTime(1798761599);
    EXPECT_EQ(utc.tm_year + 1900, 2026);
    EXPECT_EQ(utc.tm_mon, 11);
    EXPECT_EQ(utc.tm_mday, 31);
    EXPECT_EQ(utc.tm_hour, 23);
    EXPECT_EQ(utc.tm_sec, 59);
}
