#include "framework/view/ScreenSeams.h"

#include "core/testing/ResetForTests.h"

namespace {

// The seams as the library's load left them. Taken at the first reset: the
// test harness resets before any test, after every static registrar ran.
const ScreenSeams& seamsAtLoad() {
    static const ScreenSeams* atLoad = new ScreenSeams(ScreenSeams::instance());
    return *atLoad;
}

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
    seams = seamsAtLoad();
    seams.m_standInTracker = CountingBackKeyTracker();
}
