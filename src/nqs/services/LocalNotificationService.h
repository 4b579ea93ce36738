// The platform's local notifications, reached through the Java service
// "com/brevlin/mobile/services/LocalNotificationService". Each call looks the
// class, its service object and the method up afresh; a missing piece is
// logged and the call does nothing. Nothing is reported back.
// Called on the GL thread.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace qvServices {

class LocalNotificationService {
public:
    // fireTime: seconds since the epoch. Of userInfo only the "scene" value
    // travels (empty when absent).
    void scheduleNotification(const std::string& id, std::int32_t fireTime, const std::string& text,
                              const std::string& soundFile, const std::map<std::string, std::string>& userInfo);
    void removeNotification(const std::string& id);
    void removeAllNotification();
};

} // namespace qvServices
