// The reminders of one trip to the background and back, as the character
// runs them: the need reminder first, then the gift's, then the automatic
// ones; at most one is handed to the platform, and the return cancels it.
#include "PartFixture.h"

#include "JvmHarness.h"
#include "model/gift/Gift.h"
#include "model/reminders/NotificationManager.h"

namespace {

using parttest::utc;

// Forwards reminders by name to the reminders with the pet's name, as the
// character does.
class ForwardingCharacter : public parttest::FakeCharacter {
public:
    explicit ForwardingCharacter(const NotificationManager& reminders) : m_reminders(reminders) {}
    bool scheduleNotification(const std::string& id, int delaySeconds) const override {
        return m_reminders.scheduleNotification(id, delaySeconds, {{"#babyName", "Bo"}});
    }
    void unscheduleNotification(const std::string& id) const override { m_reminders.unscheduleNotification(id); }

private:
    const NotificationManager& m_reminders;
};

class BackgroundReminders : public parttest::PartTest {
protected:
    void SetUp() override {
        PartTest::SetUp();
        Notification::m_count = 0;
        const std::string common = "<key>Location</key><string>kitchen</string>";
        ASSERT_TRUE(reminders.build(
            dict("<key>HungerNeeded</key><dict><key>Message</key><string>#babyName is hungry</string>" + common +
                 "</dict><key>GiftReady</key><dict><key>Message</key><string>A gift from #babyName</string>" + common +
                 "</dict><key>Tomorrow</key><dict><key>Type</key><string>DelayAndHour</string><key>DelayInDays</key>"
                 "<integer>1</integer><key>HourOfDay</key><integer>17</integer><key>Repeats</key><integer>1</integer>"
                 "<key>DaysBetweenRepeats</key><integer>2</integer><key>Message</key><string>m</string>" +
                 common + "</dict>")));
        gift.schedule();
        javatest::clearCalls();
    }
    void TearDown() override {
        Notification::m_count = 0;
        PartTest::TearDown();
    }

    // The background step: the needs ask first (if they have one), then the
    // gift, then the automatic reminders.
    void enterBackground(int needSeconds) {
        if (needSeconds > 0) needAccepted = character.scheduleNotification("HungerNeeded", needSeconds);
        gift.applicationDidEnterBackground();
        reminders.scheduleAutoNotifications({{"#babyName", "Bo"}});
    }
    // The return step: automatic ones, then the need's and the gift's.
    void becomeActive() {
        reminders.unscheduleAutoNotifications();
        if (needAccepted) character.unscheduleNotification("HungerNeeded");
        gift.applicationDidBecomeActive();
    }
    static std::vector<std::string> scheduledIds() {
        std::vector<std::string> ids;
        for (const auto& call : javatest::callsTo("LocalNotificationService", "scheduleNotification")) {
            ids.push_back(call.args.at(0) + " " + call.args.at(1) + " " + call.args.at(2));
        }
        return ids;
    }
    static std::vector<std::string> removedIds() {
        std::vector<std::string> ids;
        for (const auto& call : javatest::callsTo("LocalNotificationService", "removeNotification")) {
            ids.push_back(call.args.at(0));
        }
        return ids;
    }

    NotificationManager reminders;
    ForwardingCharacter character{reminders};
    NQS::ScoreInterface& giftScore = createScore("Gift", 0, 1000000, 0);
    Gift gift{character, clock, giftScore};
    bool needAccepted = false;
};

TEST_F(BackgroundReminders, TheNeedReminderWinsAndTheReturnCancelsEverything) {
    enterBackground(7200);
    const std::time_t now = utc(2026, 6, 1, 12);
    EXPECT_EQ(scheduledIds(),
              (std::vector<std::string>{"HungerNeeded " + std::to_string(now + 7200) + " Bo is hungry"}));
    becomeActive();
    EXPECT_EQ(Notification::m_count, 0);
    EXPECT_EQ(removedIds(), (std::vector<std::string>{"Tomorrow", "Tomorrow1", "HungerNeeded", "GiftReady"}));
}

TEST_F(BackgroundReminders, WithoutANeedReminderTheGiftsIsScheduled) {
    enterBackground(0);
    const std::time_t now = utc(2026, 6, 1, 12);
    EXPECT_EQ(scheduledIds(),
              (std::vector<std::string>{"GiftReady " + std::to_string(now + 86400) + " A gift from Bo"}));
    becomeActive();
    EXPECT_EQ(Notification::m_count, 0);

    // A need reminder that would fire at night is refused; the gift's
    // (tomorrow at noon) goes instead.
    javatest::clearCalls();
    enterBackground(12 * 3600);
    EXPECT_EQ(scheduledIds(),
              (std::vector<std::string>{"GiftReady " + std::to_string(now + 86400) + " A gift from Bo"}));
}

} // namespace
