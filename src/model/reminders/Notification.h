// Local reminders: one definition from the "Notifications" section each, and
// the arithmetic that turns it into a fire time. Four kinds:
//
// | kind              | scheduled by              | fire time                               |
// |-------------------|---------------------------|-----------------------------------------|
// | ManualNotification| name, with a delay        | now + max(delay, 60 x MinDelayInMinutes)|
// | Delayed           | the background step       | now + DelayInDays days                  |
// | DayAndHour        | the background step       | next DayOfWeek at HourOfDay             |
// | DelayAndHour      | the background step       | DelayInDays days later at HourOfDay     |
//
// At most one reminder is outstanding at a time, counted class-wide in
// m_count; a request is also refused when its fire time falls outside 09:00 to
// 20:59:59 local time. Fire times are whole seconds since the epoch in the
// 32-bit range the platform takes; arithmetic beyond it is clamped.
// Called on the GL thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace qvzorb {
class QVDictionary;
}

// Placeholder -> text, applied to a reminder's message in ascending key order.
using SubstitutionMap = std::map<std::string, std::string>;

class Notification {
public:
    explicit Notification(const std::string& identifier);
    virtual ~Notification() = default;

    // Message and location empty, repeats 0; the kinds reset their own fields.
    virtual void init();
    // Reads the common keys; alerts and returns false on a bad entry.
    virtual bool build(qvzorb::QVDictionary* entry);
    virtual std::string getType() const = 0;
    // A request by name: only a "Manual" reminder accepts one.
    virtual bool schedule(int delaySeconds, const SubstitutionMap& substitutions) const = 0;
    // A request of the background step: every kind but "Manual" computes its
    // own fire time.
    virtual bool schedule(const SubstitutionMap& substitutions) const = 0;

    const std::string& getID() const { return m_identifier; }
    // Cancels the reminder and its copies, and counts one fewer outstanding.
    void unschedule() const;
    // The common step of every kind, at a fire time in seconds since the
    // epoch: refuses (false, nothing scheduled) a fire time outside the window
    // or while another reminder is outstanding; otherwise hands the reminder
    // and its repeated copies (id + "1", id + "2", ...) over.
    bool scheduleAt(std::int32_t fireTime, const SubstitutionMap& substitutions) const;

    // Reminders outstanding, process-wide: +1 per successful common step, -1
    // (never below 0) per unschedule. Back to 0 with the library's reset for
    // tests.
    static int m_count;

    // A time in seconds clamped into the signed 32-bit range.
    static std::int32_t clampFireTime(long long secondsSinceEpoch);

protected:
    // "Missing attributes for " + id under this section's alert title.
    void alertMissingAttributes() const;
    // Whole seconds since the epoch, now.
    static long long now();
    // Local hour (0..23) of a moment.
    static int localHour(long long secondsSinceEpoch);

    std::string m_identifier;
    std::string m_message;
    std::string m_location;
    int m_repeats = 0;
    int m_daysBetweenRepeats = 0;
};

class ManualNotification : public Notification {
public:
    explicit ManualNotification(const std::string& identifier) : Notification(identifier) {}
    void init() override;
    bool build(qvzorb::QVDictionary* entry) override;
    std::string getType() const override { return "Manual"; }
    bool schedule(int delaySeconds, const SubstitutionMap& substitutions) const override;
    bool schedule(const SubstitutionMap&) const override { return false; }

private:
    int m_minDelayInMinutes = 0;
};

class DelayedNotification : public Notification {
public:
    explicit DelayedNotification(const std::string& identifier) : Notification(identifier) {}
    void init() override;
    bool build(qvzorb::QVDictionary* entry) override;
    std::string getType() const override { return "Delayed"; }
    bool schedule(int, const SubstitutionMap&) const override { return false; }
    bool schedule(const SubstitutionMap& substitutions) const override;

private:
    int m_delayInDays = 0;
};

class DayAndHourNotification : public Notification {
public:
    explicit DayAndHourNotification(const std::string& identifier) : Notification(identifier) {}
    void init() override;
    bool build(qvzorb::QVDictionary* entry) override;
    std::string getType() const override { return "DayAndHour"; }
    bool schedule(int, const SubstitutionMap&) const override { return false; }
    // The next DayOfWeek (1 = Sunday) at least HasntPlayedDays away, at
    // HourOfDay; a time that has already come today moves a week on.
    bool schedule(const SubstitutionMap& substitutions) const override;

private:
    int m_dayOfWeek = 0;
    int m_hourOfDay = 0;
    int m_hasntPlayedDays = 0;
};

class DelayAndHourNotification : public Notification {
public:
    explicit DelayAndHourNotification(const std::string& identifier) : Notification(identifier) {}
    void init() override;
    bool build(qvzorb::QVDictionary* entry) override;
    std::string getType() const override { return "DelayAndHour"; }
    bool schedule(int, const SubstitutionMap&) const override { return false; }
    bool schedule(const SubstitutionMap& substitutions) const override;

private:
    int m_delayInDays = 0;
    int m_hourOfDay = 0;
};
