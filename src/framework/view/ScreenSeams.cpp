#include "framework/view/ScreenSeams.h"

#include "core/testing/ResetForTests.h"

namespace {
const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::framework, "ScreenSeams",
                                        [] { ScreenSeams::resetForTests(); });
} // namespace

void CountingBackKeyTracker::notifyBackButtonEvent(BackButtonEvent event) {
    ++m_events;
    m_last = event;
    if (event == popUpOn) ++m_openPopups;
    if (event == popUpOff && m_openPopups > 0) --m_openPopups;
}

ScreenSeams& ScreenSeams::instance() {
    static ScreenSeams* seams = new ScreenSeams; // never destroyed: screens may outlive static destruction
    return *seams;
}

void ScreenSeams::resetForTests() {
    ScreenSeams& seams = instance();
    seams.m_backKeyTracker = nullptr;
    seams.m_standInTracker = CountingBackKeyTracker();
    seams.isCampaignOnScreen = nullptr;
}
