// The stage file and the state table: labels, analytics, bad input, the
// tick's timed timelines and leave timelines.
#include "TutorialScreenTest.h"

#include <engine/LabelTTF.h>
#include <engine/PropertyList.h>

namespace tutorialtest {
namespace {

// Parses the text and reads one stage out of the result, the first unless index says otherwise.
// The parse result goes straight into readStage, so input that is no property list at all tests
// readStage as well as the parser.
StageConfig parsed(const std::string& text, int index = 0) {
    return TutorialStages::readStage(engine::PropertyList::parse(text), index);
}

TEST(TutorialStagesFile, BadInputReadsAsDefaultsAndNeverStops) {
    struct Case {
        const char* what;
        std::string text;
        std::string name;
        std::size_t animations;
        std::size_t leave;
    };
    // The two lists fail differently: a string in place of the animations array gives no entries,
    // while a leave entry that is a dictionary still counts although its name is an array. The row
    // below therefore expects 0 and 1.
    const std::string wrongTypes =
        "<dict><key>stageName</key><string>food</string><key>animations</key><string>x</string>"
        "<key>leaveAnimations</key><array><dict><key>name</key><array/></dict></array></dict>";
    const std::vector<Case> cases = {
        {"no property list", "not a plist", "", 0, 0},
        {"a root array", plist("<array/>"), "", 0, 0},
        {"no stages", plist("<dict/>"), "", 0, 0},
        {"stages not an array", plist("<dict><key>stages</key><string>a</string></dict>"), "", 0, 0},
        {"a stage that is no dictionary", stagesFile({"<string>food</string>"}), "", 0, 0},
        {"a stage name of the wrong type", stagesFile({"<dict><key>stageName</key><array/></dict>"}), "", 0, 0},
        {"lists of the wrong type", stagesFile({wrongTypes}), "food", 0, 1},
        {"a list stops at a non-dictionary",
         stagesFile({"<dict><key>stageName</key><string>food</string><key>leaveAnimations</key><array>"
                     "<dict><key>name</key><string>a</string></dict><string>b</string>"
                     "<dict><key>name</key><string>c</string></dict></array></dict>"}),
         "food", 0, 1},
        {"negative and non-finite times skipped",
         stagesFile({stage(
             "food", {{"a", "-1", "0"}, {"b", "0", "-3"}, {"c", "inf", "0"}, {"d", "nan", "0"}, {"e", "1", "2"}})}),
         "food", 1, 0},
        {"an empty stage name reads no lists", stagesFile({stage("", {{"a", "0", "0"}}, {"b"})}), "", 0, 0},
    };
    for (const Case& c : cases) {
        const StageConfig config = parsed(c.text);
        EXPECT_EQ(config.stageName, c.name) << c.what;
        EXPECT_EQ(config.animations.size(), c.animations) << c.what;
        EXPECT_EQ(config.leaveAnimations.size(), c.leave) << c.what;
    }
    // The table compares only list sizes, so the values of a good entry are checked here. An entry
    // counts only if both times are finite and not negative: of the five in the row above just "e"
    // with 1 and 2 is left.
    const StageConfig times = parsed(stagesFile({stage("food", {{"e", "1.5", "2"}})}));
    ASSERT_EQ(times.animations.size(), 1u);
    EXPECT_FLOAT_EQ(times.animations[0].startAt, 1.5f);
    EXPECT_FLOAT_EQ(times.animations[0].repeatEvery, 2.0f);
    EXPECT_TRUE(parsed(stagesFile({stage("food")}), 1).stageName.empty()) << "past the last stage";
}

TEST_F(TutorialScreenTest, EachStageGetsItsLabelAndAnalyticsNameAFailedOneToo) {
    // Eleven stages are the fewest that take the zero-based index to two digits. The label counts
    // from 1 without padding and the analytics name from 0 with two digits, so index 9 reads
    // "10:wellcom" in one and "09.wellcom" in the other.
    std::vector<std::string> stages(11, stage("wellcom"));
    stages[10] = stage("food");
    writeStages(stages);
    MoplinMibbiTutorialViewController* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->m_stageLabel->getString(), "1:wellcom");
    for (int i = 0; i < 9; ++i) screen->moveToNextStage();
    EXPECT_EQ(screen->m_stageLabel->getString(), "10:wellcom");
    screen->moveToNextStage();
    EXPECT_EQ(screen->m_stageLabel->getString(), "11:food");
    // One report comes from open(), which enters stage 0, and ten from the moves. A stage missed
    // or reported twice would change the total.
    ASSERT_EQ(stagesReached.size(), 11u);
    EXPECT_EQ(stagesReached[0], "00.wellcom");
    EXPECT_EQ(stagesReached[9], "09.wellcom");
    EXPECT_EQ(stagesReached[10], "10.food");

