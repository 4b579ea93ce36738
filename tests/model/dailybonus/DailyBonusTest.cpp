/*
 * Runs a DailyBonus against one stored score that carries the whole streak: its value is the day
 * reached, its save time the date on which that day was counted. Building reads the list of
 * bonuses, and calculateDay then compares the date of the save time with today's and returns the
 * new day, or 0 when today is already counted. Tests therefore set the clock first and the score
 * second, then move the clock and ask.
 */
#include "PartFixture.h"

#include "model/dailybonus/DailyBonus.h"

namespace {

using parttest::utc;

// Each entry is its index times 11, so a lookup that is off by one day shows in the amount.
const char* const kBonuses = "<key>Bonuses</key><array><integer>0</integer><integer>11</integer><integer>22</integer>"
                             "<integer>33</integer><integer>44</integer><integer>55</integer></array>";

class DailyBonusTest : public parttest::PartTest {
protected:
    void SetUp() override {
        PartTest::SetUp();
        ASSERT_TRUE(bonus.build(dict(kBonuses), score));
    }

    // The streak as counted at a moment.
    void countedAt(std::time_t time, int day) {
        // The clock has to move first, because setting the value stamps the score's save time with
        // the current moment.
        setNow(time);
        score.setValue(day);
    }

    NQS::ScoreInterface& score = createScore("DailyBonus");
    DailyBonus bonus{clock};
};

TEST_F(DailyBonusTest, FirstCountIsDayOneWhateverTheTime) {
    // Six entries have the indexes 0 to 5, so the build limits the score to 5.
    EXPECT_EQ(score.getMaxValue(), 5);
    EXPECT_EQ(score.getMinValue(), 0);
    EXPECT_EQ(bonus.calculateDay(), 1);
    EXPECT_EQ(score.getValue(), 1);
    EXPECT_EQ(bonus.calculateDay(), 0) << "the same date is counted once";
    EXPECT_EQ(bonus.getDay(), 1);
}

TEST_F(DailyBonusTest, CalendarDatesDecideTheStreak) {
    struct Case {
        const char* name;
        std::time_t counted;
        int day;
        std::time_t asked;
        int result;
        int dayAfter;
    };
    // Only the date matters, not the hours between: 23:59:59 later on one date gives 0, while one
    // second across midnight takes day 2 to 3. A gap of two dates, or a clock set back, restarts
    // at 1.
    const Case cases[] = {
        {"same date", utc(2026, 4, 1, 0, 0, 0), 2, utc(2026, 4, 1, 23, 59, 59), 0, 2},
        {"next date by one second", utc(2026, 4, 1, 23, 59, 59), 2, utc(2026, 4, 2, 0, 0, 0), 3, 3},
        {"year end", utc(2026, 12, 31, 12), 2, utc(2027, 1, 1, 8), 3, 3},
        {"a missed date", utc(2026, 4, 1, 12), 4, utc(2026, 4, 3, 12), 1, 1},
        {"an earlier date", utc(2026, 4, 3, 12), 4, utc(2026, 4, 1, 12), 1, 1},
        {"capped at the last bonus", utc(2026, 4, 1, 12), 5, utc(2026, 4, 2, 12), 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        countedAt(c.counted, c.day);
        boost::posix_time::ptime before;
        ASSERT_TRUE(score.getSaveTime(before));
        setNow(c.asked);
        EXPECT_EQ(bonus.calculateDay(), c.result);
        EXPECT_EQ(bonus.getDay(), c.dayAfter);
        boost::posix_time::ptime after;
        ASSERT_TRUE(score.getSaveTime(after));
        // In the capped case the day stays 5, so only the moved save time shows that the date was
        // counted.
        EXPECT_EQ(after == before, c.result == 0) << "a counted day moves the save time to now";
    }
    EXPECT_EQ(bonus.getBonusForDay(5), 55);
}

TEST_F(DailyBonusTest, BonusOfEachDayAndTheLastBeyond) {
    std::vector<int> found;
    for (unsigned int day = 0; day <= 8; ++day) found.push_back(bonus.getBonusForDay(day));
    EXPECT_EQ(found, (std::vector<int>{0, 11, 22, 33, 44, 55, 55, 55, 55}));
}

TEST_F(DailyBonusTest, ListsThatCannotCountADayFailTheBuild) {
    struct Case {
        std::string section;
        std::string alert;
    };
    const std::string missing = "DailyBonus Configuration Error: Missing attributes for Bonuses\n";
    const std::string tooShort =
        "DailyBonus Configuration Error: Bonuses must list the bonus of day 0 and of at least day 1\n";
    for (const Case& c : {Case{"", missing}, Case{"<key>Bonuses</key><string>1</string>", missing},
                          Case{"<key>Bonuses</key><array/>", tooShort},
                          Case{"<key>Bonuses</key><array><integer>0</integer></array>", tooShort}}) {
        SCOPED_TRACE(c.section);
        alerts.clear();
        // A new object is needed, as the fixture's one already holds a valid list.
        DailyBonus other(clock);
        EXPECT_FALSE(other.build(dict(c.section), score));
        EXPECT_EQ(alerts, std::vector<std::string>{c.alert});
        EXPECT_EQ(other.getBonusForDay(1), 0);
    }
}

} // namespace
