// The host's eating-contest script: level 1 with its help hand, won by
// out-eating the opponent; level 2 lost to a quicker opponent under the red
// timer; and a second run the same from the game on.
#include "ContentScriptRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class EatingRun : public hostrun::ScriptSuite<EatingRun> {
public:
    static constexpr const char* kScript = "games/eating.txt";
    static constexpr const char* kTag = "eating";
};

TEST_F(EatingRun, LevelOneIsWonAndLevelTwoLost) {
    ASSERT_EQ(s_run.status, 0) << all();
    const int game = find("step         game eatingContest 1 tutorial");
    ASSERT_GE(game, 0) << all();
    EXPECT_GT(find("game-start", game), game) << "the help announces the game at once";
    const int won = find("report       report (\"success\", \"notLastLevel\") (\"score\", \"60\")", game);
    ASSERT_GT(won, game) << "six items to the opponent's two: " << all();
    const int levelTwo = find("notification miniGame.levelPassed levelText=Level 2", won);
    EXPECT_GT(levelTwo, won);
    const int lost = find("report       report (\"failure\", \"\") (\"score\", \"0\")", won);
    ASSERT_GT(lost, won) << all();
    EXPECT_EQ(count("report       report"), 2) << "one report a level";
    EXPECT_GT(find("notification miniGame.over", lost), lost) << "the run ends: " << all();
    for (const char* shot :
         {"eating-help.png", "eating-tap-hint.png", "eating-bars.png", "eating-win.png", "eating-loss.png"}) {
        EXPECT_TRUE(exists(shot)) << shot;
    }
}

TEST_F(EatingRun, BarsAndTimerShowTheContest) {
    // Four items of ten fill the player's bar past its start; the opponent's
    // first item fills a tenth of its own.
    EXPECT_EQ(pixelAt("100 980"), "60 170 230 255") << "the player's filling";
    EXPECT_EQ(pixelAt("100 925"), "230 90 60 255") << "the opponent's filling";
    EXPECT_EQ(pixelAt("680 870"), "141 108 76 255") << "the timer's own colour while time is left";
    const int second = find("pixel 680 870:", find("screenshot eating-loss.png"));
    ASSERT_GE(second, 0) << all();
    EXPECT_TRUE(hostrun::has(line(second), "251 78 56 255")) << "red in the last seconds: " << line(second);
}

TEST_F(EatingRun, ASecondRunIsTheSameFromTheGameOn) { expectTheSameFromTheGameOn("eating-again"); }

} // namespace
