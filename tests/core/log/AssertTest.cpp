/*
 * Covers two families of assert and alert functions, those in NQS and the global ones, and the
 * demangler. The NQS assert throws its report and the NQS alert writes to standard error. The
 * global ones go through a handler and a sink that can be replaced; by default they end the
 * process and show the engine's message box. Handler, sink and observer are process-wide, so a
 * test that sets one sets it back to null for the tests after it.
 */
#include "core/log/Demangle.h"
#include "core/log/qvAssert.h"

#include <engine/MessageBox.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Thrown by the test's own handler, which leaves the assert before the default can end the
// process. Being a separate type, it cannot be confused with an exception from elsewhere.
struct GlobalAssertRaised {
    std::string report;
};

} // namespace

TEST(Assert, NqsAssertWritesReportAndThrowsIt) {
    testing::internal::CaptureStderr();
    try {
        NQS::qv_assert("Scores.cpp", 42, "itr != m_scores.end()");
        FAIL() << "did not throw";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Assertion failed at Scores.cpp:42 (itr != m_scores.end())\n");
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Assertion failed at Scores.cpp:42 (itr != m_scores.end())\n");
}

TEST(Assert, GlobalAssertGoesThroughReplaceableHandler) {
    NQS::setAssertHandler([](const std::string& report) { throw GlobalAssertRaised{report}; });
    try {
        QV_ASSERT(1 + 1 == 3);
        FAIL() << "handler not called";
    } catch (const GlobalAssertRaised& raised) {
        // The macro supplies file and line, and the path depends on the build, so only the fixed
        // start, the file name and the expression's text at the end are compared.
        EXPECT_EQ(raised.report.rfind("Assertion failed at ", 0), 0u);
        EXPECT_NE(raised.report.find("AssertTest.cpp:"), std::string::npos);
        const std::string tail = " (1 + 1 == 3)\n";
        EXPECT_EQ(raised.report.substr(raised.report.size() - tail.size()), tail);
    }
    NQS::setAssertHandler(nullptr);
}

TEST(AssertDeathTest, GlobalAssertDefaultEndsWithStatusOne) {
    // This style starts the test program anew for the child instead of continuing in a bare fork,
    // which matters when other threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The pattern is a regular expression, hence the escapes, and is matched against the child's
    // standard error, so the report must be out before the exit.
    EXPECT_EXIT(qv_assert("Needs.cpp", 7, "itr != m_needs.end()"), testing::ExitedWithCode(1),
                "Assertion failed at Needs\\.cpp:7 \\(itr != m_needs\\.end\\(\\)\\)");
}

TEST(Alert, NqsAlertWritesConsoleLineAndIsObservable) {
    std::vector<std::pair<std::string, std::string>> seen;
    NQS::setConsoleAlertObserver([&](const std::string& t, const std::string& m) { seen.emplace_back(t, m); });
    testing::internal::CaptureStderr();
    NQS::qv_alert_user("Scoring Configuration Error", "Missing attributes for score");
    // Title and message are joined by a colon and a space; unlike the assert report, no newline
    // follows.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Scoring Configuration Error: Missing attributes for score");
    // Cleared before the ASSERT below, which could return early and leave the observer with a
    // reference to the dead local list.
    NQS::setConsoleAlertObserver(nullptr);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, "Scoring Configuration Error");
    EXPECT_EQ(seen[0].second, "Missing attributes for score");
    EXPECT_FALSE(NQS::qv_is_debug_mode());
}

TEST(Alert, GlobalAlertGoesToReplaceableSink) {
    std::vector<std::pair<std::string, std::string>> seen;
    NQS::setAlertSink([&](const std::string& t, const std::string& m) { seen.emplace_back(t, m); });
    qv_alert_user("Game Model Configuration Error", "Missing attributes for needs");
    NQS::setAlertSink(nullptr);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, "Game Model Configuration Error");
    EXPECT_EQ(seen[0].second, "Missing attributes for needs");
}

TEST(Alert, GlobalAlertDefaultsToEngineMessageBox) {
    // The list of shown boxes is shared, so it is emptied first to make the count exact and again
    // at the end for later tests.
    engine::MessageBox::clear();
    qv_alert_user("Needs Configuration Error", "Missing attributes for hunger");
    ASSERT_EQ(engine::MessageBox::shown().size(), 1u);
    EXPECT_EQ(engine::MessageBox::shown()[0].title, "Needs Configuration Error");
    EXPECT_EQ(engine::MessageBox::shown()[0].text, "Missing attributes for hunger");
    engine::MessageBox::clear();
}

TEST(Demangle, ReadableNameOrUnchanged) {
    // This spelling is the one libstdc++ gives; a library that keeps vector in an inline namespace
    // yields another text.
    EXPECT_EQ(demangle(typeid(std::vector<int>).name()), "std::vector<int, std::allocator<int> >");
    EXPECT_EQ(demangle("not a mangled name"), "not a mangled name");
}
