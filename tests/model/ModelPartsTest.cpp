// The model's smaller parts as the screens reach them: each answer comes from
// the part built from its section of the model's configuration, with the
// character's level and needs where the part depends on them.
#include "ModelTest.h"

namespace modeltest {
namespace {

class ModelPartsTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // 1 June: ten days before the holiday.
        setSection("Holiday", "<dict><key>StartDate</key><dict><key>Month</key><integer>6</integer><key>Day</key>"
                              "<integer>11</integer></dict><key>EndDate</key><dict><key>Month</key><integer>6</integer>"
                              "<key>Day</key><integer>12</integer></dict></dict>");
        setSection("AutoHelp", "<dict><key>InitialDelay</key><integer>6</integer><key>PeriodicDelay</key>"
                               "<integer>20</integer><key>ExpiredLevel</key><integer>2</integer></dict>");
    }
};

TEST_F(ModelPartsTest, EachPartAnswersFromItsSection) {
    GameCharacter& pet = buildCharacter();
    EXPECT_EQ(std::vector<std::string>{}, alerts);

    EXPECT_FLOAT_EQ(8.0f, pet.getBabyWantsPeriod("Show"));
    EXPECT_FALSE(pet.isBabyWantsExpired("Show", 100));
    EXPECT_EQ(60, pet.getBabyWantsLowerNeedLimit());
    EXPECT_EQ(90, pet.getBabyWantsUpperNeedLimit());

    EXPECT_FLOAT_EQ(40.0f, pet.getMiniGamesMoodThreshold());
    EXPECT_FLOAT_EQ(1.2f, pet.getMiniGameNeedMultiplier("catchingGame"));
    EXPECT_FLOAT_EQ(0.5f, pet.getMiniGameCurrencyMultiplier("catchingGame"));
    pet.setMiniGameHighScore("catchingGame", 70);
    pet.setMiniGameHighScore("catchingGame", 50);
    EXPECT_EQ(70, pet.getMiniGameHighScore("catchingGame"));

    EXPECT_EQ(500, pet.getInAppCurrencyValue("coinspack1"));
    EXPECT_TRUE(pet.isInAppCurrencyProductExist("coinspack1"));
    EXPECT_EQ(0, pet.getInAppCurrencyValue("coinspack9"));
    EXPECT_FALSE(pet.isInAppCurrencyProductExist("coinspack9"));
    EXPECT_EQ(50, pet.getAdReward());

    EXPECT_EQ(1, pet.calculateDailyBonusDay());
    EXPECT_EQ(0, pet.calculateDailyBonusDay()); // today is counted already
    EXPECT_EQ(1, pet.getDailyBonusDay());
    EXPECT_EQ(20, pet.getBonusForDay(1));

    EXPECT_EQ(10, pet.getDaysTillHoliday());

    std::string description = "untouched";
    EXPECT_EQ("Idle1", pet.getIdleAnimation(description));
    EXPECT_EQ("Any", description);

    // Auto-help stops from its expiry level.
    EXPECT_EQ(6, pet.getAutoHelpInitialDelay());
    EXPECT_EQ(20, pet.getAutoHelpPeriodicDelay());
    pet.applyInfluence("xp", pet.getLevelUpPoints());
    EXPECT_EQ(-1, pet.getAutoHelpInitialDelay());
    EXPECT_EQ(-1, pet.getAutoHelpPeriodicDelay());
}

TEST_F(ModelPartsTest, OptionalSectionsMayBeLeftOut) {
    configuration->removeObjectForKey("Holiday");
    configuration->removeObjectForKey("AutoHelp");
    GameCharacter& pet = buildCharacter();
    EXPECT_EQ(0, pet.getDaysTillHoliday());
    EXPECT_EQ(4, pet.getAutoHelpInitialDelay());
    EXPECT_EQ(10, pet.getAutoHelpPeriodicDelay());

    // A holiday that is there must be right.
    setSection("Holiday", "<dict><key>StartDate</key><dict><key>Month</key><integer>2</integer><key>Day</key>"
                          "<integer>30</integer></dict><key>EndDate</key><dict><key>Month</key><integer>3</integer>"
                          "<key>Day</key><integer>1</integer></dict></dict>");
    alerts.clear();
    buildCharacter(false);
    EXPECT_FALSE(alerts.empty());
}

// The spots read the model's needs: Love falls 0.5 points a second at
// capacity 100, and below 50 % the dirt group wants one spot per 10 points.
TEST_F(ModelPartsTest, SpotsFollowTheNeedTheirGroupWatches) {
    GameCharacter& pet = buildCharacter();
    pet.applicationDidFinishLaunching();
    ASSERT_TRUE(pet.spotExists("Smudge"));
    EXPECT_FALSE(pet.spotExists("Scratch"));
    pet.activateSpots();
    EXPECT_FALSE(pet.isSpotGroupActive("Dirt"));

    advance(120); // Love at 40 %
    pet.activateSpots();
    EXPECT_TRUE(pet.isSpotActive("Smudge"));
    EXPECT_TRUE(pet.isSpotGroupActive("Dirt"));
    EXPECT_EQ(1, pet.getSpotLevel("Smudge"));
    EXPECT_EQ(1, pet.getSpotSensitivity("Smudge"));
}

// The gift's timer runs on the model's clock and the level's gift settings;
// resetting the game starts a new period at the first level's.
TEST_F(ModelPartsTest, TheGiftCountsDownWithTheLevelAndResetStartsANewOne) {
    GameCharacter& pet = buildCharacter();
    EXPECT_EQ(0, pet.getGiftRemainingTimeInSeconds()); // a fresh install's first gift is ready
    EXPECT_TRUE(pet.scheduleGift());
    advance(2500);
    EXPECT_EQ(7500, pet.getGiftRemainingTimeInSeconds());
    EXPECT_FLOAT_EQ(75.0f, pet.getGiftRemainingTimeInPercents());
    for (int i = 0; i < 50; ++i) {
        const int prize = pet.getGiftRandomPrize();
        EXPECT_GE(prize, 10);
        EXPECT_LE(prize, 999);
    }

    pet.applyInfluence("xp", pet.getLevelUpPoints()); // level 2: a 20 000 s period
    EXPECT_TRUE(pet.scheduleGift());
    EXPECT_EQ(20000, pet.getGiftRemainingTimeInSeconds());
    for (int i = 0; i < 50; ++i) EXPECT_GE(pet.getGiftRandomPrize(), 20);

    advance(100);
    pet.resetAll(false);
    EXPECT_EQ(10000, pet.getGiftRemainingTimeInSeconds());
}

} // namespace
} // namespace modeltest
