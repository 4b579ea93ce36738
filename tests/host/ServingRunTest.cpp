// The host's serving-game script: level 1 with its help hand, won by two
// customers served; level 2 lost when its time runs out with nobody served;
// and a second run the same from the game on.
#include "ContentScriptRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ServingRun : public hostrun::ScriptSuite<ServingRun> {
public:
    static constexpr const char* kScript = "games/serving.txt";
    static constexpr const char* kTag = "serving";
};

TEST_F(ServingRun, LevelOneIsWonAndLevelTwoLost) {
    ASSERT_EQ(s_run.status, 0) << all();
    const int game = find("step         game servingGame 1 tutorial");
    ASSERT_GE(game, 0) << all();
    EXPECT_GT(find("game-start", game), game) << "level 1 announces the game at once";
    const int won = find("report       report (\"success\", \"notLastLevel\")", game);
    ASSERT_GT(won, game) << "two customers paid 14: " << all();
    const int levelTwo = find("notification miniGame.levelPassed levelText=Level 2", won);
    EXPECT_GT(levelTwo, won);
    const int lost = find("report       report (\"failure\", \"\")", won);
    ASSERT_GT(lost, levelTwo) << all();
    EXPECT_EQ(count("report       report"), 2) << "one report a level";
    EXPECT_GT(find("notification miniGame.over", lost), lost) << "the run ends: " << all();
    for (const char* shot : {"serving-help.png", "serving-grill.png", "serving-money.png", "serving-loss.png"})
        EXPECT_TRUE(exists(shot)) << shot;
}

TEST_F(ServingRun, TheGrillTheBarAndTheTimerShowThePlay) {
    EXPECT_EQ(pixelAt("150 440"), "180 70 40 255") << "a done hot dog on the grill";
    EXPECT_EQ(pixelAt("100 975"), "60 190 80 255") << "the first payment fills the money bar";
    EXPECT_EQ(pixelAt("680 885"), "253 71 48 255") << "the timer's label red in the last seconds";
}

TEST_F(ServingRun, ASecondRunIsTheSameFromTheGameOn) { expectTheSameFromTheGameOn("serving-again"); }

} // namespace
