// The sample content in content/ builds the whole pet model, as the host and
// the app use it: a wrong key, a section the model can't read, a score the
// game data forgets or a level nobody reaches until late would otherwise only
// show up in play.
#include "ModelTest.h"

#include "nqs/services/GameLevelData.h"

#include <algorithm>

namespace modeltest {
namespace {

// The first edition's rooms and the need each of them looks after.
const std::vector<std::pair<std::string, std::string>> kRooms = {
    {"kitchen", "Hunger"}, {"bathroom", "Hygiene"}, {"bedroom", "Energy"},
    {"dressup", "Love"},   {"playground", "Fun"},   {"clinic", "Health"},
};

class SampleContentTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // The sample game data and configuration in place of the fixtures, on
        // a fresh install (nothing stored yet).
        persistency.values.clear();
        gameData = std::make_unique<NQS::GameDataManager>(persistency, clock);
        engine::Dictionary* root =
            engine::Dictionary::createWithContentsOfFile(javatest::contentDir() + "/gameData/GameData.plist");
        ASSERT_TRUE(root);
        ASSERT_TRUE(gameData->loadConfiguration(root));
        configuration->release();
        configuration = qvzorb::QVDictionary::createWithContentsOfFileThreadSafe(
            (javatest::contentDir() + "/GameModelConfiguration.plist").c_str());
        ASSERT_TRUE(configuration);
        ASSERT_EQ(std::vector<std::string>{}, alerts);
        ASSERT_EQ(std::vector<std::string>{}, consoleAlerts);
    }
};

TEST_F(SampleContentTest, BuildsThroughTheLevelDataServiceWithoutAnAlert) {
    GameLevelData::setVM(javaside::vm());
    javatest::setState("RepositoryService.assetsDir", javatest::contentDir());
    character = std::make_unique<GameCharacter>(gameData->scores(), gameData->milestones());

    EXPECT_TRUE(character->build());
    EXPECT_EQ(std::vector<std::string>{}, alerts);
    EXPECT_EQ(std::vector<std::string>{}, consoleAlerts);
    EXPECT_EQ("Mibbi", character->getCharacterName());
    EXPECT_EQ(1, character->getCurrentLevel());
    for (const auto& [room, need] : kRooms) {
        EXPECT_GT(character->getNeedCapacity(need), 0) << need;
        EXPECT_LE(character->getNeedValue(need), character->getNeedCapacity(need)) << need;
    }
}

// Level entries are only read when the pet reaches them, so a broken one
// would stay hidden through the first weeks of play.
TEST_F(SampleContentTest, EveryLevelIsReachedAndTheNeedsGrowWithIt) {
    GameCharacter& pet = buildCharacter();
    const unsigned lastEntry = configuration->objectForKey<qvzorb::QVArray*>("Levels")->count() - 1;
    std::map<std::string, int> capacities;
    int levelUpPoints = 0;
    for (unsigned level = 1; level <= lastEntry + 1; ++level) { // one past the table repeats its last entry
        ASSERT_EQ(static_cast<int>(level), pet.getCurrentLevel());
        EXPECT_GE(pet.getLevelUpPoints(), levelUpPoints) << "level " << level;
        levelUpPoints = pet.getLevelUpPoints();
        for (const auto& [room, need] : kRooms) {
            EXPECT_GE(pet.getNeedCapacity(need), capacities[need]) << need << " at level " << level;
            capacities[need] = pet.getNeedCapacity(need);
        }
        EXPECT_TRUE(pet.applyInfluence("xp", levelUpPoints));
    }
    EXPECT_EQ(std::vector<std::string>{}, alerts);
}

// Every tool of every room can be used once the player has it: bought when
// its count is 0, then consumed. A count score whose bounds don't fit its
// tool's kind (a plain tool that can't become unlimited, a stock tool
// without units) fails here.
TEST_F(SampleContentTest, EveryToolOfEveryRoomCanBeHadAndUsed) {
    GameCharacter& pet = buildCharacter();
    for (const auto& [room, need] : kRooms) {
        const std::list<std::string> tools = pet.getToolsForLocation(room);
        EXPECT_FALSE(tools.empty()) << room;
        for (const std::string& tool : tools) {
            if (pet.getToolCount(tool) == 0) {
                pet.increaseCurrency(pet.getToolPrice(tool));
                EXPECT_TRUE(pet.buyTool(tool)) << tool;
            }
            EXPECT_TRUE(pet.consumeTool(tool, kConsumeXpDeferred, 1)) << tool;
        }
    }
    EXPECT_TRUE(pet.applyAllInfluences());
    EXPECT_EQ(std::vector<std::string>{}, alerts);
}

// Leaving the app asks for the reminder of the gift or of the need that gets
// critical first, by name; each must go out with the pet's name in it and
// open the room that helps.
TEST_F(SampleContentTest, TheGiftAndEveryRoomsNeedHaveAReminderThatOpensTheirRoom) {
    GameCharacter& pet = buildCharacter();
    std::vector<std::pair<std::string, std::string>> reminders{{"GiftReady", ""}};
    for (const auto& [room, need] : kRooms) reminders.emplace_back(need + "Needed", room);
    for (const auto& [id, room] : reminders) {
        javatest::clearCalls();
        EXPECT_TRUE(pet.scheduleNotification(id, 2 * 3600)) << id; // 14:00, inside the day's window
        pet.unscheduleNotification(id);
        const std::vector<javatest::JavaCall> sent =
            javatest::callsTo("LocalNotificationService", "scheduleNotification");
        ASSERT_EQ(1u, sent.size()) << id;
        EXPECT_NE(std::string::npos, sent[0].args[2].find("Mibbi")) << sent[0].args[2];
        const std::string& scene = sent[0].args[4];
        if (room.empty()) // the gift box shows in every room
            EXPECT_TRUE(std::any_of(kRooms.begin(), kRooms.end(), [&](const auto& r) { return r.first == scene; }))
                << scene;
        else
            EXPECT_EQ(room, scene) << id;
    }
    EXPECT_EQ(std::vector<std::string>{}, alerts);
}

} // namespace
} // namespace modeltest
