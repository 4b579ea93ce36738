#include "model/ModelTest.h"

namespace modeltest {
namespace {

using ClickForCoinsTest = ModelTest;

std::vector<int> click(GameCharacter& pet, int times) {
    std::vector<int> coins;
    for (int i = 0; i < times; ++i) coins.push_back(pet.getClickForCoinValue());
    return coins;
}

// Every 3rd click is a candidate for 5 coins, at most 3 awards a series, and
// a pause of more than 60 s after the last award starts a new series.
TEST_F(ClickForCoinsTest, SeriesRule) {
    GameCharacter& pet = buildCharacter();
    advance(61); // the model's start counts as the last award
    const std::vector<int> series = {0, 0, 5, 0, 0, 5, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(series, click(pet, 18));

    advance(60); // exactly the delay: still the same series
    EXPECT_EQ(std::vector<int>(18, 0), click(pet, 18));

    advance(1);
    EXPECT_EQ(series, click(pet, 18));
}

TEST_F(ClickForCoinsTest, PauseIsMeasuredFromTheLastAwardGiven) {
    GameCharacter& pet = buildCharacter();
    advance(61);
    click(pet, 9); // three awards
    advance(50);
    EXPECT_EQ(std::vector<int>(9, 0), click(pet, 9)); // refused, the time of the last award stays
    advance(11);
    EXPECT_EQ((std::vector<int>{0, 0, 5}), click(pet, 3));
}

TEST_F(ClickForCoinsTest, ZeroClicksOrZeroCoinsNeverPay) {
    for (const char* key : {"ClicksForCoin", "CoinValue"}) {
        qvzorb::QVDictionary* coins = section("Influence")->objectForKey<qvzorb::QVDictionary*>("Coins");
        setXml(coins, key, "<integer>0</integer>");
        GameCharacter& pet = buildCharacter();
        advance(61);
        EXPECT_EQ(std::vector<int>(9, 0), click(pet, 9)) << key;
        setXml(coins, key, "<integer>3</integer>");
    }
}

TEST_F(ClickForCoinsTest, MissingSettingIsReportedByTheReader) {
    section("Influence")->objectForKey<qvzorb::QVDictionary*>("Coins")->removeObjectForKey("DelayBetweenSeries");
    buildCharacter(false);
    ASSERT_EQ(1u, consoleAlerts.size());
    EXPECT_NE(consoleAlerts[0].find("DelayBetweenSeries inside ClickForCoins"), std::string::npos) << consoleAlerts[0];
}

} // namespace
} // namespace modeltest
