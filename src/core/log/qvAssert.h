// Broken invariants and configuration alerts, in two flavours each:
//
// | function            | on failure                                            |
// |---------------------|-------------------------------------------------------|
// | ::qv_assert         | reports "Assertion failed at F:L (E)" and ends with 1 |
// | NQS::qv_assert      | writes the same report, throws std::logic_error       |
// | ::qv_alert_user     | the engine's modal message box (user-visible)         |
// | NQS::qv_alert_user  | "title: message" on standard error, nothing shown     |
//
// Callers test their condition themselves and call the assert only when it has
// failed, passing the expression's source text (QV_ASSERT / NQS_ASSERT do that).
// All of them may be called on any thread.
#pragma once

#include <functional>
#include <string>

// Writes the report to the assertion handler; the default handler writes it to
// standard error and ends the process with exit status 1. Never returns.
[[noreturn]] void qv_assert(const char* file, int line, const char* expression);

// Hands (title, message) to the alert sink; the default sink shows the engine's
// modal message box.
void qv_alert_user(const std::string& title, const std::string& message);

#define QV_ASSERT(condition)                                                                                           \
    do {                                                                                                               \
        if (!(condition)) ::qv_assert(__FILE__, __LINE__, #condition);                                                 \
    } while (false)

#define NQS_ASSERT(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition)) ::NQS::qv_assert(__FILE__, __LINE__, #condition);                                            \
    } while (false)

namespace NQS {

// Writes the report (ending in a line end) to standard error and throws
// std::logic_error carrying that same text.
[[noreturn]] void qv_assert(const char* file, int line, const char* expression);

// Writes title, ": " and message (no line end) to standard error.
void qv_alert_user(const std::string& title, const std::string& message);

// Always false in this system.
bool qv_is_debug_mode();

// "Assertion failed at " file ":" line " (" expression ")" and a line end.
std::string assertionReport(const char* file, int line, const char* expression);

// Seams for tests and the host. Each setter installs a replacement and returns
// the one it replaced; an empty function restores the default.
//
// The global qv_assert's handler gets the full report. If it returns instead of
// throwing, the process still ends with status 1.
using AssertHandler = std::function<void(const std::string& report)>;
AssertHandler setAssertHandler(AssertHandler handler);

// The global qv_alert_user's sink.
using AlertSink = std::function<void(const std::string& title, const std::string& message)>;
AlertSink setAlertSink(AlertSink sink);

// Sees every NQS::qv_alert_user after it was written to standard error (none by
// default), so a test can check "exactly this alert" without reading stderr.
AlertSink setConsoleAlertObserver(AlertSink observer);

} // namespace NQS
