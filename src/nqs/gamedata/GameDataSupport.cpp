#include "nqs/gamedata/GameDataSupport.h"

#include "nqs/log/qvAssert.h"
#include "nqs/log/qvLog.h"

#include <cstdarg>
#include <cstdio>

namespace NQS {
namespace gamedata {

const char* const kAlertTitle = "Scoring Configuration Error";

void alertLine(const std::string& text) { NQS::qv_alert_user(kAlertTitle, text + "\n"); }

void check(bool condition, const char* file, int line, const char* expression) {
    if (!condition) {
        NQS::qv_assert(file, line, expression);
    }
}

void debugLog(const char* format, ...) {
    if (!QVLOG_ENABLED) {
        return;
    }
    char buffer[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    qvLog(3, "QV", "%s", buffer);
}

} // namespace gamedata
} // namespace NQS
