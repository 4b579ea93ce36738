/*
 * Checks the count of days until a yearly date or date range, with the fixture's clock set to
 * chosen UTC moments. date() writes one month and day as plist text, holiday() joins two of them
 * into a section and builds the fixture's holiday from it, and the tests then move the clock with
 * setNow() and ask again. One built object answers for many moments, so the count has to be worked
 * out at each call. Failed builds are judged by the alerts they leave and by a count of 0.
 */
#include "PartFixture.h"

#include "model/holiday/Holiday.h"

namespace {

using parttest::utc;

std::string date(const char* key, int month, int day) {
    return std::string("<key>") + key + "</key><dict><key>Month</key><integer>" + std::to_string(month) +
           "</integer><key>Day</key><integer>" + std::to_string(day) + "</integer></dict>";
}

class HolidayTest : public parttest::PartTest {
protected:
    // A holiday from start to end, built.
    Holiday& holiday(int startMonth, int startDay, int endMonth, int endDay) {
        // init() runs before each build. The check below is an EXPECT because an ASSERT can't
        // stand in a function that returns a value.
        m_holiday.init();
        EXPECT_TRUE(m_holiday.build(dict(date("StartDate", startMonth, startDay) + date("EndDate", endMonth, endDay))));
        return m_holiday;
    }

    Holiday m_holiday{clock};
};

struct DayCase {
    std::time_t now;
    int days;
};

TEST_F(HolidayTest, DaysTillAWeekLongHoliday) {
    Holiday& christmas = holiday(12, 24, 12, 30);
    // The time of day doesn't count: 20 December gives 4 at midnight and at 23:59:59. The end day
    // still belongs to the holiday. From 31 December 2026 to the next 24 December is 365 - 7 = 358
    // days; a year later it is 359, because 29 February 2028 lies between.
    for (const DayCase& c :
         {DayCase{utc(2026, 12, 20), 4}, DayCase{utc(2026, 12, 20, 15), 4}, DayCase{utc(2026, 12, 20, 23, 59, 59), 4},
          DayCase{utc(2026, 12, 24), 0}, DayCase{utc(2026, 12, 27, 18), 0}, DayCase{utc(2026, 12, 30, 23, 59, 59), 0},
          DayCase{utc(2026, 12, 31), 358}, DayCase{utc(2027, 12, 31), 359}, DayCase{utc(2026, 2, 5), 322}}) {
        setNow(c.now);
        EXPECT_EQ(christmas.getDaysTillHoliday(), c.days) << c.now;
    }
}

TEST_F(HolidayTest, HolidayOverTheTurnOfTheYear) {
    Holiday& newYear = holiday(12, 30, 1, 2);
    // The end is earlier in the calendar than the start, so both sides of midnight on 31 December
    // must count as inside. From 3 January to 30 December of the same year is 364 - 3 = 361 days.
    for (const DayCase& c : {DayCase{utc(2026, 12, 29), 1}, DayCase{utc(2026, 12, 31), 0}, DayCase{utc(2027, 1, 1), 0},
                             DayCase{utc(2027, 1, 2), 0}, DayCase{utc(2027, 1, 3), 361}}) {
        setNow(c.now);
        EXPECT_EQ(newYear.getDaysTillHoliday(), c.days) << c.now;
    }
}

TEST_F(HolidayTest, OneDayHolidayCountsDownToItsDay) {
    Holiday& oneDay = holiday(7, 4, 7, 4);
    for (const DayCase& c :
         {DayCase{utc(2026, 7, 3, 23), 1}, DayCase{utc(2026, 7, 4, 12), 0}, DayCase{utc(2026, 7, 5), 364}}) {
        setNow(c.now);
        EXPECT_EQ(oneDay.getDaysTillHoliday(), c.days) << c.now;
    }
}

TEST_F(HolidayTest, DatesNotInEveryYearAreRejectedAndAnswerZero) {
    setNow(utc(2026, 12, 20));
    // 29 February is refused like 31 April. The end date is valid each time, so the single alert
    // is about the start date.
    for (auto [month, day] : {std::pair<int, int>{13, 1}, {0, 5}, {2, 29}, {4, 31}, {12, 0}}) {
        alerts.clear();
        Holiday bad(clock);
        EXPECT_FALSE(bad.build(dict(date("StartDate", month, day) + date("EndDate", 12, 30))));
        EXPECT_EQ(alerts,
                  (std::vector<std::string>{"Holiday Configuration Error: Invalid date " + std::to_string(month) + "/" +
                                            std::to_string(day) + " for Holiday\n"}));
        EXPECT_EQ(bad.getDaysTillHoliday(), 0);
    }

    alerts.clear();
    Holiday incomplete(clock);
    EXPECT_FALSE(incomplete.build(dict(date("StartDate", 12, 24))));
    EXPECT_FALSE(incomplete.build(dict(date("StartDate", 12, 24) + "<key>EndDate</key><string>x</string>")));
    EXPECT_FALSE(incomplete.build(dict(date("StartDate", 12, 24) + "<key>EndDate</key><dict><key>Month</key>"
                                                                   "<integer>12</integer></dict>")));
    // A date missing or not a dictionary is named; a key missing inside one
    // is the reader's to report.
    const std::string endMissing = "Holiday Configuration Error: Missing attributes for EndDate\n";
    EXPECT_EQ(alerts, (std::vector<std::string>{endMissing, endMissing}));
    // Not cleared in this test, so the single entry also shows that the refused dates above
    // reported nothing here.
    EXPECT_EQ(consoleAlerts, (std::vector<std::string>{"TossBallToTarget Configuration Error: Could not find Day "
                                                       "inside Holiday\n"}));
    EXPECT_EQ(incomplete.getDaysTillHoliday(), 0);
    EXPECT_EQ(Holiday(clock).getDaysTillHoliday(), 0);
}

TEST_F(HolidayTest, OneDateCountsToItsNextOccurrence) {
    setNow(utc(2026, 3, 10, 13));
    // 9 March went by yesterday, so its next occurrence is 365 - 1 = 364 days away.
    for (auto [day, days] : {std::pair<int, int>{10, 0}, {11, 1}, {9, 364}}) {
        HolidayDate date(clock);
        ASSERT_TRUE(date.build(
            dict("<key>Month</key><integer>3</integer><key>Day</key><integer>" + std::to_string(day) + "</integer>")));
        EXPECT_EQ(date.getDaysTillHoliday(), days) << day;
    }
}

} // namespace
