// The host's first-edition playground tutorial: level 3 by care, the stork
// and the playground want over the dimmed room, the back key, the want
// pressed (the playground, the stork with the coins), the game buttons and
// the toss-ball game started.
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
    for (const char* picture : {"pg-tutorial-start.png", "pg-tutorial-back.png", "pg-tutorial-coins.png",
                                "pg-tutorial-tools.png", "pg-game.png"}) {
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
}

} // namespace
