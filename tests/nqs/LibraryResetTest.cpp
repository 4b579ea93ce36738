// The library's one reset for tests reaches the application library's
// singletons: each goes back to how the process started.
#include "core/testing/ResetForTests.h"

#include "JvmHarness.h"
#include "nqs/jni/JniHelper.h"
#include "nqs/jni/KeyValueStorage.h"
#include "nqs/notification/NotificationCenter.h"
#include "nqs/services/CMService.h"
#include "nqs/services/GameCenter.h"
#include "nqs/services/LocalNotificationManager.h"
#include "nqs/services/S3ServiceWrapper.h"
#include "nqs/threading/GlThreadQueue.h"
#include "nqs/wallet/WalletManager.h"

#include <gtest/gtest.h>

namespace {

// Every callback raises the same counter, so a count of 0 rules out a delivery of any kind.
class CountingObserver : public NQS::INotification {
public:
    int calls = 0;
    void fileLoaded(const char*) override { ++calls; }
    void fileDoesntExist(const char*) override { ++calls; }
    void fileNotReachable(const char*) override { ++calls; }
    void configurationUpdateDone() override { ++calls; }
};

// Each singleton is first moved away from its starting state, then one reset runs, then each is
// looked at again in about the same order. A singleton added to the reset needs both halves here,
// because a check without a prior change would pass even if the reset did nothing.
TEST(LibraryReset, ApplicationLibrarySingletonsStartAfresh) {
    int owner = 0;
    NQS::NotificationCenter::m_sharedInstance.addObserver("Anything", &owner,
                                                          [](const std::string&, const NQS::NotificationData&) {});
    bool ran = false;
    NQS::GlThreadQueue::instance().post([&] { ran = true; });
    NQS::KeyValueStorage::m_keyPrefix = "Old.1.DefaultUser.";
    NQS::GameCenter::m_isConnected = true;
    NQS::WalletManager::setWalletConfigFile("/nowhere/Wallet.plist");
    // While this redirection holds, looking up the storage class leads to a name that does not
    // exist, so the non-null findClass result below shows that it was removed.
    NQS::jni::redirectClassForTests("com/brevlin/mobile/services/KeyValueStorage", "com/brevlin/none/Missing");
    qvServices::LocalNotificationManager::sharedManager()->scheduleNotification("GiftReady", 1700000000, "gift", "",
                                                                                {});
    CountingObserver observer;
    NQS::S3ServiceWrapper::instance()->registerObserver(&observer);

    NQS::resetLibraryForTests();

    EXPECT_EQ(NQS::NotificationCenter::m_sharedInstance.getTotalRegistrationsCount(), 0);
    EXPECT_EQ(NQS::GlThreadQueue::instance().pendingCount(), 0u);
    // Draining after the count check would run the posted task if it were still queued, and ran
    // would turn true.
    NQS::GlThreadQueue::instance().drain();
    EXPECT_FALSE(ran);
    EXPECT_TRUE(NQS::KeyValueStorage::m_keyPrefix.empty());
    EXPECT_FALSE(NQS::GameCenter::isUserAuthenticated());
    EXPECT_EQ(NQS::WalletManager::m_walletConfigFile, "Wallet.plist");
    EXPECT_NE(NQS::jni::findClass(javatest::env(), "com/brevlin/mobile/services/KeyValueStorage"), nullptr);
    EXPECT_EQ(qvServices::LocalNotificationManager::sharedManager()->findRequest("GiftReady"), nullptr);
    // This would reach the observer through fileLoaded if its registration had survived the reset.
    NQS::S3ServiceWrapper::instance()->sendNotification("fileLoaded", "a.plist");
    EXPECT_EQ(observer.calls, 0);
}

} // namespace
