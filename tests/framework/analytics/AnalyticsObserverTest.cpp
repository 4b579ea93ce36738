// The analytics and app-context observers: notifications turned into
// analytics calls (seen at the stand-in Java service) and user data.
#include "../touch/TouchTest.h"

#include "core/time/TimeSource.h"
#include "framework/analytics/AnalyticsObserver.h"
#include "framework/analytics/AppContextObserver.h"
#include "framework/nodes/NQPressableNode.h"
#include "nqs/services/UserDataService.h"
#include "shell/app/LaunchSeams.h"

namespace {

using Args = std::vector<std::string>;

// Each value is wrapped in an engine string, and setObject takes the object first and the key
// second. The tests pass the result straight to post() and never release it.
engine::Dictionary* dict(const std::vector<std::pair<std::string, std::string>>& entries) {
    engine::Dictionary* d = engine::Dictionary::create();
    for (const auto& [key, value] : entries) d->setObject(engine::String::create(value), key);
    return d;
}

// Posts on the shared centre. The tests check results right after posting, without running a
// frame, so they rely on observers being called before this returns.
void post(const std::string& name, engine::Dictionary* payload) {
    NQS::NotificationCenter::m_sharedInstance.postNotification(name, NQS::NotificationData(payload));
}

// Flattens each recorded call to its method and arguments joined by single spaces, in call order,
// leaving out other services. A call to logEvent with "A" and "true" becomes "logEvent A true".
// Argument boundaries are lost, so an argument with spaces in it looks like several.
std::vector<std::string> analyticsCalls() {
    std::vector<std::string> out;
    for (const auto& call : javatest::calls()) {
        if (call.service != "AnalyticsService") continue;
        std::string line = call.method;
        for (const std::string& arg : call.args) line += " " + arg;
        out.push_back(line);
    }
    return out;
}

class AnalyticsObserverTest : public TouchTest {
protected:
    // The recorded calls are cleared last, so whatever set-up and registration caused is gone and
    // a test can compare the whole list exactly.
    void SetUp() override {
        TouchTest::SetUp();
        observer.registerObserver();
        javatest::clearCalls();
    }
    // GoogleTest builds a new fixture for each test, so pending timed events never carry over from
    // one test to the next.
    AnalyticsObserver observer;
};

TEST_F(AnalyticsObserverTest, ATimedEventIsRefusedAgainUntilItEnds) {
    post("logAnalyticsEvent", dict({{"eventName", "A"}, {"timed", "yes"}, {"notificationId", "logAnalyticsEvent"}}));
    // Refused while A is pending: this post leaves a log line but no entry in the expected calls.
    post("logAnalyticsEvent", dict({{"eventName", "A"}, {"timed", "yes"}}));
    EXPECT_TRUE(logged("AnalyticsObserver - trying to log Analytics event A before ending previous timed event"));
    post("endAnalyticsTimedEvent", dict({{"eventName", "A"}, {"notificationId", "endAnalyticsTimedEvent"}}));
    // The end has freed the name, so A is accepted again. Without "timed" the flag is false, and
    // the extra "level" entry selects the call with parameters.
    post("logAnalyticsEvent", dict({{"eventName", "A"}, {"level", "3"}}));
    EXPECT_EQ(analyticsCalls(), (Args{"logEvent A true", "endTimedEvent A", "logEventWithParams A level, 3, false"}))
        << "\"notificationId\" is no parameter";
    EXPECT_TRUE(observer.getPendingTimedEvents().empty());
}

TEST_F(AnalyticsObserverTest, OnlyYesMakesATimedEventAndAnUntimedOneCannotEnd) {
    // The comparison is case-sensitive: "YES" still logs the event, but as untimed, so nothing is
    // pending for the end that follows.
    post("logAnalyticsEvent", dict({{"eventName", "B"}, {"timed", "YES"}}));
    post("endAnalyticsTimedEvent", dict({{"eventName", "B"}}));
    EXPECT_EQ(analyticsCalls(), Args{"logEvent B false"});
    EXPECT_TRUE(logged("AnalyticsObserver - trying to end Analytics timed event B before logging it"));
}

TEST_F(AnalyticsObserverTest, PayloadsWithoutADictionaryOrANameAreLoggedAndIgnored) {
    NQS::NotificationCenter::m_sharedInstance.postNotification("logAnalyticsEvent");
    NQS::NotificationCenter::m_sharedInstance.postNotification("endAnalyticsTimedEvent");
    NQS::NotificationCenter::m_sharedInstance.postNotification("sendAnalyticsView");
    post("logAnalyticsEvent", dict({{"level", "3"}}));
    // An empty screen name is treated like a missing one and sends no view.
    post("sendAnalyticsView", dict({{"screenName", ""}}));
    EXPECT_TRUE(analyticsCalls().empty());
    EXPECT_TRUE(logged("AnalyticsObserver - logAnalyticsEvent without a dictionary, ignored"));
    EXPECT_TRUE(logged("AnalyticsObserver - logAnalyticsEvent without \"eventName\", ignored"));
    // A valid post at the end shows that the observer was listening all along, so the empty list
    // above came from the payloads.
    post("sendAnalyticsView", dict({{"screenName", "Kitchen"}}));
    EXPECT_EQ(analyticsCalls(), Args{"sendView Kitchen"});
}

TEST_F(AnalyticsObserverTest, ATouchedButtonIsReportedByItsUniqueIdElseItsToolId) {
    TouchScreen* screen = openTouchScreen("nodes/press.ccbi");
    ASSERT_NE(screen, nullptr);
    // Touches reach the observer through the screen, not through the notification centre as in the
    // tests above.
    screen->registerNodeTouchObserver(&observer);
    auto* ok = find<NQPressableNode>(screen, "ok");
    // Gives this node both ids, so the first tap shows that uniqueId wins over toolId.
    ok->setProperty("uniqueId", "okButton");
    tap({120, 120}); // uniqueId and toolId
    tap({320, 420}); // toolId only
    tap({520, 420}); // "id" only: nothing to report
    EXPECT_EQ(analyticsCalls(), (Args{"logEventWithParam Botton_Clicked Button_ID okButton false",
                                      "logEventWithParam Botton_Clicked Button_ID cup false"}));
    // The screen was handed the address of a fixture member, so it is detached before the fixture
    // goes away.
    screen->unregisterNodeTouchObserver(&observer);
}

class AppContextObserverTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // A fixed time lets the stored start time be compared as an exact string.
        qvzorb::TimeSource::set(1780315200);
        observer.registerObserver();
    }
    void TearDown() override {
        // The time source is set through static calls and outlives the fixture, so the system
        // clock is put back for later tests.
        qvzorb::TimeSource::useSystemClock();
        FrameworkTest::TearDown();
    }
    AppContextObserver observer;
};

