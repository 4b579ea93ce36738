// The sample content's model configuration builds every part of this folder
// family cleanly against the sample game data.
#include "PartFixture.h"

#include "JvmHarness.h"
#include "model/dailybonus/DailyBonus.h"
#include "model/holiday/Holiday.h"
#include "model/idle/IdleAnimationManager.h"
#include "model/minigames/AutoHelp.h"
#include "model/minigames/InAppCurrency.h"
#include "model/minigames/MiniGame.h"
#include "model/reminders/NotificationManager.h"
#include "model/spots/SpotMap.h"
#include "model/wants/BabyWants.h"
#include "nqs/gamedata/GameDataManager.h"

#include <memory>

namespace {

using SampleConfiguration = parttest::PartTest;

// The game data has to load first, because SpotMap, DailyBonus and MiniGameManager are handed
// scores from it. A failed load therefore ends the test at once, while a section that fails to
// build still lets the others be checked.
TEST_F(SampleConfiguration, EverySectionBuildsWithoutAnAlert) {
    NQS::GameDataManager gameData(persistency, clock);
    ASSERT_TRUE(gameData.loadConfiguration(
        engine::Dictionary::createWithContentsOfFile(javatest::contentDir() + "/gameData/GameData.plist")));
    qvzorb::QVDictionary* configuration = qvzorb::QVDictionary::createWithContentsOfFile(
        (javatest::contentDir() + "/GameModelConfiguration.plist").c_str());
    ASSERT_TRUE(configuration);
    // Names the missing key when a section is absent. EXPECT is needed here because googletest's
    // ASSERT macros return without a value and cannot stand in a lambda that returns a pointer.
    auto section = [configuration](const char* key) {
        auto* found = configuration->objectForKey<qvzorb::QVDictionary*>(key);
        EXPECT_TRUE(found) << key;
        return found;
    };
    NQS::ScoresInterface& scores = gameData.scores();

    NotificationManager notifications;
    EXPECT_TRUE(notifications.build(section("Notifications")));
    std::vector<std::string> required{"GiftReady"};
    // Each key of the Needs section must have its own notification, so a need called Hunger would
    // require HungerNeeded, next to the fixed GiftReady.
    for (const qvzorb::QVDictElement& need : section("Needs")->elements())
        required.push_back(need.getStrKey() + "Needed");
    EXPECT_TRUE(notifications.checkRequiredNotifications(required));

    SpotMap spots(character);
    EXPECT_TRUE(spots.build(section("Spots"), scores));
    IdleAnimationManager idle(character);
    EXPECT_TRUE(idle.build(section("IdleAnimations")));
    BabyWants wants;
    EXPECT_TRUE(wants.build(section("BabyWants")));
    DailyBonus bonus(clock);
    EXPECT_TRUE(bonus.build(section("DailyBonus"), scores.getScore("DailyBonus")));
    Holiday holiday(clock);
    EXPECT_TRUE(holiday.build(section("Holiday")));
    MiniGameManager miniGames;
    EXPECT_TRUE(miniGames.build(section("MiniGames"), scores));
    InAppCurrency currency;
    EXPECT_TRUE(currency.build(section("InAppCurrency")));
    AutoHelp autoHelp(character);
    EXPECT_TRUE(autoHelp.build(section("AutoHelp")));

    // The streamed front() is evaluated only when the expectation fails, that is when the list
    // holds an alert, so an empty list is not read.
    EXPECT_TRUE(alerts.empty()) << alerts.front();
    EXPECT_TRUE(consoleAlerts.empty()) << consoleAlerts.front();

    // What the screens ask for by name is there.
    std::string description;
    EXPECT_FALSE(idle.getAnimation(50, description).empty());
    for (const char* period : {"Show", "Diaper", "Idle"}) EXPECT_GT(wants.getPeriod(period), 0.0f) << period;
    // Nothing has been activated since the build, so the groups have to start out hidden.
    for (const char* group : {"Bruises", "Cuts", "Spikes", "Lice"}) EXPECT_FALSE(spots.isSpotGroupActive(group));
    EXPECT_TRUE(spots.spotExists("MouthDirt"));
}

} // namespace
