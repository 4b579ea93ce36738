#include "PartFixture.h"

#include "model/gift/Gift.h"

#include <set>

namespace {

class GiftTest : public parttest::PartTest {
protected:
    NQS::ScoreInterface& score = storedScore("Gift", 0, 1000000, 0); // never scheduled
    Gift gift{character, clock, score};
};

TEST_F(GiftTest, CountsDownFromTheSchedulingMoment) {
    // -1 marks a gift never scheduled, and the percentage is computed from it unchanged.
    EXPECT_EQ(gift.getRemainingTimeInSeconds(), -1);
    EXPECT_FLOAT_EQ(gift.getRemainingTimeInPercents(), -100.0f / 86400.0f);

    const std::time_t scheduledAt = qvzorb::TimeSource::now();
    persistency.writes.clear();
    EXPECT_TRUE(gift.schedule());
    EXPECT_EQ(persistency.writes, (std::vector<std::string>{"save Score.Gift.SaveTime", "save Score.Gift.Value"}));
    EXPECT_EQ(score.getValue(), 86400);

    struct Case {
        long long after;
        int seconds;
    };
    // Time left is the period less the time passed, 86400 - 300 = 86100, and stops at 0. It has no
    // upper limit: a clock set back 100 s gives 86500, over 100 %.
    for (const Case& c :
         {Case{0, 86400}, Case{300, 86100}, Case{600, 85800}, Case{86400, 0}, Case{900000, 0}, Case{-100, 86500}}) {
        setNow(scheduledAt + c.after);
        EXPECT_EQ(gift.getRemainingTimeInSeconds(), c.seconds) << c.after;
        EXPECT_FLOAT_EQ(gift.getRemainingTimeInPercents(), c.seconds * 100.0f / 86400.0f) << c.after;
    }
}

TEST_F(GiftTest, ANewLevelsPeriodAppliesFromTheNextScheduling) {
    gift.schedule();
    character.giftPeriod = 1000;
    // The running countdown uses the period saved with it, not the character's new one.
    EXPECT_EQ(gift.getRemainingTimeInSeconds(), 86400);
    gift.schedule();
    EXPECT_EQ(gift.getRemainingTimeInSeconds(), 1000);
    EXPECT_FLOAT_EQ(gift.getRemainingTimeInPercents(), 100.0f);
}

TEST_F(GiftTest, PrizeLiesFromMinimumToBelowMaximum) {
    character.giftMinPrize = 5;
    character.giftMaxPrize = 8;
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(gift.getRandomPrize());
    EXPECT_EQ(drawn, (std::set<int>{5, 6, 7}));

    // A range that is empty pays the minimum instead of dividing by zero.
    for (int maxPrize : {5, 2}) {
        // With minimum 5, these maxima give widths of 0 and -3.
        character.giftMaxPrize = maxPrize;
        EXPECT_EQ(gift.getRandomPrize(), 5) << maxPrize;
    }
}

TEST_F(GiftTest, BackgroundAsksForTheReminderOnlyWhileTheGiftIsPending) {
    gift.applicationDidEnterBackground(); // never scheduled
    gift.schedule();
    qvzorb::TimeSource::advance(10);
    gift.applicationDidEnterBackground();
    qvzorb::TimeSource::advance(86400);
    gift.applicationDidEnterBackground(); // ready
    // Only the middle call counts, with 86400 - 10 seconds left; the others see -1 and 0.
    EXPECT_EQ(character.scheduled, (std::vector<std::pair<std::string, int>>{{"GiftReady", 86390}}));

    gift.applicationDidBecomeActive();
    EXPECT_EQ(character.unscheduled, (std::vector<std::string>{"GiftReady"}));
}

} // namespace
