/*
 * Follows requests from GameCenter and RewardedAdsService to their Java bridges, and events on
 * their way back. An event reported through the delegate class is not announced at once: it waits
 * in GlThreadQueue, and its notification goes out when the queue is drained. Tests of events
 * therefore register observers first, then report, then drain, and only then look at the result.
 * The remaining tests check arguments, refusals and the log lines for missing Java pieces.
 */
#include "../jni/JavaServiceTest.h"
#include "NotificationRecorder.h"

#include "nqs/gamedata/GameDataManager.h"
#include "core/log/qvAssert.h"
#include "nqs/services/ConfigurationService.h"
#include "nqs/services/GameCenter.h"
#include "nqs/services/RewardedAdsService.h"
#include "nqs/threading/GlThreadQueue.h"

namespace {

constexpr const char* kDelegate = "com/brevlin/mobile/services/GoogleServiceDelegateWrapperJni";

class GameServices : public JavaServiceTest {
protected:
    // Has the delegate class deliver the named event as Java would. A failed ASSERT leaves only
    // this helper, not the test that called it.
    static void report(const std::string& event) {
        ASSERT_TRUE(javatest::callStatic(kDelegate, "report", {event}, true).has_value());
    }
};

TEST_F(GameServices, RequestsReachTheBridgeWithTheirArguments) {
    EXPECT_TRUE(NQS::GameCenter::submitScore("xp", 120));
    EXPECT_TRUE(NQS::GameCenter::showLeaderboard("xp", NQS::LeaderboardTimeScopeWeek));
    EXPECT_TRUE(NQS::GameCenter::submitAchievement("feeder", 3, 10));
    EXPECT_TRUE(NQS::GameCenter::unlockAchievement("feeder"));
    EXPECT_TRUE(NQS::GameCenter::revealAchievement("secret"));
    EXPECT_TRUE(NQS::GameCenter::showAchievement());
    EXPECT_TRUE(NQS::GameCenter::connect());

    using Args = std::vector<std::string>;
    EXPECT_EQ(javatest::callsTo("GoogleServiceBridge", "submitScore")[0].args, (Args{"xp", "120"}));
    // The time scope does not reach the bridge; only the leaderboard's name does.
    EXPECT_EQ(javatest::callsTo("GoogleServiceBridge", "showLeaderboards")[0].args, Args{"xp"});
    // Of the two numbers only the first, 3, is passed on; the 10 stays behind.
    EXPECT_EQ(javatest::callsTo("GoogleServiceBridge", "submitAchievements")[0].args, (Args{"feeder", "3"}));
    EXPECT_EQ(javatest::callsTo("GoogleServiceBridge", "fullConnect").size(), 1u);
}

// Goes from the mildest failure to the deepest: the bridge says no, then its object is null, then
// its class is gone. The class is looked up before the object, so hiding it changes the log line
// even though the object is still null.
TEST_F(GameServices, RefusalsAndMissingPiecesGiveFalse) {
    javatest::setState("GoogleServiceBridge.answer", "false");
    EXPECT_FALSE(NQS::GameCenter::submitScore("xp", 1));

    javatest::setInstanceNull("com/brevlin/mobile/services/GoogleServiceBridge");
    EXPECT_FALSE(NQS::GameCenter::unlockAchievement("a"));
    EXPECT_TRUE(logged("googleServiceImpl ERROR googleServiceImpl is null"));

    hideClass("com/brevlin/mobile/services/GoogleServiceBridge");
    EXPECT_FALSE(NQS::GameCenter::submitScore("xp", 1));
    EXPECT_FALSE(NQS::GameCenter::connect());
    EXPECT_TRUE(logged("googleServiceBridgeImplClass ERROR GoogleServiceBridgeImplClass is null"));
}

TEST_F(GameServices, EventsArePostedOnTheGlThreadAfterTheDrainInArrivalOrder) {
    NotificationRecorder recorder({"LeaderboardWillShow", "LeaderboardDidClose", "AchievementsWillShow",
                                   "AchievementsDidClose", "ConnectDialogWillShow", "ConnectDialogDidClose"});
    for (const char* event : {"connectDialogWillShow", "connectDialogDidClose", "leaderboardWillShow",
                              "leaderboardDidClose", "achievementsWillShow", "achievementsDidClose"}) {
        report(event);
    }
    // Reporting alone must not run any observer.
    EXPECT_TRUE(recorder.seen.empty());
    NQS::GlThreadQueue::instance().drain();
    // The order is that of the reports, which start with the connect dialog, not that of the names
    // given to the recorder.
    EXPECT_EQ(recorder.names(),
              (std::vector<std::string>{"ConnectDialogWillShow", "ConnectDialogDidClose", "LeaderboardWillShow",
                                        "LeaderboardDidClose", "AchievementsWillShow", "AchievementsDidClose"}));
    for (const RecordedNotification& r : recorder.seen) {
        // The test thread drains the queue and so plays the GL thread; each notification must
        // arrive on it.
        EXPECT_EQ(r.thread, std::this_thread::get_id());
    }
    EXPECT_TRUE(logged("Java_com_brevlin_mobile_services_GoogleServiceDelegateWrapperJni_leaderboardWillShow -->"));
}

TEST_F(GameServices, ConnectionSubmitsOfflineScoresAndMarksTheUserAuthenticated) {
    // A score stored before there is a connection. It should be sent later without this test
    // calling submitScore.
    NQS::GameDataManager::sharedGameDataManager().scoresInternal().createScore("xp", 42, false, 1000, 0, true);
    NotificationRecorder recorder({"SocialGameServiceConnected"});
    bool authenticatedWhenPosted = false;
    // This second observer reads the authenticated flag at the moment of the notification, to
    // prove that the flag is set before the posting and not after. The variable's address serves
    // as the observer's key for the removal below.
    NQS::NotificationCenter::m_sharedInstance.addObserver(
        "SocialGameServiceConnected", &authenticatedWhenPosted, [&](const std::string&, const NQS::NotificationData&) {
            authenticatedWhenPosted = NQS::GameCenter::isUserAuthenticated();
        });
    javatest::setState("GoogleServiceBridge.connect", "connected");
    EXPECT_TRUE(NQS::GameCenter::connect());
    // connect has already returned true, but the connected event is still waiting in the queue.
    EXPECT_FALSE(NQS::GameCenter::isUserAuthenticated());
    NQS::GlThreadQueue::instance().drain();
    // The lambda holds a reference to a local variable, so it must not stay registered after the
    // test.
    NQS::NotificationCenter::m_sharedInstance.removeObserver(&authenticatedWhenPosted);
    EXPECT_TRUE(NQS::GameCenter::isUserAuthenticated());
    EXPECT_TRUE(authenticatedWhenPosted);
    EXPECT_EQ(recorder.names(), std::vector<std::string>{"SocialGameServiceConnected"});
    auto submitted = javatest::callsTo("GoogleServiceBridge", "submitScore");
    ASSERT_EQ(submitted.size(), 1u);
    EXPECT_EQ(submitted[0].args, (std::vector<std::string>{"xp", "42"}));
}

TEST_F(GameServices, ConnectionFailureCarriesTheErrorCode) {
    NotificationRecorder recorder({"SocialGameServiceFailedToConnect"});
    // The part after the colon is the error code, which must turn up as "4" in the payload.
    javatest::setState("GoogleServiceBridge.connect", "failed:4");
    NQS::GameCenter::connect();
    ASSERT_TRUE(javatest::callStatic(kDelegate, "reportConnectionFailed", {""}, true).has_value());
    NQS::GlThreadQueue::instance().drain();
    // One failure comes from connect and one from the direct report; both must be there before
    // they are indexed.
    ASSERT_EQ(recorder.seen.size(), 2u);
    EXPECT_EQ(recorder.seen[0].payload, (std::map<std::string, std::string>{{"errorCode", "4"}}));
    EXPECT_EQ(recorder.seen[1].payload, (std::map<std::string, std::string>{{"errorCode", ""}}));
    EXPECT_TRUE(logged("GoogleService connection error: 4"));
    EXPECT_FALSE(NQS::GameCenter::isUserAuthenticated());
}

TEST_F(GameServices, RewardedAds) {
    RewardedAdsService* ads = RewardedAdsService::instance();
    // With no adReady state set, the answer is no.
    EXPECT_FALSE(ads->isAdReady());
    javatest::setState("RewardedAdsServiceBridge.adReady", "true");
    EXPECT_TRUE(ads->isAdReady());
    ads->showAd();
    EXPECT_EQ(javatest::callsTo("RewardedAdsServiceBridge", "showAd").size(), 1u);

    javatest::setInstanceNull("com/brevlin/mobile/services/RewardedAdsServiceBridge");
    EXPECT_FALSE(ads->isAdReady());
    EXPECT_TRUE(logged("RewardedAdsService::isAdReady ERROR rewardedAdsServiceImpl is null"));
}

// The call returns true both times, so the return value tells nothing about debug mode; the alert
// does.
TEST_F(GameServices, AdsAvailabilityIsDebugOnly) {
    std::vector<std::string> alerts;
    // The former sink is kept and put back below, because the new one writes into a local vector.
    auto previous = NQS::setAlertSink(
        [&](const std::string& title, const std::string& text) { alerts.push_back(title + ": " + text); });
    EXPECT_TRUE(RewardedAdsService::instance()->changeAdsAvailability());
    javatest::setState("ConfigurationService.debugPlayer", "yes");
    javatest::setState("ConfigurationService.debugRewardedAds", "yes");
    EXPECT_TRUE(RewardedAdsService::instance()->changeAdsAvailability());
    NQS::setAlertSink(previous);
    // Two calls but one alert: with both debug settings on, the call raises none.
    EXPECT_EQ(alerts, std::vector<std::string>{"Method not supported: This method is for debug only"});
}

} // namespace
