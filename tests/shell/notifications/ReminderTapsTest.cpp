// A tapped reminder comes back from a Java thread: the scene of a launching
// tap is kept for one question, a tap on a running app becomes
// "localNotification" a moment later, and the go-ahead to exit follows the
// before-exit callback.
#include "nqs/services/NotificationRecorder.h"
#include "shell/ShellTest.h"
#include "shell/notifications/LocalNotificationHandler.h"

namespace {

constexpr const char* kCallback = "com/brevlin/mobile/services/LocalNotificationCallback";

using ReminderTaps = ShellTest;

TEST_F(ReminderTaps, EachStateIsHandledAsTheAppWas) {
    const struct {
        int state;
        const char* posted; // the payload's "state"; null: nothing posted
        const char* remembered;
    } cases[] = {
        {1, nullptr, "room"},
        {2, "background", ""},
        {3, "active", ""},
        {4, nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        javatest::clearCalls();
        NotificationRecorder recorder({"localNotification"});
        callOnJavaThread(kCallback, "notificationTapped", {"GiftReady", "A gift!", "room", std::to_string(c.state)});
        frame(); // the tap is handled; a post waits for its 0.001 s
        EXPECT_TRUE(recorder.seen.empty());
        frames(3);
        if (c.posted == nullptr) {
            EXPECT_TRUE(recorder.seen.empty());
        } else {
            ASSERT_EQ(recorder.seen.size(), 1u);
            const std::map<std::string, std::string> expected = {{"notificationId", "localNotification"},
                                                                 {"uid", "GiftReady"},
                                                                 {"extraParams", "room"},
                                                                 {"state", c.posted}};
            EXPECT_EQ(recorder.seen[0].payload, expected);
        }
        const auto events = javatest::callsTo("AnalyticsService", "logEventWithParam2");
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].args,
                  (std::vector<std::string>{"Local Notifications", "ID", "GiftReady", "Text", "A gift!", "false"}));
        EXPECT_TRUE(logged("id=GiftReady text=A gift!"));
        auto* handler = LocalNotificationHandler::sharedHandler();
        EXPECT_EQ(handler->getAndClearNotificationSceneName(), c.remembered);
        EXPECT_EQ(handler->getAndClearNotificationSceneName(), "");
    }
}

TEST_F(ReminderTaps, ALaterLaunchingTapReplacesTheSceneAndATapBeforeTheFirstFrameWaitsForIt) {
    callOnJavaThread(kCallback, "notificationTapped", {"a", "x", "kitchen", "1"});
    callOnJavaThread(kCallback, "notificationTapped", {"b", "y", "garden", "1"});
    EXPECT_EQ(LocalNotificationHandler::sharedHandler()->getAndClearNotificationSceneName(), "");
    frame();
    EXPECT_EQ(LocalNotificationHandler::sharedHandler()->getAndClearNotificationSceneName(), "garden");
}

TEST_F(ReminderTaps, TheGoAheadToExitComesAMomentAfterTheCallback) {
    callOnJavaThread(kCallback, "beforeAppExit");
    frame();
    EXPECT_TRUE(javatest::callsTo("EngineActivity", "exitAppAfterCallback").empty());
    frames(2);
    EXPECT_EQ(javatest::callsTo("EngineActivity", "exitAppAfterCallback").size(), 1u);
}

} // namespace
