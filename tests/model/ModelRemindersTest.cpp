// The pet's reminders through the whole model and the real Java service: the
// background step asks for the need's reminder, then the gift's, then the
// automatic ones, and only the first accepted reaches the device; the return
// takes back everything the trip scheduled.
#include "ModelTest.h"

namespace modeltest {
namespace {

struct Scheduled {
    std::string id;
    std::time_t fireTime;
    std::string text;
    std::string scene;
};

std::vector<Scheduled> scheduledOnTheDevice() {
    std::vector<Scheduled> found;
    for (const javatest::JavaCall& call : javatest::callsTo("LocalNotificationService", "scheduleNotification")) {
        EXPECT_EQ("", call.args.at(3)) << "no reminder has a sound";
        found.push_back({call.args.at(0), std::stol(call.args.at(1)), call.args.at(2), call.args.at(4)});
    }
    return found;
}

std::vector<std::string> removedFromTheDevice() {
    std::vector<std::string> ids;
    for (const javatest::JavaCall& call : javatest::callsTo("LocalNotificationService", "removeNotification"))
        ids.push_back(call.args.at(0));
    return ids;
}

class ModelRemindersTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // Away from the game Hunger falls far faster than the others (about
        // 0.0244 points a second at capacity 100, or half that when it is not
        // the random need), so its reminder is the first one asked for.
        setXml(section("Needs"), "Hunger",
               "<dict><key>OnGameChangeRate</key><real>-0.0025</real><key>OnGameSleepChangePoints</key><real>0</real>"
               "<key>OffGameChangeRate</key><real>-0.000244140625</real></dict>");
        // An automatic reminder that would be accepted whenever it is asked.
        setXml(section("Notifications"), "ComeBack",
               "<dict><key>Type</key><string>Delayed</string><key>DelayInDays</key><integer>1</integer>"
               "<key>Message</key><string>Come back to #babyName</string>"
               "<key>Location</key><string>bedroom</string></dict>");
    }

    // A fresh install at start: the pet Bo is launched, a gift is scheduled,
    // 40 s of play (Hunger falls to 90), then the app goes to the background.
    GameCharacter& playThenLeave(std::time_t start) {
        qvzorb::TimeSource::set(start);
        persistency.values.clear();
        gameData = std::make_unique<NQS::GameDataManager>(persistency, clock);
        EXPECT_TRUE(
            gameData->loadConfiguration(engine::Dictionary::createWithContentsOfFile(fixturePath("GameData.plist"))));
        GameCharacter& pet = buildCharacter();
        pet.setCharacterName("Bo");
        pet.applicationDidFinishLaunching();
        EXPECT_TRUE(pet.scheduleGift());
        advance(40);
        EXPECT_EQ(90, pet.getNeedValue("Hunger"));
        javatest::clearCalls();
        pet.applicationDidEnterBackground();
        return pet;
    }

    // Seconds until Hunger falls from 90 to its critical 30 % away from the
    // game: at the full rate when it was drawn as the random need, else at half.
    int hungerSeconds() const { return userData("randomNeed") == "Hunger" ? 2457 : 4915; }
};

TEST_F(ModelRemindersTest, TheNeedThatFirstBecomesCriticalIsTheOneReminderScheduled) {
    playThenLeave(kStart);
    const std::time_t now = kStart + 40;
    const std::vector<Scheduled> scheduled = scheduledOnTheDevice();
    ASSERT_EQ(1u, scheduled.size()) << "the gift's and the automatic reminders wait while one is outstanding";
    EXPECT_EQ("HungerNeeded", scheduled[0].id);
    EXPECT_EQ(now + hungerSeconds(), scheduled[0].fireTime);
    EXPECT_EQ("Bo wants you", scheduled[0].text);
    EXPECT_EQ("kitchen", scheduled[0].scene);
    EXPECT_EQ(std::to_string(now + hungerSeconds()),
              javatest::state("LocalNotificationService.HungerNeeded.FireTime").value_or("<absent>"));
    EXPECT_EQ("HungerNeeded", userData("scheduledNeed"));
    const std::string randomNeed = userData("randomNeed");
    EXPECT_TRUE(randomNeed == "Hunger" || randomNeed == "Love" || randomNeed == "Fun" || randomNeed == "Health")
        << randomNeed;
}

