/*
 * Checks what using, refilling and buying do to needs, XP, coins, tool counts and awards. Each
 * test builds a character, prepares scores or needs, performs one action and compares both the
 * values and the recorded notifications. The consume mode decides what takes effect at once and
 * what waits as a pending influence, announced by "CreateInfluence", until applyAllInfluences() is
 * called. Posts pile up during a test, so they are cleared wherever a later check counts them or
 * reads them by position.
 */
#include "model/ModelTest.h"

namespace modeltest {
namespace {

using ConsumptionTest = ModelTest;

// One consume mode with the posts expected in order and the values before pending influences are
// applied.
struct ModeCase {
    int mode;
    std::vector<std::string> posts;
    int hunger, love, healthGeneral, xp; // right after the use
};

// The apple: Hunger 30, Love -20, HealthGeneral 7, HealthDoctor 5 (XP 42),
// used once after two minutes of drain (Hunger 70, Love 40, Health 35 + 35).
TEST_F(ConsumptionTest, ConsumeModesOrderTheirEffectsAndNotifications) {
    // Starting from Hunger 70, Love 40 and HealthGeneral 35, an immediate use gives 70 + 30 = 100,
    // 40 - 20 = 20 and 35 + 7 = 42. The all-deferred mode leaves the three untouched, and the raw
    // value 5 has to behave like kConsumeXpDeferred.
    const std::string create = "CreateInfluence";
    const ModeCase cases[] = {
        // One pending influence per top-level need in id order (Fun, Health,
        // Hunger, Love), then the XP.
        {kConsumeAllDeferred, {create, create, create, create, create, "ConsumeTool"}, 70, 40, 35, 0},
        {kConsumeAllImmediate, {"ConsumeTool"}, 100, 20, 42, 42},
        {kConsumeXpDeferred, {create, "ConsumeTool"}, 100, 20, 42, 0},
        {5, {create, "ConsumeTool"}, 100, 20, 42, 0},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        // Scores outlive the character, so they are reset before each case builds a new one.
        gameData->scores().reset();
        GameCharacter& pet = buildCharacter();
        score("Apple").setValue(5);
        advance(120);
        // Only the posts of the use itself may remain, since the whole list is compared.
        posts.clear();
        EXPECT_TRUE(pet.consumeTool("Apple", static_cast<ConsumeMode>(c.mode), 1));
        EXPECT_EQ(c.posts, postNames());
        EXPECT_EQ("Apple", postsOf("ConsumeTool").at(0).payload["toolId"]);
        EXPECT_EQ(c.hunger, pet.getNeedValue("Hunger"));
        EXPECT_EQ(c.love, pet.getNeedValue("Love"));
        EXPECT_EQ(c.healthGeneral, pet.getNeedValue("HealthGeneral"));
        EXPECT_EQ(c.xp, pet.getXp());
        // The tool is used up and the eaten food counted at once in each mode; only needs and XP
        // can be deferred.
        EXPECT_EQ(4, pet.getToolCount("Apple"));
        EXPECT_EQ(1, score("FoodEaten").getValue());

        // Applied later, every mode ends the same.
        pet.applyAllInfluences();
        EXPECT_EQ(100, pet.getNeedValue("Hunger"));
        EXPECT_EQ(20, pet.getNeedValue("Love"));
        EXPECT_EQ(42, pet.getNeedValue("HealthGeneral"));
        EXPECT_EQ(40, pet.getNeedValue("HealthDoctor"));
        EXPECT_EQ(42, pet.getXp());
        // Puts the clock back so that the next case drains over the same two minutes.
        qvzorb::TimeSource::set(kStart);
    }
}

TEST_F(ConsumptionTest, DeferredNeedInfluencesCarryTheirValues) {
    GameCharacter& pet = buildCharacter();
    score("Apple").setValue(5);
    pet.consumeTool("Apple", kConsumeAllDeferred, 2);
    std::vector<Post> created = postsOf("CreateInfluence");
    ASSERT_EQ(5u, created.size());
    // With a count of 2 the values double. Health has one entry, under HealthDoctor, that carries
    // both of its parts: (7 + 5) * 2 = 24. Fun is announced with 0 although the apple does not
    // change it.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Fun", "0"}, {"HealthDoctor", "24"}, {"Hunger", "60"}, {"Love", "-40"}, {"xp", "84"}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i].first, created[i].payload["influenceeId"]) << i;
        EXPECT_EQ(expected[i].second, created[i].payload["influenceValue"]) << i;
    }
}

TEST_F(ConsumptionTest, UnavailableToolChangesNothingAndPostsNothing) {
    GameCharacter& pet = buildCharacter();
    // No score was set for the apple, so its count is still 0 and the use is refused before
    // anything is posted or counted.
    EXPECT_FALSE(pet.consumeTool("Apple", kConsumeAllImmediate, 1));
    EXPECT_TRUE(posts.empty());
    EXPECT_EQ(0, score("FoodEaten").getValue());
}

struct RepeatedUse {
    const char* tool;
    int hunger, love, xp; // the apple's influences right after this use
};

// The apple's influences shrink with every use in a row (full, 75 %, 50 %,
// 25 %, then 5 %, rounded up, so toward zero for losses); one use of another
// tool in between starts the run again.
TEST_F(ConsumptionTest, RepeatedUseReducesTheInfluenceUntilAnotherToolIsUsed) {
    GameCharacter& pet = buildCharacter();
    score("Apple").setValue(20);
    score("Cookie").setValue(5);
    // The fractions are taken from the full value each time, not from the previous one: Hunger 30
    // gives 22.5, 15, 7.5 and 1.5, rounded up to 23, 15, 8 and 2, and XP 42 gives 31.5, 21, 10.5
    // and 2.1, rounded up to 32, 21, 11 and 3. From the fifth use on it stays at 5 %.
    const RepeatedUse uses[] = {
        {"Apple", 30, -20, 42}, {"Apple", 23, -15, 32}, {"Apple", 15, -10, 21},  {"Apple", 8, -5, 11},
        {"Apple", 2, -1, 3},    {"Apple", 2, -1, 3},    {"Cookie", 30, -20, 42}, {"Apple", 30, -20, 42},
    };
    for (const RepeatedUse& use : uses) {
        posts.clear();
        // Deferring only the XP makes its influence the first "CreateInfluence" post, which is
        // read below. The getters report the reduction that applied to the use just made, not to
        // the next one.
        ASSERT_TRUE(pet.consumeTool(use.tool, kConsumeXpDeferred, 1));
        EXPECT_EQ(use.hunger, pet.getToolInfluenceOnNeed("Apple", "Hunger", 1)) << use.tool;
        EXPECT_EQ(use.love, pet.getToolInfluenceOnNeed("Apple", "Love", 1)) << use.tool;
        EXPECT_EQ(use.xp, pet.toolManager().getToolInfluenceOnXp("Apple")) << use.tool;
        if (std::string(use.tool) == "Apple") {
            EXPECT_EQ(std::to_string(use.xp), postsOf("CreateInfluence").at(0).payload["influenceValue"]);
        }
    }
    // The cookie has no influence reduction.
    EXPECT_EQ(10, pet.getToolInfluenceOnNeed("Cookie", "Hunger", 3) / 3);
}

TEST_F(ConsumptionTest, RefillEarnsOneXpPerPointFilled) {
    GameCharacter& pet = buildCharacter();
    // Hunger falls from 100 to 60, so the refill has 40 points to fill and earns 40 XP.
    pet.applyInfluence("Hunger", -40);
    EXPECT_TRUE(pet.refillNeed("Hunger", kConsumeAllImmediate));
    EXPECT_EQ(100, pet.getNeedValue("Hunger"));
    EXPECT_EQ(40, pet.getXp());
    EXPECT_TRUE(pet.refillNeed("Hunger", kConsumeAllImmediate)); // full: the need's answer, no XP
    EXPECT_EQ(40, pet.getXp());

    posts.clear();
    // On a full need the deferred mode answers false and creates nothing, unlike the immediate
    // mode above.
    EXPECT_FALSE(pet.refillNeed("Hunger", kConsumeAllDeferred));
    EXPECT_TRUE(posts.empty());
    pet.applyInfluence("Hunger", -25);
    posts.clear();
    EXPECT_TRUE(pet.refillNeed("Hunger", kConsumeAllDeferred));
    EXPECT_EQ(75, pet.getNeedValue("Hunger"));
    // One pending influence is for the need and one for the XP. Hunger stays at 75 until both are
    // applied, and the XP then grows from 40 to 40 + 25 = 65.
    EXPECT_EQ((std::vector<std::string>{"CreateInfluence", "CreateInfluence"}), postNames());
    EXPECT_TRUE(pet.applyAllInfluences());
    EXPECT_EQ(100, pet.getNeedValue("Hunger"));
    EXPECT_EQ(65, pet.getXp());

    pet.applyInfluence("Love", -30);
    posts.clear();
    // The need fills at once here, so the only pending influence is the 30 XP.
    EXPECT_TRUE(pet.refillNeed("Love", kConsumeXpDeferred));
    EXPECT_EQ(100, pet.getNeedValue("Love"));
    EXPECT_EQ("30", postsOf("CreateInfluence").at(0).payload["influenceValue"]);
    EXPECT_EQ("xp", postsOf("CreateInfluence").at(0).payload["influenceeId"]);
}

TEST_F(ConsumptionTest, BuyingNeedsThePriceAndAddsTheIncreaseUnits) {
    GameCharacter& pet = buildCharacter();
    // Leaves exactly 24 coins whatever the starting balance, one short of the cookie's price of
    // 25.
    pet.increaseCurrency(-pet.getCurrencyAmount() + 24);
    posts.clear();
    EXPECT_FALSE(pet.buyTool("Cookie"));
    EXPECT_TRUE(posts.empty());
    EXPECT_EQ(24, pet.getCurrencyAmount());
    EXPECT_EQ(0, pet.getToolCount("Cookie"));

    pet.increaseCurrency(1);
    posts.clear();
    EXPECT_TRUE(pet.buyTool("Cookie"));
    EXPECT_EQ(0, pet.getCurrencyAmount());
    // One purchase adds the cookie's two increase units, not a single piece.
    EXPECT_EQ(2, pet.getToolCount("Cookie"));
    EXPECT_EQ("-25", postsOf("CurrencyChanged").at(0).payload["amount"]);

    EXPECT_TRUE(pet.buyTool("Soap")); // free
    // A free tool still posts a change of 0. It is the second entry because the posts were not
    // cleared after the cookie.
    EXPECT_EQ("0", postsOf("CurrencyChanged").at(1).payload["amount"]);
    // -1 is the count of a plain tool that is owned and never used up.
    EXPECT_EQ(-1, pet.getToolCount("Soap"));
}

// The notification carries the change asked for; the balance shows what the
// score's bounds let through.
TEST_F(ConsumptionTest, CurrencyChangedCarriesTheRequestedAmount) {
    GameCharacter& pet = buildCharacter(); // 100 coins, bounds 0..100000
    // The rows run on one balance, so their order matters: 105 - 30 = 75, then 75 - 100 would be
    // -25 and stops at 0, and 0 + 100001 stops at 100000.
    const struct {
        int amount;
        const char* posted;
        int balance;
    } table[] = {{5, "5", 105}, {-30, "-30", 75},           {-100, "-100", 0},
                 {-1, "-1", 0}, {100001, "100001", 100000}, {5, "5", 100000}};
    for (const auto& row : table) {
        posts.clear();
        pet.increaseCurrency(row.amount);
        EXPECT_EQ(row.posted, postsOf("CurrencyChanged").at(0).payload["amount"]) << row.amount;
        EXPECT_EQ(row.balance, pet.getCurrencyAmount()) << row.amount;
    }
}

TEST_F(ConsumptionTest, GeneratedCoinsAreImmediateOnlyInTheImmediateMode) {
    GameCharacter& pet = buildCharacter();
    EXPECT_TRUE(pet.generateCurrency("x", 5, kConsumeAllDeferred));
    EXPECT_TRUE(pet.generateCurrency("x", 7, kConsumeXpDeferred));
    // The 5 and 7 coins are still pending, so the balance has not moved. The 3 immediate coins
    // make it 103, and applying the rest gives 103 + 12 = 115.
    EXPECT_EQ(100, pet.getCurrencyAmount());
    EXPECT_EQ((std::vector<std::string>{"CreateInfluence", "CreateInfluence"}), postNames());
    EXPECT_EQ("currency", postsOf("CreateInfluence").at(0).payload["influenceeId"]);
    EXPECT_TRUE(pet.generateCurrency("x", 3, kConsumeAllImmediate));
    EXPECT_EQ(103, pet.getCurrencyAmount());
    pet.applyAllInfluences();
    EXPECT_EQ(115, pet.getCurrencyAmount());
}

TEST_F(ConsumptionTest, ToolUseCountsTowardsItsAward) {
    GameCharacter& pet = buildCharacter();
    score("Apple").setValue(5);
    pet.consumeTool("Apple", kConsumeXpDeferred, 3); // one increment per use, whatever the count
    std::string name, description;
    // The flags start with the opposite of the expected answers, so a status call that left them
    // alone would fail the checks.
    bool achieved = true, rewarded = true;
    int current = 0, target = 0, reward = 0;
    float fraction = 0;
    pet.getAwardStatus("Gourmet", name, description, achieved, current, target, fraction, rewarded, reward);
    EXPECT_EQ("Gourmet", name);
    EXPECT_EQ("Eat two apples", description);
    EXPECT_FALSE(achieved);
    EXPECT_EQ(1, current);
    EXPECT_EQ(2, target);
    // The fraction is a percentage: one of two uses gives 50.
    EXPECT_FLOAT_EQ(50.0f, fraction);
    EXPECT_FALSE(rewarded);
    EXPECT_EQ(50, reward);

    pet.consumeTool("Apple", kConsumeXpDeferred, 1);
    // The second use reaches the target of 2. The posts were not cleared in this test, so this
    // also shows that the first use posted no milestone.
    EXPECT_EQ(1u, postsOf("MilestoneAchieved").size());
    // Reaching the target does not pay out by itself; this call adds the 50 coins to the starting
    // 100 and marks the award as rewarded.
    pet.applyAwardRewards("Gourmet");
    pet.getAwardStatus("Gourmet", name, description, achieved, current, target, fraction, rewarded, reward);
    EXPECT_TRUE(achieved);
    EXPECT_TRUE(rewarded);
    EXPECT_EQ(150, pet.getCurrencyAmount());

    pet.incrementAwardScore("FoodEaten");
    // The score goes on counting past the award's target.
    EXPECT_EQ(3, score("FoodEaten").getValue());
    pet.resetAll(true);
    pet.getAwardStatus("Gourmet", name, description, achieved, current, target, fraction, rewarded, reward);
    EXPECT_FALSE(achieved);
    EXPECT_FALSE(rewarded);
}

} // namespace
} // namespace modeltest
