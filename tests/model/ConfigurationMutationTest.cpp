// The model's configuration is data the Java side serves and may update
// remotely, so no edit of it may stop the game: a broken section is an alert
// and a failed build, and a configuration that builds must also play. This
// run takes the sample configuration, breaks it in seeded random ways (keys
// dropped or renamed, values of the wrong type, zero, negative or huge
// numbers, empty containers, ids of other sections where a need or tool id
// belongs) and builds each copy; a broken invariant (the test's assertion
// handler throws) or a sanitizer report fails it.
#include "ModelTest.h"

#include <algorithm>
#include <random>
#include <sstream>

namespace modeltest {
namespace {

// One place in the configuration tree that holds a value.
struct Slot {
    qvzorb::QVDictionary* dictionary = nullptr; // or
    qvzorb::QVArray* array = nullptr;
    std::string key;
    unsigned index = 0;
    std::string path; // for the failure message
};

void collectSlots(qvzorb::QVObject* node, const std::string& path, std::vector<Slot>& slots,
                  std::vector<std::string>& keys) {
    if (auto* dictionary = dynamic_cast<qvzorb::QVDictionary*>(node)) {
        for (const qvzorb::QVDictElement& element : dictionary->elements()) {
            const std::string childPath = path + "/" + element.getStrKey();
            slots.push_back({dictionary, nullptr, element.getStrKey(), 0, childPath});
            keys.push_back(element.getStrKey());
            collectSlots(element.getObject(), childPath, slots, keys);
        }
    } else if (auto* array = dynamic_cast<qvzorb::QVArray*>(node)) {
        for (unsigned i = 0; i < array->count(); ++i) {
            const std::string childPath = path + "[" + std::to_string(i) + "]";
            slots.push_back({nullptr, array, "", i, childPath});
            collectSlots(array->objectAtIndex(i), childPath, slots, keys);
        }
    }
}

qvzorb::QVObject* textValue(const std::string& text) { return qvzorb::QVString::create(text); }

// Applies one random edit to the slot and says what it did.
std::string mutate(const Slot& slot, std::mt19937& random, const std::vector<std::string>& keys) {
    static const char* const kTexts[] = {"0",   "-1",    "-100000", "2147483647", "99999999999",
                                         "0.4", "1e999", "nan",     "x",          ""};
    const std::string anyKey = keys[random() % keys.size()];
    qvzorb::QVObject* replacement = nullptr;
    std::string what;
    switch (random() % 6) {
    case 0: // drop it
        if (slot.dictionary)
            slot.dictionary->removeObjectForKey(slot.key);
        else
            slot.array->removeObjectAtIndex(slot.index);
        return "removed";
    case 1: {
        const char* text = kTexts[random() % (sizeof kTexts / sizeof kTexts[0])];
        replacement = textValue(text);
        what = std::string("\"") + text + "\"";
        break;
    }
    case 2:
        replacement = qvzorb::QVDictionary::create();
        what = "empty dictionary";
        break;
    case 3:
        replacement = qvzorb::QVArray::create();
        what = "empty array";
        break;
    case 4: // an id from elsewhere in the configuration, where an id may belong
        replacement = textValue(anyKey);
        what = "\"" + anyKey + "\"";
        break;
    default: // the entry under another key: an id no other section knows, or a clash
        if (!slot.dictionary) return mutate(slot, random, keys);
        {
            qvzorb::QVObject* object = slot.dictionary->objectForKey(slot.key);
            object->retain();
            slot.dictionary->removeObjectForKey(slot.key);
            const std::string renamed = random() % 2 ? "Unknown" + slot.key : anyKey;
            slot.dictionary->setObject(object, renamed);
            object->release();
            return "renamed to " + renamed;
        }
    }
    if (slot.dictionary)
        slot.dictionary->setObject(replacement, slot.key);
    else
        slot.array->replaceObjectAtIndex(slot.index, replacement);
    return "set to " + what;
}

class ConfigurationMutationTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        sampleGameData =
            engine::Dictionary::createWithContentsOfFile(javatest::contentDir() + "/gameData/GameData.plist");
        ASSERT_TRUE(sampleGameData);
    }

