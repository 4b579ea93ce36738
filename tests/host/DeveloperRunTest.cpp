// The host's developer script, run with --developer: the cheat name typed in
// the profile shows the pet screen's debug buttons, the developer button
// opens the developer screen, its simple buttons, Modify rows and a tool
// counter change the model, and the way back finds the pet screen with the
// changes standing.
#include "ContentScriptRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Reads one transcript of the developer script, which the tests share through s_run. The helpers
// find a step's line, then the first status, needs or pixel line from there on, so a step is named
// by its text and not by its position. A step that occurs twice resolves to its first occurrence
// unless a start line is passed to find.
class DeveloperRun : public hostrun::ScriptSuite<DeveloperRun> {
public:
    // Passing a negative from straight through lets lookups be chained: a missing step stays -1
    // instead of turning into a search of the whole transcript.
    static constexpr const char* kScript = "developer.txt";
    static constexpr const char* kTag = "developer";
    static std::string options() { return "--developer"; }

protected:
    // The first line from `from` on with fragment, else -1.
    static int after(int from, const std::string& fragment) { return from < 0 ? -1 : find(fragment, from); }
    // The level and coins line of the first status after the step.
    static std::string statusAfter(const std::string& step) {
        // If the step printed no status of its own, the first one of a later step would answer
        // here.
        const int at = after(find("step         " + step), "status       level ");
        return at < 0 ? "-" : line(at);
    }
    static std::string needsAfter(const std::string& step) {
        const int at = after(find("step         " + step), "status       needs: ");
        return at < 0 ? "-" : line(at);
    }
    static std::string pixelAfter(const std::string& step, const std::string& point) {
        // The colon ends the point, so "500 92" cannot match a probe at "500 922".
        const int at = after(find("step         " + step), "pixel        pixel " + point + ":");
        // Cuts after the last colon and space: "pixel 384 290: 255 255 255 255" gives "255 255 255
        // 255".
        return at < 0 ? "-" : line(at).substr(line(at).rfind(": ") + 2);
    }
};

// Compared as whole strings with what pixelAfter returns, so spacing and all four channels must
// match exactly.
const char* const kWhite = "255 255 255 255";
const char* const kBarFill = "60 120 220 255";
const char* const kBarTrack = "200 200 205 255";

TEST_F(DeveloperRun, RunsCleanlyAndWritesItsPictures) {
    EXPECT_EQ(s_run.status, 0) << all();
    EXPECT_EQ(count("refused"), 1) << "only the developer button's touch before the cheat name";
    EXPECT_EQ(count("] alert "), 0);
    for (const char* picture :
         {"developer-buttons.png", "developer-screen.png", "developer-coins.png", "developer-xp.png",
          "developer-hunger.png", "developer-modified.png", "developer-apple.png", "developer-back.png"}) {
        EXPECT_TRUE(exists(picture)) << picture;
    }
}

TEST_F(DeveloperRun, TheCheatNameShowsTheDeveloperButtonWhichOpensTheScreen) {
    const int hidden = find("step         touch debugPlayer");
    ASSERT_GT(hidden, 0);
    // The refusal has to be the very next line, which ties it to this touch.
    EXPECT_TRUE(hostrun::has(line(hidden + 1), "refused")) << "hidden before the cheat name";
    const int typed = find("step         type moonflower");
    ASSERT_GT(typed, hidden);
    EXPECT_GT(after(typed, "java         RepositoryService.checkFileExistenceInAssets(BrevlinDebugMenu.xml)"), typed)
        << "cheat mode asks for the bundled developer menu";
    EXPECT_EQ(pixelAfter("screenshot developer-buttons.png", "384 290"), kWhite) << "the developer button";
    // The same step text as the refused touch; searching from typed finds the second one.
    const int press = find("step         touch debugPlayer", typed);
    ASSERT_GT(press, typed);
    const int opened = after(press, "scene        the screen MoplinDebugPlayer runs");
    ASSERT_GT(opened, press);
    EXPECT_EQ(pixelAfter("screenshot developer-screen.png", "330 660"), kWhite) << "awake: a white background";
    EXPECT_EQ(pixelAfter("screenshot developer-screen.png", "500 922"), kBarTrack) << "Hunger at 55%";
}

TEST_F(DeveloperRun, TheButtonsChangeTheModel) {
    struct Press {
        const char* step;
        const char* status;
    };
    // The values build up from row to row: 200 coins + 1000 = 1200, then - 500 = 700. The
    // semicolon closes the coin count, so a longer number cannot pass.
    const Press presses[] = {
        {"screenshot developer-screen.png", "level 1, XP 0/100, coins 200;"},
        {"touch increaseCurrency", "level 1, XP 0/100, coins 1200;"},
        {"touch increaseXP", "level 2, XP 0/150, coins 1200;"},
        {"touch modifyCurrency-500", "level 2, XP 0/150, coins 700;"},
        {"touch modifyLevel+1", "level 3, XP 0/210, coins 700;"},
    };
    for (const Press& press : presses) {
        SCOPED_TRACE(press.step);
        EXPECT_TRUE(hostrun::has(statusAfter(press.step), press.status)) << statusAfter(press.step);
    }
    // Holds only when both the step and a later LevelUp are found, as either one missing gives -1.
    EXPECT_GT(after(find("step         touch increaseXP"), "notification LevelUp"), 0);
}

TEST_F(DeveloperRun, ModifyHungerFillsTheBarAndTheCounterConsumesAnApple) {
    EXPECT_TRUE(hostrun::has(needsAfter("screenshot developer-screen.png"), "Hunger 55 (55%)"));
    // 55 at 55% fits a maximum of 100, while 85 at 77% fits about 110, so the percentage rises by
    // less than 30.
    EXPECT_TRUE(hostrun::has(needsAfter("touch modifyHunger+30"), "Hunger 85 (77%)"));
    // The same point showed the empty track at 55%, so it lies in the stretch the bar gains.
    EXPECT_EQ(pixelAfter("touch modifyHunger+30", "500 922"), kBarFill) << "the Hunger bar eased to 77%";

    const int apple = find("step         touch Apple");
    ASSERT_GT(apple, 0);
    EXPECT_GT(after(apple, "notification ConsumeTool toolId=Apple"), apple);
    // The spaces round the entry keep Apple=5 from matching a longer count or another tool's name.
    EXPECT_TRUE(hostrun::has(statusAfter("touch modifyLevel+1"), " Apple=5 "));
    EXPECT_TRUE(hostrun::has(statusAfter("touch Apple"), " Apple=4 "));
}

TEST_F(DeveloperRun, BackToAppReturnsToThePetScreenWithTheChangesStanding) {
    const int back = find("step         touch backToApp");
    ASSERT_GT(back, 0);
    EXPECT_GT(after(back, "scene        the screen kitchen runs"), back);
    // Compares from "level" on, leaving out whatever comes before it in the line.
    EXPECT_EQ(statusAfter("touch backToApp").substr(statusAfter("touch backToApp").find("level")),
              statusAfter("touch Apple").substr(statusAfter("touch Apple").find("level")))
        << "level, XP, coins and tools as the developer screen left them";
    // The 18 XP were already there after the apple, since that status equals this one; after
    // modifyLevel+1 it was still 0/210.
    EXPECT_TRUE(hostrun::has(statusAfter("touch backToApp"), "level 3, XP 18/210, coins 700; counted tools: Apple=4 "));
}

} // namespace
