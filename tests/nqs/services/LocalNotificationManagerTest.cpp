/*
 * Drives a notification manager against a fake Java platform and compares what the manager
 * remembers with what reached the service. The fixture pins the clock before each test, so the
 * fire times that debug mode derives are exact numbers. Tests schedule or remove through the
 * manager, then read the recorded platform calls, the fake service state and findRequest. These
 * can differ, because debug mode sends requests on without remembering them.
 */
#include "JvmHarness.h"

#include "core/time/TimeSource.h"
#include "nqs/jni/JniHelper.h"
#include "core/log/qvLog.h"
#include "nqs/services/LocalNotificationManager.h"

#include <android/log_sink.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

constexpr const char* kServiceClass = "com/brevlin/mobile/services/LocalNotificationService";

class LocalNotifications : public testing::Test {
protected:
    void SetUp() override {
        qvLogEnable(true);
        // The expected debug fire time of 1700000010 is this value plus 10, so changing one means
        // changing the other.
        qvzorb::TimeSource::set(1700000000);
    }

    static std::vector<Args> scheduled() { return argsOf("scheduleNotification"); }
    static std::vector<Args> removed() { return argsOf("removeNotification"); }
    // Keeps only the argument lists, in call order, so one equality check covers the number of
    // calls, their order and their values.
    static std::vector<Args> argsOf(const std::string& method) {
        std::vector<Args> found;
        for (const auto& call : javatest::callsTo("LocalNotificationService", method)) {
            found.push_back(call.args);
        }
        return found;
    }

    qvServices::LocalNotificationManager manager;
};

TEST_F(LocalNotifications, ScheduleReachesThePlatformWithTheSceneAndIsRememberedOnce) {
    manager.scheduleNotification("GiftReady", 1700003600, "Mibbi has a gift", "", {{"scene", "room"}, {"x", "y"}});
    manager.scheduleNotification("GiftReady", 1700007200, "again", "", {{"scene", "garden"}});
    manager.scheduleNotification("FunNeeded", 1700000100, "play?", "ding.mp3", {{"other", "v"}});

    // Of the user info only the "scene" entry is passed on: the "x" entry is dropped, and
    // FunNeeded, which has no scene, sends an empty fifth argument.
    EXPECT_EQ(scheduled(), (std::vector<Args>{{"GiftReady", "1700003600", "Mibbi has a gift", "", "room"},
                                              {"GiftReady", "1700007200", "again", "", "garden"},
                                              {"FunNeeded", "1700000100", "play?", "ding.mp3", ""}}));
    // Both GiftReady requests reached the platform, but the second replaces the first in the
    // manager's memory, so time, text and scene all come from the later call.
    const auto* gift = manager.findRequest("GiftReady");
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->fireTime, 1700007200);
    EXPECT_EQ(gift->text, "again");
    EXPECT_EQ(gift->userInfo.at("scene"), "garden");
    EXPECT_EQ(javatest::state("LocalNotificationService.GiftReady.FireTime"), "1700007200");
    EXPECT_EQ(javatest::state("LocalNotificationService.FunNeeded.Scene"), "");
}

TEST_F(LocalNotifications, RemoveForgetsAndCancelsAlsoWhenNeverScheduled) {
    manager.scheduleNotification("GiftReady", 1700003600, "gift", "", {{"scene", "room"}});
    manager.removeNotification("GiftReady");
    // A name the manager does not know is still cancelled on the platform, which may hold a
    // request that this object never saw.
    manager.removeNotification("Unknown");

    EXPECT_EQ(manager.findRequest("GiftReady"), nullptr);
    EXPECT_EQ(removed(), (std::vector<Args>{{"GiftReady"}, {"Unknown"}}));
    EXPECT_FALSE(javatest::state("LocalNotificationService.GiftReady.FireTime").has_value());
}

