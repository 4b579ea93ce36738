// The second edition's developer script, run with --developer: the cheat
// name typed in the profile shows the screen's debug buttons (the level
// arrows, the developer button, the playground tutorial's reset), each works,
// the developer screen's coins button changes the model, and the way back
// finds the pet screen with the change standing.
#include "ContentScriptRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using hostrun::has;

class TovikDeveloperRun : public hostrun::ScriptSuite<TovikDeveloperRun> {
public:
    static constexpr const char* kScript = "developer.txt";
    static constexpr const char* kTag = "tovik-developer";
    static std::string content() { return hostrun::edition2Content(); }
    static std::string options() { return "--developer"; }

protected:
    // The level and coins line of the first status after the step.
    static std::string statusAfter(const std::string& step) {
        const int from = stepLine(step);
        const int at = from < 0 ? -1 : find("status       level ", from);
        return at < 0 ? "-" : line(at);
    }
};

TEST_F(TovikDeveloperRun, TheCheatNameShowsTheDebugButtons) {
    ASSERT_EQ(s_run.status, 0) << all();
    EXPECT_EQ(count("refused"), 1) << "only the developer button's touch before the cheat name";
    EXPECT_EQ(count("] alert "), 0);
    const int hidden = stepLine("touch debugPlayer");
    ASSERT_GE(hidden, 0);
    EXPECT_TRUE(has(line(hidden + 1), "refused")) << "hidden before the cheat name";
    EXPECT_EQ(pixelAfter(stepLine("screenshot developer-buttons.png"), "384 290"), "255 255 255 255")
        << "the developer button";
    EXPECT_EQ(pixelAfter(stepLine("screenshot developer-buttons.png"), "300 200"), "255 255 255 255")
        << "the level up arrow";
    for (const char* picture : {"developer-buttons.png", "developer-level-up.png", "developer-level-down.png",
                                "developer-screen.png", "developer-coins.png", "developer-back.png"}) {
        EXPECT_TRUE(exists(picture)) << picture;
    }
}

TEST_F(TovikDeveloperRun, TheLevelArrowsAndTheTutorialResetWork) {
    EXPECT_TRUE(has(statusAfter("touch levelUp"), "level 2, XP 0/150")) << statusAfter("touch levelUp");
    EXPECT_GT(find("LevelUp.info level=2", stepLine("touch levelUp")), 0);
    EXPECT_TRUE(has(statusAfter("touch levelDown"), "level 1, XP 0/100")) << statusAfter("touch levelDown");
    const int reset = stepLine("touch ResetPGTutorialButton");
    ASSERT_GT(reset, 0);
    const int stored = find("UserDataService.put(PlaygroundTutorialStatus, notstarted)", reset);
    EXPECT_GT(stored, reset);
    EXPECT_LT(stored, stepLine("touch debugPlayer", reset));
}

TEST_F(TovikDeveloperRun, TheDeveloperScreenAddsCoinsThatStandBackOnThePetScreen) {
    const int press = stepLine("touch debugPlayer", stepLine("type moonflower"));
    ASSERT_GT(press, 0) << all();
    EXPECT_GT(find("scene        the screen MoplinDebugPlayer runs", press), press);
    EXPECT_TRUE(has(statusAfter("screenshot developer-screen.png"), "coins 200;"));
    EXPECT_TRUE(has(statusAfter("touch increaseCurrency"), "coins 1200;"));
    const int back = stepLine("touch backToApp");
    EXPECT_GT(find("scene        the screen kitchen runs", back), back);
    EXPECT_TRUE(has(statusAfter("touch backToApp"), "level 1, XP 0/100, coins 1200;"));
}

} // namespace
