/*
 * Turns reminder definitions into platform notifications. Each kind's build reads the common keys
 * through Notification::build and then its own; its schedule works out a fire time in 64-bit
 * seconds, clamps it to 32 bits and passes it to scheduleAt. That common step decides whether the
 * reminder may go out, fills in the message and hands over the reminder with its copies. All kinds
 * share m_count, so an accepted reminder blocks the others until an unschedule lowers the count.
 */
#include "model/reminders/Notification.h"

#include "core/qvzorb/QVDictionary.h"
#include "core/qvzorb/QVDictionaryUtils.h"
#include "core/time/TimeSource.h"
#include "core/utils/cUtilities.h"
#include "core/log/qvAssert.h"
#include "core/testing/ResetForTests.h"
#include "nqs/services/LocalNotificationManager.h"

#include <algorithm>
#include <limits>

namespace {

// The 64-bit type carries the day arithmetic: 30000 days are 2,592,000,000 seconds, more than a
// 32-bit int can hold.
constexpr long long kDay = 86400;
constexpr long long kHour = 3600;
constexpr int kFirstHourShown = 9;
constexpr int kLastHourShown = 20;
constexpr const char* kAlertTitle = "Notifications Configuration Error";

// 24 is allowed: it names midnight at the end of the day, a fire time the
// window then refuses, so such a reminder builds and never goes out.
bool validHour(int hour) { return hour >= 0 && hour <= 24; }

} // namespace

// Being static, it can be changed by scheduleAt and unschedule although both are const.
int Notification::m_count = 0;

namespace {
// None outstanding, as at load.
const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::model, "Notification count",
                                        [] { Notification::m_count = 0; });
} // namespace

Notification::Notification(const std::string& identifier) : m_identifier(identifier) {}

void Notification::init() {
    m_message.clear();
    m_location.clear();
    m_repeats = 0;
    m_daysBetweenRepeats = 0;
}

bool Notification::build(qvzorb::QVDictionary* entry) {
    bool ok = QVDictUtils::readStringFromDictionary(entry, m_identifier, "Message", false, m_message);
    // The call stands to the left of ok so that it runs even after an earlier key failed; the
    // other way round, && would skip the read. The builds below follow the same pattern.
    ok = QVDictUtils::readStringFromDictionary(entry, m_identifier, "Location", false, m_location) && ok;
    ok = QVDictUtils::readIntFromDictionary(entry, m_identifier, "Repeats", true, m_repeats) && ok;
    ok =
        QVDictUtils::readIntFromDictionary(entry, m_identifier, "DaysBetweenRepeats", true, m_daysBetweenRepeats) && ok;
    if (!ok) {
        alertMissingAttributes();
        return false;
    }
    // Every copy is scheduled and cancelled one by one, and a fire time is
    // 32 bits: copies past that range would all land on its last second.
    if (m_repeats > 0 && m_daysBetweenRepeats > 0 &&
        static_cast<long long>(m_repeats) * m_daysBetweenRepeats * kDay > std::numeric_limits<std::int32_t>::max()) {
        // For example, 25 repeats 1000 days apart span 2,160,000,000 seconds, above the limit of
        // 2,147,483,647, while 24 repeats span 2,073,600,000 and pass.
        qv_alert_user(kAlertTitle, "Repeats of " + m_identifier + " reach past the range of fire times\n");
        return false;
    }
    return true;
}

void Notification::unschedule() const {
    qvServices::LocalNotificationManager& platform = *qvServices::LocalNotificationManager::sharedManager();
    platform.removeNotification(m_identifier);
    if (m_count > 0) {
        --m_count;
    }
    // Has to mirror the copy loop in scheduleAt, with the same condition and the same id suffixes,
    // or copies would stay scheduled. Repeats of 3 removes the id itself and then the id followed
    // by 1, 2 and 3.
    if (m_repeats > 0 && m_daysBetweenRepeats > 0) {
        for (int copy = 1; copy <= m_repeats; ++copy) {
            platform.removeNotification(m_identifier + std::to_string(copy));
        }
    }
}

