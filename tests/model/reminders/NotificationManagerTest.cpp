/*
 * Checks which reminders are handed to the platform, when they fire and which configurations are
 * refused. Each test builds a NotificationManager from XML entries, sets the clock and compares
 * the calls recorded for the Java side's LocalNotificationService with the expected arguments.
 * Manual reminders are scheduled by name with a delay, the other types all together with fire
 * times worked out from the clock. Both share the static Notification::m_count, which lets one
 * reminder be outstanding at a time, so tests that schedule repeatedly set it back to 0 in
 * between. The recorded calls and the alerts also pile up until they are cleared.
 */
#include "PartFixture.h"

#include "JvmHarness.h"
#include "model/reminders/NotificationManager.h"
#include "core/log/qvLog.h"

#include <android/log_sink.h>

namespace {

using parttest::utc;
using Args = std::vector<std::string>;

// Maps a placeholder in the message to the text that replaces it.
const SubstitutionMap kName{{"#babyName", "Mibbi"}};

// Holds one manager per test and reads back what it sent to the Java side. Calls are compared as
// whole argument lists, so a surplus, missing or misordered call fails a test too.
class Reminders : public parttest::PartTest {
protected:
    // Builds the manager from the section's entries; the build must succeed.
    void build(const std::string& entriesXml) {
        // Several tests build the same manager repeatedly; init() comes first each time so that
        // entries of an earlier round do not stay scheduled beside the new ones.
        manager.init();
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(manager.build(dict(entriesXml))) << entriesXml;
    }

    static std::vector<Args> scheduled() { return argsOf("scheduleNotification"); }
    static std::vector<Args> removed() { return argsOf("removeNotification"); }
    // Returns the arguments of each recorded call to the method, in call order, since the last
    // clearCalls().
    static std::vector<Args> argsOf(const std::string& method) {
        std::vector<Args> found;
        for (const auto& call : javatest::callsTo("LocalNotificationService", method)) found.push_back(call.args);
        return found;
    }
    // The harness records arguments as text, so fire times are compared as decimal strings.
    static std::string at(std::time_t time) { return std::to_string(time); }

