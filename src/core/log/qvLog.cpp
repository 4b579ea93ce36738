#include "core/log/qvLog.h"

#include "core/log/Logger.h"
#include "core/testing/ResetForTests.h"

#include <android/log.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

bool QVLOG_ENABLED = false;

namespace {

constexpr size_t kLoggerBufferSize = 1024;

// Drops a multi-byte character that the buffer's end cut in half, so the
// logger never sees a broken UTF-8 sequence.
size_t trimPartialCharacter(const char* text, size_t length) {
    size_t start = length;
    while (start > 0 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80 && length - start < 3) --start;
    if (start == 0) return length;
    const unsigned char lead = static_cast<unsigned char>(text[start - 1]);
    if (lead < 0xC0) return length; // plain ASCII last byte, or stray continuation bytes: keep as is
    const size_t expected = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    const size_t present = length - start + 1;
    return present < expected ? start - 1 : length;
}

void writeLine(QvLogLevel level, const char* tag, const char* format, va_list args) {
    // The arguments are used twice (logger, then Android log), so each use
    // gets its own copy.
    char buffer[kLoggerBufferSize];
    va_list forLogger;
    va_copy(forLogger, args);
    const int written = std::vsnprintf(buffer, sizeof buffer, format, forLogger);
    va_end(forLogger);
    size_t length = 0;
    if (written > 0) {
        length = static_cast<size_t>(written) < sizeof buffer ? static_cast<size_t>(written) : sizeof buffer - 1;
        if (static_cast<size_t>(written) >= sizeof buffer) length = trimPartialCharacter(buffer, length);
    }
    NQS::Logger::instance()->logEvent(kLogModuleQvLog, std::string(buffer, length), kLogLevelInfo);

    va_list forAndroid;
    va_copy(forAndroid, args);
    __android_log_vprint(static_cast<int>(level), tag, format, forAndroid);
    va_end(forAndroid);
}

// Off, as at load.
const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::core, "QVLOG_ENABLED", [] { qvLogEnable(false); });

} // namespace

void qvLogEnable(bool enable) { QVLOG_ENABLED = enable; }

void qvLog(QvLogLevel level, const char* tag, const char* format, ...) {
    if (!QVLOG_ENABLED) return;
    va_list args;
    va_start(args, format);
    writeLine(level, tag, format, args);
    va_end(args);
}

void qvPrint(QvLogLevel level, const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    writeLine(level, tag, format, args);
    va_end(args);
}
