/*
 * Routes failed assertions and alerts to standard error, the engine's message box or a function
 * installed in their place. Three process-wide slots hold the replacements under one mutex: the
 * setters swap a slot's content, and the reporting functions copy it out and call the copy once
 * the lock is released. An empty slot selects the default route. The NQS variants write to
 * standard error whatever is installed.
 */
#include "core/log/qvAssert.h"

#include "core/testing/ResetForTests.h"
#include "engine/MessageBox.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <stdexcept>

namespace {

// Function-local statics are built on first call, so a static initialiser in another source file
// can already use the mutex and the slots.
std::mutex& seamMutex() {
    static std::mutex mutex;
    return mutex;
}

NQS::AssertHandler& assertHandler() {
    static NQS::AssertHandler handler;
    return handler;
}

NQS::AlertSink& alertSink() {
    static NQS::AlertSink sink;
    return sink;
}

NQS::AlertSink& consoleAlertObserver() {
    static NQS::AlertSink observer;
    return observer;
}

// The caller runs the returned copy unlocked, so a handler may itself install another one; under
// this non-recursive mutex that would deadlock.
template <typename T> T copyUnderLock(const T& value) {
    std::lock_guard<std::mutex> lock(seamMutex());
    return value;
}

template <typename T> T replaceUnderLock(T& slot, T replacement) {
    std::lock_guard<std::mutex> lock(seamMutex());
    T previous = std::move(slot);
    slot = std::move(replacement);
    return previous;
}

// Tests capture alerts and assertions through these seams; none survives a test.
const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::core, "NQS::qv_assert and qv_alert_user seams", [] {
    NQS::setAssertHandler(nullptr);
    NQS::setAlertSink(nullptr);
    NQS::setConsoleAlertObserver(nullptr);
});

void writeToStandardError(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

} // namespace

void qv_assert(const char* file, int line, const char* expression) {
    const std::string report = NQS::assertionReport(file, line, expression);
    const NQS::AssertHandler handler = copyUnderLock(assertHandler());
    if (handler)
        handler(report);
    else
        writeToStandardError(report);
    // Also reached when a handler returns, which keeps the [[noreturn]] promise; a handler avoids
    // it only by throwing.
    std::exit(1);
}

void qv_alert_user(const std::string& title, const std::string& message) {
    const NQS::AlertSink sink = copyUnderLock(alertSink());
    if (sink)
        sink(title, message);
    else
        engine::MessageBox::show(title, message);
}

namespace NQS {

// ("a.cpp", 7, "x > 0") gives "Assertion failed at a.cpp:7 (x > 0)". A null pointer counts as
// empty text, because appending one to a std::string is undefined.
std::string assertionReport(const char* file, int line, const char* expression) {
    std::string report = "Assertion failed at ";
    report += file ? file : "";
    report += ":";
    report += std::to_string(line);
    report += " (";
    report += expression ? expression : "";
    report += ")\n";
    return report;
}

void qv_assert(const char* file, int line, const char* expression) {
    const std::string report = assertionReport(file, line, expression);
    // Written before the throw, so the report is on standard error even if a caller swallows the
    // exception.
    writeToStandardError(report);
    throw std::logic_error(report);
}

void qv_alert_user(const std::string& title, const std::string& message) {
    writeToStandardError(title + ": " + message);
    const AlertSink observer = copyUnderLock(consoleAlertObserver());
    if (observer) observer(title, message);
}

bool qv_is_debug_mode() { return false; }

AssertHandler setAssertHandler(AssertHandler handler) { return replaceUnderLock(assertHandler(), std::move(handler)); }

AlertSink setAlertSink(AlertSink sink) { return replaceUnderLock(alertSink(), std::move(sink)); }

AlertSink setConsoleAlertObserver(AlertSink observer) {
    return replaceUnderLock(consoleAlertObserver(), std::move(observer));
}

} // namespace NQS
