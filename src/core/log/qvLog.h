// Formatted logging to the Android log under a process-wide switch.
//
// Callers pass the Android priority (3 = debug for ordinary lines, 6 = error
// for failures) and the tag "QV". Every line that is written also reaches
// NQS::Logger (module 5, level 10 "Info"), shortened to fit 1023 bytes.
// Safe to call on any thread.
#pragma once

// False at load: everything logged with qvLog before the shell reads its
// "logEnable" setting is dropped. Written once at launch, read everywhere.
extern bool QVLOG_ENABLED;

// Sets QVLOG_ENABLED.
void qvLogEnable(bool enable);

// Does nothing (and formats nothing) while QVLOG_ENABLED is false.
void qvLog(int priority, const char* tag, const char* format, ...) __attribute__((format(printf, 3, 4)));

// As qvLog, but writes whatever QVLOG_ENABLED says.
void qvPrint(int priority, const char* tag, const char* format, ...) __attribute__((format(printf, 3, 4)));
