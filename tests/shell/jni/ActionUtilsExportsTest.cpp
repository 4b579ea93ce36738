// The app's general callbacks, called on Java threads: the calling-thread
// answers, the queued notifications and purchases, the shelf, and the ad
// networks' events, of which only the closes run while the game is paused.
#include "shell/ShellTest.h"
#include "core/log/CVarsContainer.h"
#include "nqs/jni/KeyValueStorage.h"
#include "nqs/services/NotificationRecorder.h"
#include "nqs/wallet/WalletManager.h"
#include "shell/ads/AdGeneratorService.h"
#include "shell/ads/ChartboostService.h"

#include <cstdio>
#include <fstream>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace {

// Calls the exported functions on Java threads and compares what is visible before and after
// frame(), which runs queued work on the test's own thread. Direct answers are checked together
// with an empty queue, to prove that nothing was postponed. Queued calls must show no effect until
// the frame. Ad events pass through the shared services to whichever AdObserver is registered
// there, and it may be called from either thread.
constexpr const char* kActions = "com/brevlin/mobile/services/ActionUtilsWrapperJni";

// Records the ad-network callbacks with the thread they came on.
class AdObserver : public NQS::INotification {
public:
    // The file callbacks record nothing, so seen() holds ad events alone.
    void fileLoaded(const char*) override {}
    void fileDoesntExist(const char*) override {}
    bool onChartboostLoad(const char* location, bool loaded) override {
        record(std::string("load ") + location + (loaded ? " true" : " false"));
        return answerLoad;
    }
    void onChartboostClose(const char* location) override { record(std::string("close ") + location); }
    void onChartboostCached(const char* location) override { record(std::string("cached ") + location); }
    void onInterstitialAdReceived(bool received) override {
        record(std::string("received ") + (received ? "true" : "false"));
    }
    void onInterstitialAdClose() override { record("interstitial close"); }

    // Returns a copy made under the lock, so the caller can compare it while another thread
    // records.
    std::vector<std::string> seen() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_seen;
    }
    std::thread::id lastThread() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lastThread;
    }
    // Read without the lock on the Java thread, so set it before the call that asks for it.
    bool answerLoad = false;

private:
    // Stores the event and its thread under one lock, so lastThread() belongs to the newest entry
    // in seen().
    void record(const std::string& what) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_seen.push_back(what);
        m_lastThread = std::this_thread::get_id();
    }
    std::mutex m_mutex;
    std::vector<std::string> m_seen;
    std::thread::id m_lastThread;
};

using ActionUtilsExports = ShellTest;

TEST_F(ActionUtilsExports, VariablesAndTheSceneIndexAnswerOnTheCallingThread) {
    callOnJavaThread(kActions, "setVar", {"SHOW_ADS_IN_SCENE", "2.5"});
    EXPECT_EQ(callOnJavaThread(kActions, "getVar", {"SHOW_ADS_IN_SCENE"}), "2.5");
    // A variable that was never set answers "0.0" instead of failing.
    EXPECT_EQ(callOnJavaThread(kActions, "getVar", {"neverSet"}), "0.0");
    EXPECT_EQ(callOnJavaThread(kActions, "getSceneIndex"), "0");
    // These three must leave the queue empty as well, which is why they run before the count is
    // checked.
    for (const char* nothing : {"showExitDialog", "hideExitDialog", "scaleScene"}) callOnJavaThread(kActions, nothing);
    EXPECT_EQ(NQS::GlThreadQueue::instance().pendingCount(), 0u);
    EXPECT_FLOAT_EQ(NQS::CVarsContainer::instance()->getFloatVar("SHOW_ADS_IN_SCENE"), 2.5f);
}

TEST_F(ActionUtilsExports, NotificationsArriveAtTheNextFrameInCallingOrder) {
    // Each pair is the Java method and the notification it must post. onBackPressed appears twice
    // because equal notifications must not be merged.
    const std::vector<std::pair<std::string, std::string>> calls = {
        {"adsBlockingViewAdded", "blockingViewAdded"},
        {"adsBlockingViewRemoved", "blockingViewRemoved"},
        {"inAppPurchaseComplete", "2034"},
        {"inAppPurchaseRefund", "2033"},
        {"inAppPurchaseFailed", "2032"},
        {"onBackPressed", "backButtonPressed"},
        {"onBackPressed", "backButtonPressed"},
        {"notifyCameraTookPicture", "CameraTookPicture"},
    };
    std::vector<std::string> expected;
    for (const auto& call : calls) expected.push_back(call.second);
    // Listens before the first call, so a notification sent too early would be caught by the check
    // ahead of the frame.
    NotificationRecorder recorder(expected);
    for (const auto& call : calls) callOnJavaThread(kActions, call.first);
    EXPECT_TRUE(recorder.seen.empty());
    frame();
    EXPECT_EQ(recorder.names(), expected);
    // A second frame must add nothing: a queued notification runs once.
    frame();
    EXPECT_EQ(recorder.seen.size(), expected.size());
}

