// The host's first-edition day: the kitchen's help, the bathroom tutorial
// (the hand at the sponge 2 s after arriving, the tap's return pointing on,
// the towel drying the pet ending it), a tool the pet is too young for, the
// rubber duck bought in the market, and the dress-up side panel on shirts
// (a shirt bought and put on) switched to hats (a hat bought and put on):
// the pet wears both.
#include "ContentScriptRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The script runs once and its log is shared by the tests, so a test must not count on another
// having run first. Each one finds its own step in the log and searches on from there. What find
// returns is a line index, with -1 for no match, so comparing two indexes checks the order of two
// events.
class MibbiDayRun : public hostrun::ScriptSuite<MibbiDayRun> {
public:
    static constexpr const char* kScript = "mibbi-day.txt";
    static constexpr const char* kTag = "mibbiday";

protected:
    // Cuts the colour out of a probe line by its last ": ". For "pixel        pixel 348 400: 230
    // 90 90 255" the result is "230 90 90 255". With no such probe it gives "-", which equals no
    // colour.
    static std::string pixelAfter(int from, const std::string& point) {
        const int at = find("pixel        pixel " + point + ":", from);
        if (at < 0) return "-";
        return line(at).substr(line(at).rfind(": ") + 2);
    }
    // The blanks are the padding of the log's first column and have to match it exactly.
    static int step(const std::string& text, int from = 0) { return find("step         " + text, from); }
};

TEST_F(MibbiDayRun, RunsCleanlyAndWritesItsPictures) {
    EXPECT_EQ(s_run.status, 0) << all();
    EXPECT_EQ(count("refused"), 0);
    EXPECT_EQ(count("] alert "), 0);
    for (const char* picture : {"day-kitchen-help.png", "day-bathroom-help.png", "day-bathroom-lather.png",
                                "day-bathroom-rinse.png", "day-bathroom-dry.png", "day-too-young.png", "day-market.png",
                                "day-market-bought.png", "day-panel-shirts.png", "day-market-shirts.png",
                                "day-shirt-on.png", "day-panel-closing.png", "day-panel-hats.png", "day-hat-on.png"}) {
        EXPECT_TRUE(exists(picture)) << picture;
    }
}

TEST_F(MibbiDayRun, TheKitchenHelpShowsTheBottleToTheMouth) {
    const int help = step("touch help");
    // An assert rather than an expect, because the next search starts at this index and would mean
    // nothing from -1.
    ASSERT_GT(help, 0);
    EXPECT_GT(find("notification KitchenHelpBottle.start", help), help);
}

TEST_F(MibbiDayRun, TheBathroomTutorialPointsFromToolToToolAndEndsWithTheTowel) {
    const int enter = find("notification bathroom.enter");
    ASSERT_GT(enter, 0);
    const int help = find("notification bathroomHelp.start", enter);
    ASSERT_GT(help, enter) << "2 s after arriving";
    const int tap = step("drag WaterTap soapy");
    ASSERT_GT(tap, help);
    const int back = find("notification WaterTap.backInPlace", tap);
    // Counted over the whole log, so a third start anywhere fails, while the next line places the
    // second one after the tap's return.
    EXPECT_EQ(count("notification bathroomHelp.start"), 2) << "once at the start, once at the tap's return";
    EXPECT_GT(find("notification bathroomHelp.start", back), back);
    const int towel = find("notification Towel.allvisited");
    EXPECT_GT(towel, tap);
    EXPECT_GT(find("UserDataService.put(BathroomTutorialStatus, passed)", towel), towel);
    // Together with the count of two above, this puts both starts before the towel's last stroke.
    EXPECT_EQ(find("notification bathroomHelp.start", towel), -1) << "no help after";
}

TEST_F(MibbiDayRun, LockedToolsOpenTheTooYoungDialogOrTheMarketAndTheDuckIsBought) {
    const int fan = step("touch Fan");
    ASSERT_GT(fan, 0);
    EXPECT_GT(find("notification Fan.TooYoung", fan), fan);
    const int duck = step("touch RubberDuck");
    ASSERT_GT(duck, fan);
    const int market = find("notification Market.bathroom", duck);
    EXPECT_GT(market, duck);
    // The market fills its list with updateOnly=0 on opening. The purchase below refreshes it with
    // updateOnly=1, which tells the two apart.
    EXPECT_GT(find("notification Market.items updateOnly=0", market), market);
    EXPECT_GT(find("coins 200", duck), duck);
    const int buy = step("touch-at 204 620", duck);
    ASSERT_GT(buy, duck);
    EXPECT_GT(find("notification Market.items updateOnly=1", buy), buy);
    const int status = find("status       level 1", buy);
    ASSERT_GT(status, buy);
    // The purse held 200 before the tap and 170 at the first level 1 status after it, so the duck
    // cost 30.
    EXPECT_NE(line(status).find("coins 170"), std::string::npos) << line(status);
}

TEST_F(MibbiDayRun, TheSidePanelOpensOnShirtsAndSwitchesToHats) {
    const int shirts = step("touch Shirts");
    ASSERT_GT(shirts, 0);
    EXPECT_GT(find("notification leftPanelEnter.start", shirts), shirts);
    const int shirt = step("touch ShirtStripes", shirts);
    EXPECT_GT(find("notification Market.dressup", shirt), shirt);
    EXPECT_GT(find("notification ShirtStripes.visit", shirt), shirt) << "put on the pet once bought";
    const int hats = step("touch Hats", shirt);
    ASSERT_GT(hats, shirt);
    // The next search starts at the panel's exit, not at the touch, so the panel must leave before
    // it enters with the hats. The enter that belonged to the shirts lies earlier and can't match.
    const int exit = find("notification leftPanelExit.start", hats);
    EXPECT_GT(exit, hats);
    EXPECT_GT(find("notification leftPanelEnter.start", exit), exit);
}

TEST_F(MibbiDayRun, TheBoughtShirtAndHatShowOnThePet) {
    const int shirt = step("drag ShirtStripes body");
    ASSERT_GT(shirt, 0);
    EXPECT_GT(find("UserDataService.put(ShirtStripes.1, visible)", shirt), shirt);
    EXPECT_EQ(pixelAfter(shirt, "348 400"), "230 90 90 255") << "the striped shirt over the pet's own";
    // Searched from the shirt's drag, so the hat goes on while the shirt is already worn.
    const int hat = step("drag HatSun body", shirt);
    ASSERT_GT(hat, shirt);
    EXPECT_GT(find("UserDataService.put(HatSun.1, visible)", hat), hat);
    EXPECT_EQ(pixelAfter(hat, "384 540"), "245 220 140 255") << "the straw hat on the pet's head";
    // A hat is another category: the shirt stays on.
    EXPECT_LT(find("UserDataService.put(ShirtStripes.1, not visible)", hat), 0);
}

} // namespace
