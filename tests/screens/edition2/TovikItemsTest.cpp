// The second edition's dress-up items, kitchen market and room decorations
// on the "full" screen layouts, with inventory cells, the forelock, the plant
// target, the market signs and the decorations tool added per test, and a
// pet model whose tools, prices, stock and coins the tests set.
#include "../../framework/FakeGameCharacter.h"
#include "AlertCapture.h"
#include "JvmHarness.h"
#include "PostRecorder.h"
#include "RunningScene.h"
#include "SourcePath.h"
#include "core/time/TimeSource.h"
#include "framework/view/NQLayer.h"
#include "framework/view/NQNode.h"
#include "nqs/notification/NotificationCenter.h"
#include "nqs/services/UserDataService.h"
#include "screens/edition2/MoplinTovikViewController.h"
#include "screens/scenes/BackButtonHelper.h"

#include <engine/Director.h>
#include <engine/FileUtils.h>
#include <engine/Scene.h>
#include <engine/Scheduler.h>
#include <engine/String.h>
#include <gtest/gtest.h>

#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// The tests write the maps and numbers, the screen reads them through the overrides, and log keeps
// the purchases, uses and awards in the order in which they came. An id that a test has not set up
// costs nothing, is not in stock, needs level 1 and has an empty category and location.
class ItemsModel : public FakeGameCharacter {
public:
    // The cases are built around this level: an item that needs 4 is locked, one that needs 3 has
    // just been unlocked, and one that needs 1 is old.
    int level = 3;
    int coins = 100;
    int look = 2;
    std::map<std::string, int> counts, prices, levels, categoryLevels;
    std::map<std::string, std::string> categories, locations;
    std::map<std::string, std::list<std::string>> roomTools;
    // It is mutable because incrementAwardScore is const and still has to leave an entry.
    mutable Names log;

    int getCurrentLevel() const override { return level; }
    int getVisualState() const override { return look; }
    int getCurrencyAmount() const override { return coins; }
    int getToolCount(const std::string& id) const override { return valueOr(counts, id, 0); }
    int getToolPrice(const std::string& id) const override { return valueOr(prices, id, 0); }
    int getToolRequiredLevel(const std::string& id) const override { return valueOr(levels, id, 1); }
    int getCategoryRequiredLevel(const std::string& id) const override { return valueOr(categoryLevels, id, 1); }
    // The living room needs level 5, above the pet's level 3, which makes it the locked room for
    // the last test.
    int getLocationRequiredLevel(const std::string& id) override { return id == "livingroom" ? 5 : 1; }
    std::string getToolCategory(const std::string& id) const override { return textOr(categories, id); }
    std::string getToolLocation(const std::string& id) const override { return textOr(locations, id); }
    std::list<std::string> getToolsForLocation(const std::string& room) override {
        const auto found = roomTools.find(room);
        return found != roomTools.end() ? found->second : std::list<std::string>();
    }
    // A single-purchase item (count 0) becomes owned (-1); food adds one.
    bool buyTool(const std::string& id) override {
        // A refused purchase returns before anything changes, so coins, count and log stay as they
        // were.
        if (coins < getToolPrice(id)) return false;
        coins -= getToolPrice(id);
        // The reference creates a count of 0 for an id seen for the first time. One purchase then
        // takes a "veg" item from 0 to 1 and any other item from 0 to -1.
        int& count = counts[id];
        count = categories[id] == "veg" ? count + 1 : -1;
        log.push_back("buy " + id);
        return true;
    }
    bool consumeTool(const std::string& id, ConsumeMode mode, int) override {
        // The use is only logged with its mode, and the count stays the same, so a test can use
        // one hat many times.
        log.push_back("consumeTool " + id + " " + std::to_string(mode));
        return true;
    }
    void incrementAwardScore(const std::string& id) const override { log.push_back("award " + id); }

private:
    // find() is used because operator[] would add missing keys and cannot be called on a const
    // map.
    static int valueOr(const std::map<std::string, int>& map, const std::string& key, int fallback) {
        const auto found = map.find(key);
        return found != map.end() ? found->second : fallback;
    }
    static std::string textOr(const std::map<std::string, std::string>& map, const std::string& key) {
        const auto found = map.find(key);
        return found != map.end() ? found->second : std::string();
    }
};

