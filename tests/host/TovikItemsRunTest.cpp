// The second edition's items (content/edition2/scripts/items.txt): the
// kitchen's sliding row of food between its arrows and the market bag, a
// slide, a food used up (its place closed), another (the market sign in the
// empty place), a level-up's food taking that place, the market (no header
// or footer, the vegetables with prices and counts), a carrot bought, back in
// the kitchen with it in the row, the dress-up room's hat bought and worn
// (the forelock under it), the bedroom's decorations button with its NEW
// mark, then pressed. Each screenshot's probes are read.
#include "ContentScriptRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class TovikItemsRun : public hostrun::ScriptSuite<TovikItemsRun> {
public:
    static constexpr const char* kScript = "items.txt";
    static constexpr const char* kTag = "tovik-items";
    static std::string content() { return hostrun::edition2Content(); }

protected:
    struct Probe {
        const char* point;
        const char* colour;
        const char* what;
    };
    // Every probe taken after the screenshot, in its order, reads its colour.
    static void expectShot(const std::string& shot, const std::vector<Probe>& probes) {
        const int at = stepLine("screenshot " + shot);
        ASSERT_GE(at, 0) << shot << "\n" << all();
        EXPECT_TRUE(exists(shot)) << shot;
        for (const Probe& probe : probes) {
            EXPECT_EQ(pixelAfter(at, probe.point), probe.colour) << shot << ": " << probe.what;
        }
    }
    // The "status" line with the coins after line from.
    static std::string coinsAfter(int from) {
        const int at = find("status       level", from);
        return at < 0 ? "-" : line(at);
    }
};

const char* const kCarrot = "240 130 40 255";
const char* const kMeal = "220 225 235 255";
const char* const kCup = "255 255 255 255";
const char* const kCane = "214 67 76 255";
const char* const kBroccoli = "60 150 60 255";

TEST_F(TovikItemsRun, TheKitchensRowShowsThreeFoodsBetweenItsArrowsAndSlides) {
    ASSERT_EQ(s_run.status, 0) << all();
    expectShot("kitchen.png", {{"712 128", "210 50 60 255", "the right arrow"},
                               {"234 150", kCarrot, "the carrot first"},
                               {"384 150", kMeal, "the meal"},
                               {"534 150", kCup, "the cup"},
                               {"668 320", "190 140 90 255", "the market bag"}});
    expectShot("slide.png", {{"234 150", kCane, "the candy cane in from the left"},
                             {"384 150", kCarrot, "the carrot one on"},
                             {"534 150", kMeal, "the meal one on"}});
    EXPECT_GE(find("notification MoveRight"), stepLine("touch SliderRightButton"));
}

TEST_F(TovikItemsRun, AFoodUsedUpClosesItsPlaceAndAnEmptyPlaceLeadsToTheMarket) {
    expectShot("used-up.png", {{"234 150", kCane, "the cane stays"},
                               {"384 150", kMeal, "the meal moved into the carrot's place"},
                               {"534 150", kCup, "the cup came in"}});
    EXPECT_GT(find("notification CollapsePlaceHolder", stepLine("drag veg1 mouth")), 0);
    expectShot("sign.png", {{"384 168", "230 120 40 255", "the go-to-market sign where the meal was"}});
    // Level 2 brings the broccoli into the empty place.
    EXPECT_GT(find("notification LevelUp.dialog", stepLine("apply-influences")), 0);
    expectShot("level-up.png", {{"384 168", kBroccoli, "the broccoli in the row"}});
}

TEST_F(TovikItemsRun, TheMarketOpensOnItsVegetablesAndABuyCostsCoins) {
    const int bag = stepLine("touch gotoMarketBag");
    ASSERT_GE(bag, 0);
    EXPECT_GT(find("notification kitchenMarket.enter", bag), bag);
    expectShot("market.png", {{"254 220", kCarrot, "the carrot on the counter"},
                              {"384 220", kBroccoli, "the broccoli, new at level 2"},
                              {"120 34", "150 150 160 255", "no footer"},
                              {"384 990", "245 240 220 255", "no header"}});
    const int buy = stepLine("touch veg1");
    EXPECT_GT(find("Market_Item_Clicked - Buy Tool_Category=veg Tool_ID=veg1", buy), buy);
    EXPECT_GT(find("notification Market.data currency=", buy), buy) << "the market's coins follow";
    EXPECT_NE(coinsAfter(buy).find("veg1=5"), std::string::npos) << coinsAfter(buy);
    expectShot("back.png", {{"234 150", kCarrot, "the bought carrot back in the row"},
                            {"384 150", kCane, "the cane"},
                            {"534 150", kBroccoli, "the broccoli"}});
}

TEST_F(TovikItemsRun, AHatBoughtInTheDressUpRoomIsWornOverTheForelock) {
    expectShot("hats.png", {{"384 484", "60 140 150 255", "the forelock"},
                            {"222 150", "240 140 40 255", "the hat's cell: none yet"}});
    const int buy = stepLine("touch hatHair1");
    EXPECT_GT(find("Dressup_Item_Clicked - Buy Tool_Category=Hats Tool_ID=hatHair1", buy), buy);
    expectShot("hat.png", {{"415 509", "210 50 60 255", "the hat on Tovik"},
                           {"222 150", "40 160 80 255", "the hat's cell: owned"}});
    EXPECT_NE(pixelAfter(stepLine("screenshot hat.png"), "384 484"), "60 140 150 255") << "the forelock hidden";
    const std::string after = coinsAfter(buy);
    EXPECT_NE(after.find("coins 240"), std::string::npos) << after;
    EXPECT_EQ(after.find("hatHair1="), std::string::npos) << "owned, no longer counted: " << after;
}

TEST_F(TovikItemsRun, TheBedroomsDecorationsButtonShowsNewUntilPressed) {
    expectShot("bedroom.png", {{"737 278", "236 103 97 255", "the NEW mark"}});
    EXPECT_NE(pixelAfter(stepLine("screenshot bedroom.png"), "180 230"), "255 248 235 255") << "no tools yet";
    const int press = stepLine("touch roomDecorations");
    EXPECT_GT(find("notification roomDecorations.noNew", press), press);
    expectShot("decorations.png", {{"737 278", "107 68 56 255", "the mark gone"},
                                   {"180 230", "255 248 235 255", "the decoration categories out"}});
}

} // namespace
