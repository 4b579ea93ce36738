// The model's door to the device's local notifications (reminders shown while
// the app is in the background). It remembers every request it handed on, so
// that debug mode can fire them all again soon, and passes each request and
// cancellation to the platform service. Nothing is reported back.
// Called on the GL thread; no lock.
#pragma once

#include "core/log/Logger.h"
#include "nqs/services/LocalNotificationService.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace qvServices {

class LocalNotificationManager {
public:
    using UserInfo = std::map<std::string, std::string>;

    struct Request {
        std::int32_t fireTime = 0; // seconds since the epoch
        std::string text;
        std::string soundFile;
        UserInfo userInfo;
    };

    // Debug mode off, nothing remembered. Tests build their own; the system
    // uses sharedManager().
    LocalNotificationManager() = default;
    LocalNotificationManager(const LocalNotificationManager&) = delete;
    LocalNotificationManager& operator=(const LocalNotificationManager&) = delete;

    // The process-wide manager, created on the first call, never destroyed.
    static LocalNotificationManager* sharedManager();
    // The process-wide manager back to debug mode off, nothing remembered.
    static void resetForTests();

    // fireTime: seconds since the epoch (may lie in the past; the platform
    // decides). Outside debug mode the request replaces any remembered one
    // with the same id; in debug mode it fires 10 s from now and is not
    // remembered. userInfo may carry "scene", the screen the reminder opens.
    void scheduleNotification(const std::string& id, std::int32_t fireTime, const std::string& text,
                              const std::string& soundFile, const UserInfo& userInfo);
    // Outside debug mode forgets the remembered request (if any); always asks
    // the platform to cancel. Harmless for an id never scheduled.
    void removeNotification(const std::string& id);

    // Switching on hands every remembered request to the platform again, all
    // at now + 10 s, and forgets them; switching off only clears the flag.
    void setDebugMode(bool on);
    bool isDebugMode() const { return m_debugMode; }

    // The remembered request under id; null when none. Valid until the next
    // change of the manager.
    const Request* findRequest(const std::string& id) const;

    // Debug observers (not owned): register appends, unregister removes
    // every entry of the observer. The trace below reports to none of them.
    void registerObserver(IDebugLayerObserver* observer);
    void unregisterObserver(IDebugLayerObserver* observer);
    const std::vector<IDebugLayerObserver*>& debugObservers() const { return m_debugObservers; }

    // Debug trace of the manager; prints nothing.
    void debugLog(const char* format, ...) __attribute__((format(printf, 2, 3)));

private:
    // now + 10 s, within the 32-bit range.
    static std::int32_t soon();

    LocalNotificationService m_service;
    bool m_debugMode = false;
    std::map<std::string, Request> m_requests;
    std::vector<IDebugLayerObserver*> m_debugObservers;
};

} // namespace qvServices
