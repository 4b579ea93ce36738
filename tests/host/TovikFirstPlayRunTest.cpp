// The second edition's first play (content/edition2/scripts/first-play.txt):
// a fresh game, the intro to its end and the whole guided tutorial played as
// a player plays it: the living room with the guide's words, the kitchen (a
// carrot to the mouth, the giggle, the hunger bar up), the bathroom by its
// need bar (the sponge rubs a spot off), the map over the dimmed room with
// one back step, its house, the dress-up room's items panel on the outfits
// and the blue outfit worn, a flying XP reward tapped into the header, the
// name typed on the profile; then the pet screen's kitchen with Tovik in that
// outfit and free play. Back on the cover the tutorial again, now with its
// skip button. Each screenshot's probes are read.
#include "ContentScriptRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class TovikFirstPlayRun : public hostrun::ScriptSuite<TovikFirstPlayRun> {
public:
    static constexpr const char* kScript = "first-play.txt";
    static constexpr const char* kTag = "tovik-first-play";
    static std::string content() { return hostrun::edition2Content(); }

protected:
    static int stage(const std::string& name, int from = 0) { return find("Tutorial_State Name=" + name, from); }
    // The colour a probe read right after the screenshot step of shot.
    static std::string shot(const std::string& file, const std::string& point) {
        return pixelAfter(stepLine("screenshot " + file), point);
    }
    // The text of a status line from the one at `at` on that begins with what.
    static std::string status(const std::string& what, int from) {
        const int at = find("status       " + what, from);
        if (at < 0) return "(none)";
        return line(at).substr(line(at).find("status"));
    }
};

const char* const kKitchenWall = "250 225 180 255";
const char* const kTovik = "90 180 190 255";
const char* const kBlueOutfit = "60 110 210 255";

TEST_F(TovikFirstPlayRun, TheIntroEndsInTheLivingRoomWithTovikTheHeaderTheBarsAndTheGuidesWords) {
    ASSERT_EQ(s_run.status, 0) << all();
    EXPECT_GT(find("the screen tutorialTovik runs"), find("touch startApp"));
    EXPECT_EQ(shot("tutorial.png", "384 420"), kTovik);
    EXPECT_EQ(shot("tutorial.png", "44 990"), "255 255 255 255") << "the level on the header's star";
    EXPECT_EQ(shot("tutorial.png", "120 34"), "240 140 40 255") << "Hunger";
    EXPECT_EQ(shot("tutorial.png", "300 34"), "60 160 230 255") << "Hygiene";
    EXPECT_EQ(shot("tutorial.png", "480 34"), "240 210 40 255") << "Energy";
    EXPECT_EQ(shot("tutorial.png", "660 34"), "90 190 80 255") << "Fun";
    EXPECT_EQ(shot("tutorial.png", "700 140"), "90 60 140 255") << "no skip button on a first play";
    EXPECT_EQ(shot("tutorial.png", "160 290"), "242 228 203 255") << "the guide's bubble";
}

TEST_F(TovikFirstPlayRun, EveryStageIsReachedInOrderWithOneBackStepFromTheMap) {
    const std::vector<std::string> order = {"01.welcome", "02.goKitchen", "03.feed",      "04.fed",     "05.goBathroom",
                                            "06.wash",    "07.openMap",   "08.map",       "09.house",   "07.openMap",
                                            "08.map",     "09.house",     "10.goDressup", "11.dressup", "12.collectXp",
                                            "13.name",    "14.goodbye"};
    int at = 0;
    for (const std::string& name : order) {
        const int next = stage(name, at);
        ASSERT_GT(next, at) << name << "\n" << all();
        at = next + 1;
    }
    EXPECT_EQ(find("Tutorial_State Name=", at), find("Tutorial_State Name=01.welcome", at))
        << "nothing after the goodbye until the tutorial is asked for again";
}

TEST_F(TovikFirstPlayRun, TheKitchenFeedsTovikWhoGigglesAndTheHungerBarMoves) {
    EXPECT_EQ(shot("go-kitchen.png", "300 34"), "52 80 114 255") << "the hygiene bar blocked";
    const int feed = stepLine("drag veg1 mouth");
    ASSERT_GT(feed, stage("03.feed"));
    EXPECT_GT(find("giggle1.start", feed), feed) << "the reaction of a vegetable";
    EXPECT_GT(stage("04.fed", feed), feed);
    EXPECT_EQ(shot("fed.png", "150 34"), "240 140 40 255") << "the hunger bar up";
    for (const char* file : {"feed.png", "giggle.png", "fed.png"}) EXPECT_TRUE(exists(file)) << file;
}

TEST_F(TovikFirstPlayRun, TheHygieneBarLeadsToTheBathroomWhereTheSpongeRubsTheSpotOff) {
    const int press = stepLine("touch-at 290 34");
    ASSERT_GT(press, 0);
    EXPECT_GT(stage("06.wash", press), press);
    EXPECT_EQ(shot("wash.png", "417 440"), "121 81 40 255") << "the spot on the cheek";
    const int rub = stepLine("rub Sponge DirtFace 4");
    EXPECT_GT(stage("07.openMap", rub), rub);
    EXPECT_EQ(shot("washed.png", "417 440"), kTovik) << "the spot gone";
}