TEST_F(ActionUtilsExports, APurchaseIsCreditedBeforeItIsAnnounced) {
    char path[] = "/tmp/shell-wallet-XXXXXX";
    // mkstemp writes the final name into path, which therefore has to be a writable array. The
    // descriptor is closed because the stream below opens the file by name.
    int fd = mkstemp(path);
    ASSERT_NE(fd, -1);
    close(fd);
    // The temporary stream closes at the end of this statement, so the whole file is on disk
    // before the wallet is given its path.
    std::ofstream(path) << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>products</key><dict>
    <key>coinspack</key><dict><key>type</key><string>coins</string><key>quantity</key><integer>200</integer></dict>
  </dict>
  <key>values</key><dict><key>coins</key><integer>50</integer></dict>
</dict></plist>
)";
    NQS::WalletManager::setWalletConfigFile(path);
    std::vector<int> coinsWhenAnnounced;
    // Reads the balance inside the announcement. Read after the frame, it would be the same
    // whichever came first.
    NQS::NotificationCenter::m_sharedInstance.addObserver(
        "2034", this, [&](const std::string&, const NQS::NotificationData&) {
            coinsWhenAnnounced.push_back(NQS::WalletManager::instance()->getWalletQuantity("coins"));
        });

    callOnJavaThread(kActions, "newPurchase", {"coinspack"});
    // An unknown product is still announced but adds nothing: 50 + 200 gives 250 for the first
    // call, and the second finds 250 again.
    callOnJavaThread(kActions, "newPurchase", {"unknownProduct"});
    EXPECT_TRUE(coinsWhenAnnounced.empty());
    frame();
    EXPECT_EQ(coinsWhenAnnounced, (std::vector<int>{250, 250}));

    // The callback writes to a local vector, and the notification center outlives this test.
    NQS::NotificationCenter::m_sharedInstance.removeObserver(this);
    std::remove(path);
}

TEST_F(ActionUtilsExports, TheShelfOpensOnlyWhenItsReadyFlagIsExactlyYes) {
    for (const char* flag : {"", "Yes", "no"}) {
        SCOPED_TRACE(flag);
        // The first entry skips the call, so it covers a flag that was never set; it has to come
        // before the others store one.
        if (*flag != '\0') javatest::setState("UserDataService.zorbMoreAppsReady", flag);
        callOnJavaThread(kActions, "startBookshelf");
        EXPECT_TRUE(javatest::callsTo("AppshelfServiceBridge", "showAppshelf").empty());
    }
    javatest::setState("UserDataService.zorbMoreAppsReady", "yes");
    callOnJavaThread(kActions, "startBookshelf");
    const auto shown = javatest::callsTo("AppshelfServiceBridge", "showAppshelf");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].args, std::vector<std::string>{"moreApps"});
    // The shelf was opened without a frame, straight from the calling thread.
    EXPECT_EQ(NQS::GlThreadQueue::instance().pendingCount(), 0u);
}

TEST_F(ActionUtilsExports, ALoadedAdIsJudgedOnTheCallingThreadByTheObserver) {
    // With no observer registered the answer is "false", even though the ad is reported as loaded.
    EXPECT_EQ(callOnJavaThread(kActions, "onChartboostLoad", {"Level Start", "true"}), "false");

    AdObserver observer;
    observer.answerLoad = true;
    qvServices::ChartboostService::instance()->setOnChartboostResponseReceiveObserver(&observer);
    EXPECT_EQ(callOnJavaThread(kActions, "onChartboostLoad", {"Level Start", "true"}), "true");
    EXPECT_EQ(observer.seen(), std::vector<std::string>{"load Level Start true"});
    // The observer ran on the Java thread: Java waits for the answer, so it cannot be queued for a
    // frame.
    EXPECT_NE(observer.lastThread(), std::this_thread::get_id());
    EXPECT_EQ(NQS::GlThreadQueue::instance().pendingCount(), 0u);
}

TEST_F(ActionUtilsExports, OnlyTheClosesOfAShownAdRunWhileTheGameIsPausedAndStopped) {
    AdObserver observer;
    qvServices::ChartboostService::instance()->setOnChartboostResponseReceiveObserver(&observer);
    qvServices::AdGeneratorService::instance()->setOnInterstitialAdReceiveObserver(&observer);
    engine::Director& director = engine::Director::instance();
    // The game is both stopped and paused, so ordinary queued work has to wait.
    director.stopAnimation();
    director.pause();

    // Closes and ordinary events alternate, so the check shows the closes overtaking an event that
    // was queued earlier.
    callOnJavaThread(kActions, "onChartboostCached", {"Home"});
    callOnJavaThread(kActions, "onChartboostClose", {"Home"});
    callOnJavaThread(kActions, "onInterstitialAdReceived", {"true"});
    callOnJavaThread(kActions, "onInterstitialAdClose");
    frame();
    EXPECT_EQ(observer.seen(), (std::vector<std::string>{"close Home", "interstitial close"}));
    // The closes still wait for the frame and run on the test's thread, not on the Java thread
    // that reported them.
    EXPECT_EQ(observer.lastThread(), std::this_thread::get_id());
    frame();
    EXPECT_EQ(observer.seen().size(), 2u);

    // Once the game runs again, the held events follow in the order they were called.
    director.startAnimation();
    director.resume();
    frame();
    EXPECT_EQ(observer.seen(),
              (std::vector<std::string>{"close Home", "interstitial close", "cached Home", "received true"}));
}

TEST_F(ActionUtilsExports, ACallbackWhoseObserverWentAwayDoesNothing) {
    AdObserver observer;
    qvServices::ChartboostService::instance()->setOnChartboostResponseReceiveObserver(&observer);
    qvServices::AdGeneratorService::instance()->setOnInterstitialAdReceiveObserver(&observer);
    callOnJavaThread(kActions, "onChartboostCached", {"Home"});
    callOnJavaThread(kActions, "onInterstitialAdClose");
    // The observers are removed after the events were queued. Each event must therefore look up
    // its observer when it runs; a pointer kept from the time of the call would still reach this
    // one. One ordinary event and one close cover both kinds of queued work.
    qvServices::ChartboostService::instance()->setOnChartboostResponseReceiveObserver(nullptr);
    qvServices::AdGeneratorService::instance()->setOnInterstitialAdReceiveObserver(nullptr);
    frame();
    EXPECT_TRUE(observer.seen().empty());
}

} // namespace
