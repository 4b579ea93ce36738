/*
 * Checks that a library-wide reset runs its registered hooks in a fixed order and puts
 * process-wide state back. The first test registers hooks out of order, lets them record
 * themselves, then shows that they are gone once their objects are destroyed. The second changes
 * several shared settings, resets once and reads them back.
 */
#include "core/testing/ResetForTests.h"

#include "core/log/CVarsContainer.h"
#include "core/log/Logger.h"
#include "core/log/qvAssert.h"
#include "core/log/qvLog.h"
#include "core/time/TimeSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using NQS::ResetForTestsHook;
using NQS::ResetLayer;

TEST(ResetForTests, UpperLayersRunFirstThenByNameAndAHookLeavesWithItsObject) {
    std::vector<std::string> ran;
    {
        // Registration order is core b, screens, core a, so neither that order nor its reverse
        // matches the expected run order.
        const ResetForTestsHook b(ResetLayer::core, "zz test b", [&] { ran.push_back("core b"); });
        const ResetForTestsHook screens(ResetLayer::screens, "zz test screens", [&] { ran.push_back("screens"); });
        const ResetForTestsHook a(ResetLayer::core, "zz test a", [&] { ran.push_back("core a"); });
        NQS::resetLibraryForTests();
        EXPECT_EQ(ran, (std::vector<std::string>{"screens", "core a", "core b"}));
    }
    ran.clear();
    // The hook objects died with the block above, so this second reset must add nothing to the
    // cleared list.
    NQS::resetLibraryForTests();
    EXPECT_TRUE(ran.empty());
    const std::vector<std::string> names = NQS::resetForTestsHookNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "zz test a"), 0);
}

class CountingObserver : public IDebugLayerObserver {
public:
    int events = 0;
    void onLogEvent(int, const std::string&, const std::string&) override { ++events; }
};

TEST(ResetForTests, CoreStateGoesBackToHowTheProcessStarted) {
    NQS::CVarsContainer::instance()->setVar("tutorial", "on", false);
    CountingObserver observer;
    // The observer is a local registered by pointer, so the reset has to drop it before the test
    // returns.
    NQS::Logger::instance()->registerObserver(&observer);
    qvLogEnable(true);
    qvzorb::TimeSource::set(1000);
    bool alerted = false;
    NQS::setAlertSink([&](const std::string&, const std::string&) { alerted = true; });

    NQS::resetLibraryForTests();

    EXPECT_FALSE(NQS::CVarsContainer::instance()->containsVar("tutorial"));
    EXPECT_FALSE(NQS::CVarsContainer::instance()->varChanged(false));
    qvPrint(QvLogLevel::Info, "QV", "after the reset");
    EXPECT_EQ(observer.events, 0);
    EXPECT_FALSE(QVLOG_ENABLED);
    EXPECT_FALSE(qvzorb::TimeSource::isSet());
    // The sink set above captures a local by reference and must not outlive this test, so an empty
    // one is expected back.
    EXPECT_FALSE(static_cast<bool>(NQS::setAlertSink(nullptr)));
    EXPECT_FALSE(alerted);
}

} // namespace
