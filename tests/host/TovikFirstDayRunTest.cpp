// The second edition's first day (content/edition2/scripts/first-day.txt):
// the cover opening "Tovik", the kitchen with the pet dressed, the header and
// the footer's bars and the foods, a food eaten, every room by its button
// (each its own art; no footer in the dress-up room and the playground, no
// bars or pet in the market), the locked living room under its blocker, the
// sponge on a spot, the level-up dialog, a speaker played, the back key to
// the cover; back in, level 3 and the playground tutorial with its game won
// (the Fun it gave taken back, its coins swept in by a room change), the
// profile, the awards, the coin store, a room's help and the game lost. Each
// screenshot's probes are read.
#include "ContentScriptRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

using hostrun::has;

class TovikFirstDayRun : public hostrun::ScriptSuite<TovikFirstDayRun> {
public:
    static constexpr const char* kScript = "first-day.txt";
    static constexpr const char* kTag = "tovik-first-day";
    static std::string content() { return hostrun::edition2Content(); }

protected:
    // The colour of the n-th probe of point (0 the first).
    static std::string probe(const std::string& point, int n) {
        int at = -1;
        for (int i = 0; i <= n; ++i) at = find("pixel " + point + ":", at + 1);
        if (at < 0) return "(no probe)";
        const std::string& text = line(at);
        return text.substr(text.find(':', text.find("pixel " + point)) + 2);
    }
    // The whole number after label in text (-1 when absent).
    static int number(const std::string& text, const std::string& label) {
        const std::size_t at = text.find(label);
        return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + label.size());
    }
    // A colour whose red, green and blue are all near white.
    static bool light(const std::string& colour) {
        int r = 0, g = 0, b = 0;
        return std::sscanf(colour.c_str(), "%d %d %d", &r, &g, &b) == 3 && r > 200 && g > 200 && b > 200;
    }
};

const char* const kSweater = "210 50 60 255";
const char* const kHungerBar = "240 140 40 255";

TEST_F(TovikFirstDayRun, TheCoverOpensTovikInTheKitchenDressedWithHeaderFooterAndFoods) {
    ASSERT_EQ(s_run.status, 0) << all();
    EXPECT_GE(find("the screen coverPage runs"), 0);
    EXPECT_GT(find("the screen kitchen runs"), find("touch skipIntro"));
    for (const char* shot : {"cover.png", "kitchen.png"}) EXPECT_TRUE(exists(shot)) << shot;
    EXPECT_EQ(probe("340 340", 0), kSweater);
    EXPECT_EQ(probe("300 724", 0), "250 225 180 255") << "the kitchen's wall";
    EXPECT_EQ(probe("234 150", 0), "240 130 40 255") << "the carrot first in the row";
    EXPECT_EQ(probe("120 34", 0), kHungerBar) << "the footer's Hunger bar";
}

TEST_F(TovikFirstDayRun, ACarrotAtTheMouthFillsHunger) {
    const int first = find("status       needs: Hunger 55");
    ASSERT_GE(first, 0) << all();
    EXPECT_GT(find("needs: Hunger 70", first), first);
}

TEST_F(TovikFirstDayRun, EachRoomShowsItsOwnArtAndOnlyWhatItShows) {
    // Probes in script order: bathroom, bedroom, dress-up room, locked living
    // room, playground, living room, market, back in the kitchen.
    const char* walls[] = {"210 240 245 255", "60 70 130 255", "220 240 255 255", "35 86 76 255",
                           "82 106 146 255",  "40 140 70 255", "245 240 220 255", "250 225 180 255"};
    for (int n = 0; n < 8; ++n) EXPECT_EQ(probe("600 600", n), walls[n]) << n;
    // No footer bars in the dress-up room and the playground; none and no
    // pet in the market (the kitchen's probes come first).
    EXPECT_EQ(probe("120 34", 3), "170 120 110 255");
    EXPECT_EQ(probe("120 34", 5), "120 131 152 255");
    EXPECT_EQ(probe("120 34", 7), "150 150 160 255");
    EXPECT_EQ(probe("340 340", 7), "150 150 160 255");
    // Dressed everywhere but the bath, and back after the market.
    EXPECT_NE(probe("340 340", 1), kSweater);
    for (int n : {2, 3, 6, 8}) EXPECT_EQ(probe("340 340", n), kSweater) << n;
    for (const char* shot : {"bathroom.png", "bedroom.png", "dressup.png", "livingroom-locked.png", "playground.png",
                             "kitchenMarket.png", "back-home.png"}) {
        EXPECT_TRUE(exists(shot)) << shot;
    }
}

TEST_F(TovikFirstDayRun, TheLockedLivingRoomShowsItsLevelOnTheBlocker) {
    const int pressed = find("touch livingroomButton");
    ASSERT_GE(pressed, 0);
    const int locked = find("roomLockLevel level=2", pressed);
    EXPECT_GT(locked, pressed);
    EXPECT_LT(locked, find("screenshot livingroom-locked.png"));
}