TEST_F(LocalNotifications, DebugModeFiresRememberedRequestsSoonAndForgetsThem) {
    manager.scheduleNotification("A", 1700100000, "a", "", {{"scene", "s1"}});
    manager.scheduleNotification("B", 1700200000, "b", "", {});
    manager.scheduleNotification("C", 1700300000, "c", "", {});
    // Drops the three calls made so far, so that the next expectation sees only those that
    // setDebugMode makes itself.
    javatest::clearCalls();

    // Switching debug mode on sends the remembered requests again, each at now + 10 instead of its
    // own time: A moves from 1700100000 to 1700000010. Afterwards they are forgotten.
    manager.setDebugMode(true);
    EXPECT_EQ(scheduled(), (std::vector<Args>{{"A", "1700000010", "a", "", "s1"},
                                              {"B", "1700000010", "b", "", ""},
                                              {"C", "1700000010", "c", "", ""}}));
    EXPECT_EQ(manager.findRequest("A"), nullptr);

    // In debug mode a new request fires soon and is not remembered; a removal
    // still reaches the platform.
    javatest::clearCalls();
    manager.scheduleNotification("D", 1700900000, "d", "", {});
    manager.removeNotification("A");
    EXPECT_EQ(scheduled(), (std::vector<Args>{{"D", "1700000010", "d", "", ""}}));
    EXPECT_EQ(manager.findRequest("D"), nullptr);
    EXPECT_EQ(removed(), (std::vector<Args>{{"A"}}));

    manager.setDebugMode(false);
    manager.scheduleNotification("E", 1700900000, "e", "", {});
    // The fatal form of the check ends the test here on null, before the next line dereferences
    // the result.
    ASSERT_NE(manager.findRequest("E"), nullptr);
    EXPECT_EQ(manager.findRequest("E")->fireTime, 1700900000);
}

TEST_F(LocalNotifications, MissingServicePiecesAreLoggedAndNothingIsCalled) {
    // First failure case: the class is found but its service object is null. The log text for it
    // names the object with a small first letter, while the missing class below is logged with a
    // capital one.
    javatest::setInstanceNull(kServiceClass);
    manager.scheduleNotification("A", 1700100000, "a", "", {});
    manager.removeNotification("A");
    EXPECT_TRUE(androidlog::contains(
        "QV", "LocalNotificationService::scheduleNotification: ERROR localNotificationService is null"));
    EXPECT_TRUE(androidlog::contains(
        "QV", "LocalNotificationService::removeNotificationMethod: ERROR localNotificationService is null"));
    // Brings the service object back, so the next failure can come only from the class lookup.
    javatest::setInstanceNull(kServiceClass, false);

    NQS::jni::redirectClassForTests(kServiceClass, "com/brevlin/none/Missing");
    manager.scheduleNotification("A", 1700100000, "a", "", {});
    EXPECT_TRUE(androidlog::contains(
        "QV", "LocalNotificationService::scheduleNotification: ERROR LocalNotificationService is null"));
    EXPECT_TRUE(scheduled().empty());
    EXPECT_TRUE(removed().empty());
}

TEST_F(LocalNotifications, DebugObserversAreKeptButHearNothingOfTheTrace) {
    struct Observer : IDebugLayerObserver {
        int events = 0;
        void onLogEvent(int, const std::string&, const std::string&) override { ++events; }
    } first, second;
    manager.registerObserver(&first);
    manager.registerObserver(&second);
    // A null observer is ignored: the list compared below holds just the two real ones, in the
    // order they were registered.
    manager.registerObserver(nullptr);
    manager.scheduleNotification("A", 1700100000, "a", "", {});
    manager.setDebugMode(true);
    EXPECT_EQ(first.events + second.events, 0);
    EXPECT_EQ(manager.debugObservers(), (std::vector<IDebugLayerObserver*>{&first, &second}));
    manager.unregisterObserver(&first);
    EXPECT_EQ(manager.debugObservers(), (std::vector<IDebugLayerObserver*>{&second}));
}

TEST_F(LocalNotifications, SharedManagerIsOneObject) {
    EXPECT_EQ(qvServices::LocalNotificationManager::sharedManager(),
              qvServices::LocalNotificationManager::sharedManager());
    // The other tests switch debug mode on the fixture's own manager, so the shared object is
    // unaffected and still reports false.
    EXPECT_FALSE(qvServices::LocalNotificationManager::sharedManager()->isDebugMode());
}

} // namespace
