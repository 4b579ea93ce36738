/*
 * Keeps the configured reminders by id and routes requests to them. build creates the kind that an
 * entry's Type names, lets it read its keys and stores it. After that there are two paths:
 * scheduling by name with a delay, which Manual reminders serve, and the automatic pair, which
 * walks all the others. Whether a reminder really goes out is decided in Notification::scheduleAt,
 * not here.
 */
#include "model/reminders/NotificationManager.h"

#include "core/qvzorb/QVDictionary.h"
#include "core/qvzorb/QVDictionaryUtils.h"
#include "model/SectionEntries.h"
#include "core/log/qvAssert.h"
#include "core/log/qvLog.h"

namespace {

constexpr const char* kAlertTitle = "Notifications Configuration Error";

// The match is exact and case-sensitive, and an unknown type gives null, which build turns into an
// alert. A new kind has to be added here to be configurable.
std::shared_ptr<Notification> createKind(const std::string& type, const std::string& identifier) {
    if (type == "Manual") {
        return std::make_shared<ManualNotification>(identifier);
    }
    if (type == "Delayed") {
        return std::make_shared<DelayedNotification>(identifier);
    }
    if (type == "DayAndHour") {
        return std::make_shared<DayAndHourNotification>(identifier);
    }
    if (type == "DelayAndHour") {
        return std::make_shared<DelayAndHourNotification>(identifier);
    }
    return nullptr;
}

} // namespace

void NotificationManager::init() { m_notifications.clear(); }

// Adds to the map without emptying it, so entries from an earlier build stay unless init runs
// first.
bool NotificationManager::build(qvzorb::QVDictionary* notificationsDict) {
    QV_ASSERT(notificationsDict);
    return buildEachEntry(notificationsDict, kAlertTitle, "Notification",
                          [this](const std::string& key, qvzorb::QVDictionary* entry) {
                              // Set before the read, so an entry whose Type is left unset by a
                              // successful read becomes a Manual reminder.
                              std::string type = "Manual";
                              if (!QVDictUtils::readStringFromDictionary(entry, key, "Type", true, type)) {
                                  return false;
                              }
                              std::shared_ptr<Notification> notification = createKind(type, key);
                              if (!notification) {
                                  qv_alert_user(kAlertTitle, "Unknown notification type " + type + "\n");
                                  return false;
                              }
                              if (!notification->build(entry)) {
                                  return false;
                              }
                              // Reached only by an entry that built completely, so the map never
                              // holds a half-read reminder.
                              m_notifications[key] = notification;
                              return true;
                          });
}

// Goes through the whole list instead of stopping at the first problem, so one run reports every
// bad id. The type matters because the other kinds answer a request with a delay by returning
// false.
bool NotificationManager::checkRequiredNotifications(const std::vector<std::string>& ids) const {
    bool ok = true;
    for (const std::string& id : ids) {
        auto itr = m_notifications.find(id);
        if (itr == m_notifications.end()) {
            qv_alert_user(kAlertTitle, "Missing notification " + id + "\n");
            ok = false;
        } else if (itr->second->getType() != "Manual") {
            qv_alert_user(kAlertTitle, "Notification " + id + " must be of type Manual\n");
            ok = false;
        }
    }
    return ok;
}

std::shared_ptr<Notification> NotificationManager::findNotification(const std::string& identifier) const {
    auto itr = m_notifications.find(identifier);
    if (itr == m_notifications.end()) {
        qvLog(QvLogLevel::Error, "QV", "NotificationManager: ERROR no notification %s is configured\n",
              identifier.c_str());
        return nullptr;
    }
    return itr->second;
}

bool NotificationManager::scheduleNotification(const std::string& identifier, int delaySeconds,
                                               const SubstitutionMap& substitutions) const {
    std::shared_ptr<Notification> notification = findNotification(identifier);
    // False has several causes: an unknown id, a kind that takes no delay, a fire time outside the
    // hour window or another reminder outstanding.
    return notification && notification->schedule(delaySeconds, substitutions);
}

void NotificationManager::unscheduleNotification(const std::string& identifier) const {
    if (std::shared_ptr<Notification> notification = findNotification(identifier)) {
        notification->unschedule();
    }
}

void NotificationManager::scheduleAutoNotifications(const SubstitutionMap& substitutions) const {
    for (const auto& [identifier, notification] : m_notifications) {
        if (notification->getType() != "Manual") {
            // The result is not needed: once one reminder is accepted, m_count makes scheduleAt
            // refuse the rest of the walk. One refused for its hour leaves the place free for the
            // next.
            notification->schedule(substitutions);
        }
    }
}

void NotificationManager::unscheduleAutoNotifications() const {
    for (const auto& [identifier, notification] : m_notifications) {
        if (notification->getType() != "Manual") {
            // Which reminder was accepted is not recorded here, so each automatic one is cancelled
            // by its id.
            notification->unschedule();
        }
    }
}
