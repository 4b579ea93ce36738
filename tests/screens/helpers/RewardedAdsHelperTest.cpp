/*
 * Checks how RewardedAdsHelper turns an offer and the ad's reports into coins. A test makes the
 * offer with showRewardedAd, plays the ad service by posting its notifications by hand, and reads
 * the outcome from the model's coins or generated currency and from the screen's records. The
 * Java-side states for readiness, playing and failure steer the helper, so they have to be set
 * before the call or post that depends on them. The helper is bound to the screen and the model
 * and is dropped before the scene ends.
 */
#include "RecordingScreen.h"
#include "screens/helpers/RewardedAdsHelper.h"

#include <memory>

namespace helperstest {
namespace {

class RewardedAds : public HelpersTest {
protected:
    void SetUp() override {
        HelpersTest::SetUp();
        javatest::setState("RewardedAdsServiceBridge.adReady", "true");
        // The standard reward, which applies when an offer names an amount of 0.
        model.adReward = 30;
        ads = std::make_unique<RewardedAdsHelper>(*screen, model);
    }
    void TearDown() override {
        ads.reset();
        HelpersTest::TearDown();
    }
    static void playing(bool yes) { javatest::setState("RewardedAdsServiceBridge.adPlaying", yes ? "true" : "false"); }

    std::unique_ptr<RewardedAdsHelper> ads;
};

TEST_F(RewardedAds, AnOfferIsPaidOnceWhateverTheAdReports) {
    struct Case {
        const char* name;
        int amount;
        bool doubled;
        std::vector<std::string> reports;
        int paid;
    };
    // A doubled offer of 50 pays 100 when rewarded and 50 when not, and the late second report
    // adds nothing. With amount 0 the standard 30 applies: two reward reports pay 60, none pays 0.
    const std::vector<Case> cases = {
        {"doubled and watched", 50, true, {"Rewarded Ad Should Reward", "Rewarded Ad Should Not Reward"}, 100},
        {"doubled, not watched", 50, true, {"Rewarded Ad Should Not Reward"}, 50},
        {"standard, rewarded twice", 0, false, {"Rewarded Ad Should Reward", "Rewarded Ad Should Reward"}, 60},
        {"standard, not rewarded", 0, false, {"Rewarded Ad Should Not Reward"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The helper itself is shared by the cases; only the coins start over. The check that
        // getRewardToPay is 0 therefore also shows that no offer leaks into the next case.
        model.coins = 0;
        ASSERT_TRUE(ads->showRewardedAd(c.amount, c.doubled, false));
        for (const std::string& report : c.reports) post(report);
        post("Rewarded Ad Did Close");
        EXPECT_EQ(model.coins, c.paid);
        EXPECT_EQ(ads->getRewardToPay(), 0);
    }
    // One per shown ad over the four cases, however many reports an ad sent.
    EXPECT_EQ(model.ignoredBackgrounds, 4);
}

TEST_F(RewardedAds, PaymentPostsTheClaimAndRefreshesTheCoins) {
    ads->showRewardedAd(50, true, false);
    // Drops what the offer itself recorded, so that posts[0] below is the claim.
    screen->clear();
    post("Rewarded Ad Should Reward");
    ASSERT_EQ(screen->posted("Award.rewardClaimed"), 1);
    // The amount paid, 50 doubled, and not the amount offered.
    EXPECT_EQ(screen->posts[0].texts.at("reward"), "100$");
    EXPECT_EQ(screen->calls, (Names{"updateCurrency", "updateRewardedAdsButton true"}));
}

TEST_F(RewardedAds, CoinsEarnedWhileTheAdPlaysArePaidAtTheClose) {
    ads->showRewardedAd(50, false, false);
    playing(true);
    post("Rewarded Ad Will Show");
    post("Rewarded Ad Should Reward");
    // While the ad is playing the reward is held back: the coins stay at 0 and the 50 wait in
    // getRewardToPay.
    EXPECT_EQ(model.coins, 0);
    EXPECT_EQ(ads->getRewardToPay(), 50);
    // Set before the close is posted, so that the close finds no ad playing and pays the waiting
    // 50.
    playing(false);
    post("Rewarded Ad Did Close");
    EXPECT_EQ(model.coins, 50);
    EXPECT_TRUE(screen->called("pauseCocos"));
    EXPECT_TRUE(screen->called("resumeCocos"));
}

TEST_F(RewardedAds, AnAdThatDoesNotShowKeepsNoOffer) {
    for (const char* failure : {"notReady", "refused"}) {
        SCOPED_TRACE(failure);
        if (std::string(failure) == "notReady")
            javatest::setState("RewardedAdsServiceBridge.adReady", "false");
        else
            javatest::setState("RewardedAdsServiceBridge.showAdFails", "true");
        EXPECT_FALSE(ads->showRewardedAd(50, true, false));
        // A kept offer would pay its 50 on this report, as in the case that was doubled but not
        // watched; coins still at 0 show it was dropped.
        post("Rewarded Ad Should Not Reward");
        post("Rewarded Ad Did Close");
        EXPECT_EQ(model.coins, 0);
        EXPECT_EQ(model.ignoredBackgrounds, 0) << "a real background entry must still store the game";
        // The refused ad may leave a Java exception pending, which must be gone before Java is
        // used again.
        javatest::env()->ExceptionClear();
        javatest::setState("RewardedAdsServiceBridge.adReady", "true");
    }
}

TEST_F(RewardedAds, FlyingCoinsComeInTenthsOfFiveAtLeast) {
    struct Case {
        int amount;
        Names chunks;
    };
    // A chunk is a tenth of the amount but at least 5, and the last one takes the rest. 37 gives a
    // tenth of 3, so 5 is used: seven chunks make 35 and 2 remain. 120 gives ten of 12, and 4 is a
    // single chunk.
    const std::vector<Case> cases = {
        {37, Names(7, "RewardedAds 5 0")},
        {120, Names(10, "RewardedAds 12 0")},
        {4, Names{"RewardedAds 4 0"}},
    };
    for (Case c : cases) {
        SCOPED_TRACE(c.amount);
        if (c.amount == 37) c.chunks.push_back("RewardedAds 2 0");
        model.generated.clear();
        ads->showRewardedAd(c.amount, false, true);
        post("Rewarded Ad Should Not Reward");
        EXPECT_EQ(model.generated, c.chunks);
        EXPECT_EQ(model.coins, 0) << "the flying coins pay when they land";
    }
}

TEST_F(RewardedAds, ReadinessReachesTheButton) {
    post("Rewarded Ad Is Ready");
    post("Rewarded Ad Is Not Ready");
    EXPECT_EQ(screen->calls, (Names{"updateRewardedAdsButton true", "updateRewardedAdsButton false"}));
    EXPECT_EQ(screen->postNames(), Names{"RewardedAdIsNotReady"});
    // The posts changed the button but not the Java state, which still says ready. Readiness also
    // needs the screen's currency to be available, as the next lines show.
    EXPECT_TRUE(ads->isRewardedAdsReady());
    screen->currencyAvailable = false;
    EXPECT_FALSE(ads->isRewardedAdsReady());

    ads->logRewardedAdsClickedAnalytics("kitchen");
    EXPECT_EQ(screen->events("Rewarded_Ads_Button_Clicked").at(0).texts.at("Location_Name"), "kitchen");
}

} // namespace
} // namespace helperstest