TEST_F(TovikFirstDayRun, TheSpongeRubsTheFaceClean) {
    const int dirty = find("spots: Dirt DirtFace");
    ASSERT_GE(dirty, 0) << all();
    const int rubbed = find("rub Sponge DirtFace", dirty);
    ASSERT_GT(rubbed, dirty);
    const int after = find("spots: Dirt", rubbed);
    ASSERT_GT(after, rubbed);
    EXPECT_FALSE(has(line(after), "DirtFace"));
}

TEST_F(TovikFirstDayRun, AtLevelTwoTheLivingRoomOpensAndItsSpeakerPlays) {
    const int levelUp = find("notification LevelUp.dialog");
    ASSERT_GE(levelUp, 0) << all();
    EXPECT_TRUE(exists("level-up.png"));
    const int speaker = find("touch speakerTool1", levelUp);
    ASSERT_GT(speaker, levelUp);
    EXPECT_GT(find("ConsumeTool toolId=speakerTool1", speaker), speaker);
    EXPECT_LT(find("refused", speaker), 0);
}

TEST_F(TovikFirstDayRun, TheBackKeyLeadsToTheCover) {
    const int back = find("step         back");
    ASSERT_GE(back, 0);
    EXPECT_GT(find("the screen coverPage runs", back), back);
    EXPECT_TRUE(exists("cover-again.png"));
}

// The rest of the day, back from the cover: level 3 and the playground
// tutorial through its five pop-ups, then the profile, awards, store and help.
TEST_F(TovikFirstDayRun, LevelThreeStartsThePlaygroundTutorialWithTheWantOverTheDimmedScreen) {
    const int again = find("screenshot cover-again.png");
    ASSERT_GE(again, 0) << all();
    const int level = find("LevelUp.info level=3", again);
    ASSERT_GT(level, again);
    EXPECT_TRUE(exists("level-up-3.png"));
    const int wants = find("notification playgroundTutorial.wants ", level);
    EXPECT_GT(wants, level);
    EXPECT_LT(wants, find("screenshot tutorial-want.png"));
    EXPECT_EQ(probe("600 600", 8), "123 110 88 255") << "the kitchen dimmed";
    EXPECT_EQ(probe("590 690", 0), "250 210 170 255") << "the hand at the bubble";
}

TEST_F(TovikFirstDayRun, TheTutorialShowsTheCoinsTheToolsTheGameAndTheFinalPopup) {
    const int coins = find("notification playgroundTutorial.currency currency=375");
    ASSERT_GE(coins, 0) << all();
    EXPECT_EQ(probe("384 560", 0), "150 110 190 255") << "the coins pop-up";
    const int tools = find("notification playgroundTutorial.tools", coins);
    EXPECT_GT(tools, find("step         back", coins));
    EXPECT_EQ(probe("384 110", 0), "230 50 70 255") << "the balloons button over the dim";
    const int game = find("notification playgroundTutorial.miniGame", tools);
    EXPECT_GT(game, find("notification miniGame.start", tools));
    const int final = find("notification playgroundTutorial.final", game);
    EXPECT_GT(final, find("notification miniGame.over", game));
    EXPECT_GT(find("playgroundTutorialFinal.pressed", final), final);
    EXPECT_EQ(probe("384 560", 1), "250 220 80 255") << "the final pop-up's gift";
    for (const char* shot : {"tutorial-coins.png", "tutorial-tools.png", "tutorial-final.png", "tutorial-done.png"}) {
        EXPECT_TRUE(exists(shot)) << shot;
    }
    // Once the tutorial is done the gift shows, and the header's coins with
    // their count (a header left from the game would cover them).
    EXPECT_EQ(probe("712 540", 0), "250 220 80 255");
    EXPECT_TRUE(light(probe("508 994", 0))) << probe("508 994", 0) << ": the count's first digit";
}

TEST_F(TovikFirstDayRun, TheTutorialsGameIsWonByTappingItsToysThenLevelTwoRunsOut) {
    const int pressed = find("step         touch balloons");
    ASSERT_GE(pressed, 0) << all();
    const int closed = find("step         touch closeMiniGameOverDialog", pressed);
    ASSERT_GT(closed, pressed);
    EXPECT_EQ(count("refused "), 0) << "every tap of the day hit";
    // Six toys tapped out win level 1: the bar is full and level 2 starts.
    const int won = find("notification miniGame.levelPassed levelText=Level 2", pressed);
    EXPECT_GT(won, pressed);
    EXPECT_LT(won, closed);
    EXPECT_EQ(probe("146 901", 0), "80 200 90 255") << "the progress bar full at the win";
    const int over = find("notification balloons.gameOver", won);
    EXPECT_GT(over, won);
    EXPECT_LT(over, closed);
    for (const char* shot :
         {"tutorial-game.png", "tutorial-game-won.png", "tutorial-game-level2.png", "tutorial-game-over.png"}) {
        EXPECT_TRUE(exists(shot)) << shot;
    }
}

