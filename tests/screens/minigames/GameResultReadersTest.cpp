// The six result readers: each game's vocabulary turned into points, the
// next level, or the end of the run. The test game sends each case's reports
// from its own step while the launcher runs it.
#include "MiniGamesTest.h"

namespace minigamestest {
namespace {

using Results = ExternalLayerResults;

enum class Then {
    next,      // level + 1 of the same game starts
    gameOver,  // the game-over dialog and notifications
    continues, // the level goes on
};

struct ReaderCase {
    const char* label;
    const char* game;
    int level;
    // A report is an ordered list of pairs and may repeat a key, so rows can tell a reader that
    // judges by the first pair from one that reads them all.
    std::vector<Results> reports; // sent one after another
    // Pending points after the last report. A won level pays 9 plus its number, so 10 on level 1
    // and 13 on level 4; toss-ball pays the reported score instead.
    int points;
    Then then;
    // In the table this is true where a run of catching, serving or the eating contest ends, and
    // false for the other three games even at game over.
    bool releasesModel; // the game's model configuration
};

const char* const kSlicing = MiniGameNames::kSlicing;
const char* const kCatching = MiniGameNames::kCatching;
const char* const kServing = MiniGameNames::kServing;
const char* const kEating = MiniGameNames::kEatingContest;
// The rows labelled "belt" run the game registered under this name.
const char* const kBelt = MiniGameNames::kBalloons;
const char* const kToss = MiniGameNames::kTossBall;

// An empty report ends the run for the games tried with one, except toss-ball, which ignores it.
// The belt rows read "success" as a number: a 3 goes on from level 2 but ends the run at level 3,
// and "many" ends it while still paying the level's 10. The eating contest goes on only for
// "notLastLevel"; "yes" pays and ends the run. In toss-ball "levelUp" decides over "success", and
// the points need a "hit" of "yes".
const ReaderCase kCases[] = {
    {"slicing won", kSlicing, 1, {{{"result", "win"}}}, 10, Then::next, false},
    {"slicing lost", kSlicing, 1, {{{"result", "lose"}}}, 0, Then::gameOver, false},
    {"slicing empty", kSlicing, 2, {Results{}}, 0, Then::gameOver, false},
    {"slicing judged by the first pair", kSlicing, 1, {{{"result", "win"}, {"result", "lose"}}}, 10, Then::next, false},
    {"slicing unknown key first", kSlicing, 1, {{{"bonus", "3"}, {"result", "win"}}}, 0, Then::gameOver, false},

    {"catching goes on", kCatching, 2, {{{"success", "1"}}}, 11, Then::next, false},
    {"catching last level", kCatching, 4, {{{"success", "lastLevel"}}}, 13, Then::gameOver, true},
    {"catching lost", kCatching, 1, {{{"failure", "x"}}}, 0, Then::gameOver, true},
    {"catching empty", kCatching, 1, {Results{}}, 0, Then::gameOver, true},
    {"catching judged by the first pair",
     kCatching,
     1,
     {{{"failure", "x"}, {"success", "1"}}},
     0,
     Then::gameOver,
     true},

    {"serving goes on", kServing, 1, {{{"success", "x"}}}, 10, Then::next, false},
    {"serving last level", kServing, 3, {{{"success", "lastLevel"}}}, 12, Then::gameOver, true},
    {"serving empty", kServing, 1, {Results{}}, 0, Then::gameOver, true},

    {"eating contest goes on", kEating, 1, {{{"success", "notLastLevel"}}}, 10, Then::next, false},
    {"eating contest last level", kEating, 2, {{{"success", "lastLevel"}}}, 11, Then::gameOver, true},
    {"eating contest any other value", kEating, 1, {{{"success", "yes"}}}, 10, Then::gameOver, true},
    {"eating contest empty", kEating, 1, {Results{}}, 0, Then::gameOver, true},

    {"belt last level", kBelt, 3, {{{"success", "3"}}}, 12, Then::gameOver, false},
    {"belt goes on", kBelt, 2, {{{"success", "3"}}}, 11, Then::next, false},
    {"belt not a number", kBelt, 1, {{{"success", "many"}}}, 10, Then::gameOver, false},
    {"belt lost", kBelt, 1, {{{"failure", "2"}}}, 0, Then::gameOver, false},
    {"belt judged by the first pair", kBelt, 1, {{{"success", "2"}, {"success", "1"}}}, 10, Then::next, false},

    {"toss-ball hit", kToss, 1, {{{"hit", "yes"}, {"score", "40"}}}, 40, Then::continues, false},
    {"toss-ball hit, then lost",
     kToss,
     1,
     {{{"hit", "yes"}, {"score", "40"}}, {{"success", "no"}, {"levelUp", "no"}}},
     40,
     Then::gameOver,
     false},
    {"toss-ball level up whatever success says",
     kToss,
     2,
     {{{"success", "no"}, {"levelUp", "yes"}}},
     0,
     Then::next,
     false},
    {"toss-ball every pair read, the last value counts",
     kToss,
     1,
     {{{"score", "5"}, {"bonus", "9"}, {"hit", "no"}, {"score", "25"}, {"hit", "yes"}}},
     25,
     Then::continues,
     false},
    {"toss-ball a miss earns nothing", kToss, 1, {{{"hit", "no"}, {"score", "40"}}}, 0, Then::continues, false},
    {"toss-ball empty report ignored", kToss, 1, {Results{}}, 0, Then::continues, false},
};

class Readers : public MiniGamesTest {};

TEST_F(Readers, EachGamesReportBecomesPointsAndWhatFollows) {
    for (const ReaderCase& c : kCases) {
        SCOPED_TRACE(c.label);
        // The old launcher goes first: its release ends the last case's game, which still writes
        // to the world. Only after that are the world and the records emptied, so nothing of one
        // case is counted in the next.
        engine::safeRelease(manager);
        manager = new GamesManager();
        world = TestGameWorld();
        released.clear();
        recorder.clear();
        plugIn(c.game);
        // Keyed by level: the next level has no entry and sends nothing, so the points below are
        // those of this level alone.
        world.reports[c.level] = c.reports;

        manager->createMiniGame(host, c.game, c.level);
        const std::string last = "report " + std::to_string(c.level);
        // Stops at the frame in which the last report has been sent, or after 120 frames; the
        // assertion that follows tells the two apart. Further frames would let the following level
        // play on.
        for (int i = 0; i < 120 && world.count(last) < static_cast<int>(c.reports.size()); ++i) frame();
        ASSERT_EQ(world.count(last), static_cast<int>(c.reports.size()));

        EXPECT_EQ(manager->getPendingScore(), c.points);
        const std::string next = "create " + std::to_string(c.level + 1);
        // Checked in both directions: a game over or a level that goes on must not have created
        // the next level.
        EXPECT_EQ(world.happened(next), c.then == Then::next);
        EXPECT_EQ(recorder.count(std::string(c.game) + ".gameOver"), c.then == Then::gameOver ? 1 : 0);
        EXPECT_EQ(recorder.count("loadMiniGameDialog"), c.then == Then::gameOver ? 1 : 0);
        // A game that released nothing has no entry, and the lookup gives 0 for it.
        EXPECT_EQ(released[c.game], c.releasesModel ? 1 : 0);
        // This is the stored level, not the points: it moves on by one when the next level starts
        // and stays as it is otherwise.
        EXPECT_EQ(score(), c.then == Then::next ? c.level + 1 : c.level);
        ASSERT_NE(currentGame(), nullptr);
        // After a game over the finished game is still the current one, as it stays in place under
        // the dialog.
        EXPECT_EQ(currentGame()->level(), c.then == Then::next ? c.level + 1 : c.level);
        EXPECT_EQ(manager->getGameName(), c.game);
    }
}

// A reader reads the level when the report arrives, not when its level
// started.
TEST_F(Readers, TheLevelIsReadWhenTheReportArrives) {
    plugIn(kToss);
    world.reports[2] = {{{"levelUp", "yes"}}};
    manager->createMiniGame(host, kToss, 2);
    // Changes the stored level while level 2 runs. The level-up then leads to 7, one above the
    // stored 6; a reader that had kept its starting level would create 3.
    manager->setLevel(GamesManager::kLevelScoreId, 6);
    for (int i = 0; i < 60 && !world.happened("report 2"); ++i) frame();
    EXPECT_TRUE(world.happened("create 7"));
    EXPECT_EQ(score(), 7);
}

// Common to every reader.
TEST_F(Readers, NotifyGameStartPostsTheStart) {
    // A reader can be used without a running game. It is called through its base type, where the
    // start notification is common to all the readers.
    SlicingGameCallback slicing(manager);
    GenericGameCallback& reader = slicing;
    reader.notifyGameStart();
    ASSERT_EQ(recorder.count("miniGame.start"), 1);
    EXPECT_EQ(recorder.last("miniGame.start")->texts.at("notificationId"), "miniGame.start");
}

} // namespace
} // namespace minigamestest