// Pointers to the controller's protected members can be formed inside a derived class. Their type
// is that of the class that declares the member, so a test can apply them to an ordinary
// controller, as in screen->*Access::footer, without ever creating an Access.
struct Access : MoplinTovikViewController {
    static constexpr auto blorit = &Access::m_blorit;
    static constexpr auto plantTarget = &Access::m_plantTarget;
    static constexpr auto gotoMarket2 = &Access::m_gotoMarket2;
    static constexpr auto character = &Access::m_characterNode;
    static constexpr auto background = &Access::m_background;
    static constexpr auto footer = &Access::m_footer;
};

// build() opens a screen on the shared model, and the tests add the nodes they need with node()
// and cell(). They then press, post or call the screen directly and read the outcome from the
// recorder, the model's log and the stored user data. Time passes only through run(), which keeps
// the clock and the frames together.
class TovikItemsTest : public testing::Test {
protected:
    void SetUp() override {
        const std::string root = testsupport::sourceFolder(__FILE__) + "/fixtures/full";
        // The Java side and the engine each look up files on their own, so both are pointed at the
        // same fixtures.
        javatest::setState("RepositoryService.assetsDir", root);
        engine::FileUtils::instance().setContentRoot(root);
        // The clock starts at a fixed moment, so nothing depends on when the tests are run.
        qvzorb::TimeSource::set(1'800'000'000);
        m_scene = testsupport::startRunningScene();
        BackButtonHelper::getInstance();
        // With the tutorial at "started" the market does not open, so the usual state for the
        // tests is a finished one. The market test sets the other value itself.
        NQS::UserDataService::instance()->put("PlaygroundTutorialStatus", "passed");
        for (const char* hat : {"hatA", "hatB", "hatC"}) {
            model.categories[hat] = "Hats";
            // -1 means owned for good, so pressing one of these hats wears it without a purchase.
            model.counts[hat] = -1;
        }
        model.roomTools["dressup"] = {"hatA", "hatB", "hatC"};
        // Only these names are recorded. A new test that counts another post has to add it here,
        // or the count will be 0 whatever happens.
        recorder.listen({"logAnalyticsEvent", "filler.pressed", "Hats.TooYoung", "dressup.items", "kitchen.items",
                         "kitchenMarket.items", "HatsNotification", "dressupItemBecomeVisible", "roomDecorations.new",
                         "roomDecorations.noNew"});
    }
    void TearDown() override {
        // The recorder stops listening first, so posts made while the scene is taken down do not
        // reach it.
        recorder.registrations.clear();
        testsupport::stopRunningScene(m_scene);
        // A Java exception left pending would disturb the JNI calls of the next test.
        javatest::env()->ExceptionClear();
    }
    static void frame(float dt = 1.0f / 60) { engine::Director::instance().mainLoop(dt); }
    static void run(float seconds) {
        // Time goes in steps of 10 ms, and the added half rounds the number of steps to the
        // nearest: 0.2 seconds are 20 steps even if the float product falls just short of 20.
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5f); ++i) {
            // The clock moves by the same 10 ms as the frame, so delays measured by either of them
            // run out together.
            qvzorb::TimeSource::setMilliseconds(qvzorb::TimeSource::nowMilliseconds() + 10);
            frame(0.01f);
        }
    }
    MoplinTovikViewController* build(int initialIndex = 0) {
        MoplinTovikViewController* screen = MoplinTovikViewController::create(model, initialIndex);
        if (screen != nullptr) {
            m_scene->addChild(screen->getView());
            run(0.5f);
        }
        // Opening the screen makes posts of its own. They are thrown away so that tests count only
        // what they cause.
        recorder.posts.clear();
        return screen;
    }
    static NQNode* node(engine::Node* parent, const std::map<std::string, std::string>& texts) {
        NQNode* made = NQNode::create();
        for (const auto& [key, text] : texts) made->setProperty(key, text);
        // Without a parent the node stays outside the tree, which is enough when it is only handed
        // to the screen as the sender of a press.
        if (parent != nullptr) parent->addChild(made);
        return made;
    }
    // A grid cell for item: its button (what a press sends), its dress-up
    // node and its overlays; the cell's index in the grid is its order.
    engine::Node* cell(MoplinTovikViewController* screen, const std::string& item, const std::string& category) {
        // The grid is created by the first cell, in the view of the screen that asked for it.
        // Later cells join the same grid even for a second screen, so their indices go on
        // counting.
        if (m_grid == nullptr) m_grid = node(screen->getView(), {{"name", "grid"}});
        NQNode* made = node(m_grid, {{"name", item}});
        node(made, {{"categoryId", category}, {"name", item}});
        for (const char* overlay : {"level", "available", "quantity", "quantity0", "currency", "isNew"}) {
            node(made, {{"overlayId", overlay}});
        }
        return node(made, {{"name", "button"}});
    }
    // The item's press, and the dress-up node's "becomeVisible" when it shows.
    void wear(MoplinTovikViewController* screen, engine::Node* button) {
        screen->dressupItemPressed(button);
        // The press alone does not count as a use. The use is logged only after this post, so the
        // two must come in this order.
        NQS::NotificationCenter::m_sharedInstance.postNotification("becomeVisible");
    }
    std::vector<std::string> analytics() const {
        std::vector<std::string> out;
        for (const auto& post : recorder.posts) {
            if (post.name == "logAnalyticsEvent") out.push_back(post.texts.at("eventName"));
        }
        return out;
    }
    static Names keys(engine::Dictionary* record) {
        Names out;
        // Each notification becomes one string, its name followed by its payload: a locked item
        // reads "dressupItem.level level=4". The strings keep the order of the entries, so the
        // expected lists depend on that order too.
        auto* notifications = dynamic_cast<engine::Dictionary*>(record->objectForKey("notifications"));
        for (const auto& [key, value] : notifications->entries()) {
            auto* payload = dynamic_cast<engine::Dictionary*>(value);
            std::string entry = key;
            for (const auto& [name, text] : payload->entries()) {
                entry += " " + name + "=" + dynamic_cast<engine::String*>(text)->text();
            }
            out.push_back(entry);
        }
        return out;
    }

    ItemsModel model;
    testsupport::AlertCapture capture;
    PostRecorder recorder;
    engine::Scene* m_scene = nullptr;
    NQNode* m_grid = nullptr;
};

