/*
 * Checks the tool configuration, the rules by which each kind of tool counts its units, and the
 * timed restock of a stock. Most tests build a character from the model configuration, set scores
 * and ask the character or its tool manager, since a tool's count is the value of the score with
 * the tool's name. The error test edits the configuration before building and compares the alerts.
 * The stock tests create Stock objects themselves and move the clock, with the restock time kept
 * in the persistency that those objects share.
 */
#include "model/ModelTest.h"

#include "model/tools/Stock.h"
#include "model/tools/Tool.h"

namespace modeltest {
namespace {

using ToolsTest = ModelTest;

// Boost uses the tool's own location and BoostAll the word "all"; both must reach the tool.
enum class Op { Consume, Increase, Boost, BoostAll };

// One operation on one tool, with the count set before it and the count expected after it.
struct KindCase {
    const char* tool; // Soap: plain (score -1..0); Cookie: consumable +2, boost 2;
                      // Ball: consumable +1, boost 10; Milk: stock (score 0..10)
    int count;
    Op op;
    bool result; // for Consume and Boost
    int countAfter;
};

TEST_F(ToolsTest, EachKindChangesItsCountByItsOwnRules) {
    // Soap is either missing (0) or owned for good (-1), so consuming an owned one succeeds and
    // leaves -1. A boost lifts a count up to the boost value instead of adding to it: Ball goes
    // from 8 to 10, and at 10 there is nothing to do and the answer is false. Milk ignores
    // increases and boosts.
    const KindCase cases[] = {
        {"Soap", -1, Op::Consume, true, -1},  {"Soap", -1, Op::Increase, true, -1},
        {"Soap", 0, Op::Consume, false, 0},   {"Soap", 0, Op::Increase, true, -1},
        {"Soap", 0, Op::Boost, true, -1},     {"Soap", -1, Op::Boost, false, -1},
        {"Cookie", 10, Op::Consume, true, 9}, {"Cookie", 10, Op::Increase, true, 12},
        {"Cookie", 0, Op::Consume, false, 0}, {"Cookie", -1, Op::Consume, false, -1},
        {"Cookie", 0, Op::Boost, true, 2},    {"Cookie", 2, Op::Boost, false, 2},
        {"Ball", 0, Op::Boost, true, 10},     {"Ball", 8, Op::BoostAll, true, 10},
        {"Ball", 10, Op::Boost, false, 10},   {"Milk", 10, Op::Consume, true, 9},
        {"Milk", 0, Op::Consume, false, 0},   {"Milk", 3, Op::Increase, true, 3},
        {"Milk", 3, Op::Boost, false, 3},
    };
    GameCharacter& pet = buildCharacter();
    for (const KindCase& c : cases) {
        score(c.tool).setValue(c.count);
        // Increasing returns nothing, so this default has to match the true given in its rows.
        bool result = true;
        switch (c.op) {
        case Op::Consume:
            result = pet.toolManager().consumeTool(c.tool);
            break;
        case Op::Increase:
            pet.increaseToolCount(c.tool);
            break;
        case Op::Boost:
            result = pet.toolManager().findTool(c.tool)->boostCount(pet.getToolLocation(c.tool));
            break;
        case Op::BoostAll:
            result = pet.toolManager().findTool(c.tool)->boostCount("all");
            break;
        }
        EXPECT_EQ(c.result, result) << c.tool << " from " << c.count << " op " << static_cast<int>(c.op);
        EXPECT_EQ(c.countAfter, pet.getToolCount(c.tool))
            << c.tool << " from " << c.count << " op " << static_cast<int>(c.op);
    }
}

TEST_F(ToolsTest, KindsReportTheirUnitsRefillTimeAndStock) {
    GameCharacter& pet = buildCharacter();
    // tool, increase units, refill time, stock
    const std::tuple<const char*, int, int, const char*> table[] = {
        {"Soap", -1, -1, ""}, {"Cookie", 2, -1, ""}, {"Milk", -1, 15, "fridge"}};
    for (const auto& [tool, units, refill, stock] : table) {
        // -1 and the empty text are the answers of a kind that lacks the property: only the
        // consumable has increase units, and only the stock tool has a refill time and a stock.
        EXPECT_EQ(units, pet.getToolIncreaseUnits(tool)) << tool;
        EXPECT_EQ(refill, pet.getToolRefillTime(tool)) << tool;
        EXPECT_EQ(stock, pet.toolManager().getToolStockId(tool)) << tool;
    }
}

TEST_F(ToolsTest, BoostingALocationRaisesEveryToolThereOnce) {
    GameCharacter& pet = buildCharacter();
    EXPECT_TRUE(pet.boostToolCount("kitchen")); // Apple to 3, Cookie to 2; Milk is a stock tool
    EXPECT_EQ(3, pet.getToolCount("Apple"));
    EXPECT_EQ(2, pet.getToolCount("Cookie"));
    // The ball is not in the kitchen, so its count stays at 0 until "all" is boosted.
    EXPECT_EQ(0, pet.getToolCount("Ball"));
    // Both tools already stand at their boost values, so nothing rises and the answer is false.
    EXPECT_FALSE(pet.boostToolCount("kitchen"));
    pet.consumeTool("Apple", kConsumeAllImmediate, 1);
    // One raised tool is enough for true: the apple goes from 2 back to 3 while the cookie stays
    // at 2.
    EXPECT_TRUE(pet.boostToolCount("kitchen"));
    EXPECT_EQ(3, pet.getToolCount("Apple"));
    EXPECT_TRUE(pet.boostToolCount("all"));
    EXPECT_EQ(10, pet.getToolCount("Ball"));
    EXPECT_EQ(-1, pet.getToolCount("Soap"));
}

TEST_F(ToolsTest, LevelsUnlockToolsAndLocationsListThemInFileOrder) {
    GameCharacter& pet = buildCharacter();
    // Marks the soap as owned, because a tool with a count of 0 is not obtainable at any level.
    score("Soap").setValue(-1);
    EXPECT_EQ((std::list<std::string>{"Apple", "Milk", "Cookie"}), pet.getToolsForLocation("kitchen"));
    EXPECT_TRUE(pet.getToolsForLocation("garden").empty());
    // Lists only the tools whose required level equals the argument, not those unlocked earlier: 2
    // gives the milk alone.
    EXPECT_EQ((std::list<std::string>{"Apple", "Ball", "Cookie"}), pet.getUnlockedTools(0));
    EXPECT_EQ((std::list<std::string>{"Milk"}), pet.getUnlockedTools(2));

    // level, Soap obtainable, Soap new, available unlocked tools in the kitchen
    const std::tuple<int, bool, bool, std::list<std::string>> table[] = {
        {1, false, false, {}}, {2, false, false, {"Milk"}}, {3, true, true, {}}, {4, true, false, {}}};
    // Soap requires level 3, so it is new at exactly 3 and merely obtainable at 4. The kitchen
    // list works the same way: the milk appears at level 2 and is gone at 3.
    for (const auto& [level, obtainable, isNew, available] : table) {
        score("Level").setValue(level);
        EXPECT_EQ(obtainable, pet.isToolObtainable("Soap")) << level;
        EXPECT_EQ(isNew, pet.isToolNew("Soap")) << level;
        EXPECT_EQ(available, pet.getAvailableUnlockedTools("kitchen")) << level;
    }
    // The level is still 4 from the last row, so the count alone makes the difference here.
    score("Soap").setValue(0);
    EXPECT_FALSE(pet.isToolObtainable("Soap"));

    // A category opens with its earliest tool, so the lower of the two levels counts.
    EXPECT_EQ(0, pet.getCategoryRequiredLevel("food")); // Apple 0, Milk 2
    EXPECT_EQ("kitchen", pet.getCategoryLocation("food"));
    EXPECT_EQ("food", pet.getToolCategory("Milk"));
    EXPECT_EQ("", pet.getToolCategory("Soap"));
    EXPECT_EQ(10, pet.getToolPrice("Apple"));
    EXPECT_EQ(2, pet.getToolRequiredLevel("Milk"));
}

TEST_F(ToolsTest, InfluencesCanBeChangedOnlyForListedNeeds) {
    GameCharacter& pet = buildCharacter();
    EXPECT_TRUE(pet.setToolInfluenceOnNeed("Cookie", "Hunger", 15));
    // The new value is per unit and scales with the count: 15 * 3 = 45.
    EXPECT_EQ(45, pet.getToolInfluenceOnNeed("Cookie", "Hunger", 3));
    // The cookie lists no influence on Love, so the change is refused and the influence reads as 0
    // instead of being added.
    EXPECT_FALSE(pet.setToolInfluenceOnNeed("Cookie", "Love", 15));
    EXPECT_EQ(0, pet.getToolInfluenceOnNeed("Cookie", "Love", 1));
}

TEST_F(ToolsTest, ReactionsAreDrawnByTheirWeights) {
    GameCharacter& pet = buildCharacter();
    std::map<std::string, int> drawn;
    // A fixed seed makes the draws repeatable. With weights of 60 and 40, 1000 draws should give
    // about 600 and 400; the standard deviation is about 15, so a margin of 60 is wide.
    srand48(3);
    for (int i = 0; i < 1000; ++i) ++drawn[pet.getToolReaction("Apple")];
    EXPECT_EQ(2u, drawn.size());
    EXPECT_NEAR(600, drawn["Yum"], 60);
    EXPECT_NEAR(400, drawn["Burp"], 60);
    // A tool without reactions answers with an empty text.
    EXPECT_EQ("", pet.getToolReaction("Cookie"));
}

TEST_F(ToolsTest, ConfigurationErrorsFailTheBuild) {
    // tools section change, the model's alert
    const std::pair<std::string, std::string> table[] = {
        {"<dict><key>Yum</key><integer>60</integer><key>Burp</key><integer>39</integer></dict>",
         "Tool Configuration Error: Error reading or missing keys for Apple\n"},
        {"<dict><key>Yum</key><integer>60</integer><key>Burp</key><integer>41</integer></dict>",
         "Tool Configuration Error: Error reading or missing keys for Apple\n"},
    };
    // The reaction weights must add up to exactly 100: 60 + 39 = 99 and 60 + 41 = 101 are both
    // refused.
    for (const auto& [reactions, alert] : table) {
        setXml(section("Tools")->objectForKey<qvzorb::QVDictionary*>("Apple"), "Reactions", reactions);
        alerts.clear();
        buildCharacter(false);
        // A consumable reports its base keys' failure a second time.
        EXPECT_EQ((std::vector<std::string>{alert, alert}), alerts) << reactions;
    }

    // Each change stays in the configuration for the following steps, so a broken entry has to be
    // replaced or removed before the next error can be seen alone.
    setXml(section("Tools"), "Apple", "<array/>");
    alerts.clear();
    buildCharacter(false);
    EXPECT_EQ(
        std::vector<std::string>{"Tools Configuration Error: All tool nodes must be dictionaries, but Apple isn't\n"},
        alerts);

    setXml(section("Tools"), "Apple", "<dict/>");
    section("Tools")->removeObjectForKey("Apple");
    // The pear's entry is complete, so the only thing left to report is that it has no score.
    setXml(section("Tools"), "Pear",
           "<dict><key>Price</key><integer>1</integer><key>Location</key><string>kitchen</string>"
           "<key>NeedInfluences</key><dict><key>Hunger</key><integer>1</integer></dict></dict>");
    alerts.clear();
    buildCharacter(false);
    EXPECT_EQ(std::vector<std::string>{"Tools Configuration Error: The game data defines no score for tool Pear\n"},
              alerts);

    // The cookie is valid apart from the score it wants to increment, which must be defined in the
    // game data as well.
    setXml(section("Tools")->objectForKey<qvzorb::QVDictionary*>("Cookie"), "ScoreIncrement",
           "<string>CookiesEaten</string>");
    section("Tools")->removeObjectForKey("Pear");
    alerts.clear();
    buildCharacter(false);
    EXPECT_EQ(std::vector<std::string>{"Tools Configuration Error: Tool Cookie increments the score CookiesEaten, "
                                       "which the game data does not define\n"},
              alerts);

    // An empty section is reported by the model as a whole, not by the tools.
    setSection("Tools", "<dict/>");
    alerts.clear();
    buildCharacter(false);
    EXPECT_EQ(std::vector<std::string>{"Game Model Configuration Error: The section Tools is empty\n"}, alerts);
}

TEST_F(ToolsTest, UnknownToolIsABrokenInvariant) {
    GameCharacter& pet = buildCharacter();
    // Names that are not configured break an assertion instead of giving a default, so callers
    // have to pass known tools and categories.
    EXPECT_THROW(pet.getToolCount("Hammer"), AssertionFailed);
    EXPECT_THROW(pet.getCategoryLocation("drinks"), AssertionFailed);
}

// 15 s restock of the fridge, whose milk counts 0..10 with 10 at the start.
TEST_F(ToolsTest, StockRestocksItsEmptyToolsWhenDue) {
    GameCharacter& pet = buildCharacter();
    score("Milk").setValue(0);
    score("Cookie").setValue(0);
    Stock fridge("fridge", clock, persistency);
    fridge.insertTool(pet.toolManager().findTool("Milk"));
    fridge.insertTool(pet.toolManager().findTool("Milk"));
    fridge.insertTool(pet.toolManager().findTool("Cookie")); // not a stock tool: its restock does nothing

    // Without a schedule both time queries answer -1, and there is nothing to force or cancel.
    EXPECT_EQ(-1, fridge.getRestockRemainingTimeInSec());
    EXPECT_EQ(-1, fridge.refreshStock());
    EXPECT_FALSE(fridge.forceRestock());
    EXPECT_FALSE(fridge.unscheduleRestock());

    EXPECT_TRUE(fridge.scheduleRestock(15));
    EXPECT_EQ(15, fridge.getRestockRemainingTimeInSec());
    advance(10);
    EXPECT_FALSE(fridge.scheduleRestock(100)); // the running schedule stays
    // 15 - 10 = 5 seconds remain. A refresh before the time is up only reports them, so the milk
    // stays at 0.
    EXPECT_EQ(5, fridge.refreshStock());
    EXPECT_EQ(0, pet.getToolCount("Milk"));

    // The schedule is kept by the game data, so a new stock finds it.
    Stock again("fridge", clock, persistency);
    again.insertTool(pet.toolManager().findTool("Milk"));
    EXPECT_EQ(5, again.getRestockRemainingTimeInSec());
    advance(6);
    // 16 seconds have passed of 15, and the remaining time stops at 0. That means due but not yet
    // restocked, while -1 means no schedule.
    EXPECT_EQ(0, again.getRestockRemainingTimeInSec());
    // The refresh that finds the restock due fills the milk to its maximum of 10 and ends the
    // schedule, which also removes the stored time.
    EXPECT_EQ(0, again.refreshStock());
    EXPECT_EQ(10, pet.getToolCount("Milk"));
    EXPECT_EQ(0, pet.getToolCount("Cookie"));
    EXPECT_EQ(-1, again.getRestockRemainingTimeInSec());
    EXPECT_FALSE(persistency.has("Score.fridge.RestockTime"));
}

TEST_F(ToolsTest, StockTouchesOnlyToolsThatRanOut) {
    GameCharacter& pet = buildCharacter();
    Stock fridge("fridge", clock, persistency);
    fridge.insertTool(pet.toolManager().findTool("Milk"));
    score("Milk").setValue(3);
    // Only a count of 0 is refilled, so the 3 left are not topped up to 10.
    fridge.restock();
    EXPECT_EQ(3, pet.getToolCount("Milk"));

    score("Milk").setValue(0);
    EXPECT_TRUE(fridge.scheduleRestock(3600));
    // Forcing does the pending restock now and ends its schedule; otherwise the next
    // scheduleRestock() would be refused, as a running schedule is not replaced.
    EXPECT_TRUE(fridge.forceRestock());
    EXPECT_EQ(10, pet.getToolCount("Milk"));
    EXPECT_TRUE(fridge.scheduleRestock(60));
    EXPECT_TRUE(fridge.unscheduleRestock());
    EXPECT_EQ(-1, fridge.getRestockRemainingTimeInSec());
}

} // namespace
} // namespace modeltest