bool Notification::scheduleAt(std::int32_t fireTime, const SubstitutionMap& substitutions) const {
    // Only the first fire time is tested. The copies lie whole multiples of 24 hours later and so
    // share its local hour, unless the clocks change in between.
    const int hour = localHour(fireTime);
    if (hour < kFirstHourShown || hour > kLastHourShown) {
        return false;
    }
    if (m_count > 0) {
        return false;
    }
    const qvServices::LocalNotificationManager::UserInfo userInfo{{"scene", m_location}};
    // Works on a copy, so the placeholders in m_message are still there for the next request.
    std::string text = m_message;
    for (const auto& [placeholder, value] : substitutions) {
        // Each replacement works on the result of the one before, so a value that contains a later
        // placeholder has that replaced too.
        text = qvUtils::cUtilities::findReplace(text, placeholder, value);
    }
    qvServices::LocalNotificationManager& platform = *qvServices::LocalNotificationManager::sharedManager();
    platform.scheduleNotification(m_identifier, fireTime, text, "", userInfo);
    // The reminder and its copies together count as one.
    ++m_count;
    if (m_repeats > 0 && m_daysBetweenRepeats > 0) {
        for (int copy = 1; copy <= m_repeats; ++copy) {
            // With DaysBetweenRepeats 3, copy 1 goes out 259,200 seconds after the first fire time
            // and copy 2 after 518,400. The cast comes before the multiplication to keep the
            // product in 64 bits.
            const long long copyTime = fireTime + static_cast<long long>(copy) * m_daysBetweenRepeats * kDay;
            platform.scheduleNotification(m_identifier + std::to_string(copy), clampFireTime(copyTime), text, "",
                                          userInfo);
        }
    }
    return true;
}

std::int32_t Notification::clampFireTime(long long secondsSinceEpoch) {
    // Clamps while the value is still 64 bits wide, so the narrowing cast cannot change it:
    // 5,000,000,000 becomes 2,147,483,647.
    return static_cast<std::int32_t>(std::clamp<long long>(secondsSinceEpoch, std::numeric_limits<std::int32_t>::min(),
                                                           std::numeric_limits<std::int32_t>::max()));
}

void Notification::alertMissingAttributes() const {
    qv_alert_user(kAlertTitle, "Missing attributes for " + m_identifier + "\n");
}

long long Notification::now() { return static_cast<long long>(qvzorb::TimeSource::now()); }

int Notification::localHour(long long secondsSinceEpoch) {
    return qvzorb::TimeSource::localTime(static_cast<std::time_t>(secondsSinceEpoch)).tm_hour;
}

// ---- Manual ------------------------------------------------------------------

void ManualNotification::init() {
    Notification::init();
    m_minDelayInMinutes = 0;
}

bool ManualNotification::build(qvzorb::QVDictionary* entry) {
    bool ok = Notification::build(entry);
    ok = QVDictUtils::readIntFromDictionary(entry, m_identifier, "MinDelayInMinutes", true, m_minDelayInMinutes) && ok;
    if (!ok) {
        alertMissingAttributes();
    }
    return ok;
}

bool ManualNotification::schedule(int delaySeconds, const SubstitutionMap& substitutions) const {
    // The configured minimum wins over a shorter request. With MinDelayInMinutes 10, a delay of
    // 120 seconds becomes 600, while 900 stays 900.
    const long long delay = std::max<long long>(delaySeconds, 60LL * m_minDelayInMinutes);
    return scheduleAt(clampFireTime(now() + delay), substitutions);
}

// ---- Delayed -----------------------------------------------------------------

void DelayedNotification::init() {
    Notification::init();
    m_delayInDays = 0;
}

bool DelayedNotification::build(qvzorb::QVDictionary* entry) {
    bool ok = Notification::build(entry);
    // A negative delay would put the reminder in the past.
    ok = QVDictUtils::readIntFromDictionary(entry, m_identifier, "DelayInDays", false, m_delayInDays) &&
         m_delayInDays >= 0 && ok;
    if (!ok) {
        alertMissingAttributes();
    }
    return ok;
}

bool DelayedNotification::schedule(const SubstitutionMap& substitutions) const {
    // Keeps the present time of day, so a request made at 22:30 is refused by the hour window
    // however many days the delay has.
    return scheduleAt(clampFireTime(now() + kDay * m_delayInDays), substitutions);
}

// ---- DayAndHour --------------------------------------------------------------