TEST_F(TovikFirstPlayRun, TheMapOpensOverTheDimmedRoomAndTheBackKeyStepsBackOnce) {
    EXPECT_EQ(shot("map.png", "384 690"), "255 255 255 255") << "the map's house";
    EXPECT_EQ(shot("map.png", "184 540"), "240 200 120 255") << "the kitchen's pin";
    EXPECT_EQ(shot("map.png", "120 34"), "75 43 13 255") << "the footer greyed under the map";
    const int house = stage("09.house");
    const int back = find("backButtonOperation=closePopUps", house);
    ASSERT_GT(back, house);
    EXPECT_GT(stage("07.openMap", back), back) << "one step back";
    EXPECT_EQ(shot("back.png", "384 690"), "201 236 241 255") << "the map closed on the bathroom";
    const int press = stepLine("touch mainHouse");
    EXPECT_GT(find("dialogClose.start", press), press) << "the house closes the map";
    EXPECT_GT(find("livingroomEnter.start", press), press) << "the house leads to the living room";
}

TEST_F(TovikFirstPlayRun, TheDressupPanelShowsTheOutfitsAndTheOwnedOneIsWorn) {
    const int items = find("dressup.items", stage("11.dressup"));
    ASSERT_GT(items, 0) << all();
    EXPECT_EQ(count("alert"), 0) << "every layout found";
    EXPECT_EQ(shot("dressup.png", "345 150"), "40 160 80 255") << "outfit13's badge: owned";
    EXPECT_EQ(shot("dressup.png", "547 75"), "255 225 110 255") << "outfit4's price";
    const int press = stepLine("touch outfit13");
    EXPECT_GT(find("OutfitsNotification", press), press);
    EXPECT_GT(find("UserDataService.put(TutorialSelectedOutfit, outfit13)", press), press);
    EXPECT_GT(find("Impressed.start", press), press) << "the outfit's reaction";
    EXPECT_GT(stage("12.collectXp", press), press);
    EXPECT_EQ(shot("outfit.png", "384 330"), kBlueOutfit);
}

TEST_F(TovikFirstPlayRun, TheFlyingRewardIsTappedIntoTheHeaderAndTheNameIsTyped) {
    const int tap = stepLine("touch-at 560 600");
    ASSERT_GT(tap, stage("12.collectXp")) << all();
    EXPECT_GT(find("xpInfluenceArived", tap), tap);
    EXPECT_GT(stage("13.name", tap), tap);
    const int typed = stepLine("type Pip");
    EXPECT_GT(find("UserDataService.put(characterName, Pip)", typed), typed);
    for (const char* file : {"reward.png", "reward-flying.png", "name.png", "named.png", "goodbye.png"}) {
        EXPECT_TRUE(exists(file)) << file;
    }
}

TEST_F(TovikFirstPlayRun, TheHandOverShowsTheKitchenWithTheChosenOutfitAndChangesOnlyTheName) {
    const int last = stage("14.goodbye");
    ASSERT_GE(last, 0) << all();
    const int kitchen = find("the screen kitchen runs", last);
    EXPECT_GT(kitchen, last);
    EXPECT_EQ(shot("handed-over.png", "300 724"), kKitchenWall);
    EXPECT_EQ(shot("handed-over.png", "384 330"), kBlueOutfit) << "Tovik in the chosen outfit";
    // The real pet as it was: the tutorial changed none of its needs, XP,
    // level, coins or tools, only its name (stored as it was typed).
    const int before = find("status       needs: ");
    const int after = find("status       needs: ", kitchen);
    ASSERT_GE(before, 0);
    ASSERT_GT(after, kitchen);
    EXPECT_EQ(status("needs: ", after), status("needs: ", before));
    EXPECT_EQ(status("level ", after), status("level ", before));
    const int named = find("UserDataService.put(characterName, Pip)");
    EXPECT_GT(named, before) << "the name typed, between the two";
    EXPECT_LT(named, after);
}

TEST_F(TovikFirstPlayRun, FreePlayFeedsTovikAndHungerGoesUp) {
    const int kitchen = find("the screen kitchen runs", stage("14.goodbye"));
    const int feed = stepLine("drag veg1 mouth", kitchen);
    ASSERT_GT(feed, kitchen) << all();
    auto hunger = [](const std::string& text) { return std::stoi(text.substr(text.find("Hunger ") + 7)); };
    EXPECT_GT(hunger(status("needs: ", feed)), hunger(status("needs: ", kitchen)));
    EXPECT_TRUE(exists("free-play.png"));
}

TEST_F(TovikFirstPlayRun, TheTutorialAgainShowsItsSkipButtonWhichGoesToTheKitchenAtOnce) {
    const int again = find("touch startTutorial");
    ASSERT_GE(again, 0) << all();
    const int shown = find("the screen tutorialTovik runs", again);
    EXPECT_GT(shown, again);
    EXPECT_EQ(shot("tutorial-again.png", "700 140"), "255 255 255 255") << "the skip button's arrow";
    const int skip = find("touch skip", shown);
    EXPECT_GT(find("the screen kitchen runs", skip), skip);
    EXPECT_EQ(shot("skipped.png", "300 724"), kKitchenWall);
    for (const char* file : {"cover-again.png", "tutorial-again.png", "skipped.png"}) EXPECT_TRUE(exists(file)) << file;
}

} // namespace
