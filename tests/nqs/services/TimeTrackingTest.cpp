/*
 * Checks time bookkeeping by moving a fake clock and reading the values that the tracker stores as
 * text in the user data service. The fixture sets the clock to a known start and goes back to the
 * system clock afterwards, because the time source is shared. Tests preload stored values, call
 * the launch, background and foreground steps, and compare the results in seconds or whole
 * minutes. The last tests cover the two clock classes that read the same time source.
 */
#include "../jni/JavaServiceTest.h"

#include "core/time/TimeSource.h"
#include "nqs/services/Clock.h"
#include "nqs/services/TimeTracking.h"
#include "nqs/services/UserDataService.h"

#include <boost/date_time/posix_time/posix_time.hpp>

namespace {

constexpr std::time_t kStart = 1767225600; // 2026-01-01 00:00:00 UTC, a Thursday

class TimeTrackingTest : public JavaServiceTest {
protected:
    void SetUp() override {
        JavaServiceTest::SetUp();
        qvzorb::TimeSource::set(kStart);
    }
    void TearDown() override {
        qvzorb::TimeSource::useSystemClock();
        JavaServiceTest::TearDown();
    }
    // The marker tells a key that was never stored from one stored with empty text.
    static std::string saved(const std::string& key) {
        return javatest::state("UserDataService." + key).value_or("(absent)");
    }
    NQS::TimeTracking& tracking = *NQS::TimeTracking::instance();
};

TEST_F(TimeTrackingTest, FirstLaunchRecordsTheFirstUse) {
    // A session count of 1 marks the first launch; with 4, as in the next test,
    // firstTimeOfUsingApp is not written.
    javatest::setState("UserDataService.numOfSessions", "1");
    tracking.setAppStartTime();
    tracking.setSessionStartTime();
    // The start times must be saved before they show in the stored state. The background and
    // foreground calls further down need no such step.
    NQS::UserDataService::instance()->save();
    EXPECT_EQ(saved("AppStartTime"), std::to_string(kStart));
    EXPECT_EQ(saved("sessionStarted"), std::to_string(kStart));
    EXPECT_EQ(saved("firstTimeOfUsingApp"), std::to_string(kStart));
    EXPECT_EQ(saved("gameDuration"), "0");
    EXPECT_EQ(saved("sessionBackgroundTime"), "0");
}

TEST_F(TimeTrackingTest, LaterLaunchKeepsTheFirstUse) {
    javatest::setState("UserDataService.numOfSessions", "4");
    javatest::setState("UserDataService.gameDuration", "500");
    tracking.setSessionStartTime();
    NQS::UserDataService::instance()->save();
    EXPECT_EQ(saved("firstTimeOfUsingApp"), "(absent)");
    EXPECT_EQ(saved("gameDuration"), "500");
}

TEST_F(TimeTrackingTest, DurationsAcrossABackgroundAndForeground) {
    javatest::setState("UserDataService.numOfSessions", "1");
    tracking.setAppStartTime();
    tracking.setSessionStartTime();
    // The scene starts 10 s after the session, so its duration must come out 10 s shorter.
    javatest::setState("UserDataService.sceneStartTime", std::to_string(kStart + 10));
    javatest::setState("UserDataService.sceneBackgroundTime", "0");

    qvzorb::TimeSource::advance(100);
    tracking.setAppEnterBackground();
    EXPECT_EQ(tracking.getBackgroundTime(), std::to_string(kStart + 100));
    // Going to the background adds the time since AppStartTime to the game total: 0 + 100.
    EXPECT_EQ(saved("gameDuration"), "100");

    qvzorb::TimeSource::advance(30);
    tracking.setAppEnterForeground();
    // Returning moves AppStartTime to now, so the 30 s away do not count as play, and adds those
    // 30 s to the session and scene background totals.
    EXPECT_EQ(saved("AppStartTime"), std::to_string(kStart + 130));
    EXPECT_EQ(saved("sessionBackgroundTime"), "30");
    EXPECT_EQ(saved("sceneBackgroundTime"), "30");

    qvzorb::TimeSource::advance(20);
    EXPECT_EQ(tracking.getSessionDuration(), 120); // 150 s since the start, 30 of them away
    // 150 s since the session start, less 10 before the scene began and 30 in the background.
    EXPECT_EQ(tracking.getSceneDuration(), 110);
    EXPECT_EQ(tracking.getGameDuration(), 2); // (100 + 20) s
}

TEST_F(TimeTrackingTest, GameDurationIsWholeMinutes) {
    javatest::setState("UserDataService.gameDuration", "170");
    javatest::setState("UserDataService.AppStartTime", std::to_string(kStart - 20));
    // 170 s stored plus 20 s since AppStartTime make 190 s, or 3 whole minutes with 10 s dropped.
    // The stored part alone would give 2.
    EXPECT_EQ(tracking.getGameDuration(), 3);
}

TEST_F(TimeTrackingTest, UnknownDurationsAreMinusOne) {
    // Nothing is preloaded here, so the start times and totals these durations need are absent.
    EXPECT_EQ(tracking.getSessionDuration(), -1);
    EXPECT_EQ(tracking.getSceneDuration(), -1);
    EXPECT_EQ(tracking.getGameDuration(), -1);
}

TEST_F(TimeTrackingTest, ForegroundWithoutABackgroundTimeAddsNothing) {
    javatest::setState("UserDataService.sessionBackgroundTime", "5");
    tracking.setAppEnterForeground();
    EXPECT_EQ(saved("sessionBackgroundTime"), "5");
    EXPECT_EQ(saved("sceneBackgroundTime"), "(absent)");
    // Even with no background time to subtract, the start of the current stretch of play is still
    // reset to now.
    EXPECT_EQ(saved("AppStartTime"), std::to_string(kStart));
}

TEST_F(TimeTrackingTest, TimesBeyond2038) {
    // Larger than 2147483647, the highest signed 32-bit value, so a narrowing anywhere on the way
    // would change the stored text.
    const std::time_t later = static_cast<std::time_t>(4102444800LL); // 2100-01-01
    qvzorb::TimeSource::set(later);
    javatest::setState("UserDataService.gameDuration", "0");
    javatest::setState("UserDataService.AppStartTime", std::to_string(later - 600));
    tracking.setAppEnterBackground();
    EXPECT_EQ(saved("backgroundTime"), "4102444800");
    EXPECT_EQ(saved("gameDuration"), "600");
}

TEST_F(TimeTrackingTest, DayAndHourText) {
    // 50459 s after midnight is 14:00:59, so the hour is 14 and the odd seconds must not show.
    qvzorb::TimeSource::set(kStart + 14 * 3600 + 59);
    EXPECT_EQ(tracking.getLocalTimeDayHourFormat(), "Thursday_ Hour: 14");
}

TEST_F(TimeTrackingTest, ClocksFollowTheTimeSource) {
    // The extra 250 ms tell the two clocks apart: the first drops them, the second keeps them.
    qvzorb::TimeSource::setMilliseconds(static_cast<std::int64_t>(kStart) * 1000 + 250);
    using boost::posix_time::ptime;
    using boost::posix_time::time_from_string;
    NQS::SecondResolutionClock seconds;
    NQS::MicrosecResolutionClock fine;
    EXPECT_EQ(seconds.getUniversalTime(), time_from_string("2026-01-01 00:00:00"));
    EXPECT_EQ(seconds.getLocalTime(), time_from_string("2026-01-01 00:00:00")); // TZ=UTC
    EXPECT_EQ(fine.getUniversalTime(), time_from_string("2026-01-01 00:00:00.250"));
}

TEST_F(TimeTrackingTest, ClocksHoldAtTheDatesTheGameCanHold) {
    using boost::posix_time::time_from_string;
    NQS::SecondResolutionClock seconds;
    NQS::MicrosecResolutionClock fine;
    // Times outside the supported range are pinned to its nearest end. Boost's calendar covers the
    // years 1400 to 9999, so the ends in 1401 and 9998 leave room on both sides, also for a shift
    // to local time.
    struct Case {
        std::int64_t setMs;
        const char* expected;
    } cases[] = {
        {253402300800000LL, "9998-12-31 23:59:59"}, // year 10000
        {INT64_MAX, "9998-12-31 23:59:59"},
        {INT64_MIN, "1401-01-01 00:00:00"},
    };
    for (const Case& c : cases) {
        qvzorb::TimeSource::setMilliseconds(c.setMs);
        EXPECT_NO_THROW({
            EXPECT_EQ(seconds.getUniversalTime(), time_from_string(c.expected)) << c.expected;
            EXPECT_EQ(seconds.getLocalTime(), time_from_string(c.expected)) << c.expected;
            EXPECT_EQ(fine.getUniversalTime(), time_from_string(c.expected)) << c.expected;
            EXPECT_EQ(fine.getLocalTime(), time_from_string(c.expected)) << c.expected;
        });
    }
}

} // namespace
