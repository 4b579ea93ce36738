// The second edition's first play (content/edition2/scripts/first-play.txt):
// a fresh game, the intro to its end, the guided tutorial in the living room
// (Tovik, the header, the four need bars, no skip button), its stages passed
// by "next", a room button and the map with its house (the back key one step
// back), the last stage handing over to the pet screen's kitchen; back on the
// cover the tutorial again, now with its skip button, which goes to the
// kitchen at once. Each screenshot's probes are read.
#include "ContentScriptRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class TovikFirstPlayRun : public hostrun::ScriptSuite<TovikFirstPlayRun> {
public:
    static constexpr const char* kScript = "first-play.txt";
    static constexpr const char* kTag = "tovik-first-play";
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
    static int stage(const std::string& name, int from = 0) { return find("Tutorial_State Name=" + name, from); }
};

const char* const kKitchenWall = "250 225 180 255";

TEST_F(TovikFirstPlayRun, TheIntroEndsInTheTutorialsLivingRoomWithTovikTheHeaderAndTheBars) {
    ASSERT_EQ(s_run.status, 0) << all();
    EXPECT_GT(find("the screen tutorialTovik runs"), find("touch startApp"));
    EXPECT_TRUE(exists("tutorial.png"));
    EXPECT_EQ(probe("384 420", 0), "90 180 190 255") << "Tovik";
    EXPECT_EQ(probe("44 990", 0), "255 255 255 255") << "the level on the header's star";
    EXPECT_EQ(probe("120 34", 0), "240 140 40 255") << "Hunger";
    EXPECT_EQ(probe("300 34", 0), "60 160 230 255") << "Hygiene";
    EXPECT_EQ(probe("480 34", 0), "240 210 40 255") << "Energy";
    EXPECT_EQ(probe("660 34", 0), "90 190 80 255") << "Fun";
    EXPECT_EQ(probe("700 140", 0), "90 60 140 255") << "no skip button on a first play";
}

TEST_F(TovikFirstPlayRun, StagesPassByNextARoomButtonAndTheMapAndTheBackKeyStepsBackOnce) {
    const int welcome = stage("01.welcome");
    ASSERT_GE(welcome, 0) << all();
    const int kitchen = stage("02.goKitchen", welcome);
    EXPECT_GT(kitchen, find("touch next"));
    const int inKitchen = stage("03.kitchen", kitchen);
    EXPECT_GT(inKitchen, find("touch kitchenButton"));
    const int map = stage("05.map", inKitchen);
    const int house = stage("06.house", map);
    EXPECT_GT(house, map) << "the map opened";
    EXPECT_EQ(probe("384 690", 0), "255 255 255 255") << "the map's house";
    EXPECT_EQ(probe("184 540", 0), "240 200 120 255") << "the kitchen's pin";
    const int back = find("backButtonOperation=closePopUps", house);
    ASSERT_GT(back, house);
    EXPECT_GT(stage("04.openMap", back), back) << "one step back";
    EXPECT_EQ(probe("384 690", 1), kKitchenWall) << "the map closed";
    for (const char* shot : {"tutorial-kitchen.png", "tutorial-map.png", "tutorial-back.png"}) {
        EXPECT_TRUE(exists(shot)) << shot;
    }
}

TEST_F(TovikFirstPlayRun, TheLastStageHandsOverToThePetScreensKitchen) {
    const int last = stage("07.goodbye");
    ASSERT_GE(last, 0) << all();
    EXPECT_GT(find("the screen kitchen runs", last), last);
    EXPECT_TRUE(exists("handed-over.png"));
    EXPECT_EQ(probe("300 724", 0), kKitchenWall);
    // The real pet as it was: the tutorial changed none of its needs, XP,
    // level, coins or tools.
    const int needsBefore = find("status       needs: ");
    const int needsAfter = find("status       needs: ", last);
    ASSERT_GE(needsBefore, 0);
    ASSERT_GT(needsAfter, last);
    auto text = [](int at) {
        const std::string& whole = line(at);
        return whole.substr(whole.find("status"));
    };
    EXPECT_EQ(text(needsAfter), text(needsBefore));
    EXPECT_EQ(text(find("status       level ", needsAfter)), text(find("status       level ", needsBefore)));
}

TEST_F(TovikFirstPlayRun, TheTutorialAgainShowsItsSkipButtonWhichGoesToTheKitchenAtOnce) {
    const int again = find("touch startTutorial");
    ASSERT_GE(again, 0) << all();
    const int shown = find("the screen tutorialTovik runs", again);
    EXPECT_GT(shown, again);
    EXPECT_EQ(probe("700 140", 1), "255 255 255 255") << "the skip button's arrow";
    const int skip = find("touch skip", shown);
    EXPECT_GT(find("the screen kitchen runs", skip), skip);
    EXPECT_EQ(probe("300 724", 1), kKitchenWall);
    for (const char* shot : {"cover-again.png", "tutorial-again.png", "skipped.png"}) EXPECT_TRUE(exists(shot)) << shot;
}

} // namespace
