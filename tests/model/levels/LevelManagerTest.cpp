/*
 * Checks how xp moves a pet between levels and what each level brings with it: points to the next
 * level, age text, visual state, need capacities and gift settings. The first tests apply xp
 * influences to a built pet and compare its getters, its scores and the recorded LevelUp posts.
 * Another stores level and xp in the scores before the build and expects them back. The
 * parameterized tests at the end damage one entry of the level table, build, and compare the
 * alerts in order.
 */
#include "model/ModelTest.h"
#include "CaseName.h"

namespace modeltest {
namespace {

using LevelsTest = ModelTest;

// One xp change and the full state expected after it. The rows act on the same pet, so each starts
// from the xp and level the row before it left.
struct XpStep {
    int delta;
    int level;
    int xp;
    int levelUpPoints;
    const char* ageString;
    int visualState;
    int hungerCapacity;
    int healthDoctorCapacity;
    // A running total that also counts steps down, since a lost level posts LevelUp too.
    int levelUps; // "LevelUp" posts so far
};

// Gains climb one level at most and drop the surplus, losses below 0 step
// down exactly one level, and levels past the table reuse its last entry.
TEST_F(LevelsTest, XpMovesTheLevelOneStepAtATime) {
    GameCharacter& pet = buildCharacter();
    // With xp at 0 this equals the full points of the level.
    EXPECT_EQ(100, pet.levelManager().getElapsedLevelUpPoints());
    EXPECT_EQ(10, pet.getGiftMinPrize());
    EXPECT_EQ(1000, pet.getGiftMaxPrize());
    EXPECT_EQ(10000, pet.getGiftPeriod());

    // In the third row 50 + 101 = 151 passes the 100 points of level 1, so level 2 starts at 0 and
    // the other 51 are lost. In the last row 20 - 30 = -10 leads to level 3, also at 0, with no
    // debt carried over. Levels 6 and 7 show the values of level 5, the last in the table.
    const XpStep steps[] = {
        {25, 1, 25, 100, "1 Month old", 1, 100, 50, 0},     {25, 1, 50, 100, "1 Month old", 1, 100, 50, 0},
        {101, 2, 0, 120, "2 Month old", 1, 110, 55, 1},     {101, 2, 101, 120, "2 Month old", 1, 110, 55, 1},
        {20, 3, 0, 145, "3 Month old", 2, 120, 60, 2},      {20, 3, 20, 145, "3 Month old", 2, 120, 60, 2},
        {400, 4, 0, 175, "4 Month old", 2, 130, 65, 3},     {400, 5, 0, 215, "5 Month old", 3, 145, 73, 4},
        {400, 6, 0, 215, "5 Month old", 3, 145, 73, 5},     {400, 7, 0, 215, "5 Month old", 3, 145, 73, 6},
        {-100000, 6, 0, 215, "5 Month old", 3, 145, 73, 7}, {-100000, 5, 0, 215, "5 Month old", 3, 145, 73, 8},
        {-100000, 4, 0, 175, "4 Month old", 2, 130, 65, 9}, {20, 4, 20, 175, "4 Month old", 2, 130, 65, 9},
        {-30, 3, 0, 145, "3 Month old", 2, 120, 60, 10},
    };
    for (const XpStep& step : steps) {
        SCOPED_TRACE(testing::Message() << "step " << step.delta << " to level " << step.level);
        EXPECT_TRUE(pet.applyInfluence("xp", step.delta));
        EXPECT_EQ(step.level, pet.getCurrentLevel());
        EXPECT_EQ(step.xp, pet.getXp());
        EXPECT_EQ(step.levelUpPoints, pet.getLevelUpPoints());
        EXPECT_EQ(step.ageString, pet.getAgeString());
        EXPECT_EQ(step.visualState, pet.getVisualState());
        EXPECT_EQ(step.hungerCapacity, pet.getNeedCapacity("Hunger"));
        // The need's score must follow the level as well, or its maximum would differ from the
        // capacity the pet reports.
        EXPECT_EQ(step.hungerCapacity, score("Hunger").getMaxValue());
        EXPECT_EQ(step.healthDoctorCapacity, pet.getNeedCapacity("HealthDoctor"));
        EXPECT_EQ(step.levelUps, static_cast<int>(postsOf("LevelUp").size()));
    }
}

TEST_F(LevelsTest, FirstLevelIsTheFloorAndTheLevelScoreMaximumTheTop) {
    GameCharacter& pet = buildCharacter();
    pet.applyInfluence("xp", 20);
    // 20 - 30 would be -10, but there is no level below 1: xp stops at 0 and nothing is posted.
    pet.applyInfluence("xp", -30);
    EXPECT_EQ(1, pet.getCurrentLevel());
    EXPECT_EQ(0, pet.getXp());
    EXPECT_TRUE(postsOf("LevelUp").empty());

    // Writing the score directly saves climbing there step by step. reset() has to come before the
    // next influence, which then works from level 8.
    score("Level").setValue(8); // the game data's maximum
    pet.levelManager().reset();
    pet.applyInfluence("xp", 400);
    EXPECT_EQ(8, pet.getCurrentLevel());
    // No level is left to gain, so the 400 points are cut to the 215 the level needs. The bar
    // stays full at 100 percent and nothing is posted.
    EXPECT_EQ(215, pet.getXp());
    EXPECT_EQ(100, pet.getXpInPercents());
    EXPECT_TRUE(postsOf("LevelUp").empty());
}

TEST_F(LevelsTest, XpInPercentsTruncates) {
    GameCharacter& pet = buildCharacter();
    // Exactly 100 points lead to level 2 with xp 0, so the next 50 count against its 120 points.
    pet.applyInfluence("xp", 100);
    pet.applyInfluence("xp", 50);
    // 50 * 100 / 120 is 41.67, and the fraction is dropped.
    EXPECT_EQ(41, pet.getXpInPercents()); // 50 of 120
    pet.levelManager().resetXp();
    EXPECT_EQ(120, pet.levelManager().getElapsedLevelUpPoints());
}

TEST_F(LevelsTest, StoredLevelIsRestoredAtTheNextBuild) {
    // Both scores are set before the pet exists, so the build has to take them over and not start
    // again at level 1. Level 6 lies past the table and uses the 215 points of its last entry.
    score("Level").setValue(6);
    score("xp").setValue(30);
    GameCharacter& pet = buildCharacter();
    EXPECT_EQ(6, pet.getCurrentLevel());
    EXPECT_EQ(30, pet.getXp());
    EXPECT_EQ(215, pet.getLevelUpPoints());
}

// change is a plain function pointer, so the lambdas in the table can't capture anything. what
// names the test and also appears when it fails.
struct LevelErrorCase {
    const char* what;
    void (*change)(qvzorb::QVArray* levels);
    std::vector<std::string> alerts; // in order
};

// ModelTest is already a fixture, so only the parameter interface is added to it. This gives
// TEST_P both the model's helpers and GetParam().
class LevelErrorTest : public ModelTest, public testing::WithParamInterface<LevelErrorCase> {};

// The index is the level's number: entry(levels, 3) is Level3. The result is null when the element
// is not a dictionary.
qvzorb::QVDictionary* entry(qvzorb::QVArray* levels, unsigned int index) {
    return dynamic_cast<qvzorb::QVDictionary*>(levels->objectAtIndex(index));
}

// Every entry is checked at build, so a bad level is reported before the pet
// reaches it, and nothing that needs the levels is built without them.
TEST_P(LevelErrorTest, FailsTheBuildWithAlertsAndNoAssertion) {
    // The table is changed in place, so this must happen before the build reads it.
    auto* levels = configuration->objectForKey<qvzorb::QVArray*>("Levels");
    GetParam().change(levels);
    buildCharacter(false);
    EXPECT_EQ(GetParam().alerts, alerts) << GetParam().what;
}

// An entry that can't be read gives two alerts, the cause and then the level it belongs to. An
// element that is not a dictionary, or a need without a capacity, gives one.
INSTANTIATE_TEST_SUITE_P(
    Tables, LevelErrorTest,
    testing::Values(
        LevelErrorCase{"level-up points of 0",
                       [](qvzorb::QVArray* l) { setXml(entry(l, 3), "LevelUpPoints", "<integer>0</integer>"); },
                       {"Level Configuration Error: LevelUpPoints of Level3 must be above 0\n",
                        "Level Configuration Error: Error reading or missing keys for Level3\n"}},
        LevelErrorCase{"a negative capacity",
                       [](qvzorb::QVArray* l) {
                           // This replaces all capacities of the level, so HealthDoctor's is gone
                           // too. Only Hunger is reported, because the bad value ends the build
                           // before missing needs are looked for.
                           setXml(entry(l, 2), "NeedCapacities", "<dict><key>Hunger</key><integer>-5</integer></dict>");
                       },
                       {"Level Configuration Error: Capacity of Hunger in Level2 must be above 0\n",
                        "Level Configuration Error: Error reading or missing keys for Level2\n"}},
        LevelErrorCase{
            "a level without a need's capacity",
            [](qvzorb::QVArray* l) {
                entry(l, 4)->objectForKey<qvzorb::QVDictionary*>("NeedCapacities")->removeObjectForKey("HealthDoctor");
            },
            {"Level Configuration Error: level # 4 has no capacity for need HealthDoctor\n"}},
        LevelErrorCase{"gift settings that are not a dictionary",
                       [](qvzorb::QVArray* l) { setXml(entry(l, 2), "GiftSettings", "<string>x</string>"); },
                       {"Level Configuration Error: \"GiftSettings\" key for Level2 is not a dictionary\n",
                        "Level Configuration Error: Error reading or missing keys for Level2\n"}},
        LevelErrorCase{
            "gift settings without a period",
            [](qvzorb::QVArray* l) {
                entry(l, 1)->objectForKey<qvzorb::QVDictionary*>("GiftSettings")->removeObjectForKey("Period");
            },
            {"Level Configuration Error: Error reading or missing keys for Gift at level 1\n",
             "Level Configuration Error: Error reading or missing keys for Level1\n"}},
        LevelErrorCase{"an entry that is not a dictionary",
                       [](qvzorb::QVArray* l) { l->replaceObjectAtIndex(5, qvzorb::QVString::create("x")); },
                       {"Level Configuration Error: level # 5 is not a dictionary\n"}},
        LevelErrorCase{"no level 1",
                       [](qvzorb::QVArray* l) {
                           while (l->count() > 1) l->removeLastObject();
                       },
                       {"Level Configuration Error: level # 1 is not a dictionary\n"}}),
    [](const testing::TestParamInfo<LevelErrorCase>& param) { return testsupport::caseName(param.param.what); });

} // namespace
} // namespace modeltest
