// The publishing SDK's delegate events: called on Java threads, they reach the
// notification centre on the GL thread at the next frame, in calling order.
#include "shell/ShellTest.h"
#include "nqs/services/NotificationRecorder.h"

#include <thread>

namespace {

// Calls each delegate event by name on a Java thread, then steps one frame on the test's own
// thread and compares what the recorder saw with the expected notifications.
constexpr const char* kDelegate = "com/brevlin/mobile/services/ZORBDelegateWrapperJni";

using SdkDelegateExports = ShellTest;

TEST_F(SdkDelegateExports, EachEventPostsItsNotificationOnTheNextFrameInOrder) {
    const std::vector<std::pair<std::string, std::string>> events = {
        {"adShouldReward", "Rewarded Ad Should Reward"}, {"adDidClose", "Rewarded Ad Did Close"},
        {"adIsReady", "Rewarded Ad Is Ready"},           {"adIsNotReady", "Rewarded Ad Is Not Ready"},
        {"adWillShow", "Rewarded Ad Will Show"},         {"adShouldNotReward", "Rewarded Ad Should Not Reward"},
        {"appshelfWillShow", "Appshelf Will Show"},      {"appshelfDidClose", "Appshelf Did Close"},
    };
    std::vector<std::string> names;
    for (const auto& event : events) names.push_back(event.second);
    NotificationRecorder recorder(names);

    for (const auto& event : events) callOnJavaThread(kDelegate, event.first);
    // Each Java call has already returned here, so an empty recorder shows that the events wait in
    // the queue and are not posted from the Java thread.
    EXPECT_TRUE(recorder.seen.empty());

    frame();
    // Comparing whole lists catches a lost, doubled or reordered event alike.
    EXPECT_EQ(recorder.names(), names);
    for (const RecordedNotification& seen : recorder.seen) EXPECT_EQ(seen.thread, std::this_thread::get_id());
    EXPECT_TRUE(logged("Java_com_brevlin_mobile_services_ZORBDelegateWrapperJni_adDidClose -->"));
}

} // namespace
