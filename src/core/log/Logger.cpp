/*
 * Hands each log event to the registered observers in registration order, storing no events
 * itself. Observers are held as plain pointers and never deleted here, so each must stay alive
 * until it is unregistered.
 */
#include "core/log/Logger.h"

#include "core/testing/ResetForTests.h"

#include <algorithm>

namespace NQS {

Logger* Logger::instance() {
    static Logger* const logger = new Logger(); // never destroyed: logging may run during exit
    return logger;
}

namespace {
const ResetForTestsHook kResetHook(ResetLayer::core, "NQS::Logger", [] { Logger::resetForTests(); });
}

void Logger::resetForTests() { instance()->m_observers.clear(); }

void Logger::registerObserver(IDebugLayerObserver* observer) { m_observers.push_back(observer); }

void Logger::unregisterObserver(IDebugLayerObserver* observer) {
    // Removes every matching entry: an observer registered twice gets each event twice, and one
    // call here ends both.
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
}

void Logger::logEvent(int module, const std::string& text, int level) {
    if (m_observers.empty()) return;
    const std::string name = levelName(level);
    for (IDebugLayerObserver* observer : m_observers) observer->onLogEvent(module, text, name);
}

std::string Logger::levelName(int level) {
    static const char* const names[] = {"Trace", "Info", "Debug", "Notice", "Warning", "Error", "Critical"};
    // Accepts multiples of ten from 0 to 60: 40 gives "Warning", while 45 and 70 give an empty
    // name.
    if (level < 0 || level % 10 != 0 || level / 10 >= static_cast<int>(sizeof names / sizeof names[0]))
        return std::string();
    return names[level / 10];
}

} // namespace NQS
