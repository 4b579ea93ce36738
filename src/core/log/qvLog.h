// Formatted logging to the Android log under a process-wide switch.
//
// Callers pass a level (debug for ordinary lines, error for failures) and the
// tag "QV". Every line that is written also reaches
// NQS::Logger (module 5, level 10 "Info"), shortened to fit 1023 bytes.
// Safe to call on any thread.
#pragma once

// The levels are the Android log's own priorities, so a line reaches the
// platform log unchanged.
enum class QvLogLevel : int { Debug = 3, Info = 4, Warning = 5, Error = 6 };

// False at load: everything logged with qvLog before the shell reads its
// "logEnable" setting is dropped. Written once at launch, read everywhere.
extern bool QVLOG_ENABLED;

// Sets QVLOG_ENABLED.
void qvLogEnable(bool enable);

// Does nothing (and formats nothing) while QVLOG_ENABLED is false.
void qvLog(QvLogLevel level, const char* tag, const char* format, ...) __attribute__((format(printf, 3, 4)));

// As qvLog, but writes whatever QVLOG_ENABLED says.
void qvPrint(QvLogLevel level, const char* tag, const char* format, ...) __attribute__((format(printf, 3, 4)));
