// The host's slicing-game script: the tutorial's apple and bomb, level 1
// won through its final wave, level 2 lost to the bombs, the run's end; and
// a second run the same from the game on.
#include "ContentScriptRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class SlicingRun : public hostrun::ScriptSuite<SlicingRun> {
public:
    static constexpr const char* kScript = "games/slicing.txt";
    static constexpr const char* kTag = "slicing";
};

// Follows one run through the transcript: each search starts at an event already found, so the
// win, level 2 and the loss have to come in that order.
TEST_F(SlicingRun, LevelOneIsWonLevelTwoLostAndTheRunEnds) {
    ASSERT_EQ(s_run.status, 0) << all();
    const int game = find("step         game slicingGame 1 tutorial");
    ASSERT_GE(game, 0) << all();
    const int start = find("notification miniGame.start", game);
    // The request for the slicing configuration marks the start of loading, and the start
    // notification has to stand before it.
    const int firstLine = find("GameLevelData.getDataFileContent(slicingConfiguration)", game);
    ASSERT_GT(start, game);
    EXPECT_LT(start, firstLine) << "the launcher announces the game before it loads";
    // Counted over the whole transcript, so neither level may produce this line.
    EXPECT_EQ(count("game-start"), 0) << "the game never announces itself";
    const int won = find("report       report (\"result\", \"win\")", game);
    ASSERT_GT(won, game) << all();
    const int levelTwo = find("notification miniGame.levelPassed levelText=Level 2", won);
    EXPECT_GT(levelTwo, won);
    const int lost = find("report       report (\"result\", \"lose\")", won);
    // The search starts at the win, but the loss must also come after level 2 was announced.
    ASSERT_GT(lost, levelTwo) << all();
    EXPECT_EQ(count("report       report"), 2) << "one report a level";
    // Both endings are looked for from the loss on; their order between themselves is left open.
    EXPECT_GT(find("notification slicingGame.gameOver", lost), lost);
    EXPECT_GT(find("notification miniGame.over", lost), lost) << "the run ends: " << all();
    for (const char* shot :
         {"slicing-hint.png", "slicing-combo.png", "slicing-final.png", "slicing-bomb.png", "slicing-over.png"}) {
        EXPECT_TRUE(exists(shot)) << shot;
    }
}

TEST_F(SlicingRun, ACutPieceFliesAndThePointsBarFills) {
    // The colour is compared as exact text, alpha included, with no tolerance.
    EXPECT_EQ(pixelAt("320 520"), "250 240 200 255") << "the cut edge of a half";
    EXPECT_EQ(pixelAt("200 40"), "90 210 90 255") << "the points bar's filling";
}

TEST_F(SlicingRun, ASecondRunIsTheSameFromTheGameOn) { expectTheSameFromTheGameOn("slicing-again"); }

} // namespace
