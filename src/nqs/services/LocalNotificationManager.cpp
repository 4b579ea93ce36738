/*
 * Keeps a copy of each reminder request by id and passes requests and cancellations on to
 * LocalNotificationService. Turning debug mode on sends the remembered requests again with a near
 * fire time and empties the map; while it is on, new requests are sent but not remembered. The map
 * is therefore always empty in debug mode.
 */
#include "nqs/services/LocalNotificationManager.h"

#include "core/testing/ResetForTests.h"
#include "core/time/TimeSource.h"

#include <algorithm>
#include <limits>

namespace qvServices {

LocalNotificationManager* LocalNotificationManager::sharedManager() {
    static LocalNotificationManager* manager = new LocalNotificationManager();
    return manager;
}

namespace {
const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::nqs, "qvServices::LocalNotificationManager",
                                        [] { LocalNotificationManager::resetForTests(); });
}

// Clears the existing object instead of replacing it, so pointers from sharedManager stay valid.
void LocalNotificationManager::resetForTests() {
    LocalNotificationManager* manager = sharedManager();
    manager->m_debugMode = false;
    manager->m_requests.clear();
    manager->m_debugObservers.clear();
}

void LocalNotificationManager::scheduleNotification(const std::string& id, std::int32_t fireTime,
                                                    const std::string& text, const std::string& soundFile,
                                                    const UserInfo& userInfo) {
    if (m_debugMode) {
        // Overwrites the parameter, so the service and the trace below both get the new time.
        fireTime = soon();
    } else {
        m_requests[id] = Request{fireTime, text, soundFile, userInfo};
    }
    m_service.scheduleNotification(id, fireTime, text, soundFile, userInfo);
    debugLog("scheduled %s at %d%s", id.c_str(), fireTime, m_debugMode ? " (TEST)" : "");
}

void LocalNotificationManager::removeNotification(const std::string& id) {
    // In debug mode there is nothing to erase, since setDebugMode emptied the map and scheduling
    // does not refill it.
    if (!m_debugMode) {
        m_requests.erase(id);
    }
    m_service.removeNotification(id);
}

void LocalNotificationManager::setDebugMode(bool on) {
    if (on == m_debugMode) {
        return;
    }
    m_debugMode = on;
    if (!on) {
        return;
    }
    // Computed once, so all the reminders share the same fire time.
    const std::int32_t fireTime = soon();
    for (const auto& [id, request] : m_requests) {
        m_service.scheduleNotification(id, fireTime, request.text, request.soundFile, request.userInfo);
    }
    // The original fire times are lost here; switching debug mode off later does not bring the
    // requests back.
    m_requests.clear();
}

const LocalNotificationManager::Request* LocalNotificationManager::findRequest(const std::string& id) const {
    auto itr = m_requests.find(id);
    return itr != m_requests.end() ? &itr->second : nullptr;
}

void LocalNotificationManager::registerObserver(IDebugLayerObserver* observer) {
    if (observer != nullptr) m_debugObservers.push_back(observer);
}

// An observer registered twice is removed completely; one never registered changes nothing.
void LocalNotificationManager::unregisterObserver(IDebugLayerObserver* observer) {
    m_debugObservers.erase(std::remove(m_debugObservers.begin(), m_debugObservers.end(), observer),
                           m_debugObservers.end());
}

void LocalNotificationManager::debugLog(const char*, ...) {}

std::int32_t LocalNotificationManager::soon() {
    // Widened before adding, so the sum cannot overflow 32 bits: a clock at 2147483640 gives
    // 2147483650, which the next line limits to 2147483647.
    const long long fireTime = static_cast<long long>(qvzorb::TimeSource::now()) + 10;
    return static_cast<std::int32_t>(std::min<long long>(fireTime, std::numeric_limits<std::int32_t>::max()));
}

} // namespace qvServices
