// The host's first-edition tutorial script: a first play's intro to its end
// opens the tutorial in the kitchen without its skip button; the next
// button twice reaches the third stage; the back key with the stork gone
// leads to the cover; the tutorial again from the cover shows its skip
// button, the back key opens the skip dialog and its yes button hands over
// to the pet screen in the bathroom, the pet undressed.
#include "ContentScriptRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class TutorialScreenRun : public hostrun::ScriptSuite<TutorialScreenRun> {
public:
    static constexpr const char* kScript = "tutorial-screen.txt";
    static constexpr const char* kTag = "tutorial";

protected:
    static std::string pixelAfter(int from, const std::string& point) {
        const int at = find("pixel        pixel " + point + ":", from);
        if (at < 0) return "-";
        return line(at).substr(line(at).rfind(": ") + 2);
    }
    static int step(const std::string& text, int from = 0) { return find("step         " + text, from); }
};

const char* const kStorkWing = "60 60 80 255";
const char* const kPet = "250 170 200 255";
const char* const kFloor = "207 130 80 255";

TEST_F(TutorialScreenRun, RunsCleanlyAndWritesItsPictures) {
    EXPECT_EQ(s_run.status, 0) << all();
    EXPECT_EQ(count("refused"), 0) << all();
    EXPECT_EQ(count("] alert "), 0) << all();
    for (const char* picture : {"tutorial-kitchen.png", "tutorial-food-done.png", "tutorial-cover.png",
                                "tutorial-again.png", "tutorial-skip-dialog.png", "tutorial-bathroom.png"}) {
        EXPECT_TRUE(exists(picture)) << picture;
    }
}

TEST_F(TutorialScreenRun, TheIntrosEndOpensTheTutorialsKitchenWithoutItsSkipButton) {
    const int start = step("touch startApp");
    ASSERT_GE(start, 0);
    const int tutorial = find("scene        the screen tut runs", start);
    ASSERT_GT(tutorial, start) << "the intro's end opens the tutorial";
    EXPECT_GT(find("Tutorial_State Name=00.wellcom", start), start);
    const int shot = step("screenshot tutorial-kitchen.png", tutorial);
    ASSERT_GT(shot, tutorial);
    EXPECT_EQ(pixelAfter(shot, "590 250"), kStorkWing) << "the stork guides the first stage";
    EXPECT_EQ(pixelAfter(shot, "700 190"), kFloor) << "no skip button on a first play: the floor";
}

TEST_F(TutorialScreenRun, NextTwiceReachesTheThirdStageAndTheBackKeyThenLeadsToTheCover) {
    const int next = step("touch tutorialNext");
    ASSERT_GT(next, 0);
    const int food = find("Tutorial_State Name=01.food", next);
    const int foodDone = find("Tutorial_State Name=02.foodDone", food);
    EXPECT_GT(food, next);
    EXPECT_GT(foodDone, food);
    EXPECT_GT(find("storkOut.start", next), next) << "the first stage's leave timeline";
    const int shot = step("screenshot tutorial-food-done.png", next);
    EXPECT_NE(pixelAfter(shot, "590 250"), kStorkWing) << "the stork is out of view";
    const int back = step("back", shot);
    ASSERT_GT(back, shot);
    EXPECT_EQ(find("backPressed.", back), -1) << "no guide in view";
    EXPECT_GT(find("scene        the screen coverPage runs", back), back);
}

TEST_F(TutorialScreenRun, TheSecondPlayShowsTheSkipButtonAndTheSkipDialogHandsOverToTheBathroom) {
    const int again = step("touch startTutorial");
    ASSERT_GT(again, 0);
    EXPECT_GT(find("scene        the screen tut runs", again), again);
    EXPECT_EQ(pixelAfter(step("screenshot tutorial-again.png", again), "700 190"), "255 255 255 255")
        << "the skip button's mark";
    const int back = step("back", again);
    EXPECT_GT(find("notification skipTutorialOpen", back), back);
    const int dialog = find("skipDialogOpen1.start", back);
    EXPECT_GT(dialog, back);
    const int yes = step("touch tutorialSkipYes", back);
    ASSERT_GT(yes, dialog);
    const int bathroom = find("scene        the screen bathroom runs", yes);
    EXPECT_GT(bathroom, yes) << "the pet screen starts in the bathroom";
    EXPECT_GT(find("notification undressCharacter", yes), yes);
    EXPECT_EQ(pixelAfter(step("screenshot tutorial-bathroom.png", yes), "384 400"), kPet);
}

} // namespace