// ---- The grid ----------------------------------------------------------------------------------------

TEST_F(TovikItemsTest, AnItemsOverlaysFollowItsLevelStockPriceAndNewness) {
    MoplinTovikViewController* screen = build();
    struct Case {
        const char* what;
        int count, price, required;
        const char* location;
        Names expected;
    };
    // A locked item shows its level and nothing else. An owned one shows neither count nor price,
    // and its newness only in the playground. Otherwise the count comes first, then a price unless
    // it is 0, and the mark for new if the required level equals the pet's level 3.
    const Case cases[] = {
        {"locked", 0, 30, 4, "dressup", {"dressupItem.level level=4"}},
        {"owned", -1, 30, 1, "dressup", {"dressupItem.available"}},
        {"in stock", 2, 30, 1, "kitchen", {"dressupItem.count count=2", "dressupItem.price price=30"}},
        {"none left", 0, 30, 1, "kitchen", {"dressupItem.count0", "dressupItem.price price=30"}},
        {"free", 0, 0, 1, "kitchen", {"dressupItem.count0"}},
        {"new", 0, 5, 3, "dressup", {"dressupItem.count0", "dressupItem.price price=5", "dressupItem.isNew"}},
        {"new but owned", -1, 5, 3, "dressup", {"dressupItem.available"}},
        {"owned playground item", -1, 5, 3, "playground", {"dressupItem.available", "dressupItem.isNew"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All the cases use one id, so each of them sets every value the overlays depend on and
        // nothing is carried over from the case before.
        model.counts["item"] = c.count;
        model.prices["item"] = c.price;
        model.levels["item"] = c.required;
        model.locations["item"] = c.location;
        EXPECT_EQ(keys(screen->buildDressupItem("item")), c.expected);
    }
}

TEST_F(TovikItemsTest, ACategoryFillsTheRoomsGridAndTheMarketListsTheKitchensTools) {
    MoplinTovikViewController* screen = build();
    ASSERT_TRUE(screen->moveToLocation("dressup", false, false, true));
    run(2);
    // The tools are listed under "kitchen" only, while the list below is asked for
    // "kitchenMarket". It must come from the kitchen's tools, with fruit1 left out, so veg2 is at
    // index 1.
    model.roomTools["kitchen"] = {"veg1", "fruit1", "veg2"};
    model.categories["veg1"] = model.categories["veg2"] = "veg";
    NQNode* hats = node(nullptr, {{"categoryId", "Hats"}, {"playWhenOpen", "hatsOpen"}});
    screen->dressupCategoryPressed(hats);
    ASSERT_EQ(recorder.count("dressup.items"), 1);
    EXPECT_EQ(recorder.last("dressup.items")->texts.at("ccbi"), "ccb/CCBs/UI/UI_dressupInventory.ccbi");
    EXPECT_EQ(recorder.last("dressup.items")->texts.at("clear"), "1");
    EXPECT_EQ(recorder.last("dressup.items")->texts.at("filler"), "filler%d");

    engine::Array* market = screen->buildDressupItemsInternal("kitchenMarket", "veg");
    ASSERT_EQ(market->count(), 2U);
    EXPECT_EQ(
        dynamic_cast<engine::String*>(dynamic_cast<engine::Dictionary*>(market->objectAtIndex(1))->objectForKey("name"))
            ->text(),
        "veg2");

    // The category now needs level 4 and the pet has 3. The press gives the refusal post, and the
    // count of grids stays at the one from before.
    model.categoryLevels["Hats"] = 4;
    screen->dressupCategoryPressed(hats);
    EXPECT_EQ(recorder.count("Hats.TooYoung"), 1);
    EXPECT_EQ(recorder.count("dressup.items"), 1) << "no grid for a category the pet is too young for";
}

// ---- Presses ----------------------------------------------------------------------------------------

TEST_F(TovikItemsTest, PressesBuyWearOrRefuseWithTheirAnalyticsSuffixes) {
    MoplinTovikViewController* screen = build();
    model.categories["shirt"] = model.categories["cheap"] = model.categories["locked"] = "Shirts";
    // The price is above the 100 coins, so this press must end in a refusal, while "cheap" at 40
    // leaves 60.
    model.prices["shirt"] = 500;
    model.prices["cheap"] = 40;
    model.levels["locked"] = 9;
    // The name has a number at its end, yet the post is plain "filler.pressed". A filler is
    // recognised before any item handling, hence no analytics either.
    engine::Node* filler = cell(screen, "filler3", "Shirts");
    screen->dressupItemPressed(filler);
    EXPECT_EQ(recorder.count("filler.pressed"), 1);
    EXPECT_TRUE(analytics().empty());

    screen->dressupItemPressed(cell(screen, "locked", "Shirts"));
    screen->dressupItemPressed(cell(screen, "hatA", "Hats"));
    screen->dressupItemPressed(cell(screen, "shirt", "Shirts"));
    EXPECT_EQ(model.coins, 100) << "refused: the coins stay";
    screen->dressupItemPressed(cell(screen, "cheap", "Shirts"));
    EXPECT_EQ(analytics(), (Names{"Dressup_Item_Clicked - LevelLocked", "Dressup_Item_Clicked - Already Available",
                                  "Dressup_Item_Clicked - NotEnoughCash", "Dressup_Item_Clicked - Buy"}));
    EXPECT_EQ(model.coins, 60);
    // The purchase comes before its award. hatA was pressed as well, but no "becomeVisible"
    // followed, so no use is logged for it.
    EXPECT_EQ(model.log, (Names{"buy cheap", "award Shopaholy"}));
    // Worn: the in-place notification of each worn item's category, with its index.
    ASSERT_EQ(recorder.count("HatsNotification"), 1);
    EXPECT_EQ(recorder.last("HatsNotification")->texts.at("categoryId"), "Hats");
    // The index is the cell's place in the grid: filler3 is 0, locked is 1 and hatA is 2. In the
    // room's list of tools hatA would be 0.
    EXPECT_EQ(recorder.last("HatsNotification")->texts.at("index"), "2");
    EXPECT_EQ(recorder.last("HatsNotification")->texts.count("undressOnClick"), 0U);

    // In the market a bought food with a count only buys.
    model.categories["veg1"] = "veg";
    model.prices["veg1"] = 10;
    recorder.posts.clear();
    screen->marketItemPressed(cell(screen, "veg1", "veg"));
    EXPECT_EQ(analytics(), (Names{"Market_Item_Clicked - Buy"}));
    // Food is counted, not owned: one purchase takes the missing count from 0 to 1. The only
    // analytics entry has the market's own prefix.
    EXPECT_EQ(model.counts["veg1"], 1);
}

TEST_F(TovikItemsTest, HatsCountUnlessAmongTheLastTwoWornAndTheForelockFollowsThem) {
    MoplinTovikViewController* screen = build();
    engine::Node* a = cell(screen, "hatA", "Hats");
    engine::Node* b = cell(screen, "hatB", "Hats");
    engine::Node* c = cell(screen, "hatC", "Hats");
    // When hatA comes round again, the last two worn are hatB and hatC, so it counts a second time
    // and there are four uses in all.
    for (engine::Node* hat : {a, b, c, a}) wear(screen, hat);
    EXPECT_EQ(model.log,
              (Names{"consumeTool hatA 1", "consumeTool hatB 1", "consumeTool hatC 1", "consumeTool hatA 1"}));
    EXPECT_EQ(recorder.count("dressupItemBecomeVisible"), 4);

    model.log.clear();
    MoplinTovikViewController* second = build();
    engine::Node* a2 = cell(second, "hatA", "Hats");
    engine::Node* b2 = cell(second, "hatB", "Hats");
    // Here the third and fourth presses find their hat among the last two worn, so only the first
    // two count. hatA was also the last hat worn on the first screen and still counts, so each
    // screen remembers its own hats.
    for (engine::Node* hat : {a2, b2, a2, b2}) wear(second, hat);
    // The first screen hears the same posts; only the pressing screen counts them.
    EXPECT_EQ(model.log, (Names{"consumeTool hatA 1", "consumeTool hatB 1"}));
    (void)screen;
}

TEST_F(TovikItemsTest, TheForelockHidesUnderAHatGoingOnAndShowsWhenItComesOff) {
    MoplinTovikViewController* screen = build();
    engine::Node* pet = screen->*Access::character;
    ASSERT_NE(pet, nullptr);
    NQNode* forelock = node(pet, {{"name", "blorit"}});
    // The test puts its own node into the controller's member, since setBlorit works on that
    // member.
    screen->*Access::blorit = forelock;
    NQNode* hat = node(pet, {{"toolId", "hatA"}, {"dressupCategory", "Hats"}});
    hat->setVisible(false);
    // The name says which hat is about to change. That hat is still hidden here, so the change
    // will put it on and the forelock has to go. With the hat visible, the same call means that it
    // comes off.
    screen->setBlorit("hatA"); // about to go on
    EXPECT_FALSE(forelock->isVisible());
    hat->setVisible(true);
    screen->setBlorit("hatA"); // about to come off
    EXPECT_TRUE(forelock->isVisible());
    // With no name, no change is coming and only the hats now visible decide.
    screen->setBlorit("");
    EXPECT_FALSE(forelock->isVisible()) << "a hat is on";
    // The hat is hidden as well, so the visual state alone keeps the forelock away.
    model.look = 1;
    hat->setVisible(false);
    screen->setBlorit("");
    EXPECT_FALSE(forelock->isVisible()) << "nothing at visual state 1";
}

TEST_F(TovikItemsTest, TheTutorialsOutfitIsShownOnceAndMarkedUsed) {
    MoplinTovikViewController* screen = build();
    NQS::UserDataService::instance()->put("TutorialSelectedOutfit", "outfit13");
    screen->resetDressupSprites();
    EXPECT_EQ(NQS::UserDataService::instance()->get("outfit13.2"), "visible");
    // The choice is replaced by a marker, so the second reset does not bring outfit13 back and
    // shows "outfit1.1" instead.
    EXPECT_EQ(NQS::UserDataService::instance()->get("TutorialSelectedOutfit"), "alreadyUsed");
    screen->resetDressupSprites();
    EXPECT_EQ(NQS::UserDataService::instance()->get("outfit1.1"), "visible");
}

// ---- The market --------------------------------------------------------------------------------------

TEST_F(TovikItemsTest, TheMarketOpensAfterTheTutorialAFractionOfASecondLaterAndAlwaysLeavesToTheKitchen) {
    // The press below comes while the tutorial is unfinished. A full second is far longer than the
    // market's delay, so staying in the kitchen means that the press was ignored and not merely
    // late.
    NQS::UserDataService::instance()->put("PlaygroundTutorialStatus", "started");
    MoplinTovikViewController* screen = build();
    NQS::NotificationCenter::m_sharedInstance.postNotification("MarketButton.pressed");
    run(1);
    EXPECT_EQ(screen->getCurrentLocation(), "kitchen");

    NQS::UserDataService::instance()->put("PlaygroundTutorialStatus", "passed");
    // An empty place in the tool slider leads to the market as well, under the same condition as
    // the button. The status was changed on the open screen, so it is read at the press and not
    // when the screen is built.
    NQS::NotificationCenter::m_sharedInstance.postNotification("kitchenToolSliderEmptyPlaceHolderPressed");
    // The delay is caught between two looks: still in the kitchen after 0.2 seconds, in the market
    // after 0.4.
    run(0.2f);
    EXPECT_EQ(screen->getCurrentLocation(), "kitchen");
    run(0.2f);
    EXPECT_EQ(screen->getCurrentLocation(), "kitchenMarket");
    // The move into the market gets time to finish before the exit is pressed.
    run(2);
    NQS::NotificationCenter::m_sharedInstance.postNotification("MarketExitButton.pressed");
    run(2);
    EXPECT_EQ(screen->getCurrentLocation(), "kitchen");
}

TEST_F(TovikItemsTest, TheSlidersPageStatesShowAndHideTheMarketSigns) {
    MoplinTovikViewController* screen = build();
    NQNode* sign = node(screen->getView(), {{"name", "sign"}});
    screen->*Access::gotoMarket2 = sign;
    sign->setVisible(false);
    // The order of the three matters, as each post finds the sign as the last one left it. Empty3
    // brings the hidden sign up, Full2 must not take it away, and Full3 hides it.
    for (const auto& [name, shown] : {std::pair{"kitchenToolSlider.Empty3", true},
                                      {"kitchenToolSlider.Full2", true},
                                      {"kitchenToolSlider.Full3", false}}) {
        engine::Dictionary* payload = engine::Dictionary::create();
        // The name is repeated in the payload, as in the slider's own posts.
        payload->setObject(engine::String::create(name), "notificationId");
        NQS::NotificationCenter::m_sharedInstance.postNotification(name, NQS::NotificationData(payload));
        EXPECT_EQ(sign->isVisible(), shown) << name;
    }
}

TEST_F(TovikItemsTest, ThePlantTargetShowsForTheOnePlantOnlyInTheKitchen) {
    MoplinTovikViewController* screen = build();
    NQNode* target = node(screen->getView(), {{"name", "plantTarget"}});
    screen->*Access::plantTarget = target;
    screen->setPlantTarget("kitchenPlant6");
    EXPECT_FLOAT_EQ(target->getScale(), 1.0f);
    // Another plant sets the scale to 0, so the target is hidden by its size and not by its
    // visibility.
    screen->setPlantTarget("kitchenPlant2");
    EXPECT_FLOAT_EQ(target->getScale(), 0.0f);
    // With an empty name, the room itself is looked at. The plant is now in the background and
    // visible, so the target comes back.
    NQNode* plant = node(screen->*Access::background, {{"toolId", "kitchenPlant6"}});
    screen->setPlantTarget("");
    EXPECT_FLOAT_EQ(target->getScale(), 1.0f);
    plant->setVisible(false);
    ASSERT_TRUE(screen->moveToLocation("bathroom", false, false, true));
    run(2);
    // Neither outcome in the kitchen sets 0.5, so finding it unchanged proves that the call left
    // the target alone.
    target->setScale(0.5f);
    screen->setPlantTarget("kitchenPlant6");
    EXPECT_FLOAT_EQ(target->getScale(), 0.5f) << "other rooms keep it";
}

// ---- Decorations ---------------------------------------------------------------------------------------

TEST_F(TovikItemsTest, TheDecorationsMarkIsComputedClearedByAPressAndBackOnALevelUp) {
    MoplinTovikViewController* screen = build();
    engine::Node* footer = screen->*Access::footer;
    ASSERT_NE(footer, nullptr);
    // The tool names the categories that count for a room in a property that ends in the room's
    // name. Here only the kitchen has one.
    node(footer, {{"toolId", "roomDecorations"}, {"categories.kitchen", "Plants,Curtains"}});
    model.roomTools["kitchen"] = {"kitchenPlant2", "curtain1"};
    model.categories["kitchenPlant2"] = "Plants";
    model.categories["curtain1"] = "Curtains";
    // kitchenPlant2 keeps the default level 1, so the curtain alone causes the mark.
    model.levels["curtain1"] = 3; // unlocked at the pet's level
    const std::string key = "RoomDecorations_kitchen";

    screen->updateNewRoomDecoration();
    EXPECT_EQ(NQS::UserDataService::instance()->get(key), "NEW");
    EXPECT_EQ(recorder.count("roomDecorations.new"), 1);

    // Opening the decorations settles the mark for this room, in the stored state and on the
    // button.
    screen->roomDecorationsPressed(nullptr);
    EXPECT_EQ(NQS::UserDataService::instance()->get(key), "NO-NEW");
    EXPECT_EQ(recorder.count("roomDecorations.noNew"), 1);
    ASSERT_TRUE(screen->moveToLocation("bathroom", false, false, true));
    run(2);
    recorder.posts.clear();
    ASSERT_TRUE(screen->moveToLocation("kitchen", false, false, true));
    run(3);
    // curtain1 is still at the pet's level, so working the mark out afresh would bring it back.
    // The stored "NO-NEW" is what keeps it away.
    screen->updateNewRoomDecoration();
    EXPECT_EQ(recorder.count("roomDecorations.new"), 0) << "kept across room changes";

    // A new level makes the earlier press out of date: the state is worked out again, and with the
    // curtain still matching the level it returns to "NEW" without another call from the test.
    NQS::NotificationCenter::m_sharedInstance.postNotification("LevelUp");
    EXPECT_EQ(NQS::UserDataService::instance()->get(key), "NEW");
    EXPECT_EQ(recorder.count("roomDecorations.new"), 1) << "marked at once";

    // No "categories." property for a room: never a mark.
    ASSERT_TRUE(screen->moveToLocation("bathroom", false, false, true));
    run(2);
    recorder.posts.clear();
    screen->updateNewRoomDecoration();
    // The whole list is compared, so besides the one "noNew" post no other recorded name may
    // appear.
    EXPECT_EQ(recorder.names(), (Names{"roomDecorations.noNew"}));
}

TEST_F(TovikItemsTest, ALockedRoomIgnoresTheDecorationsButton) {
    MoplinTovikViewController* screen = build();
    ASSERT_TRUE(screen->moveToLocation("livingroom", false, false, true));
    run(3);
    recorder.posts.clear();
    // The pet can look into the room but not use it at level 3. The press therefore neither stores
    // a state for the room nor changes the mark on the button.
    screen->roomDecorationsPressed(nullptr);
    EXPECT_EQ(NQS::UserDataService::instance()->get("RoomDecorations_livingroom"), "");
    EXPECT_EQ(recorder.count("roomDecorations.noNew"), 0);
}

} // namespace
