// Capture of what the code reports instead of the process's normal outlets:
// message boxes (qv_alert_user), the typed readers' console alerts and broken
// invariants (qv_assert, thrown as AssertionFailed instead of ending the
// process). Installed while the object lives; the library's reset between
// tests removes any left over.
#pragma once

#include "core/log/qvAssert.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace testsupport {

// A broken invariant, thrown by the capture's assertion handler.
struct AssertionFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class AlertCapture {
public:
    AlertCapture() {
        NQS::setAlertSink(
            [this](const std::string& title, const std::string& message) { alerts.push_back(title + ": " + message); });
        NQS::setConsoleAlertObserver([this](const std::string& title, const std::string& message) {
            consoleAlerts.push_back(title + ": " + message);
        });
        NQS::setAssertHandler([](const std::string& report) { throw AssertionFailed(report); });
    }
    ~AlertCapture() {
        NQS::setAssertHandler(nullptr);
        NQS::setConsoleAlertObserver(nullptr);
        NQS::setAlertSink(nullptr);
    }
    AlertCapture(const AlertCapture&) = delete;
    AlertCapture& operator=(const AlertCapture&) = delete;

    std::vector<std::string> alerts;        // message boxes, "title: message"
    std::vector<std::string> consoleAlerts; // console alerts, "title: message"
};

} // namespace testsupport