    // The model as the screens would use it right after a successful build:
    // a launch, a day of play and an absence, every part asked once.
    void play(GameCharacter& pet) {
        pet.applicationDidFinishLaunching();
        for (const auto& [id, need] : pet.needManager().needs()) {
            pet.getNeedValueInPercents(id);
            pet.refillNeed(id, kConsumeAllDeferred);
        }
        for (const auto& [id, tool] : pet.toolManager().tools()) {
            pet.buyTool(id);
            pet.consumeTool(id, kConsumeAllImmediate, 2);
            pet.getToolReaction(id);
            pet.isToolObtainable(id);
        }
        pet.applyAllInfluences();
        std::string description;
        pet.getIdleAnimation(description);
        pet.isInTheMoodToPlay();
        pet.activateSpots();
        pet.reloadSpots();
        for (int click = 0; click < 6; ++click) pet.getClickForCoinValue();
        pet.calculateDailyBonusDay();
        pet.getBonusForDay(static_cast<unsigned>(pet.getDailyBonusDay()));
        pet.getDaysTillHoliday();
        pet.scheduleGift();
        pet.getGiftRandomPrize();
        pet.getGiftRemainingTimeInPercents();
        pet.getAutoHelpInitialDelay();
        pet.getTotalPlayTime();
        for (int step = 0; step < 3; ++step) pet.applyInfluence("xp", 100000); // through the level table
        pet.applyInfluence("xp", -100000);
        pet.activateSpots();
        pet.getIdleAnimation(description);
        advance(600);
        pet.applicationDidEnterBackground();
        advance(2 * 3600);
        pet.applicationWillEnterForeground();
        pet.getAverageNeedValueInPercents();
        pet.resetAll(true);
    }

    engine::Dictionary* sampleGameData = nullptr;
};

TEST_F(ConfigurationMutationTest, BrokenCopiesOfTheSampleAreAlertsNeverCrashes) {
    const std::string path = javatest::contentDir() + "/GameModelConfiguration.plist";
    std::mt19937 random(20261231);
    int built = 0;
    for (int round = 0; round < 300; ++round) {
        qvzorb::QVDictionary* broken = qvzorb::QVDictionary::createWithContentsOfFileThreadSafe(path.c_str());
        ASSERT_TRUE(broken);
        std::ostringstream edits;
        const int editCount = 1 + static_cast<int>(random() % 3);
        for (int edit = 0; edit < editCount; ++edit) {
            std::vector<Slot> slots;
            std::vector<std::string> keys;
            collectSlots(broken, "", slots, keys);
            if (slots.empty()) break;
            const Slot& slot = slots[random() % slots.size()];
            edits << slot.path << " " << mutate(slot, random, keys) << "; ";
        }
        SCOPED_TRACE("round " + std::to_string(round) + ": " + edits.str());

        // A fresh install each round: nothing stored by an earlier one.
        persistency.values.clear();
        gameData = std::make_unique<NQS::GameDataManager>(persistency, clock);
        ASSERT_TRUE(gameData->loadConfiguration(sampleGameData));
        qvzorb::TimeSource::set(kStart);
        alerts.clear();
        consoleAlerts.clear();
        try {
            character = std::make_unique<GameCharacter>(gameData->scores(), gameData->milestones());
            srand48(round);
            if (character->build(broken)) {
                ++built;
                play(*character);
            } else {
                // The game refuses to start: the player or the developer
                // must be told why.
                EXPECT_FALSE(alerts.empty() && consoleAlerts.empty()) << "a failed build without any alert";
            }
        } catch (const AssertionFailed& failure) {
            ADD_FAILURE() << failure.what();
        }
        character.reset();
        broken->release();
    }
    // Some edits are harmless (an optional key dropped, a number changed to
    // another that fits): those copies build and are played.
    EXPECT_GT(built, 0);
}

// Entries of the wrong type deep inside a section, and needs that one section
// names and the needs lack: each an alert and a failed build, never a broken
// invariant at the build or at the entry's first use.
TEST_F(ConfigurationMutationTest, WrongEntriesAndUnknownNeedsAreAlerts) {
    struct Case {
        const char* what;
        std::vector<std::string> path; // dictionaries from the top
        const char* key;
        const char* valueXml;
        const char* alert;
    };
    const Case cases[] = {
        {"a spot that is not a dictionary",
         {"Spots", "Dirt"},
         "Spots",
         "<array><string>Smudge</string></array>",
         "Spots Configuration Error: Error reading or missing keys for Dirt\n"},
        {"an animation that is not a name",
         {"IdleAnimations", "Mood"},
         "Cases",
         "<array><dict><key>MinValue</key><integer>0</integer><key>MaxValue</key><integer>100</integer>"
         "<key>Animations</key><array><dict/></array></dict></array>",
         "Idle Configuration Error: Error reading or missing keys for case for Mood\n"},
        {"a bonus that is not a number",
         {"DailyBonus"},
         "Bonuses",
         "<array><integer>0</integer><dict/></array>",
         "DailyBonus Configuration Error: Every entry of Bonuses must be a number\n"},
        {"a tool influencing an unknown need",
         {"Tools", "Apple", "NeedInfluences"},
         "Hungry",
         "<integer>5</integer>",
         "Game Model Configuration Error: The tool Apple names the need Hungry, which the needs do not "
         "define\n"},
        {"a spot group following an unknown need",
         {"Spots", "Dirt"},
         "InfluencedByNeed",
         "<string>Lov</string>",
         "Game Model Configuration Error: The spot group Dirt names the need Lov, which the needs do not "
         "define\n"},
        {"an idle rule testing an unknown need",
         {"IdleAnimations"},
         "Starving",
         "<dict><key>Type</key><string>Need</string><key>NeedId</key><string>Food</string>"
         "<key>Priority</key><integer>0</integer><key>Cases</key><array/></dict>",
         "Game Model Configuration Error: The idle animation Starving names the need Food, which the needs "
         "do not "
         "define\n"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.what);
        configuration->release();
        configuration = qvzorb::QVDictionary::createWithContentsOfFileThreadSafe(
            fixturePath("GameModelConfiguration.plist").c_str());
        qvzorb::QVDictionary* target = configuration;
        for (const std::string& key : entry.path) target = target->objectForKey<qvzorb::QVDictionary*>(key);
        ASSERT_TRUE(target);
        setXml(target, entry.key, entry.valueXml);
        alerts.clear();
        try {
            buildCharacter(false);
        } catch (const AssertionFailed& failure) {
            ADD_FAILURE() << failure.what();
        }
        EXPECT_NE(alerts.end(), std::find(alerts.begin(), alerts.end(), entry.alert)) << testing::PrintToString(alerts);
    }
}

