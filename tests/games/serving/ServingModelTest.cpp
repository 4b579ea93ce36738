/*
 * Builds small Config values, turns them into dictionaries and checks what the shared serving
 * model reads from them. A test edits a Config, passes its dictionary to init, and then asks the
 * model for orders, customers, times, goals or the reason a level cannot be played. The model is
 * one object shared by all the tests, so a level loaded by one test is still there for the next.
 * That is why init comes first in each test and reads level 1 afresh.
 */
#include "ServingTest.h"

#include <numeric>

namespace {

using namespace servingtest;

qvzorb::QVDictionary* dictionaryOf(const Config& config) { return QVDictUtils::xmlToDictionary(config.plist()); }

class ServingModelTest : public ServingTest {
protected:
    GenericServingModel& model() { return *GenericServingModel::sharedModel(); }
};

TEST_F(ServingModelTest, TheLevelsOrdersCustomersAndTimesAreReadAsTheyAreGiven) {
    Config config;
    // Three items but two types: the order is keyed by item type, so the second drink lands on the
    // first one's key and getRequest gives 2 entries.
    config.requests = {{{"mainDish", {"bun", "hotdog", "ketchup"}},
                        {"drink", {"redSoda"}, "first.png"},
                        {"drink", {"greenSoda"}, "second.png"}}};
    // Customer types count from 0 while the picture files count from 1, so "2" expects customer3
    // and "0" expects customer1, in the level's order and not sorted.
    config.levels[0].customers = {"2", "0"};
    config.levels[0].newCustomer[0] = "2.9";
    // Assigning the map drops the default burnTime as well, leaving just these two entries for
    // level 1.
    config.levels[0].maker = {{"grillTime", "3"}, {"redSoda", "1"}};
    model().init(dictionaryOf(config));

    const Request request = model().getRequest(0);
    ASSERT_EQ(request.size(), 2u);
    const RequestItem& dish = request.at("mainDish");
    ASSERT_EQ(dish.ingredients.size(), 3u);
    EXPECT_EQ(std::accumulate(dish.ingredients.begin(), dish.ingredients.end(), 0,
                              [](int sum, const Ingridient& i) { return sum + i.value; }),
              6)
        << "bun 2, hotdog 3, ketchup 1";
    EXPECT_EQ(dish.ingredients[2].name, "ketchup") << "in the configuration's order";
    EXPECT_EQ(request.at("drink").image, "second.png") << "the later drink replaces the earlier";
    EXPECT_EQ(request.at("drink").position, 1);

    ASSERT_EQ(model().getMaxCustomerTypesIndex(), 2);
    EXPECT_EQ(model().getCustomerModel(0).textures.normal, "miniGames/serving/images/customers/customer3_normal.png");
    EXPECT_EQ(model().getCustomerModel(1).textures.normal, "miniGames/serving/images/customers/customer1_normal.png");
    EXPECT_EQ(model().getMinTimeForNewCustomer(), 2) << "2.9 s cut to 2";
    EXPECT_EQ(model().getMakerSpecificConfiguration().at("grillTime"), "3");
    EXPECT_EQ(model().getNumOfLevels(), 2);
    EXPECT_EQ(model().getCurrentLevel(), 1);
    // The configuration holds one order, index 0, so 1 is the first index past the end and must
    // throw, not hand back an empty order.
    EXPECT_THROW(model().getRequest(1), std::logic_error);
}

TEST_F(ServingModelTest, AnEmptyAngryPictureTakesTheNormalOne) {
    Config config;
    // Loads the unedited pictures first, so the second init has to replace an angry picture that
    // was already read.
    model().init(dictionaryOf(config));
    std::string text = config.plist();
    const std::string angry = "<key>angryImage</key><string>miniGames/serving/images/customers/customer1_angry.png";
    // Config has no field for a customer's pictures, so the text itself is cut. The closing tag
    // stays, which leaves an empty string element. If plist() ever changes this key or path, find
    // gives npos and replace throws, so the test cannot pass unedited.
    text.replace(text.find(angry), angry.size(), "<key>angryImage</key><string>");
    model().init(QVDictUtils::xmlToDictionary(text));
    EXPECT_EQ(model().getCustomerModel(0).textures.angry, model().getCustomerModel(0).textures.normal);
}

TEST_F(ServingModelTest, ALevelIsReadOnceAndAnotherConfigurationIsReadAgain) {
    Config first;
    // Levels are numbered from 1 in the model and from 0 in this vector, so levels[1] is what
    // loadLevelData(2) reads.
    first.levels[1].goal = 20;
    Config second;
    second.levels[0].goal = 31;
    second.levels[1].goal = 32;
    qvzorb::QVDictionary* one = dictionaryOf(first);
    model().init(one);
    ASSERT_TRUE(model().loadLevelData(2));
    EXPECT_EQ(model().getMoneyGoal(), 20);
    // Swapping the dictionary does not forget the loaded level: asking for level 2 again keeps 20
    // although the new dictionary says 32. Level 1 is a different number, so it is read and gives
    // 31.
    model().setConfiguration(dictionaryOf(second));
    model().loadLevelData(2);
    EXPECT_EQ(model().getMoneyGoal(), 20) << "level 2 is loaded: not read again";
    model().loadLevelData(1);
    EXPECT_EQ(model().getMoneyGoal(), 31);

    // init with another dictionary reads level 1 even though it is loaded.
    model().init(one);
    EXPECT_EQ(model().getMoneyGoal(), 100);
    model().setConfiguration(nullptr);
    EXPECT_EQ(model().getConfiguration(), nullptr);
    EXPECT_EQ(model().getMoneyGoal(), 100) << "the level stays loaded";
}

TEST_F(ServingModelTest, WhatCannotBePlayedIsToldLevelByLevel) {
    struct Case {
        const char* what;
        std::function<void(Config&)> edit;
        bool shared = false; // a table every level reads
    };
    // Each edit breaks one rule of level 1 in a fresh Config. The range cases cross a default: an
    // arrival minimum of 3 against a maximum of 2, and a patience maximum of 20 against a minimum
    // of 30.
    const Case cases[] = {
        {"no Levels", [](Config& c) { c.withLevels = false; }, true},
        {"no customers at once", [](Config& c) { c.levels[0].atOnce = 0; }},
        {"four at once", [](Config& c) { c.levels[0].atOnce = 4; }},
        {"fewer types than at once",
         [](Config& c) {
             // The default level lists three types, so raising atOnce to 3 would not be enough;
             // the list is cut to two as well.
             c.levels[0] = {}, c.levels[0].atOnce = 3, c.levels[0].customers = {"0", "1"};
         }},
        {"no customer types", [](Config& c) { c.levels[0].withCustomers = false; }},
        {"a customer type past the list", [](Config& c) { c.levels[0].customers = {"3"}; }},
        {"an order past the list",
         [](Config& c) {
             c.levels[0].requests = {{1, 1}};
         }},
        {"an ingredient without worth", [](Config& c) { c.requests[0][0].ingredients.push_back("onion"); }, true},
        {"an item type without a slot", [](Config& c) { c.requests[0][1].type = "dessert"; }, true},
        {"no orders", [](Config& c) { c.levels[0].withRequests = false; }},
        {"quantities of 0",
         [](Config& c) {
             c.levels[0].requests = {{0, 0}};
         }},
        {"a negative quantity",
         [](Config& c) {
             // The quantities add up to 1, so looking at the total alone would let the -1 through.
             c.levels[0].requests = {{0, 2}, {0, -1}};
         }},
        {"a bag too large",
         [](Config& c) {
             // Still fits a 32-bit int, whose largest value is 2147483647, so the refusal must
             // come from the size and not from a number that wrapped.
             c.levels[0].requests = {{0, 2000000000}};
         }},
        {"arrivals min above max", [](Config& c) { c.levels[0].newCustomer[0] = "3"; }},
        {"patience min above max", [](Config& c) { c.levels[0].leaving[1] = "20"; }},
        {"a goal of 0", [](Config& c) { c.levels[0].goal = 0; }},
        {"a level of no time", [](Config& c) { c.levels[0].time = 0; }},
    };
    Config sound;
    model().init(dictionaryOf(sound));
    EXPECT_EQ(model().unplayable(1), "");
    EXPECT_NE(model().unplayable(3), "") << "past the levels";
    for (const Case& c : cases) {
        Config config;
        c.edit(config);
        model().init(dictionaryOf(config));
        EXPECT_NE(model().unplayable(1), "") << c.what;
        // A broken shared table spoils level 2 too, so level 2 is expected to stay playable just
        // where the edit touched level 1 alone.
        if (!c.shared) {
            EXPECT_EQ(model().unplayable(2), "") << c.what << ": level 2 is untouched";
        }
    }
}

} // namespace
