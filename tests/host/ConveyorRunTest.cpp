// The host's conveyor-belt game script: level 1 through its tutorial, six
// toys tapped out by their tags, the win reported with the table's three
// levels and level 2 started by the launcher, then level 2 lost on time;
// and a second run that replays the first from the game's start on.
#include "ContentScriptRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ConveyorRun : public hostrun::ScriptSuite<ConveyorRun> {
public:
    static constexpr const char* kScript = "games/conveyor.txt";
    static constexpr const char* kTag = "conveyor";
};

TEST_F(ConveyorRun, LevelOneIsWonAndLevelTwoRunsOutOfTime) {
    ASSERT_EQ(s_run.status, 0) << all();
    const int game = find("step         game balloons 1 tutorial");
    ASSERT_GE(game, 0) << all();
    const int start = find("game-start", game);
    ASSERT_GT(start, game) << "level 1 announces its start";
    const int tutorial = find("step         touch-tag 5536", start);
    ASSERT_GT(tutorial, start) << "the tutorial toy is touched";
    EXPECT_EQ(count("refused "), 0) << "every toy is there when it is touched";

    const int won = find("report       report (\"success\", \"3\")", tutorial);
    ASSERT_GT(won, tutorial) << "six toys won level 1 of three";
    EXPECT_EQ(count("report       "), 2) << "one report a level";
    const int levelTwo = find("notification miniGame.levelPassed levelText=Level 2", won);
    EXPECT_GT(levelTwo, won) << "the launcher starts level 2";
    const int lost = find("report       report (\"fail\", \"time\")", levelTwo);
    ASSERT_GT(lost, levelTwo) << "level 2 runs out of time";
    EXPECT_GT(find("notification balloons.gameOver", lost), lost) << "the run ends";
    EXPECT_GT(findBefore("step         screenshot conveyor-timeout.png", lost), levelTwo)
        << "the end is shown before its report";
}

TEST_F(ConveyorRun, TheBoardShowsTheBarTheLivesAndTheClock) {
    EXPECT_EQ(pixelAt("146 901"), "80 200 90 255") << "the progress bar is full at the win";
    EXPECT_EQ(pixelAt("722 840"), "220 40 60 255") << "the first life is still there";
    // The dial is probed twice: a third drained at the win, empty at the end.
    const int win = find("pixel 635 915:");
    ASSERT_GE(win, 0);
    EXPECT_NE(line(win).find("90 180 240 255"), std::string::npos) << line(win);
    const int end = find("pixel 635 915:", win + 1);
    ASSERT_GT(end, win);
    EXPECT_NE(line(end).find("40 50 70 255"), std::string::npos) << line(end) << ": the dial shows its dark back";
    for (const char* name : {"conveyor-tutorial.png", "conveyor-won.png", "conveyor-belts.png", "conveyor-timeout.png"})
        EXPECT_TRUE(exists(name)) << name;
}

TEST_F(ConveyorRun, ASecondRunReplaysTheFirst) { expectTheSameFromTheGameOn("conveyor-again"); }

} // namespace
