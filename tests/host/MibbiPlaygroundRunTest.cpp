// The host's first-edition playground tutorial: level 3 by care, the stork
// and the playground want over the dimmed room, the back key, the want
// pressed (the playground, the stork with the coins), the game buttons, the
// toss-ball game played to its game-over dialog, the stork's last words and
// their press (the tutorial passed, the gift and its hand).
#include "ContentScriptRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class MibbiPlaygroundRun : public hostrun::ScriptSuite<MibbiPlaygroundRun> {
public:
    static constexpr const char* kScript = "mibbi-playground.txt";
    static constexpr const char* kTag = "mibbipg";
};

TEST_F(MibbiPlaygroundRun, RunsCleanlyAndWritesItsPictures) {
    EXPECT_EQ(s_run.status, 0) << all();
    EXPECT_EQ(count("refused"), 0);
    // The level-up dialog of level 3 has six cards for nine new tools (its
    // layout's matter): only those alerts.
    EXPECT_EQ(count("] alert "), count("alert        Out of Placeholder in NQSpriteGroup for"));
    for (const char* picture :
         {"pg-tutorial-start.png", "pg-tutorial-back.png", "pg-tutorial-coins.png", "pg-tutorial-tools.png",
          "pg-game.png", "pg-game-hit.png", "pg-game-over.png", "pg-tutorial-final.png", "pg-tutorial-gift.png",
          "pg-rewards.png", "pg-again-hit.png"}) {
        EXPECT_TRUE(exists(picture)) << picture;
    }
}

TEST_F(MibbiPlaygroundRun, TheTutorialLeadsFromTheWantToTheGame) {
    const int start = find("notification playgroundTutorial.start ");
    ASSERT_GT(start, 0);
    EXPECT_GT(find("notification playgroundTutorial.wants ", start), start);
    EXPECT_GT(find("UserDataService.put(PlaygroundTutorialStatus, started)"), 0);
    const int back = find("step         back", start);
    ASSERT_GT(back, start);
    EXPECT_GT(find("notification playgroundTutorial.start.back", back), back);
    const int want = find("step         touch wantsButton", back);
    ASSERT_GT(want, back);
    const int coins = find("notification playgroundTutorial.currency currency=", want);
    EXPECT_GT(coins, want);
    const int tools = find("step         touch playgroundTutorialShowTools", want);
    EXPECT_GT(find("notification playgroundTutorial.tools", tools), tools);
    const int game = find("step         touch tossBallTarget", tools);
    ASSERT_GT(game, tools);
    EXPECT_GT(find("notification playgroundTutorial.miniGame", game), game);
    // One move into the playground tells the stork the coins once.
    EXPECT_EQ(count("notification playgroundTutorial.currency "), 1);
}

TEST_F(MibbiPlaygroundRun, TheGameIsPlayedToItsEndAndTheTutorialPasses) {
    // The swipes reach the game, not the pet screen behind it.
    const int first = find("step         swipe 384 130 384 651");
    ASSERT_GT(first, 0);
    const int thrown = find("notification tossBallStart", first);
    EXPECT_GT(thrown, first);
    EXPECT_LT(thrown, find("step ", first + 1));
    EXPECT_EQ(pixelAt("384 130"), "240 80 60 255") << "the ball";
    const int level2 = find("notification miniGame.levelPassed levelText=Level 2", first);
    ASSERT_GT(level2, first);
    const int over = find("notification loadMiniGameDialog ", level2);
    ASSERT_GT(over, level2);
    EXPECT_EQ(pixelAt("503 393"), "255 255 255 255") << "the game-over dialog's close mark";

    const int close = find("step         touch closeMiniGameOverDialog", over);
    ASSERT_GT(close, over);
    const int final = find("notification playgroundTutorial.final", close);
    EXPECT_GT(final, close);
    EXPECT_EQ(pixelAt("350 712"), "80 190 100 255") << "the stork's button";
    const int press = find("step         touch playgroundTutorialFinal", final);
    ASSERT_GT(press, final);
    EXPECT_GT(find("UserDataService.put(PlaygroundTutorialStatus, passed)", press), press);
    EXPECT_EQ(pixelAt("60 640"), "250 220 80 255") << "the gift's ribbon";
    EXPECT_EQ(pixelAt("110 590"), "250 210 170 255") << "the hand beside the gift";

    // The game's coins wait in the room until the player taps them.
    const int before = find("status       level", press);
    ASSERT_GT(before, press);
    EXPECT_TRUE(hostrun::has(line(before), "coins 380;")) << line(before);
    const int after = find("status       level", find("step         touch-at 312 609"));
    ASSERT_GT(after, before);
    EXPECT_TRUE(hostrun::has(line(after), "coins 392;")) << line(after);

    // The game played again past the tutorial takes its swipe too.
    const int again = find("step         touch tossBallTarget", after);
    ASSERT_GT(again, after);
    EXPECT_GT(find("notification tossBallStart", again), again);
    EXPECT_EQ(pixelAt("330 50"), "250 200 40 255") << "the bar part filled by the hit";
}

} // namespace