// The game's taps hit only because the day replays: the toys come as the
// generator seeded by the host's clock draws them. A second day plays the
// game the same, step by step, probe by probe and status by status (the
// order of notifications posted in one frame may differ).
TEST_F(TovikFirstDayRun, ASecondDayPlaysTheGameTheSame) {
    const hostrun::ScriptRun again = hostrun::ScriptRun::of(kScript, "tovik-first-day-again", content());
    std::system(("rm -rf '" + again.dir + "'").c_str());
    ASSERT_EQ(again.status, 0);
    const auto steps = [](const hostrun::ScriptRun& run) {
        std::vector<std::string> kept;
        bool inGame = false;
        for (const std::string& text : run.lines) {
            if (has(text, "step         touch balloons")) inGame = true;
            if (!inGame) continue;
            if (has(text, "] step ") || has(text, "] pixel ") || has(text, "] status ") ||
                has(text, "miniGame.levelPassed") || has(text, ".gameOver")) {
                kept.push_back(text);
            }
            if (has(text, "step         touch closeMiniGameOverDialog")) break;
        }
        return kept;
    };
    const std::vector<std::string> first = steps(s_run);
    ASSERT_GT(first.size(), 20u);
    EXPECT_EQ(steps(again), first);
}

TEST_F(TovikFirstDayRun, TheFunTheGameGaveIsTakenBackOneSecondLaterAndTheXpStays) {
    // Statuses at the game-over dialog, as the header has come back, and a
    // second later.
    const int atDialog = find("status       needs:", find("step         screenshot tutorial-game-over.png"));
    ASSERT_GE(atDialog, 0) << all();
    const int landed = find("status       needs:", atDialog + 2);
    const int later = find("status       needs:", landed + 2);
    ASSERT_GT(later, landed);
    EXPECT_GT(number(line(landed), "Fun "), number(line(atDialog), "Fun ")) << "the game gave Fun";
    EXPECT_EQ(number(line(later), "Fun "), number(line(atDialog), "Fun ")) << "and it is taken back";
    const int taken = find("notification ApplyInfluence influenceeId=Fun influenceValue=-", landed);
    EXPECT_GT(taken, landed);
    EXPECT_LT(taken, later);
    EXPECT_GT(number(line(later + 1), "XP "), number(line(atDialog + 1), "XP ")) << "the XP stays";
}

TEST_F(TovikFirstDayRun, TheGamesCoinsWaitInThePlaygroundUntilARoomChangeSweepsThemIntoTheHeader) {
    const int closed = find("step         touch closeMiniGameOverDialog");
    // The coins pay twice the dialog's 6, half-sized, in the room.
    const int reward = find("influenceeId=currency influenceValue=13 influenceSize=1", closed);
    ASSERT_GT(reward, closed) << all();
    EXPECT_TRUE(has(line(reward), "notification CreateInfluence"));
    const int waiting = find("status       level", find("step         screenshot tutorial-done.png"));
    EXPECT_TRUE(has(line(waiting), "coins 375")) << line(waiting);
    const int moved = find("step         touch livingroomButton", waiting);
    const int paid = find("notification ApplyInfluence influenceeId=currency influenceValue=13", moved);
    EXPECT_GT(paid, moved);
    const int after = find("status       level", find("step         screenshot reward-collected.png"));
    EXPECT_GT(after, paid);
    EXPECT_TRUE(has(line(after), "coins 388")) << line(after);
}

TEST_F(TovikFirstDayRun, TheGamePlayedAgainAndLostPaysNothing) {
    const int again = find("step         touch balloons", find("step         screenshot help.png"));
    ASSERT_GE(again, 0) << all();
    const int over = find("notification balloons.gameOver", again);
    EXPECT_GT(over, again);
    EXPECT_LT(find("notification CreateInfluence", over), 0) << "no coins, no Fun, no XP";
    EXPECT_TRUE(exists("game-lost.png"));
    const int end = find("status       level", find("step         screenshot back-in-playground.png"));
    ASSERT_GT(end, over);
    EXPECT_TRUE(has(line(end), "coins 388")) << line(end);
}

TEST_F(TovikFirstDayRun, TheProfileAwardsStoreAndHelpOpen) {
    EXPECT_GE(find("Profile.data name=Tovik level=Level 3 daysCount=350 Days until Christmas!!"), 0) << all();
    EXPECT_EQ(probe("384 640", 0), "90 180 190 255") << "Tovik in the portrait";
    EXPECT_GE(find("notification Awards.items"), 0);
    std::set<std::string> captions;
    for (const std::string& text : lines()) {
        const std::size_t at = text.find("Award.item caption=");
        if (at != std::string::npos) captions.insert(text.substr(at, text.find(" notificationId") - at));
    }
    EXPECT_EQ(captions.size(), 9u) << "a row for each of the nine awards";
    EXPECT_GE(find("setAppPopupContext context=InApp Store"), 0);
    EXPECT_GE(find("notification showHelp.playground"), 0);
    EXPECT_EQ(count("showHelp.balloons"), 0) << "no help in the game's room";
    EXPECT_EQ(probe("384 215", 0), "250 210 170 255") << "the help's hand over the tools";
    for (const char* shot : {"profile.png", "awards.png", "store.png", "help.png"}) EXPECT_TRUE(exists(shot)) << shot;
}

} // namespace