    // Past the last stage: logged and reported, then the hand-over (no pet
    // screen can be built on this layout: the tutorial stays, logged).
    screen->moveToNextStage();
    EXPECT_EQ(screen->getCurrentState(), nullptr);
    EXPECT_EQ(stagesReached.back(), "11.");
    EXPECT_EQ(logLines("getStage - failed 11"), 1);
    EXPECT_EQ(logLines("the pet screen could not be built"), 1);
    EXPECT_FALSE(screen->isHandedOver());
    screen->tutorialTick(); // nothing without a state
}

TEST_F(TutorialScreenTest, AnUnknownStageNameHasNoStateAndAChangedFileIsSeenAtTheNextStage) {
    writeStages({stage("wellcom"), stage("food")});
    MoplinMibbiTutorialViewController* screen = open();
    // The file is rewritten after the screen has opened but before the move. Getting "dressUp" and
    // not "food" shows that the stage is read from disk at the move, not kept from the opening.
    writeStages({stage("wellcom"), stage("dressUp")});
    screen->moveToNextStage();
    EXPECT_EQ(screen->getCurrentState()->getConfig().stageName, "dressUp");
    writeStages({stage("wellcom"), stage("dressUp"), stage("attic")});
    screen->moveToNextStage();
    EXPECT_EQ(screen->getCurrentState(), nullptr);
    EXPECT_EQ(stagesReached.back(), "02.attic");
    EXPECT_EQ(logLines("getStage - failed 2"), 1);
}

// Ticks are called by hand, and each adds 0.1 s after the timelines were checked. Tick n therefore
// sees t = (n - 1) x 0.1: startAt 2 is due at tick 21, and a repeat of 3 s brings it back 30 ticks
// later, at 51 and 81.
TEST_F(TutorialScreenTest, ATickRunsTheStateThenTheDueTimelinesThenTheTimeGrows) {
    writeStages(
        {stage("food", {{"hint", "0", "0"}, {"missing", "2", "3"}}, {"leave"}), stage("wellcom"), stage("food")});
    MoplinMibbiTutorialViewController* screen = open();
    ITutorialState* food = screen->getCurrentState();
    const auto fired = [&](std::size_t entry) { return food->getConfig().animations[entry].fired; };
    screen->tutorialTick();
    EXPECT_EQ(fired(0), 1) << "startAt 0 fires on the first tick";
    EXPECT_EQ(logLines("ANIMATION hint"), 1);
    std::vector<int> ticks;
    for (int tick = 2; tick <= 90; ++tick) {
        const int before = fired(1);
        screen->tutorialTick();
        if (fired(1) != before) ticks.push_back(tick);
    }
    EXPECT_EQ(ticks, (std::vector<int>{21, 51, 81})) << "t = 2, 5, 8";
    EXPECT_EQ(fired(0), 1) << "once";
    EXPECT_EQ(logLines("running animation missing"), 3) << "a missing timeline counts, logged";
    EXPECT_FLOAT_EQ(food->getTime(), 9.0f);

    screen->moveToNextStage();
    screen->moveToNextStage(); // the same state object again
    EXPECT_EQ(screen->getCurrentState(), food);
    EXPECT_FLOAT_EQ(food->getTime(), 9.0f) << "never reset";
    // Steps past the last stage and so leaves the food state for the second time. Its leave
    // timeline already ran at the first move, hence still one log line.
    screen->moveToNextStage();
    EXPECT_EQ(logLines("ANIMATION leave"), 1) << "leave timelines once per state object";
}

} // namespace
} // namespace tutorialtest
