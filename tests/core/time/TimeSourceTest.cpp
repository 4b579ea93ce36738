/*
 * Checks a process-wide clock that can be frozen at a chosen time, stepped by hand and handed back
 * to the system. Times go in as seconds or milliseconds and are read back in both units, which
 * shows rounding and clamping. The frozen time is shared state, so the tests that set it end by
 * returning to the system clock.
 */
#include "core/time/TimeSource.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using qvzorb::TimeSource;

TEST(TimeSource, SetClockMovesOnlyWhenTold) {
    TimeSource::set(1'000'000);
    EXPECT_TRUE(TimeSource::isSet());
    EXPECT_EQ(TimeSource::now(), 1'000'000);
    // The half second is kept: 1,000,000 plus 10,800.5 reads as 1,010,800 in whole seconds and
    // 1,010,800,500 in milliseconds.
    TimeSource::advance(3 * 3600 + 0.5);
    EXPECT_EQ(TimeSource::now(), 1'000'000 + 3 * 3600);
    EXPECT_EQ(TimeSource::nowMilliseconds(), (1'000'000 + 3 * 3600) * 1000LL + 500);
    // One second back from 1,010,800.5 is 1,010,799.5, which reads as 1,010,799.
    TimeSource::advance(-1);
    EXPECT_EQ(TimeSource::now(), 1'000'000 + 3 * 3600 - 1);

    TimeSource::useSystemClock();
    EXPECT_FALSE(TimeSource::isSet());
    EXPECT_GT(TimeSource::now(), 1'600'000'000);
}

TEST(TimeSource, BrokenDownTimes) {
    // 2026-12-31 23:59:59 UTC
    std::tm utc = TimeSource::universalTime(1798761599);
    // In std::tm the years count from 1900 and the months from 0, so 11 is December.
    EXPECT_EQ(utc.tm_year + 1900, 2026);
    EXPECT_EQ(utc.tm_mon, 11);
    EXPECT_EQ(utc.tm_mday, 31);
    EXPECT_EQ(utc.tm_hour, 23);
    EXPECT_EQ(utc.tm_sec, 59);
}

TEST(TimeSource, AClockOutsideTheDatesTheGameCanHoldIsClampedAndNeverOverflows) {
    constexpr std::int64_t kEarliestMs = TimeSource::kEarliestSeconds * 1000LL; // 1401-01-01 00:00:00 UTC
    constexpr std::int64_t kLatestMs = TimeSource::kLatestSeconds * 1000LL;     // 9998-12-31 23:59:59 UTC
    struct Case {
        const char* name;
        std::int64_t setMs;
        double advanceSeconds;
        std::int64_t expectedMs;
    } cases[] = {
        {"year 10000", 253402300800000LL, 0, kLatestMs},
        {"the top of 64 bits", INT64_MAX, 0, kLatestMs},
        {"the top of 64 bits, then forward", INT64_MAX, 1e300, kLatestMs},
        {"the bottom of 64 bits", INT64_MIN, 0, kEarliestMs},
        {"the bottom of 64 bits, then back", INT64_MIN + 1, -1e300, kEarliestMs},
        {"the latest moment, then a day forward", kLatestMs, 86400, kLatestMs},
        {"the latest moment, then a day back", kLatestMs, -86400, kLatestMs - 86400000LL},
        {"an endless step", 0, std::numeric_limits<double>::infinity(), kLatestMs},
        {"a step that is no number", 1000, std::numeric_limits<double>::quiet_NaN(), 1000},
    };
    for (const Case& c : cases) {
        TimeSource::setMilliseconds(c.setMs);
        TimeSource::advance(c.advanceSeconds);
        EXPECT_EQ(TimeSource::nowMilliseconds(), c.expectedMs) << c.name;
        // Integer division truncates toward zero, so a negative time with a remainder needs one
        // less to round down: -1500 ms would give -1 - 1 = -2.
        EXPECT_EQ(TimeSource::now(), c.expectedMs / 1000 - (c.expectedMs % 1000 < 0 ? 1 : 0)) << c.name;
    }
    // The largest 64-bit count of seconds times 1000 does not fit in 64 bits, so the limit has to
    // apply before the conversion.
    TimeSource::set(std::numeric_limits<std::time_t>::max());
    EXPECT_EQ(TimeSource::now(), TimeSource::kLatestSeconds);
    TimeSource::set(std::numeric_limits<std::time_t>::min());
    EXPECT_EQ(TimeSource::now(), TimeSource::kEarliestSeconds);
    TimeSource::useSystemClock();
}
