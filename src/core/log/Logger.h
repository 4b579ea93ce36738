// The in-house logger: forwards log text to registered debug observers.
#pragma once

#include <string>
#include <vector>

// Levels are multiples of 10; levelName() gives their names.
enum tLogLevelEnum {
    kLogLevelTrace = 0,
    kLogLevelInfo = 10,
    kLogLevelDebug = 20,
    kLogLevelNotice = 30,
    kLogLevelWarning = 40,
    kLogLevelError = 50,
    kLogLevelCritical = 60,
};

// The modules that report to the logger.
enum tLogModuleEnum {
    kLogModuleVars = 2,  // NQS::CVarsContainer
    kLogModuleQvLog = 5, // qvLog and qvPrint
};

class IDebugLayerObserver {
public:
    virtual ~IDebugLayerObserver() = default;
    // text is transient: copy it to keep it.
    virtual void onLogEvent(int module, const std::string& text, const std::string& levelName) = 0;
};

namespace NQS {

class Logger {
public:
    // Created on first use, never destroyed.
    static Logger* instance();

    virtual ~Logger() = default;

    // Observers are not owned. The list is changed before logging starts, not
    // while other threads log.
    void registerObserver(IDebugLayerObserver* observer);   // appends; duplicates allowed
    void unregisterObserver(IDebugLayerObserver* observer); // removes every equal entry

    // Calls each observer in registration order with (module, text, level name).
    void logEvent(int module, const std::string& text, int level);

    // "Trace", "Info", "Debug", "Notice", "Warning", "Error", "Critical" for
    // 0, 10, ... 60; an empty text for any other level.
    static std::string levelName(int level);

    // Forgets every observer of the process-wide logger.
    static void resetForTests();

private:
    std::vector<IDebugLayerObserver*> m_observers; // registration order
};

} // namespace NQS
