// The host's mini-game script: the playground's conveyor-belt tap game
// started from its button, level 1 won through its tutorial, the back key
// pausing (the pause dialog) and resuming level 2, level 2 lost on time,
// the game-over dialog with the coins won and the high score, and the
// close back to the playground.
#include "ContentScriptRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using hostrun::has;

// The script runs once for the whole suite; each test reads its own part.
class MiniGamesRun : public hostrun::ScriptSuite<MiniGamesRun> {
public:
    static constexpr const char* kScript = "minigames.txt";
    static constexpr const char* kTag = "minigames";
};

TEST_F(MiniGamesRun, TheTapGameIsPlayedPausedResumedAndClosed) {
    ASSERT_EQ(s_run.status, 0) << all();
    const int start = find("step         touch balloons");
    ASSERT_GE(start, 0);
    const int enter = find("notification miniGame.enter", start);
    ASSERT_GE(enter, 0) << "the game's room is entered";
    EXPECT_GT(find("notification playground.exit", enter), enter);

    const int levelTwo = find("notification miniGame.levelPassed levelText=Level 2", enter);
    ASSERT_GT(levelTwo, enter) << "six toys tapped out win level 1";
    EXPECT_EQ(count("refused "), 0) << "every toy is there when it is touched";

    const int pause = find("layerName=miniGamePause", levelTwo);
    ASSERT_GT(pause, levelTwo) << "the back key's pause dialog";
    EXPECT_GT(find("notification miniGame.paused", levelTwo), levelTwo);
    EXPECT_GE(find("screenshot minigame-pause.png", pause), 0);
    EXPECT_EQ(pixelAt("304 492"), "255 255 255 255") << "the resume button's mark";

    const int resumed = find("notification miniGame.resume ", pause);
    ASSERT_GT(resumed, pause) << "the back key again resumes the game";
    EXPECT_GT(find("notification miniGame.resumed", resumed), resumed);

    const int over = find("notification balloons.gameOver", resumed);
    ASSERT_GT(over, resumed) << "level 2 runs out of time and ends the run";
    EXPECT_GT(find("layerName=miniGamesFinishDialog", resumed), resumed);
    EXPECT_GE(find("stored       balloonsHighScore=6", resumed), 0) << "level 1's 10 points at the multiplier";
    EXPECT_EQ(pixelAt("388 582"), "255 255 255 255") << "the coins won, \"+6\"";
    EXPECT_EQ(pixelAt("404 502"), "255 255 255 255") << "the high score's digits";
    EXPECT_EQ(pixelAt("284 582"), "200 150 20 255") << "the coin beside them";

    const int close = find("step         touch closeMiniGameOverDialog", over);
    ASSERT_GT(close, over);
    const int exit = find("notification miniGame.exit", close);
    EXPECT_GT(exit, close);
    EXPECT_GT(find("notification playground.reloaded", close), close);
    EXPECT_GT(find("notification headerEnter.end", close), close) << "the header came in again";
}

TEST_F(MiniGamesRun, TheCoinsLandInTheHeaderAfterTheClose) {
    const int close = find("step         touch closeMiniGameOverDialog");
    ASSERT_GE(close, 0);
    const int status = find("status       level", close);
    ASSERT_GT(status, close);
    EXPECT_FALSE(has(s_run.lines[static_cast<std::size_t>(status)], "coins 200,")) << "the game's coins are paid";
}

} // namespace