// When the need's reminder would fire outside 09:00 to 20:59, the gift's is
// next, then the automatic ones.
TEST_F(ModelRemindersTest, AReminderAtNightGivesWayToTheNextInLine) {
    struct Case {
        const char* when;
        std::time_t start;
        const char* id;
        int delay; // seconds from the background step
        const char* text;
    };
    const Case cases[] = {
        // Hunger's at 07:41 or 08:22 is too early; the gift is ready at 09:46.
        {"07:00", kStart - 5 * 3600, "GiftReady", 10000 - 40, "Bo wants you"},
        // Hunger's after 21:11 and the gift's at 23:16 are too late.
        {"20:30", kStart + 8 * 3600 + 1800, "ComeBack", 86400, "Come back to Bo"},
    };
    for (const Case& c : cases) {
        Notification::m_count = 0; // a new process for each case
        playThenLeave(c.start);
        const std::vector<Scheduled> scheduled = scheduledOnTheDevice();
        ASSERT_EQ(1u, scheduled.size()) << c.when;
        EXPECT_EQ(c.id, scheduled[0].id) << c.when;
        EXPECT_EQ(c.start + 40 + c.delay, scheduled[0].fireTime) << c.when;
        EXPECT_EQ(c.text, scheduled[0].text) << c.when;
        EXPECT_EQ("<absent>", userData("scheduledNeed")) << c.when;
    }
}

TEST_F(ModelRemindersTest, TheReturnCancelsEveryReminderAndTheNextTripSchedulesAgain) {
    GameCharacter& pet = playThenLeave(kStart);
    advance(600);
    javatest::clearCalls();
    pet.applicationWillEnterForeground();
    // The automatic ones, then the need's, then the gift's.
    EXPECT_EQ((std::vector<std::string>{"ComeBack", "HungerNeeded", "GiftReady"}), removedFromTheDevice());
    EXPECT_TRUE(javatest::stateKeysWithPrefix("LocalNotificationService.").empty());
    EXPECT_EQ("", userData("scheduledNeed"));
    EXPECT_EQ("", userData("randomNeed"));
    EXPECT_EQ(0, Notification::m_count);

    // Nothing is left counted as outstanding.
    advance(60);
    javatest::clearCalls();
    pet.applicationDidEnterBackground();
    const std::vector<Scheduled> scheduled = scheduledOnTheDevice();
    ASSERT_EQ(1u, scheduled.size());
    EXPECT_EQ("HungerNeeded", scheduled[0].id);
}

// Every reminder the model asks for by name must be there, as a "Manual"
// one; otherwise the game would only find out on its first trip away.
TEST_F(ModelRemindersTest, AMissingReminderOfTheGiftOrOfANeedFailsTheBuild) {
    struct Case {
        const char* change;
        void (*apply)(qvzorb::QVDictionary* notifications);
        const char* alert;
    };
    const std::string title = "Notifications Configuration Error: ";
    const Case cases[] = {
        {"no GiftReady", [](qvzorb::QVDictionary* n) { n->removeObjectForKey("GiftReady"); },
         "Missing notification GiftReady\n"},
        {"no reminder of the compound need", [](qvzorb::QVDictionary* n) { n->removeObjectForKey("HealthNeeded"); },
         "Missing notification HealthNeeded\n"},
        {"a need's reminder that is automatic",
         [](qvzorb::QVDictionary* n) {
             setXml(n, "LoveNeeded",
                    "<dict><key>Type</key><string>Delayed</string><key>DelayInDays</key><integer>1</integer>"
                    "<key>Message</key><string>m</string><key>Location</key><string>dressup</string></dict>");
         },
         "Notification LoveNeeded must be of type Manual\n"},
    };
    for (const Case& c : cases) {
        configuration->release();
        configuration = qvzorb::QVDictionary::createWithContentsOfFileThreadSafe(
            fixturePath("GameModelConfiguration.plist").c_str());
        ASSERT_TRUE(configuration);
        c.apply(section("Notifications"));
        alerts.clear();
        GameCharacter& pet = buildCharacter(false);
        EXPECT_EQ(std::vector<std::string>{title + c.alert}, alerts) << c.change;
        EXPECT_FALSE(pet.isBuilt()) << c.change;
        // The parts after the reminders are built all the same.
        EXPECT_EQ(50, pet.getAdReward()) << c.change;
    }
}

} // namespace
} // namespace modeltest