    NotificationManager manager;
};

// A "Manual" reminder with the given extra keys.
std::string manual(const std::string& id, const std::string& extra = "",
                   const std::string& message = "#babyName is hungry") {
    // There is no Type key, so the entry takes the default, Manual. The parts are inserted as raw
    // XML: extra has to be complete key and value pairs, and the message must not contain markup
    // characters.
    return "<key>" + id + "</key><dict><key>Message</key><string>" + message +
           "</string><key>Location</key><string>room</string>" + extra + "</dict>";
}

TEST_F(Reminders, FireHourMustLieBetweenNineAndBeforeTwentyOne) {
    build(manual("HungerNeeded"));
    const std::time_t day = utc(2026, 6, 1);
    struct Case {
        std::time_t fireTime;
        bool accepted;
    };
    // The window is closed at 09:00:00 and open at 21:00:00, so the cases sit one second apart on
    // either side of both edges.
    for (const Case& c : {Case{day + 8 * 3600 + 59 * 60 + 59, false}, Case{day + 9 * 3600, true},
                          Case{day + 20 * 3600 + 59 * 60 + 59, true}, Case{day + 21 * 3600, false}}) {
        SCOPED_TRACE(c.fireTime);
        javatest::clearCalls();
        // An accepted reminder stays outstanding and would make the next case fail whatever its
        // hour.
        Notification::m_count = 0;
        // The clock is set back by the delay, so the reminder lands exactly on the case's fire
        // time.
        setNow(c.fireTime - 600);
        EXPECT_EQ(c.accepted, manager.scheduleNotification("HungerNeeded", 600, kName));
        const std::vector<Args> expected =
            c.accepted ? std::vector<Args>{{"HungerNeeded", at(c.fireTime), "Mibbi is hungry", "", "room"}}
                       : std::vector<Args>{};
        EXPECT_EQ(scheduled(), expected);
    }
}

TEST_F(Reminders, WindowIsInLocalTime) {
    build(manual("HungerNeeded"));
    // Copied into a string because the pointer getenv() returns may not survive the setenv()
    // below.
    const std::string zone = getenv("TZ") != nullptr ? getenv("TZ") : "";
    // POSIX zone strings count hours behind universal time, so -3 means three hours ahead.
    setenv("TZ", "EAST-3", 1); // three hours ahead of universal time
    tzset();
    const std::time_t day = utc(2026, 6, 1);
    std::vector<bool> accepted;
    // In local time these are 09:00, 20:59 and 21:00. Judged in universal time, 06:00 would be
    // refused and 18:00 accepted, the reverse of what is expected.
    for (std::time_t fireTime : {day + 6 * 3600, day + 17 * 3600 + 59 * 60, day + 18 * 3600}) {
        Notification::m_count = 0;
        setNow(fireTime - 60);
        accepted.push_back(manager.scheduleNotification("HungerNeeded", 60, kName));
    }
    // The zone belongs to the whole process. It is put back before the results are compared, and
    // tzset() makes the C library take it over.
    setenv("TZ", zone.c_str(), 1);
    tzset();
    EXPECT_EQ(accepted, (std::vector<bool>{true, true, false}));
}

TEST_F(Reminders, AnEntryWithoutTypeIsManualAndGoesOnlyByName) {
    build("<key>GiftReady</key><dict><key>Message</key><string>m</string><key>Location</key><string>r</string>"
          "</dict>");
    // Both automatic steps pass over a Manual reminder: neither a schedule nor a remove call goes
    // out for it.
    manager.scheduleAutoNotifications(kName);
    manager.unscheduleAutoNotifications();
    EXPECT_TRUE(javatest::calls().empty());
    EXPECT_TRUE(manager.scheduleNotification("GiftReady", 60, kName));
}

TEST_F(Reminders, OnlyOneReminderIsOutstandingUntilAnyIsCancelled) {
    build(manual("GiftReady") + manual("HungerNeeded") +
          "<key>Week</key><dict><key>Type</key><string>Delayed</string><key>DelayInDays</key><integer>7</integer>"
          "<key>Message</key><string>m</string><key>Location</key><string>room</string></dict>");
    // Takes the single place: the gift's reminder by name and Week's automatic one are both turned
    // away, leaving one call and a count of 1.
    EXPECT_TRUE(manager.scheduleNotification("HungerNeeded", 3600, kName));
    EXPECT_FALSE(manager.scheduleNotification("GiftReady", 3600, kName));
    manager.scheduleAutoNotifications(kName);
    EXPECT_EQ(scheduled().size(), 1u);
    EXPECT_EQ(Notification::m_count, 1);

    // GiftReady was never scheduled, yet cancelling it sends a remove call and lowers the count
    // from 1 to 0, which makes room for the next reminder.
    manager.unscheduleNotification("GiftReady"); // any cancellation counts one down
    EXPECT_TRUE(manager.scheduleNotification("GiftReady", 3600, kName));
    // The first call lowers the count from 1 to 0 and the second leaves it there instead of going
    // to -1. Each still sends a removal for Week.
    manager.unscheduleAutoNotifications();
    manager.unscheduleAutoNotifications();
    EXPECT_EQ(Notification::m_count, 0);
    EXPECT_EQ(removed(), (std::vector<Args>{{"GiftReady"}, {"Week"}, {"Week"}}));
}

TEST_F(Reminders, ManualReminderWaitsAtLeastItsMinimumDelay) {
    build(manual("GiftReady", "<key>MinDelayInMinutes</key><integer>5</integer>"));
    const std::time_t now = utc(2026, 6, 1, 12);
    // The minimum is 5 x 60 = 300 s: a delay of 30 s is raised to it, while 900 s is kept as
    // asked.
    for (auto [delay, fireTime] : {std::pair<int, std::time_t>{30, now + 300}, {900, now + 900}}) {
        Notification::m_count = 0;
        javatest::clearCalls();
        ASSERT_TRUE(manager.scheduleNotification("GiftReady", delay, kName));
        EXPECT_EQ(scheduled().at(0).at(1), at(fireTime)) << delay;
    }
}

// A configured hour replaces just the hour of the present time; minutes and seconds carry over, so
// 15:40:10 with hour 10 becomes 10:40:10. A result that already lies in the past moves on, by a
// week for a weekday and by a day for a delay.
TEST_F(Reminders, AutomaticKindsComputeTheirFireTimes) {
    const std::string common = "<key>Message</key><string>m</string><key>Location</key><string>room</string>";
    struct Case {
        const char* name;
        std::string entry;
        std::time_t now;
        std::time_t fireTime;
    };
    // 2026-06-03 is a Wednesday (weekday 4, Sunday = 1).
    const std::time_t wednesday = utc(2026, 6, 3, 15, 40, 10);
    // In the first case the next Monday is 5 days off, short of the 10 days required, so a week is
    // added: 5 + 7 = 12 days, from June 3 to June 15.
    const Case cases[] = {
        {"Monday at least 10 days on: offset 5, then 12",
         "<key>Type</key><string>DayAndHour</string><key>DayOfWeek</key><integer>2</integer>"
         "<key>HourOfDay</key><integer>10</integer><key>HasntPlayedDays</key><integer>10</integer>",
         wednesday, utc(2026, 6, 15, 10, 40, 10)},
        {"its own weekday before its hour: today",
         "<key>Type</key><string>DayAndHour</string><key>DayOfWeek</key><integer>4</integer>"
         "<key>HourOfDay</key><integer>18</integer>",
         wednesday, utc(2026, 6, 3, 18, 40, 10)},
        {"its own weekday after its hour: next week, not in the past",
         "<key>Type</key><string>DayAndHour</string><key>DayOfWeek</key><integer>4</integer>"
         "<key>HourOfDay</key><integer>10</integer>",
         wednesday, utc(2026, 6, 10, 10, 40, 10)},
        {"delay and hour",
         "<key>Type</key><string>DelayAndHour</string><key>DelayInDays</key><integer>2</integer>"
         "<key>HourOfDay</key><integer>9</integer>",
         wednesday, utc(2026, 6, 5, 9, 40, 10)},
        {"delay of no days after its hour: tomorrow, not in the past",
         "<key>Type</key><string>DelayAndHour</string><key>DelayInDays</key><integer>0</integer>"
         "<key>HourOfDay</key><integer>10</integer>",
         wednesday, utc(2026, 6, 4, 10, 40, 10)},
        {"delayed", "<key>Type</key><string>Delayed</string><key>DelayInDays</key><integer>3</integer>", wednesday,
         utc(2026, 6, 6, 15, 40, 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build("<key>Auto</key><dict>" + common + c.entry + "</dict>");
        Notification::m_count = 0;
        javatest::clearCalls();
        // The fire time is worked out from the clock at scheduling, so the clock must be set
        // before the call below.
        setNow(c.now);
        manager.scheduleAutoNotifications(kName);
        EXPECT_EQ(scheduled(), (std::vector<Args>{{"Auto", at(c.fireTime), "m", "", "room"}}));
        EXPECT_FALSE(manager.scheduleNotification("Auto", 60, kName)) << "only Manual reminders go by name";
    }
}

// Hour 24 is a valid setting: its fire time is midnight of the next day,
// which the window then refuses; a configuration with it still builds.
TEST_F(Reminders, HourOfDayRunsFromZeroToTwentyFour) {
    const std::string common = "<key>Message</key><string>m</string><key>Location</key><string>room</string>";
    // The two types that take an hour; each entry has its other keys in order, so the hour alone
    // decides.
    const std::string kinds[] = {
        "<key>Type</key><string>DayAndHour</string><key>DayOfWeek</key><integer>4</integer>",
        "<key>Type</key><string>DelayAndHour</string><key>DelayInDays</key><integer>0</integer>",
    };
    for (const std::string& kind : kinds) {
        for (auto [hour, valid] : {std::pair<int, bool>{0, true}, {23, true}, {24, true}, {-1, false}, {25, false}}) {
            SCOPED_TRACE(kind + " hour " + std::to_string(hour));
            alerts.clear();
            // Calls init() and build() directly, because the fixture's helper insists on success
            // and two of these hours have to fail.
            manager.init();
            const std::string entry = "<key>A</key><dict>" + common + kind + "<key>HourOfDay</key><integer>" +
                                      std::to_string(hour) + "</integer></dict>";
            EXPECT_EQ(valid, manager.build(dict(entry)));
            EXPECT_EQ(valid ? std::vector<std::string>{}
                            : std::vector<std::string>{"Notifications Configuration Error: Missing attributes for A\n"},
                      alerts);
        }
    }
    // Asked on a Wednesday (the DayAndHour's own weekday) at 08:00: hour 24
    // falls on Thursday at 00:00, outside the window, and nothing goes out.
    for (const std::string& kind : kinds) {
        build("<key>A</key><dict>" + common + kind + "<key>HourOfDay</key><integer>24</integer></dict>");
        Notification::m_count = 0;
        javatest::clearCalls();
        // Exactly 08:00:00, because minutes and seconds carry over into the fire time.
        setNow(utc(2026, 6, 3, 8));
        manager.scheduleAutoNotifications(kName);
        EXPECT_TRUE(scheduled().empty()) << kind;
        // A reminder refused by the window does not take the single place.
        EXPECT_EQ(Notification::m_count, 0);
    }
}

TEST_F(Reminders, RepeatsAreCopiesDaysApartCountedOnce) {
    build(manual("X", "<key>Repeats</key><integer>3</integer><key>DaysBetweenRepeats</key><integer>2</integer>",
                 "#babyName, #babyName!") +
          manual("Y", "<key>Repeats</key><integer>3</integer>"));
    const std::time_t t = utc(2026, 6, 1, 12) + 60;
    // The copies carry the id with 1 to 3 appended and lie 2 x 86400 s apart, so X3 fires 6 days
    // after X. Both placeholders in the message are replaced.
    ASSERT_TRUE(manager.scheduleNotification("X", 60, kName));
    EXPECT_EQ(scheduled(), (std::vector<Args>{{"X", at(t), "Mibbi, Mibbi!", "", "room"},
                                              {"X1", at(t + 2 * 86400), "Mibbi, Mibbi!", "", "room"},
                                              {"X2", at(t + 4 * 86400), "Mibbi, Mibbi!", "", "room"},
                                              {"X3", at(t + 6 * 86400), "Mibbi, Mibbi!", "", "room"}}));
    // The four calls count as one outstanding reminder, and a single cancellation by the plain id
    // removes all four.
    EXPECT_EQ(Notification::m_count, 1);
    manager.unscheduleNotification("X");
    EXPECT_EQ(removed(), (std::vector<Args>{{"X"}, {"X1"}, {"X2"}, {"X3"}}));

    // Without days between them there are no copies.
    javatest::clearCalls();
    // With an empty map the placeholder stays in the text as written.
    ASSERT_TRUE(manager.scheduleNotification("Y", 60, {}));
    manager.unscheduleNotification("Y");
    EXPECT_EQ(scheduled(), (std::vector<Args>{{"Y", at(t), "#babyName is hungry", "", "room"}}));
    EXPECT_EQ(removed(), (std::vector<Args>{{"Y"}}));
}

TEST_F(Reminders, FireTimesBeyondThirtyTwoBitsAreClampedNotWrapped) {
    build(manual("X", "<key>Repeats</key><integer>1</integer><key>DaysBetweenRepeats</key><integer>30</integer>"));
    // The largest signed 32-bit time is 2147483647, on 19 January 2038. The reminder itself still
    // fits, but its copy 30 days later falls in February and is held at that limit; wrapped, it
    // would turn negative and lie long in the past.
    setNow(utc(2038, 1, 10, 10));
    ASSERT_TRUE(manager.scheduleNotification("X", 0, kName));
    EXPECT_EQ(scheduled().at(1), (Args{"X1", "2147483647", "Mibbi is hungry", "", "room"}));
}

TEST_F(Reminders, UnknownIdentifierIsLoggedAndIgnored) {
    // Logging has to be on before the calls, as the last check looks for the message they write.
    qvLogEnable(true);
    build(manual("GiftReady"));
    // An unknown id is no broken invariant here: the call answers false and nothing reaches the
    // Java side.
    EXPECT_FALSE(manager.scheduleNotification("FunNeeded", 60, kName));
    manager.unscheduleNotification("FunNeeded");
    EXPECT_TRUE(javatest::calls().empty());
    EXPECT_EQ(Notification::m_count, 0);
    EXPECT_TRUE(androidlog::contains("QV", "no notification FunNeeded is configured"));
}

TEST_F(Reminders, ConfigurationErrorsAreAlertedAndFailTheBuild) {
    const std::string title = "Notifications Configuration Error: ";
    // The alerts are the complete list in order, so an additional alert fails a case just as a
    // missing one does.
    struct Case {
        std::string entries;
        std::vector<std::string> alerts;
    };
    // Supplies the keys common to all types, so that an entry built on it fails for its one bad
    // setting.
    const std::string head = "<key>Message</key><string>m</string><key>Location</key><string>r</string>";
    // An empty section fails without an alert. The Weekly entry also lacks its message and
    // location but is reported for its type alone, so the type is settled first. An entry without
    // a message is alerted twice, and too many repeats give the specific alert before the general
    // one.
    const Case cases[] = {
        {"", {}},
        {"<key>A</key><string>x</string>", {title + "All Notification nodes must be dictionaries, but A isn't\n"}},
        {"<key>A</key><dict><key>Type</key><string>Weekly</string></dict>",
         {title + "Unknown notification type Weekly\n"}},
        {"<key>A</key><dict><key>Location</key><string>r</string></dict>",
         {title + "Missing attributes for A\n", title + "Missing attributes for A\n"}},
        {"<key>A</key><dict>" + head +
             "<key>Type</key><string>DayAndHour</string><key>DayOfWeek</key><integer>1</integer>"
             "<key>HourOfDay</key><integer>25</integer></dict>",
         {title + "Missing attributes for A\n"}},
        {"<key>A</key><dict>" + head +
             "<key>Type</key><string>DayAndHour</string><key>DayOfWeek</key><integer>8</integer>"
             "<key>HourOfDay</key><integer>10</integer></dict>",
         {title + "Missing attributes for A\n"}},
        {"<key>A</key><dict>" + head +
             "<key>Type</key><string>DelayAndHour</string><key>DelayInDays</key><integer>1</integer>"
             "<key>HourOfDay</key><integer>-1</integer></dict>",
         {title + "Missing attributes for A\n"}},
        {"<key>A</key><dict>" + head +
             "<key>Type</key><string>DelayAndHour</string><key>DelayInDays</key><integer>-1</integer>"
             "<key>HourOfDay</key><integer>10</integer></dict>",
         {title + "Missing attributes for A\n"}},
        {"<key>A</key><dict>" + head +
             "<key>Type</key><string>Delayed</string><key>DelayInDays</key><integer>-2</integer></dict>",
         {title + "Missing attributes for A\n"}},
        {"<key>A</key><dict>" + head +
             "<key>Repeats</key><integer>2147483647</integer><key>DaysBetweenRepeats</key><integer>1</integer></dict>",
         {title + "Repeats of A reach past the range of fire times\n", title + "Missing attributes for A\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries);
        alerts.clear();
        // The build is called directly, since it has to fail; init() and the cleared alerts keep
        // the cases apart.
        manager.init();
        EXPECT_FALSE(manager.build(dict(c.entries)));
        EXPECT_EQ(alerts, c.alerts);
    }
    // The console list is not cleared between cases, so this covers the whole table: the entry
    // without a message is the one that writes to it. The text is matched literally, prefix
    // included.
    EXPECT_EQ(consoleAlerts, (std::vector<std::string>{"TossBallToTarget Configuration Error: Could not find Message "
                                                       "inside A\n"}));
}

TEST_F(Reminders, RemindersTheModelAsksForByNameMustBeManual) {
    build(manual("GiftReady") +
          "<key>HungerNeeded</key><dict><key>Type</key><string>Delayed</string><key>DelayInDays</key>"
          "<integer>1</integer><key>Message</key><string>m</string><key>Location</key><string>r</string></dict>");
    EXPECT_TRUE(manager.checkRequiredNotifications({"GiftReady"}));
    // The check goes through the whole list instead of stopping at the first problem: HungerNeeded
    // exists but is Delayed, FunNeeded is absent, and each gets its own alert. GiftReady adds none
    // in either call.
    EXPECT_FALSE(manager.checkRequiredNotifications({"GiftReady", "HungerNeeded", "FunNeeded"}));
    EXPECT_EQ(alerts, (std::vector<std::string>{
                          "Notifications Configuration Error: Notification HungerNeeded must be of type Manual\n",
                          "Notifications Configuration Error: Missing notification FunNeeded\n"}));
}

} // namespace
