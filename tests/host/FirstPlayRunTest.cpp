// The host's first play of the first edition, as far as its content goes:
// from the cover through the intro into the tutorial's kitchen; the next
// button; the bottle's hint; the bottle at the mouth fills the Hunger bar;
// the heart in the landing area, touched, fills the XP bar to 40 and brings
// the dress-up bubble; the bubble leads to the dress-up room, where the
// shirts' category and a shirt the pet then wears fill it to 80 and bring the
// sleep bubble; the bubble leads to the bedroom, where the mobile puts the
// pet to sleep and fills the Energy bar; the mobile off brings a heart,
// whose landing brings the level-up: the level "2" and its dialogs; the
// level's heart opens the profile, the pet is named "Pip" and the profile
// closed: the coins "200" come down; the pacifier touched opens the market,
// bought it leaves "190" and a pacifier to give, given the whole header
// comes down; the next button past the help and the playground's stages to
// the home button, whose dialog, closed, hands over to the pet screen in
// its bathroom with the pet undressed, where the bathroom tutorial's hand
// comes 2 s later. The real pet keeps its level, XP,
// coins and tools: only its name changes.
#include "ContentScriptRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <string>

namespace {

class FirstPlayRun : public hostrun::ScriptSuite<FirstPlayRun> {
public:
    static constexpr const char* kScript = "first-play.txt";
    static constexpr const char* kTag = "first-play";
};

// Whether the probe's RGBA is within 16 of reference in every channel.
bool near(const std::string& probe, const std::string& reference) {
    int a[4] = {}, b[4] = {};
    if (std::sscanf(probe.c_str(), "%d %d %d %d", &a[0], &a[1], &a[2], &a[3]) != 4) return false;
    if (std::sscanf(reference.c_str(), "%d %d %d %d", &b[0], &b[1], &b[2], &b[3]) != 4) return false;
    for (int i = 0; i < 4; ++i) {
        if (std::abs(a[i] - b[i]) > 16) return false;
    }
    return true;
}

const char* const kHungerFill = "240 140 40 255";
const char* const kEmptyBar = "90 80 100 255";
const char* const kStar = "250 200 40 255";
const char* const kPet = "250 170 200 255";
const char* const kPetBelly = "255 215 230 255";
const char* const kStripedShirt = "230 90 90 255";

TEST_F(FirstPlayRun, RunsCleanlyAndWritesItsPictures) {
    EXPECT_EQ(s_run.status, 0) << all();
    EXPECT_EQ(count("refused"), 0) << all();
    EXPECT_EQ(count("] alert "), 0) << all();
    for (const char* picture :
         {"first-play-kitchen.png",     "first-play-bottle-hint.png",    "first-play-fed.png",
          "first-play-heart.png",       "first-play-dressup-bubble.png", "first-play-dressup.png",
          "first-play-dressed.png",     "first-play-dressup-heart.png",  "first-play-sleep-bubble.png",
          "first-play-bedroom.png",     "first-play-asleep.png",         "first-play-sleep-heart.png",
          "first-play-level-up.png",    "first-play-level-two.png",      "first-play-profile.png",
          "first-play-coins.png",       "first-play-market.png",         "first-play-bought.png",
          "first-play-pacifier.png",    "first-play-full-header.png",    "first-play-home-button.png",
          "first-play-home-dialog.png", "first-play-bathroom.png",       "first-play-bathroom-help.png"}) {
        EXPECT_TRUE(exists(picture)) << picture;
    }
}

TEST_F(FirstPlayRun, TheStagesComeInTheFilesOrder) {
    int at = stepLine("touch startApp");
    ASSERT_GE(at, 0);
    for (const char* stage : {"00.wellcom", "01.food", "02.foodDone", "03.collectHeartsKitchen", "04.babyWantsDressUp",
                              "05.dressUp", "06.collectHeartsDressUp", "07.babyWantsSleep", "08.energyWellcom",
                              "09.bedLampOpen", "10.bedLampClose", "11.levelUp", "12.chooseName", "13.touchHeart",
                              "14.nameDialog", "15.currency", "16.buyPacifier", "17.usePacifier", "18.fullHeader"}) {
        const int reached = find(std::string("Tutorial_State Name=") + stage, at);
        EXPECT_GT(reached, at) << stage;
        if (reached > at) at = reached;
    }
}

TEST_F(FirstPlayRun, TheBottleFillsTheHungerBarAndItsHeartIsTouched) {
    const int kitchen = stepLine("screenshot first-play-kitchen.png");
    EXPECT_EQ(pixelAfter(kitchen, "100 926"), kEmptyBar) << "the Hunger bar empty";
    const int hint = stepLine("screenshot first-play-bottle-hint.png");
    EXPECT_GT(find("KitchenHelpBottle.start", stepLine("touch tutorialNext")), 0) << "the hand at the bottle";
    EXPECT_EQ(pixelAfter(hint, "262 52"), "200 120 70 255") << "the hand's outline by the bottle";
    EXPECT_EQ(pixelAfter(stepLine("screenshot first-play-fed.png"), "100 926"), kHungerFill) << "the Hunger bar full";
    const int heart = stepLine("screenshot first-play-heart.png");
    EXPECT_EQ(pixelAfter(heart, "484 338"), kStar) << "the heart waits in the landing area";
    const int touched = stepLine("touch-at 484 338", heart);
    const int landed = find("notification xpInfluenceArived", touched);
    EXPECT_GT(landed, touched);
    EXPECT_GT(find("Tutorial_State Name=04.babyWantsDressUp", landed), landed) << "on once it has landed";
}

TEST_F(FirstPlayRun, TheBubbleLeadsToTheDressUpRoomWhereThePetWearsTheShirtItIsGiven) {
    const int bubble = stepLine("touch bubbleTouch");
    ASSERT_GT(bubble, 0);
    EXPECT_GT(find("bubbleTouched.start", bubble), bubble);
    EXPECT_GT(find("dressup.enter", bubble), bubble);
    EXPECT_EQ(pixelAfter(stepLine("screenshot first-play-dressup.png", bubble), "384 384"), kPetBelly)
        << "the pet undressed";
    const int shirt = stepLine("drag ShirtStripes body", bubble);
    EXPECT_GT(find("notification ShirtStripes.consumed", shirt), shirt);
    EXPECT_EQ(pixelAfter(stepLine("screenshot first-play-dressed.png", shirt), "384 384"), kStripedShirt)
        << "the pet wears the striped shirt";
    EXPECT_EQ(pixelAfter(stepLine("screenshot first-play-sleep-bubble.png", shirt), "384 384"), kStripedShirt)
        << "and keeps it on";
    EXPECT_GT(find("Tutorial_State Name=06.collectHeartsDressUp", shirt), shirt) << "on 3 s after the shirt";
    const int heart = stepLine("screenshot first-play-dressup-heart.png", shirt);
    EXPECT_EQ(pixelAfter(heart, "484 338"), kStar);
    const int touched = stepLine("touch-at 484 338", heart);
    EXPECT_GT(find("Tutorial_State Name=07.babyWantsSleep", touched), touched);
}

TEST_F(FirstPlayRun, TheMobileFillsTheEnergyBarAndItsHeartBringsTheLevelUp) {
    const int on = stepLine("touch mobile");
    ASSERT_GT(on, 0);
    EXPECT_GT(find("notification NotifMobileRun", on), on);
    EXPECT_EQ(pixelAfter(stepLine("screenshot first-play-asleep.png", on), "330 926"), "240 210 40 255")
        << "the Energy bar full";
    const int off = stepLine("touch mobile", on + 1);
    ASSERT_GT(off, on);
    EXPECT_EQ(pixelAfter(stepLine("screenshot first-play-sleep-heart.png", off), "484 338"), kStar);
    const int touched = stepLine("touch-at 484 338", off);
    const int levelUp = find("Tutorial_State Name=11.levelUp", touched);
    EXPECT_GT(levelUp, touched) << "on when the heart lands";
    EXPECT_GT(find("notification LevelUp.characterState1", levelUp), levelUp);
    const int closed = find("levelUpDialogClose.start", levelUp);
    EXPECT_GT(closed, levelUp) << "the dialogs close past 6 s";
    EXPECT_GT(find("tutorialLevelUpClose.start", closed), closed);
    EXPECT_GT(find("Tutorial_State Name=12.chooseName", closed), closed);
    EXPECT_EQ(pixelAfter(stepLine("screenshot first-play-level-two.png", closed), "384 500"), kPet)
        << "the pet in view again";
}

TEST_F(FirstPlayRun, TheProfileNamesThePetAndClosingItBringsTheCoins) {
    const int heart = stepLine("touch levelHeart");
    ASSERT_GT(heart, 0);
    EXPECT_GT(find("notification Profile.dialog", heart), heart);
    const int typed = stepLine("type Pip", heart);
    EXPECT_GT(find("UserDataService.put(characterName, Pip)", typed), typed) << "the real pet renamed";
    const int closed = stepLine("touch profileClose", typed);
    EXPECT_GT(find("Tutorial_State Name=15.currency", closed), closed) << "on when the profile has unloaded";
    EXPECT_TRUE(near(pixelAfter(stepLine("screenshot first-play-coins.png", closed), "470 990"), "198 154 67 255"))
        << "the coin in the header";
}

TEST_F(FirstPlayRun, ThePacifierIsBoughtInTheMarketAndGivenThenTheWholeHeaderComesDown) {
    const int touched = stepLine("touch Pacifier");
    ASSERT_GT(touched, 0);
    const int bought = stepLine("touch pacifierInMarker", touched);
    ASSERT_GT(bought, touched) << "the market open";
    EXPECT_GT(find("Tutorial_State Name=17.usePacifier", bought), bought);
    const int given = stepLine("drag Pacifier mouth", bought);
    EXPECT_GT(find("notification Pacifier.consumed", given), given);
    EXPECT_GT(find("Tutorial_State Name=18.fullHeader", given), given) << "on 2 s after";
    EXPECT_EQ(pixelAfter(stepLine("screenshot first-play-full-header.png", given), "600 926"), "53 47 59 255")
        << "the Fun bar's frame in view";
}

TEST_F(FirstPlayRun, TheHomeDialogClosedHandsOverToThePetScreensBathroom) {
    const int home = stepLine("touch homeButton");
    ASSERT_GT(home, 0);
    EXPECT_GT(find("homeDialogEnter.start", home), home);
    const int closed = stepLine("touch homeTutorialClose", home);
    ASSERT_GT(closed, home);
    EXPECT_EQ(find("scene        the screen bathroom runs", home),
              find("scene        the screen bathroom runs", closed))
        << "the hand-over waits for the dialog to close";
    const int bathroom = find("scene        the screen bathroom runs", closed);
    EXPECT_GT(bathroom, closed);
    EXPECT_GT(findBefore("notification undressCharacter", bathroom), closed) << "the pet undressed";
    EXPECT_TRUE(near(pixelAfter(stepLine("screenshot first-play-bathroom.png", closed), "384 420"), "178 64 89 255"))
        << "the pet in the bathroom";
    EXPECT_GT(find("notification bathroomHelp.start", bathroom), bathroom) << "the bathroom tutorial's hand";
    EXPECT_GT(find("notification bedroom.enter", bathroom), bathroom) << "the next room, in free play";
}

TEST_F(FirstPlayRun, TheTutorialLeavesTheRealPetsLevelCoinsAndToolsAsTheyWere) {
    const int first = find("status       level");
    const int last = findBefore("status       level", static_cast<int>(lines().size()));
    ASSERT_GT(last, first);
    EXPECT_EQ(line(first).substr(line(first).find("level")), line(last).substr(line(last).find("level")));
}

} // namespace
