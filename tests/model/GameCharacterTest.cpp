/*
 * Exercises the pet model from build to relaunch: which configurations build, what a failed build
 * reports, and how needs, XP, play time and the sleeping mode behave and persist. The tests share
 * the ModelTest fixture, which supplies the configuration, the game data, the persistent store and
 * a clock moved by advance(). Edits to the configuration or the game data come before the build,
 * because the build is what reads them. A play session opens at the launch or the return to the
 * foreground and closes at the step to the background, so the order of these calls decides what is
 * counted. Results are read back through getters, stored user data, recorded notifications and the
 * alert lists.
 */
#include "ModelTest.h"
#include "CaseName.h"

#include "engine/PropertyList.h"
#include "nqs/services/GameLevelData.h"

#include <fstream>
#include <sstream>

namespace modeltest {
namespace {

using GameCharacterTest = ModelTest;

// The life of a pet in a few lines: built from its configuration, launched,
// fed, left alone for an hour, and back.
TEST_F(GameCharacterTest, LivesThroughLaunchUseBackgroundAndReturn) {
    GameCharacter& pet = buildCharacter();
    pet.applicationDidFinishLaunching();
    EXPECT_EQ(1, pet.getCurrentLevel());
    EXPECT_EQ(100, pet.getNeedValue("Hunger"));
    EXPECT_EQ("Mibbi", pet.getCharacterName());

    // 120 seconds at 0.25 take 30 points, so 100 falls to 70.
    advance(120); // Hunger drains 0.25 points a second at capacity 100.
    EXPECT_EQ(70, pet.getNeedValue("Hunger"));
    score("Apple").setValue(3);
    // The need takes its points at once, as the next check shows, while the deferred part waits
    // for applyAllInfluences(); the XP is read only after that call.
    EXPECT_TRUE(pet.consumeTool("Apple", kConsumeXpDeferred, 1));
    EXPECT_EQ(100, pet.getNeedValue("Hunger"));
    EXPECT_TRUE(pet.applyAllInfluences());
    EXPECT_EQ(42, pet.getXp());

    pet.applicationDidEnterBackground();
    advance(3600);
    pet.applicationWillEnterForeground();
    // An hour at the same rate would be 900 points, far beyond the capacity, so this asks only
    // that the need fell during the absence, not by how much.
    EXPECT_LT(pet.getNeedValue("Hunger"), 100);
    EXPECT_EQ(120, pet.getTotalPlayTime()); // the absence is not play time
}

// One broken configuration and the alert it must raise. The text in what serves twice, as the
// failure message and as the source of the test's name, so it must differ between cases: gtest
// refuses duplicate names. The member change is a plain function pointer, so its lambdas cannot
// capture anything.
struct BuildErrorCase {
    const char* what;
    void (*change)(qvzorb::QVDictionary*);
    const char* alert;
};

class BuildErrorTest : public ModelTest, public testing::WithParamInterface<BuildErrorCase> {};

// The edit has to precede the build. The false passed to buildCharacter says that the build is
// expected to fail, and comparing the whole list means that a second alert, or a missing line end
// in the text, fails the case too.
TEST_P(BuildErrorTest, GivesExactlyTheSpecifiedAlert) {
    GetParam().change(configuration);
    buildCharacter(false);
    EXPECT_EQ(std::vector<std::string>{GetParam().alert}, alerts) << GetParam().what;
    EXPECT_FALSE(character->isBuilt());
}

// A section of the wrong type is reported just like an absent one. The word holiday appears in the
// first three alerts because the fixture's configuration has no Holiday; that gap alone does not
// fail a build, as the tests that build the unedited fixture show. A configuration with no entries
// at all is treated as a file that was not found, not as a list of missing sections.
INSTANTIATE_TEST_SUITE_P(
    Configurations, BuildErrorTest,
    testing::Values(
        BuildErrorCase{"no Needs and no Holiday", [](qvzorb::QVDictionary* c) { c->removeObjectForKey("Needs"); },
                       "Game Model Configuration Error: Missing attributes for needs holiday\n"},
        BuildErrorCase{"Levels given as a dictionary", [](qvzorb::QVDictionary* c) { setXml(c, "Levels", "<dict/>"); },
                       "Game Model Configuration Error: Missing attributes for levels holiday\n"},
        BuildErrorCase{"Influence given as a string",
                       [](qvzorb::QVDictionary* c) { setXml(c, "Influence", "<string>x</string>"); },
                       "Game Model Configuration Error: Missing attributes for influence holiday\n"},
        BuildErrorCase{"an empty configuration", [](qvzorb::QVDictionary* c) { c->removeAllObjects(); },
                       "Game Model Configuration Error: GameCharacter::build(): can't find configuration file "
                       "GameModelConfiguration\n"}),
    [](const testing::TestParamInfo<BuildErrorCase>& param) { return testsupport::caseName(param.param.what); });

// build() without an argument fetches the configuration through GameLevelData, which needs the VM
// set first. The first build reads the fixture directory; the second, on the same character, gets
// an empty dictionary as text and must fail. As the alert list holds one entry at the end, the
// first build raised none.
TEST_F(GameCharacterTest, BuildsFromTheLevelDataTheJavaSideServes) {
    GameLevelData::setVM(javaside::vm());
    javatest::setState("GameLevelData.dir", fixturePath(""));
    character = std::make_unique<GameCharacter>(gameData->scores(), gameData->milestones());
    EXPECT_TRUE(character->build());
    EXPECT_EQ(2, character->getToolIncreaseUnits("Cookie"));

    javatest::removeState("GameLevelData.dir");
    javatest::setState("GameLevelData.text.GameModelConfiguration", "<plist><dict/></plist>");
    EXPECT_FALSE(character->build());
    EXPECT_EQ(std::vector<std::string>{"Game Model Configuration Error: GameCharacter::build(): can't find "
                                       "configuration file GameModelConfiguration\n"},
              alerts);
}

// An explicit null is not a request to load from the Java side, as build() without an argument is:
// it ends in the same alert as an empty configuration.
TEST_F(GameCharacterTest, NullConfigurationGivesTheMissingFileAlert) {
    character = std::make_unique<GameCharacter>(gameData->scores(), gameData->milestones());
    EXPECT_FALSE(character->build(nullptr));
    EXPECT_EQ(std::vector<std::string>{"Game Model Configuration Error: GameCharacter::build(): can't find "
                                       "configuration file GameModelConfiguration\n"},
              alerts);
}

TEST_F(GameCharacterTest, FailingToolsStillBuildTheOtherParts) {
    // Soap has neither the Location nor the RequiredLevel that the Brush entry in a later test
    // carries, so reading it fails. The build as a whole then fails, yet needs and influences must
    // still answer.
    setXml(section("Tools"), "Soap",
           "<dict><key>Price</key><integer>0</integer>"
           "<key>NeedInfluences</key><dict><key>Love</key><integer>1</integer></dict></dict>");
    GameCharacter& pet = buildCharacter(false);
    EXPECT_EQ(std::vector<std::string>{"Tool Configuration Error: Error reading or missing keys for Soap\n"}, alerts);
    EXPECT_EQ(100, pet.getNeedValue("Hunger"));
    EXPECT_EQ(100, pet.getNeedCapacity("Hunger"));
    pet.createInfluence("xp", 20);
    EXPECT_EQ("1", postsOf("CreateInfluence").at(0).payload["influenceSize"]);
    // Tools built before the failing one stay in the catalogue.
    EXPECT_EQ(0, pet.getToolCount("Apple"));
}

TEST_F(GameCharacterTest, WrongCharacterNameTypeFailsAndAConfiguredNameIsTheDefault) {
    setSection("CharacterName", "<string>Pip</string>");
    GameCharacter& pet = buildCharacter();
    EXPECT_EQ("Pip", pet.getCharacterName());

    // A name of the wrong type is reported in consoleAlerts, not in the alerts list that the
    // section errors use.
    setSection("CharacterName", "<array/>");
    buildCharacter(false);
    EXPECT_EQ(1u, consoleAlerts.size());
}

TEST_F(GameCharacterTest, NameAndSleepingModePersistInUserData) {
    GameCharacter& pet = buildCharacter();
    pet.setCharacterName("Bo");
    // An empty name is ignored: both the character and the stored user data keep Bo.
    pet.setCharacterName("");
    EXPECT_EQ("Bo", pet.getCharacterName());
    EXPECT_EQ("Bo", userData("characterName"));

    EXPECT_FALSE(pet.isInSleepingMode());
    pet.toggleSleepingMode();
    EXPECT_EQ("1", userData("sleepingMode"));
    // A second character over the same game data, never built, already knows the mode, so it comes
    // from the stored user data and not from the build.
    EXPECT_TRUE(GameCharacter(gameData->scores(), gameData->milestones()).isInSleepingMode());
    pet.setSleepingMode(false);
    EXPECT_EQ("0", userData("sleepingMode"));
    EXPECT_FALSE(GameCharacter(gameData->scores(), gameData->milestones()).isInSleepingMode());
}

TEST_F(GameCharacterTest, PlayTimeCountsTheSessionsNotTheAbsences) {
    // The total is the stored score plus the running session: 100 + 30 = 130. Going to the
    // background writes that sum to the score, and the return starts a new session at zero, so the
    // 500 seconds away add nothing.
    score("TotalPlayTime").setValue(100);
    GameCharacter& pet = buildCharacter();
    pet.applicationDidFinishLaunching();
    advance(30);
    EXPECT_EQ(130, pet.getTotalPlayTime());
    pet.applicationDidEnterBackground();
    EXPECT_EQ(130, score("TotalPlayTime").getValue());
    advance(500);
    pet.applicationWillEnterForeground();
    EXPECT_EQ(130, pet.getTotalPlayTime());
}

TEST_F(GameCharacterTest, LifecycleBeforeABuildOnlyPostsTheBackgroundNotification) {
    character = std::make_unique<GameCharacter>(gameData->scores(), gameData->milestones());
    character->applicationDidFinishLaunching();
    character->applicationDidEnterBackground();
    character->applicationWillEnterForeground();
    EXPECT_EQ(std::vector<std::string>{"applicationDidEnterBackground"}, postNames());
    // The background step of a built character stores randomNeed; without a build there are no
    // needs to choose from, and nothing may be written.
    EXPECT_EQ("<absent>", userData("randomNeed"));
}

TEST_F(GameCharacterTest, IgnoredBackgroundOnlyPostsAndTheNextOneCounts) {
    GameCharacter& pet = buildCharacter();
    pet.applicationDidFinishLaunching();
    advance(10);
    // The flag covers a single background step. The first one posts its notification but saves
    // neither play time nor randomNeed; the second, with no return between them, does the full
    // work and books the 10 seconds.
    pet.setIgnoreEnteringBackground();
    pet.applicationDidEnterBackground();
    EXPECT_EQ(0, score("TotalPlayTime").getValue());
    EXPECT_EQ("<absent>", userData("randomNeed"));

    pet.applicationDidEnterBackground(); // the ad was closed by ending the app
    EXPECT_EQ(10, score("TotalPlayTime").getValue());
    EXPECT_NE("<absent>", userData("randomNeed"));
    EXPECT_EQ(2u, postsOf("applicationDidEnterBackground").size());
}

TEST_F(GameCharacterTest, IgnoreFlagDoesNotOutliveTheAbsenceItWasFor) {
    GameCharacter& pet = buildCharacter();
    pet.applicationDidFinishLaunching();

    // The external page never took the device: a real absence later counts.
    pet.setIgnoreEnteringBackground();
    // One second past the window the flag has lapsed; the later half of the test waits exactly the
    // window, which still counts as inside it.
    advance(GameCharacter::kIgnoreBackgroundWindowSeconds + 1);
    pet.applicationDidEnterBackground();
    EXPECT_EQ(GameCharacter::kIgnoreBackgroundWindowSeconds + 1, score("TotalPlayTime").getValue());
    pet.applicationWillEnterForeground();

    // Within the window the page's absence is ignored, and only that one.
    pet.setIgnoreEnteringBackground();
    advance(GameCharacter::kIgnoreBackgroundWindowSeconds);
    pet.applicationDidEnterBackground();
    advance(100);
    pet.applicationWillEnterForeground();
    EXPECT_EQ(GameCharacter::kIgnoreBackgroundWindowSeconds + 1, score("TotalPlayTime").getValue());
    advance(5);
    pet.applicationDidEnterBackground();
    // The first session gave the window + 1, and the 5 seconds since the last return make it the
    // window + 6. The return after the ignored absence began a new session, so the time before
    // that absence is not in the sum.
    EXPECT_EQ(GameCharacter::kIgnoreBackgroundWindowSeconds + 6, score("TotalPlayTime").getValue());
}

TEST_F(GameCharacterTest, TerminationAfterABackgroundStepDoesNotRunItAgain) {
    GameCharacter& pet = buildCharacter();
    pet.applicationDidFinishLaunching();
    advance(40);
    pet.applicationDidEnterBackground();
    const std::string randomNeed = userData("randomNeed");
    const std::string hungerSaved = persistency.at("Score.Hunger.SaveTime");
    advance(3600);
    // No return lies between the two steps, so the second only posts. If it ran in full, the play
    // time would grow from 40 to 3640 and the need's save time would move, hiding an hour of
    // drain.
    pet.applicationDidEnterBackground(); // termination reported later
    EXPECT_EQ(40, score("TotalPlayTime").getValue());
    EXPECT_EQ(randomNeed, userData("randomNeed"));
    EXPECT_EQ(hungerSaved, persistency.at("Score.Hunger.SaveTime"));
    EXPECT_EQ(2u, postsOf("applicationDidEnterBackground").size());
}

TEST_F(GameCharacterTest, InfluenceReductionRateFollowsTheUseCount) {
    GameCharacter& pet = buildCharacter();
    // Up to one use the rate is full, negative counts included. From there each use costs 0.25
    // down to 0.25 at four uses; at five that would reach 0, but the rate stops at 0.05 and stays
    // there.
    const std::vector<std::pair<int, float>> table = {{-3, 1.0f}, {0, 1.0f},  {1, 1.0f},  {2, 0.75f},
                                                      {3, 0.5f},  {4, 0.25f}, {5, 0.05f}, {100, 0.05f}};
    for (const auto& [uses, rate] : table) EXPECT_FLOAT_EQ(rate, pet.getInfluenceReductionRate(uses)) << uses;
}

TEST_F(GameCharacterTest, LocationRequiredLevelIsItsLowestToolLevel) {
    setXml(section("Tools"), "Brush",
           "<dict><key>Price</key><integer>0</integer><key>Location</key><string>bathroom</string>"
           "<key>RequiredLevel</key><integer>5</integer><key>NeedInfluences</key>"
           "<dict><key>Love</key><integer>1</integer></dict></dict>");
    // A tool's count is kept in the score with the tool's id, as with Apple in the first test, so
    // the added tool gets its score before the build.
    gameData->scores().createScore("Brush", 0, false, 0, -1);
    GameCharacter& pet = buildCharacter();
    // Brush asks for level 5, yet the bathroom stays at 3: the lowest level among its tools wins,
    // so adding a harder tool must not lock the room for longer.
    EXPECT_EQ(3, pet.getLocationRequiredLevel("bathroom"));
    EXPECT_EQ(0, pet.getLocationRequiredLevel("kitchen"));
    EXPECT_EQ(1, pet.getLocationRequiredLevel("garden"));
}

TEST_F(GameCharacterTest, ScoresAreReadAndWrittenByIdAndResetAllRestartsTheLevel) {
    GameCharacter& pet = buildCharacter();
    // XP counts from the start of the current level: 100 completes level 1, and 130 is more than
    // the 120 that level 2 asks for, which leads to level 3.
    pet.applyInfluence("xp", 100);
    pet.applyInfluence("xp", 130);
    EXPECT_EQ(3, pet.getCurrentLevel());
    pet.setScoreValue("Currency", 7);
    EXPECT_EQ(7, pet.getScoreValue("Currency"));

    pet.resetAll(false);
    EXPECT_EQ(1, pet.getCurrentLevel());
    EXPECT_EQ(100, pet.getLevelUpPoints());
    EXPECT_EQ(100, pet.getCurrencyAmount());
    EXPECT_EQ(100, pet.getNeedCapacity("Hunger"));
    EXPECT_EQ(100, pet.getNeedValue("Hunger"));
}

// A relaunch reads every score back before the level table is built: XP within
// a level must survive the game data's own bound.
TEST_F(GameCharacterTest, RelaunchKeepsTheXpEarnedWithinALevel) {
    GameCharacter& pet = buildCharacter();
    pet.applyInfluence("xp", 100);
    // 118 lies between the 100 points of level 1 and the 120 of level 2. A relaunch that bounded
    // the score by the first level's points would cut it to 100.
    pet.applyInfluence("xp", 118);
    ASSERT_EQ(2, pet.getCurrentLevel());
    ASSERT_EQ(118, pet.getXp());

    // The character was made from the old game data's scores, so it goes before they are replaced.
    // Persistency is left untouched, and no background step comes first: the XP must have been
    // stored without one.
    character.reset();
    gameData = std::make_unique<NQS::GameDataManager>(persistency, clock);
    ASSERT_TRUE(
        gameData->loadConfiguration(engine::Dictionary::createWithContentsOfFile(fixturePath("GameData.plist"))));
    GameCharacter& relaunched = buildCharacter();
    EXPECT_EQ(2, relaunched.getCurrentLevel());
    EXPECT_EQ(118, relaunched.getXp());
    EXPECT_EQ(120, relaunched.getLevelUpPoints());
}

// The mistake behind lost XP: a game-data maximum below what the level table
// raises the score to. The fixture's table runs to 215 points and a Hunger
// capacity of 145.
TEST_F(GameCharacterTest, ScoreMaximumBelowTheLevelTableFailsTheBuild) {
    std::ifstream file(fixturePath("GameData.plist"));
    std::stringstream text;
    text << file.rdbuf();
    const std::string fixture = text.str();
    // An empty alerts list marks a case that must build.
    struct Case {
        std::string from, to;
        std::vector<std::string> alerts;
    };
    const std::string title = "Level Configuration Error: ";
    // The from texts must match the fixture character for character. The limit is inclusive: a
    // Hunger maximum of 144 fails against the table's 145, while 145 itself passes.
    const Case cases[] = {
        {"<integer>0</integer><key>MaxValue</key><integer>1000</integer>",
         "<integer>0</integer><key>MaxValue</key><integer>100</integer>",
         {title + "The game data gives the score xp the maximum 100, below 215, the highest value the level table "
                  "gives it\n"}},
        {"<key>Hunger</key><dict><key>InitialValue</key><integer>100</integer>",
         "<key>Hunger</key><dict><key>InitialValue</key><integer>100</integer><key>MaxValue</key><integer>144</"
         "integer>",
         {title + "The game data gives the score Hunger the maximum 144, below 145, the highest value the level table "
                  "gives it\n"}},
        {"<key>Hunger</key><dict><key>InitialValue</key><integer>100</integer>",
         "<key>Hunger</key><dict><key>InitialValue</key><integer>100</integer><key>MaxValue</key><integer>145</"
         "integer>",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        std::string patched = fixture;
        const std::size_t at = patched.find(c.from);
        // Stops the test if the fixture's wording has changed; otherwise the case would run on
        // unpatched data.
        ASSERT_NE(std::string::npos, at);
        patched.replace(at, c.from.size(), c.to);
        character.reset();
        // Clears the scores stored by the case before, so that each case starts like a fresh
        // install.
        persistency.values.clear();
        gameData = std::make_unique<NQS::GameDataManager>(persistency, clock);
        ASSERT_TRUE(
            gameData->loadConfiguration(dynamic_cast<engine::Dictionary*>(engine::PropertyList::parse(patched))));
        // Cleared after the game data has loaded, so that the comparison sees only what the build
        // raises.
        alerts.clear();
        buildCharacter(c.alerts.empty());
        EXPECT_EQ(c.alerts, alerts);
    }
}

} // namespace
} // namespace modeltest