TEST_F(AppContextObserverTest, ALocationIsRememberedAndStoredWithItsStartTime) {
    post("setAppLocationContext", dict({{"context", "kitchen"}}));
    EXPECT_EQ(observer.getLocationContext(), "kitchen");
    EXPECT_EQ(NQS::UserDataService::instance()->get("sceneName"), "kitchen");
    EXPECT_EQ(NQS::UserDataService::instance()->get("sceneStartTime"), "1780315200");
    // The pop-up context is held apart from the location, which stays "kitchen" in the store.
    post("setAppPopupContext", dict({{"context", "market"}}));
    EXPECT_EQ(observer.getPopupContext(), "market");
    EXPECT_EQ(NQS::UserDataService::instance()->get("sceneName"), "kitchen") << "a pop-up stores nothing";
}

TEST_F(AppContextObserverTest, AReportWithoutContextWritesNothing) {
    // Covers both ways to lack a context: a dictionary with another key, and no dictionary at all.
    post("setAppLocationContext", dict({{"where", "kitchen"}}));
    NQS::NotificationCenter::m_sharedInstance.postNotification("setAppLocationContext");
    NQS::NotificationCenter::m_sharedInstance.postNotification("setAppPopupContext");
    EXPECT_EQ(observer.getLocationContext(), "");
    EXPECT_EQ(observer.getPopupContext(), "");
    // The test above writes both keys, so this also relies on stored user data not carrying over
    // between tests.
    EXPECT_EQ(NQS::UserDataService::instance()->get("sceneName"), "");
    EXPECT_EQ(NQS::UserDataService::instance()->get("sceneStartTime"), "");
    EXPECT_TRUE(logged("AppContextObserver - setAppLocationContext without \"context\", ignored"));
}

TEST_F(AppContextObserverTest, TheLaunchMakesTheRealObserver) {
    useAppContextObserverInLaunch(); // done at load; a test may have reset the launch's seams since
    std::unique_ptr<qvServices::AppContextSeam> made = qvServices::LaunchSeams::instance().makeAppContextObserver();
    // Also fails when the factory returns null, since dynamic_cast of a null pointer gives null.
    EXPECT_NE(dynamic_cast<AppContextObserver*>(made.get()), nullptr);
}

} // namespace