// Sections whose build fails on its own rules without a reader involved: each
// failure names what is wrong, so the game never refuses to start in silence.
TEST_F(ConfigurationMutationTest, FailuresWithoutAReaderAlertNamingTheSection) {
    struct Case {
        std::vector<std::string> path; // dictionaries from the top
        const char* key;
        std::string valueXml; // empty: the key is removed
        const char* alert;
    };
    const char* const sizesAlert = "Influence Configuration Error: Missing attributes for Sizes\n";
    const char* const coinsAlert = "Influence Configuration Error: Missing attributes for Coins\n";
    const char* const bonusesAlert = "DailyBonus Configuration Error: Missing attributes for Bonuses\n";
    const char* const startAlert = "Holiday Configuration Error: Missing attributes for StartDate\n";
    const char* const endAlert = "Holiday Configuration Error: Missing attributes for EndDate\n";
    const std::string date = "<dict><key>Month</key><integer>12</integer><key>Day</key><integer>24</integer></dict>";
    const Case cases[] = {
        {{"Influence"}, "Sizes", "", sizesAlert},
        {{"Influence"}, "Sizes", "<string>10</string>", sizesAlert},
        {{"Influence"},
         "Sizes",
         "<array><integer>10</integer><integer>10</integer></array>",
         "Influence Configuration Error: Sizes must be whole numbers above 0, each above the one before\n"},
        {{"Influence"}, "Coins", "", coinsAlert},
        {{"Influence"}, "Coins", "<array/>", coinsAlert},
        {{"DailyBonus"}, "Bonuses", "", bonusesAlert},
        {{"DailyBonus"}, "Bonuses", "<dict/>", bonusesAlert},
        {{},
         "Holiday",
         "<dict><key>StartDate</key><string>12/24</string><key>EndDate</key>" + date + "</dict>",
         startAlert},
        {{}, "Holiday", "<dict><key>StartDate</key>" + date + "</dict>", endAlert},
        {{}, "Holiday", "<dict><key>StartDate</key>" + date + "<key>EndDate</key><array/></dict>", endAlert},
        {{}, "Levels", "<array/>", "Game Model Configuration Error: The section Levels is empty\n"},
        {{}, "Needs", "<dict/>", "Game Model Configuration Error: The section Needs is empty\n"},
        {{}, "Tools", "<dict/>", "Game Model Configuration Error: The section Tools is empty\n"},
        {{}, "Notifications", "<dict/>", "Game Model Configuration Error: The section Notifications is empty\n"},
        {{}, "Spots", "<dict/>", "Game Model Configuration Error: The section Spots is empty\n"},
        {{}, "IdleAnimations", "<dict/>", "Game Model Configuration Error: The section IdleAnimations is empty\n"},
        {{}, "Influence", "<dict/>", "Game Model Configuration Error: The section Influence is empty\n"},
        {{}, "DailyBonus", "<dict/>", "Game Model Configuration Error: The section DailyBonus is empty\n"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(std::string(entry.key) + " " + (entry.valueXml.empty() ? "removed" : entry.valueXml));
        configuration->release();
        configuration = qvzorb::QVDictionary::createWithContentsOfFileThreadSafe(
            fixturePath("GameModelConfiguration.plist").c_str());
        qvzorb::QVDictionary* target = configuration;
        for (const std::string& key : entry.path) target = target->objectForKey<qvzorb::QVDictionary*>(key);
        ASSERT_TRUE(target);
        if (!entry.valueXml.empty())
            setXml(target, entry.key, entry.valueXml);
        else
            target->removeObjectForKey(entry.key);
        alerts.clear();
        try {
            buildCharacter(false);
        } catch (const AssertionFailed& failure) {
            ADD_FAILURE() << failure.what();
        }
        EXPECT_NE(alerts.end(), std::find(alerts.begin(), alerts.end(), entry.alert)) << testing::PrintToString(alerts);
    }
}

} // namespace
} // namespace modeltest
