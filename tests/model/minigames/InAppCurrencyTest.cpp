/*
 * Checks the coin values of the purchasable packs and the reward for an ad, as read from the
 * configuration.
 */
#include "PartFixture.h"

#include "model/minigames/InAppCurrency.h"

namespace {

using InAppCurrencyTest = parttest::PartTest;

// One value is a real and the other an integer, since both kinds must be accepted.
const char* const kPacks = "<key>CurrencyValues</key><dict><key>coinspack1</key><real>1500</real>"
                           "<key>coinspack5</key><integer>200000</integer></dict>";

TEST_F(InAppCurrencyTest, PacksAndAdRewardAreReadAndUnknownProductsAreWorthNothing) {
    InAppCurrency currency;
    ASSERT_TRUE(currency.build(dict(std::string(kPacks) + "<key>AdReward</key><integer>1000</integer>")));
    EXPECT_EQ(currency.getCurrencyValue("coinspack1"), 1500);
    EXPECT_EQ(currency.getCurrencyValue("coinspack5"), 200000);
    EXPECT_TRUE(currency.isInAppCurrencyProductExist("coinspack5"));
    // An unknown product is also worth 0, so this query is what tells it from a known pack.
    EXPECT_FALSE(currency.isInAppCurrencyProductExist("coinspack6"));
    EXPECT_EQ(currency.getCurrencyValue("coinspack6"), 0);
    EXPECT_EQ(currency.getAdReward(), 1000);

    // A fresh object, so the 100 below is the default for a missing key and not left over from the
    // section above.
    InAppCurrency withoutAd;
    ASSERT_TRUE(withoutAd.build(dict(kPacks)));
    EXPECT_EQ(withoutAd.getAdReward(), 100);
}

TEST_F(InAppCurrencyTest, MissingPacksFailTheBuildButTheAdRewardIsStillRead) {
    InAppCurrency currency;
    EXPECT_FALSE(currency.build(dict("<key>AdReward</key><integer>7</integer>")));
    // The missing packs come first in the report but don't stop the reading: 7 replaces the
    // default of 100.
    EXPECT_EQ(currency.getAdReward(), 7);
    EXPECT_EQ(consoleAlerts, (std::vector<std::string>{"TossBallToTarget Configuration Error: Could not find "
                                                       "CurrencyValues inside InAppCurrency\n"}));
}

} // namespace
