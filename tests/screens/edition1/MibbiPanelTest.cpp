// The first edition's side panel, locked tools and market on the sample
// content: opening, switching and closing the panel by its categories, the
// filters, the presses that close it, the first play's reset; too-young and
// coin-locked tools; the market's transcript and buying.
#include "MibbiScreenTest.h"

#include "framework/nodes/NQPressableNode.h"
#include "screens/base/PetScreenSupport.h"

#include <engine/Array.h>
#include <engine/Dictionary.h>
#include <engine/Integer.h>
#include <engine/String.h>

namespace mibbitest {
namespace {

class MibbiPanel : public MibbiScreenTest {
protected:
    // The screen in the dress-up room with its shirts and hats panel.
    MoplinMibbiViewController* dressup() {
        // A screen that failed to open is returned as null and not moved, so the test's own
        // assertion reports it.
        MoplinMibbiViewController* screen = open();
        if (screen != nullptr) goTo(screen, "dressup");
        return screen;
    }
    // The category is looked up only once the dress-up panel is in the side panel; before that the
    // result is null.
    engine::Node* group(MoplinMibbiViewController* screen, const std::string& category) {
        return named(screen->*MibbiState::sidePanel, "dressup") != nullptr
                   ? NQLayer::getChildByProperty(screen->*MibbiState::sidePanel, "categoryId", category)
                   : nullptr;
    }
    engine::Node* button(MoplinMibbiViewController* screen, const std::string& toolId) {
        return NQLayer::getChildByProperty(screen->getView(), "toolId", toolId);
    }
    // Carries the node itself under "toolObj", as "tool.pressed" needs it, where "tool.touchBegan"
    // names its tool by "toolId".
    static engine::Dictionary* toolPayload(engine::Node* node) {
        engine::Dictionary* payload = engine::Dictionary::create();
        payload->setObject(node, "toolObj");
        return payload;
    }
    // The last "Market.items" payload posted.
    engine::Dictionary* marketItems = nullptr;
    std::vector<std::vector<std::string>> history; // the rows of every "Market.items"
    // Has to be called before the market opens, or its first items are missed. The registration is
    // kept with the recorder's own.
    void watchMarket() {
        recorder.registrations.push_back(NQS::NotificationCenter::m_sharedInstance.observe(
            "Market.items", this, [this](const std::string&, const NQS::NotificationData& data) {
                // The payload is read after the post has returned, so it is retained here, and the
                // one held before is released: one reference is held at a time. The rows go into
                // the history at once, because the next post replaces the payload.
                if (marketItems != nullptr) marketItems->release();
                marketItems = data.dictionary;
                if (marketItems != nullptr) marketItems->retain();
                history.push_back(items());
            }));
    }
    void TearDown() override {
        if (marketItems != nullptr) marketItems->release();
        MibbiScreenTest::TearDown();
    }
    // Whether the screen looked the layout file up since the last clearCalls.
    static bool readFile(const std::string& file) {
        // Reads the recorded calls to the Java side, where a layout's file is looked up by its
        // path as first argument. Clearing the calls first limits the answer to the step under
        // test.
        for (const auto& call : javatest::callsTo("RepositoryService", "checkFileExistenceInAssets")) {
            if (!call.args.empty() && call.args.front() == file) return true;
        }
        return false;
    }
    static std::string text(engine::Dictionary* dictionary, const char* key) {
        auto* value = dictionary != nullptr ? dynamic_cast<engine::String*>(dictionary->objectForKey(key)) : nullptr;
        return value != nullptr ? value->text() : "<none>";
    }
    // "name:index:notification,notification..." for each item, in order.
    std::vector<std::string> items() const {
        std::vector<std::string> rows;
        auto* list =
            marketItems != nullptr ? dynamic_cast<engine::Array*>(marketItems->objectForKey("items")) : nullptr;
        // Without a payload or without its list the loop does not start and the result is empty.
        for (std::size_t i = 0; list != nullptr && i < list->count(); ++i) {
            auto* item = dynamic_cast<engine::Dictionary*>(list->objectAtIndex(i));
            std::string row = text(item, "name") + ":" + text(item, "index") + ":";
            auto* notifications = dynamic_cast<engine::Dictionary*>(item->objectForKey("notifications"));
            std::vector<std::string> keys =
                notifications != nullptr ? notifications->allKeys() : std::vector<std::string>();
            // A dictionary promises no order for its keys; sorting them gives each row one fixed
            // spelling to compare with.
            std::sort(keys.begin(), keys.end());
            for (const std::string& key : keys) {
                auto* values = dynamic_cast<engine::Dictionary*>(notifications->objectForKey(key));
                std::string value;
                // A notification's value is appended when it has one of these fields; one with
                // none of them prints as its bare name, as "selected" does.
                for (const char* field : {"price", "count", "level"}) {
                    if (values != nullptr && values->objectForKey(field) != nullptr) value = "=" + text(values, field);
                }
                // Cuts the key after its first dot. For a key without a dot, find gives npos,
                // which plus one wraps to 0, and the whole key is kept.
                row += key.substr(key.find('.') + 1) + value + ",";
            }
            rows.push_back(row);
        }
        return rows;
    }
};

TEST_F(MibbiPanel, ACategoryOpensClosesAndSwitchesThroughTheExitTimeline) {
    MoplinMibbiViewController* screen = dressup();
    ASSERT_NE(screen, nullptr);
    screen->categoryPressed(std::string("Shirts"));
    EXPECT_EQ(screen->getOpenCategory(), "Shirts");
    ASSERT_NE(group(screen, "Shirts"), nullptr) << "the dress-up panel of visual state 1 is in";
    EXPECT_TRUE(shown(group(screen, "Shirts")));
    EXPECT_FALSE(shown(group(screen, "Hats")));
    EXPECT_EQ(logCount("leftPanelEnter.start"), 1);
    run(0.5f);

    // Pressed again: closed at once, before the exit timeline ends.
    screen->categoryPressed(std::string("Shirts"));
    EXPECT_EQ(screen->getOpenCategory(), "");
    EXPECT_EQ(logCount("leftPanelExit.start"), 1);
    run(0.5f);
    EXPECT_EQ(logCount("leftPanelEnter.start"), 1) << "nothing reopens";

    // Twice through a switch: the second category shows after the exit.
    for (const char* category : {"Hats", "Shirts"}) {
        SCOPED_TRACE(category);
        const std::string other = std::string(category) == "Hats" ? "Shirts" : "Hats";
        // Opens the first category in the first pass only. In the second pass Hats is still open
        // from the first and is just the category to switch from.
        if (screen->getOpenCategory().empty()) screen->categoryPressed(other);
        run(0.5f);
        // Cleared before the switch, so that the -1 for the enter timeline and the later order of
        // exit and enter speak of this switch alone.
        log.clear();
        screen->categoryPressed(std::string(category));
        EXPECT_EQ(screen->getOpenCategory(), other) << "still open on the first";
        // During the switch the old category stays open and the new one waits as pending. The end
        // of the exit timeline makes the pending one the open one and starts the enter timeline.
        EXPECT_EQ(screen->getPendingCategory(), category);
        EXPECT_EQ(logIndex("leftPanelEnter.start"), -1);
        run(0.5f);
        EXPECT_EQ(screen->getOpenCategory(), category);
        EXPECT_LT(logIndex("leftPanelExit.start"), logIndex("leftPanelEnter.start"));
        EXPECT_TRUE(shown(group(screen, category)));
        EXPECT_FALSE(shown(group(screen, other)));
    }
    EXPECT_TRUE(capture.alerts.empty());
}

TEST_F(MibbiPanel, TheFourSpecialFiltersAndEqualityPickTheGroups) {
    MoplinMibbiViewController* screen = dressup();
    ASSERT_NE(screen, nullptr);
    screen->loadSidePanel();
    // Found only to learn its parent: the added groups must be its siblings for showCategory to
    // treat them like the panel's own.
    engine::Node* categories = NQLayer::getChildByProperty(screen->*MibbiState::sidePanel, "categoryId", "Shirts");
    ASSERT_NE(categories, nullptr);
    engine::Node* parent = categories->getParent();
    // The ids overlap on purpose. "Accessories" occurs in three of them but must pick one,
    // "BetterAccessories" must also take AccessoriesBetterCrowns, and "BearDressUp" and "BathToys"
    // each take a longer id. A plain equality or a plain substring test would fail at least one
    // case.
    const std::vector<std::string> ids = {"Accessories",     "BetterAccessories", "AccessoriesBetterCrowns",
                                          "BearDressUpHats", "BathToys2",         "Shirts"};
    for (const std::string& id : ids) {
        auto* group = NQNode::create();
        group->setProperty("categoryId", id);
        // The child matters: a group without children is left as it is by the filter, which the
        // hidden one added below checks.
        group->addChild(engine::Node::create());
        parent->addChild(group);
    }
    auto* empty = NQNode::create();
    empty->setProperty("categoryId", "Accessories");
    empty->setVisible(false);
    parent->addChild(empty);

    struct Case {
        const char* category;
        std::vector<std::string> visible;
    };
    const std::vector<Case> cases = {
        {"Accessories", {"Accessories"}},
        {"BetterAccessories", {"BetterAccessories", "AccessoriesBetterCrowns"}},
        {"BearDressUp", {"BearDressUpHats"}},
        {"BathToys", {"BathToys2"}},
        {"Shirts", {"Shirts", "Shirts"}}, // the panel's own and the added one
        {"Hats", {"Hats"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        // The cases run on the same panel, so each call must also hide the groups the one before
        // it showed.
        screen->showCategory(c.category);
        std::vector<std::string> visible;
        for (engine::Node* child : parent->getChildren()) {
            if (child->isVisible() && !child->getChildren().empty())
                visible.push_back(petscreen::textProperty(child, "categoryId"));
        }
        // Both lists are sorted, so the order of the children does not matter, while duplicates
        // still count: "Shirts" is expected twice.
        std::sort(visible.begin(), visible.end());
        std::vector<std::string> expected = c.visible;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(visible, expected);
        EXPECT_FALSE(empty->isVisible()) << "a group without children keeps its visibility";
    }
}

TEST_F(MibbiPanel, TheDressupPanelFollowsTheVisualStateAndOtherRoomsTheirOwn) {
    for (int state : {1, 4, 5}) {
        SCOPED_TRACE(state);
        // Set before the screen opens, since the number is part of the layout's file name: state 4
        // asks for UI_dressupSidePanel4.ccbi.
        mibbi.visualState = state;
        MoplinMibbiViewController* screen = dressup();
        ASSERT_NE(screen, nullptr);
        // Forgets the lookups made while opening and moving, so that the file found below was
        // asked for by loadSidePanel.
        javatest::clearCalls();
        screen->loadSidePanel();
        EXPECT_NE(named(screen->*MibbiState::sidePanel, "dressup"), nullptr);
        EXPECT_TRUE(readFile("ccb/CCBs/UI/UI_dressupSidePanel" + std::to_string(state) + ".ccbi"));
        screen->loadSidePanel(); // loaded once
        EXPECT_EQ((screen->*MibbiState::sidePanel)->getChildrenCount(), 1u);
        removeScreens();
        run(0.1f);
    }
}

TEST_F(MibbiPanel, RoomObjectsAndNonToolsCloseThePanelItsItemsDoNot) {
    MoplinMibbiViewController* screen = dressup();
    ASSERT_NE(screen, nullptr);
    screen->categoryPressed(std::string("Shirts"));
    run(0.5f);

    // An item of the open category pressed or touched: the panel stays.
    engine::Node* shirt = button(screen, "ShirtStripes");
    ASSERT_NE(shirt, nullptr);
    post("tool.pressed", toolPayload(shirt));
    // This touch names its tool by id alone, without the node, so the panel must recognise an item
    // of the open category by either form.
    engine::Dictionary* began = payload("notificationId", "tool.touchBegan");
    began->setObject(engine::String::create("ShirtStripes"), "toolId");
    post("tool.touchBegan", began);
    EXPECT_EQ(screen->getOpenCategory(), "Shirts");

    // A touch on a room object that is no tool: closed, and nothing ends.
    engine::Dictionary* object = payload("notificationId", "tool.touchBegan");
    // The id is matched as it is spelled here; it belongs to no tool, so the touch closes the
    // panel.
    object->setObject(engine::String::create("dressupBackgroud"), "toolId");
    post("tool.touchBegan", object);
    EXPECT_EQ(screen->getOpenCategory(), "");
    run(0.5f);

    // One of the twelve room objects pressed.
    screen->categoryPressed(std::string("Shirts"));
    run(0.5f);
    // The press carries a node made on the spot, whose "toolId" is all that marks it as one of the
    // room's objects.
    auto* bed = NQPressableNode::create();
    bed->setProperty("toolId", "beg");
    screen->getView()->addChild(bed);
    post("tool.pressed", toolPayload(bed));
    EXPECT_EQ(screen->getOpenCategory(), "");
    run(0.5f);
}

TEST_F(MibbiPanel, TheFirstPlayForgetsEveryDressupChoiceAndSavesOnce) {
    MoplinMibbiViewController* screen = open();
    ASSERT_NE(screen, nullptr);
    NQS::UserDataService* userData = NQS::UserDataService::instance();
    for (const char* key : {"Kiss.1", "ShirtStripes.8", "HatWool.4", "Bottle.1"}) userData->put(key, "on");
    // The four puts above may have made calls of their own. Clearing here leaves the saves made by
    // the reset, which must be one for all forgotten keys and not one for each.
    javatest::clearCalls();
    screen->resetDressupSprites();
    for (const char* key : {"Kiss.1", "ShirtStripes.8", "HatWool.4"}) EXPECT_EQ(userData->get(key), "") << key;
    EXPECT_EQ(userData->get("Bottle.1"), "on") << "not a dress-up tool";
    EXPECT_EQ(javatest::callsTo("UserDataService", "save").size(), 1u);
}

TEST_F(MibbiPanel, LockedToolsAskForTheRoomsDialogOrTheMarketAndSkippedOnesNeverReact) {
    MoplinMibbiViewController* screen = open();
    ASSERT_NE(screen, nullptr);
    goTo(screen, "bathroom");
    mibbi.level = 1;
    engine::Node* fan = button(screen, "Fan");
    ASSERT_NE(fan, nullptr);
    log.clear();
    // False means that the tool must not react. The Fan needs level 3 and the pet is at 1, so the
    // touch is answered by the dialog instead.
    EXPECT_FALSE(screen->notifyToolTouched(fan, "Fan", false));
    EXPECT_EQ(logCount("Fan.TooYoung"), 1);
    EXPECT_NE(named(screen->getView(), "tooYoung"), nullptr) << "the bathroom's too-young dialog";
    EXPECT_EQ(logCount("touchPointEndedNotification"), 0);
    // Brackets the delayed end of the touch: none after 0.29 s, one after 0.31 s.
    run(0.29f);
    EXPECT_EQ(logCount("touchPointEndedNotification"), 0);
    run(0.02f);
    EXPECT_EQ(logCount("touchPointEndedNotification"), 1);

    // A too-young category: the category's room names the dialog.
    mibbi.hatsLevel = 2;
    javatest::clearCalls();
    // The last argument marks the id as a category. The player is still in the bathroom and the
    // node is the Fan, yet the dialog's file is the dress-up's, so the room comes from the
    // category.
    screen->notifyToolTouched(fan, "Hats", true);
    EXPECT_EQ(logCount("Hats.TooYoung"), 1);
    EXPECT_TRUE(readFile("ccb/CCBs/UI/dialogs/TooYoung/dressupTooYoung.ccbi"));

    // Unlocked tools react; a counted tool at 0 with a coin overlay opens the market.
    engine::Node* sponge = button(screen, "Sponge");
    EXPECT_TRUE(screen->notifyToolTouched(sponge, "Sponge", false));
    EXPECT_FALSE(screen->isToolLocked(sponge));
    engine::Node* duck = button(screen, "RubberDuck");
    EXPECT_TRUE(screen->isToolLocked(duck));
    EXPECT_FALSE(screen->notifyToolTouched(duck, "RubberDuck", false));
    EXPECT_EQ(logCount("RubberDuck.Currency"), 1);
    EXPECT_EQ(logCount("Market.bathroom"), 1);
    EXPECT_TRUE(screen->isMarketBusy());
    // A count of -1 lifts the lock that a count of 0 had set, without any change to the node or
    // the level.
    mibbi.tools["RubberDuck"].count = -1;
    EXPECT_FALSE(screen->isToolLocked(duck)) << "bought";
    EXPECT_FALSE(screen->isToolLocked(nullptr));

    // "skip": never reacts, never registered for overlays.
    engine::Node* towel = button(screen, "Towel");
    auto* props = petscreen::propertiesOf(towel);
    ASSERT_NE(props, nullptr);
    // The Towel has no lock at this point, so the refusal comes from the property alone; the zero
    // counts then show that no lock was announced either.
    props->setProperty("skip", true);
    EXPECT_FALSE(screen->notifyToolTouched(towel, "Towel", false));
    EXPECT_EQ(logCount("Towel.TooYoung") + logCount("Towel.Currency"), 0);
    // The size is compared before and after, because the room's other tools are already
    // registered.
    const std::size_t registered = screen->getOverlayNodes().size();
    screen->notifyNodeEnterTransitionDidFinish(towel);
    EXPECT_EQ(screen->getOverlayNodes().size(), registered);
}

TEST_F(MibbiPanel, TheMarketPostsItsTranscriptInOrderAndAPressWhileBusyOpensNothing) {
    watchMarket();
    MoplinMibbiViewController* screen = open();
    ASSERT_NE(screen, nullptr);
    goTo(screen, "bathroom");
    mibbi.level = 1;
    mibbi.coins = 1234;
    mibbi.tools["Sponge"].level = 0; // ties with the selected group's level 0: still after it
    log.clear();
    engine::Node* duck = button(screen, "RubberDuck");
    ASSERT_FALSE(screen->notifyToolTouched(duck, "RubberDuck", false));
    EXPECT_FALSE(screen->notifyToolTouched(duck, "RubberDuck", false)) << "busy: opens nothing";
    EXPECT_EQ(logCount("Market.bathroom"), 1);
    // The market's opening has a fixed order: the room's notification, the premium offer, then the
    // analytics event. The data and the items wait for the open timeline.
    const int opened = logIndex("Market.bathroom");
    EXPECT_LT(opened, logIndex("Market.inAppPremium"));
    EXPECT_LT(logIndex("Market.inAppPremium"), logIndex("logAnalyticsEvent", opened));
    EXPECT_EQ(logIndex("Market.data"), -1) << "after the open timeline";
    run(0.2f); // "marketDialogOpen"
    const int openEnd = logIndex("marketDialogOpen.end");
    ASSERT_GE(openEnd, 0);
    EXPECT_EQ(logIndex("Market.items"), -1);
    // Reaches 0.31 s after the press. The data comes before the items, and the market stops being
    // busy once both are out, so a press is taken again from here.
    run(0.11f);
    EXPECT_LT(logIndex("Market.data"), logIndex("Market.items"));
    EXPECT_FALSE(screen->isMarketBusy());
    EXPECT_EQ(text(marketItems, "updateOnly"), "0");
    EXPECT_EQ(text(marketItems, "ccbi"), "ccb/CCBs/UI/dialogs/levelUp/levelUpInventory.ccbi");
    // The duck's group first, then by level: "00-", "01-" (no category), "01-Soaps", "03-Dryers".
    const std::vector<std::string> expected = {"RubberDuck:0:count0,price=1,234,selected,",
                                               "Sponge:1:available,",
                                               "WaterTap:2:available,",
                                               "Towel:2:available,",
                                               "Shampoo:3:count=10,price=15,",
                                               "Fan:4:count0,level=3,"};
    // The index counts groups and not items: WaterTap and Towel share "01-" and both carry 2,
    // while Shampoo in "01-Soaps" gets 3 at the same level. A price is shown with its thousands
    // separator, so 1234 reads 1,234.
    EXPECT_EQ(items(), expected);

    // A tool without category is its own group, "-1".
    run(1.0f);
    screen->notifyToolTouched(button(screen, "Fan"), "Fan", false); // too young: no market
    // The replaced entry has an empty category, and its row shows a count of 0 and a price of 5.
    // As the item asked for it is selected, and its group's index is -1 instead of a place in the
    // order.
    mibbi.tools["Towel"] = {"bathroom", "", 0, 5};
    screen->notifyToolTouched(button(screen, "Towel"), "Towel", false);
    run(0.4f);
    const std::vector<std::string> rows = items();
    EXPECT_NE(std::find(rows.begin(), rows.end(), "Towel:-1:count0,price=5,selected,"), rows.end());
}

TEST_F(MibbiPanel, BuyingByTheItemsStateAndTheCoins) {
    watchMarket();
    MoplinMibbiViewController* screen = open();
    ASSERT_NE(screen, nullptr);
    goTo(screen, "bathroom");
    mibbi.level = 1;
    // The item's name is set on the cell and not on the button inside it, so the buying code has
    // to go from the pressed node to its parent to learn the tool.
    auto* cell = NQNode::create();
    screen->getView()->addChild(cell);
    auto* press = NQPressableNode::create();
    cell->addChild(press);

    struct Case {
        const char* tool;
        int coins;
        const char* mark;  // the item's press notification
        const char* event; // the analytics suffix; "" none
        int coinsAfter;
        bool goPlay;
    };
    // The duck costs 1234, so 1300 coins leave 66. Shampoo costs 15, so 10 coins are too few: they
    // stay, and the goPlay dialog comes. It is last because its dialog would remain in view for
    // rows that expect none.
    const std::vector<Case> cases = {
        {"Fan", 100, "levelLockedPressed", "", 100, false},
        {"Sponge", 100, "availablePressed", " - Already Available", 100, false},
        {"RubberDuck", 1300, "quantityPressed", " - Buy", 66, false},
        {"Shampoo", 10, "", " - Play", 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        mibbi.coins = c.coins;
        cell->setProperty("name", c.tool);
        log.clear();
        history.clear();
        screen->buyMarketItemPressed(press);
        EXPECT_EQ(mibbi.coins, c.coinsAfter);
        EXPECT_EQ(named(screen->getView(), "goPlay") != nullptr, c.goPlay);
        // These rows come from the last payload, history.front() from the first. When buying they
        // differ: the press is marked first, and the item's new state follows in a second post.
        const std::vector<std::string> rows = items();
        if (*c.mark != '\0') {
            ASSERT_FALSE(history.empty());
            ASSERT_EQ(history.front().size(), 1u);
            EXPECT_NE(history.front().front().find(c.mark), std::string::npos) << history.front().front();
            EXPECT_EQ(history.front().front().rfind(c.tool, 0), 0u);
        } else {
            EXPECT_TRUE(history.empty());
        }
        // The model is also asked to buy the Shampoo that the coins do not cover; locked and
        // already available items never get that far.
        EXPECT_EQ(logCount("buyTool " + std::string(c.tool)), std::string(c.event) == " - Buy" || c.goPlay ? 1 : 0);
        if (std::string(c.event) == " - Buy") {
            EXPECT_EQ(text(marketItems, "updateOnly"), "1");
            EXPECT_EQ(rows.size(), 1u) << "the bought item alone";
            EXPECT_EQ(rows.front(), "RubberDuck:0:available,") << "kept now; no price";
            // The reverse of the opening: an update sends the item first and the data, with the
            // coins now spent, after it.
            EXPECT_GT(logIndex("Market.data"), logIndex("Market.items"));
        }
        const int events = logCount("logAnalyticsEvent");
        EXPECT_EQ(events > 0, *c.event != '\0');
        // Dropped between the cases so that no row reads the payload of the one before. The
        // pointer must become null as well, or the next post or TearDown would release it a second
        // time.
        if (marketItems != nullptr) {
            marketItems->release();
            marketItems = nullptr;
        }
    }
    // A name that is no tool: logged, nothing else.
    cell->setProperty("name", "Spaceship");
    log.clear();
    screen->buyMarketItemPressed(press);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(logLines("no tool \"Spaceship\""), 1);
}

TEST_F(MibbiPanel, TheSpritesheetSwitchTintsItsSprite) {
    MoplinMibbiViewController* screen = open();
    ASSERT_NE(screen, nullptr);
    auto* sprite = engine::Node::create();
    // The pressed node is passed as the sender and is itself tinted. The switch starts on, so the
    // first press turns it off and gives red, and the second turns it on and gives blue.
    screen->useSpritesheetsPressed(sprite);
    EXPECT_FALSE(screen->isUsingSpritesheets());
    EXPECT_EQ(sprite->getColor(), engine::Color3B(255, 0, 0));
    screen->useSpritesheetsPressed(sprite);
    EXPECT_TRUE(screen->isUsingSpritesheets());
    EXPECT_EQ(sprite->getColor(), engine::Color3B(0, 0, 255));
}

} // namespace
} // namespace mibbitest
