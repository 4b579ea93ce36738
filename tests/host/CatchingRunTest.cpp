// The host's present-catching script: level 1 with its tutorial present,
// won by catching presents in flight; level 2 lost when its time runs out;
// and a second run the same from the game on.
#include "ContentScriptRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The base class runs the script once for the suite, and the tests read that one transcript. They
// share it, so none may change it.
class CatchingRun : public hostrun::ScriptSuite<CatchingRun> {
public:
    static constexpr const char* kScript = "games/catching.txt";
    static constexpr const char* kTag = "catching";
};

// Searches start from a line found earlier, so the checks prove the order of events as well as
// their presence. find() gives -1 for a missing line, which fails the "greater than" checks on it.
TEST_F(CatchingRun, LevelOneIsWonAndLevelTwoTimesOut) {
    ASSERT_EQ(s_run.status, 0) << all();
    const int game = find("step         game catchingGame 1 tutorial");
    ASSERT_GE(game, 0) << all();
    const int start = find("game-start", game);
    EXPECT_GT(start, game);
    EXPECT_LT(start, find("step         wait 2.5", game)) << "the tutorial shot announces the game at once";
    // The first line mentioning a report must be the win itself; a report from the tutorial's
    // catch would come earlier and break the equality.
    EXPECT_EQ(find("report", game), find("report       report (\"success\", \"notLastLevel\")", game))
        << "the tutorial's catch reports nothing";
    const int won = find("report       report (\"success\", \"notLastLevel\")", game);
    ASSERT_GT(won, game) << "three presents reach the goal: " << all();
    EXPECT_GT(won, find("step         touch-at 309 602", game)) << "won by the third catch";
    EXPECT_GT(find("AnalyticsService.logEventWithParam(CatchingGameWin, Level, 1", game), game);
    const int levelTwo = find("notification miniGame.levelPassed levelText=Level 2", won);
    EXPECT_GT(levelTwo, won);
    const int lost = find("report       report (\"failure\", \"\")", won);
    ASSERT_GT(lost, won) << all();
    EXPECT_GT(find("AnalyticsService.logEventWithParam(CatchingGameLose, Level, 2", won), won);
    // Counted over the whole transcript: one success and one failure.
    EXPECT_EQ(count("report       report"), 2) << "one report a level";
    EXPECT_GT(find("notification miniGame.over", lost), lost) << "the run ends: " << all();
    for (const char* shot :
         {"catching-tutorial.png", "catching-flight.png", "catching-catch.png", "catching-timeout.png"}) {
        EXPECT_TRUE(exists(shot)) << shot;
    }
}

// pixelAt() reads the first probe of a point, so a later probe of the same point in the script is
// not seen here. A point never probed gives "(no probe)" and fails.
TEST_F(CatchingRun, CannonsBarAndTimerShowTheGame) {
    // Each opponent type shows its own cannon (the stripe of its barrel).
    EXPECT_EQ(pixelAt("188 600"), "255 110 110 255") << "the red cannon of type 0";
    EXPECT_EQ(pixelAt("572 600"), "110 150 255 255") << "the blue cannon of type 1";
    EXPECT_EQ(pixelAt("270 944"), "90 200 110 255") << "the bar fills after the first catch";
    EXPECT_EQ(pixelAt("110 940"), "255 220 220 255") << "the alarm frame at time-out";
}

// The second run gets its own folder; folder paths are replaced by a common mark before the lines
// are compared.
TEST_F(CatchingRun, ASecondRunIsTheSameFromTheGameOn) { expectTheSameFromTheGameOn("catching-again"); }

} // namespace
