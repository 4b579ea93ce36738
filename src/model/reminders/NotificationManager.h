// The pet's local reminders by identifier, built from the "Notifications"
// section. The background step schedules the automatic ones (every kind but
// "Manual"); the model's parts schedule "Manual" ones by name ("GiftReady",
// need id + "Needed"). At most one is outstanding at a time (Notification).
// Called on the GL thread only.
#pragma once

#include "model/reminders/Notification.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class NotificationManager {
public:
    NotificationManager() = default;

    // Drops every reminder; called before each build.
    void init();
    // Adds one reminder per entry, in the section's order, and stops at the
    // first bad entry (alerted; the entries before it stay). An empty section
    // is false without an alert; a null one is a programming error.
    bool build(qvzorb::QVDictionary* notificationsDict);
    // Alerts each identifier of ids that the section lacks or defines with a
    // kind other than "Manual" (the model schedules them by name); true when
    // none is missing.
    bool checkRequiredNotifications(const std::vector<std::string>& ids) const;

    // Null, with a log line, when the section does not define identifier.
    std::shared_ptr<Notification> findNotification(const std::string& identifier) const;

    // Only a "Manual" reminder can be scheduled by name; false when refused,
    // unknown (logged) or of another kind.
    bool scheduleNotification(const std::string& identifier, int delaySeconds,
                              const SubstitutionMap& substitutions) const;
    // An unknown identifier is logged and ignored.
    void unscheduleNotification(const std::string& identifier) const;
    // Every non-"Manual" reminder in ascending identifier order; results are
    // ignored (the first that is accepted keeps the others out).
    void scheduleAutoNotifications(const SubstitutionMap& substitutions) const;
    void unscheduleAutoNotifications() const;

private:
    std::map<std::string, std::shared_ptr<Notification>> m_notifications;
};