void DayAndHourNotification::init() {
    Notification::init();
    m_dayOfWeek = 0;
    m_hourOfDay = 0;
    m_hasntPlayedDays = 0;
}

bool DayAndHourNotification::build(qvzorb::QVDictionary* entry) {
    bool ok = Notification::build(entry);
    bool own = QVDictUtils::readIntFromDictionary(entry, m_identifier, "DayOfWeek", false, m_dayOfWeek);
    own = QVDictUtils::readIntFromDictionary(entry, m_identifier, "HourOfDay", false, m_hourOfDay) && own;
    own = QVDictUtils::readIntFromDictionary(entry, m_identifier, "HasntPlayedDays", true, m_hasntPlayedDays) && own;
    // schedule relies on the 1 to 7 range: a single added week then always brings a negative day
    // offset to between 1 and 6.
    own = own && validHour(m_hourOfDay) && m_dayOfWeek >= 1 && m_dayOfWeek <= 7;
    ok = ok && own;
    if (!ok) {
        alertMissingAttributes();
    }
    return ok;
}

bool DayAndHourNotification::schedule(const SubstitutionMap& substitutions) const {
    const long long current = now();
    const std::tm local = qvzorb::TimeSource::localTime(static_cast<std::time_t>(current));
    // tm_wday counts from 0 for Sunday, while DayOfWeek starts at 1.
    const int today = local.tm_wday + 1;
    long long offset = m_dayOfWeek - today;
    if (m_dayOfWeek < today) {
        offset += 7;
    }
    if (offset < m_hasntPlayedDays) {
        // Rounds the shortfall up to whole weeks so that the weekday is kept. On a Wednesday (4)
        // with DayOfWeek 2, the offset is -2 + 7 = 5; with HasntPlayedDays 10, (10 - 5 + 6) / 7 =
        // 1 week is added, giving 12 days.
        offset += 7 * ((m_hasntPlayedDays - offset + 6) / 7); // whole weeks, however many days
    }
    // Only the hour is moved; minutes and seconds stay those of the request. Asked at 14:25 for
    // hour 18, the reminder is set for 18:25.
    long long fireTime = current + kDay * offset + kHour * (m_hourOfDay - local.tm_hour);
    // Asked on its own weekday after its hour: a reminder in the past would
    // be shown at once, so it waits for next week.
    if (fireTime <= current) {
        // Reached only with an offset of 0, as the hour term takes back at most 23 hours. A
        // request within the named hour itself gives fireTime equal to current and also moves on a
        // week.
        fireTime += 7 * kDay;
    }
    return scheduleAt(clampFireTime(fireTime), substitutions);
}

// ---- DelayAndHour ------------------------------------------------------------

void DelayAndHourNotification::init() {
    Notification::init();
    m_delayInDays = 0;
    m_hourOfDay = 0;
}

bool DelayAndHourNotification::build(qvzorb::QVDictionary* entry) {
    bool ok = Notification::build(entry);
    bool own = QVDictUtils::readIntFromDictionary(entry, m_identifier, "DelayInDays", false, m_delayInDays);
    own = QVDictUtils::readIntFromDictionary(entry, m_identifier, "HourOfDay", false, m_hourOfDay) && own;
    // The delay must not be negative, because schedule corrects a past fire time by one day only.
    own = own && validHour(m_hourOfDay) && m_delayInDays >= 0;
    ok = ok && own;
    if (!ok) {
        alertMissingAttributes();
    }
    return ok;
}

bool DelayAndHourNotification::schedule(const SubstitutionMap& substitutions) const {
    const long long current = now();
    const int hour = localHour(current);
    // Asked at 10:15 with DelayInDays 2 and HourOfDay 18, this adds 172,800 + 28,800 seconds and
    // gives 18:15 two days later.
    long long fireTime = current + kDay * m_delayInDays + kHour * (m_hourOfDay - hour);
    // With no days to wait and the hour gone today, a reminder in the past
    // would be shown at once: it waits for the hour tomorrow.
    if (fireTime <= current) {
        // One day is enough, since the hour term reaches back at most 23 hours. At 15:00 with hour
        // 9 and no delay, the sum is -21,600 + 86,400, which is 09:00 tomorrow.
        fireTime += kDay;
    }
    return scheduleAt(clampFireTime(fireTime), substitutions);
}
