// The developer screen, created directly: its buttons change the model
// through ordinary operations, its message and stat views follow the model
// every second, the picker lists rooms, categories and tools, and the way
// back leaves through the scene manager.
#include "DeveloperTest.h"

#include "framework/menus/NQMenu.h"
#include "framework/menus/NQMenuItemImageCCB.h"
#include "framework/view/NQNode.h"
#include "framework/widgets/NQControlButton.h"
#include "screens/scenes/MoplinSceneManager.h"

#include <engine/ProgressTimer.h>

namespace developertest {
namespace {

using Screen = MoplinDebugPlayerViewController;

// A Modify item of the given type and count, in its menu.
engine::Node* modifyItem(engine::Node* parent, const std::string& type, int count) {
    // The type sits on the menu and the count on the item. The tests pass only the item to the
    // screen, so its type can be reached only through its parent, and the item must be in the menu
    // before it is pressed.
    NQMenu* menu = NQMenu::create();
    menu->setProperty("modifyType", type);
    NQMenuItemImageCCB* item = NQMenuItemImageCCB::create();
    item->setProperty("count", count);
    menu->addChild(item);
    parent->addChild(menu);
    return item;
}

// A custom slot (tag 186) with its values and a button titled title.
NQControlButton* customButton(engine::Node* parent, const std::string& title,
                              const std::vector<std::pair<std::string, int>>& values) {
    // The values are properties of the slot, not of the button. toolClicked is given the button
    // alone and has to find them on its parent, while the button's title becomes the name in the
    // message, as in "Custom (Grown):".
    NQNode* slot = NQNode::create();
    slot->setTag(Screen::kCustomTag);
    for (const auto& [name, value] : values) slot->setProperty(name, value);
    NQControlButton* button = NQControlButton::create();
    button->setTitleForState(title, NQControlButton::Normal);
    slot->addChild(button);
    parent->addChild(slot);
    return button;
}

// Each case first gets a known text onto the label, then taps and compares the label twice:
// unchanged right after the tap, changed once a refresh has passed. That shows the label is
// written by the refresh and not by the tap.
TEST_F(DeveloperTest, SimpleButtonsChangeTheModelAndTheMessageShowsOneRefreshLater) {
    struct Case {
        const char* button;
        Names calls;
        const char* message;
    };
    // The model is not reset between cases, so its values carry over: 40 XP plus 100 rolls over to
    // 40 XP at level 3, and levelUp then makes it level 4. Only the calls and messages are
    // compared, so this does not matter here.
    const Case cases[] = {
        {"increaseCurrency", {"applyInfluence currency 1000"}, "1000 Coins Added"},
        {"increaseXP", {"applyInfluence xp 100"}, "100 XP Added"},
        {"levelUp", {"applyInfluence xp 100000"}, "Level Up!"},
        {"levelDown", {"applyInfluence xp -100000"}, "Level Down!"},
        {"reset", {"resetAll 1"}, ""},
    };
    Screen* screen = open("older");
    ASSERT_NE(screen, nullptr);
    engine::Node* message = screen->getView()->getChildByTag(Screen::kMessageTag);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        screen->setMessage("before");
        // 66 frames of 1/60 s always hold one refresh of the one-second timer, so "before" is on
        // the label when the button is tapped.
        run(1.1f);
        model.calls.clear();
        tap(named(screen, c.button));
        EXPECT_EQ(model.calls, c.calls);
        EXPECT_EQ(labelText(message), "before") << "shown at the next refresh";
        // Sixty frames make a whole second, so exactly one refresh is due in this stretch,
        // wherever in the timer's period the tap fell.
        run(1.0f);
        EXPECT_EQ(labelText(message), c.message);
    }
}

// The screen cuts a change to what the model can take before applying it. The message gives the
// requested count first and, when the applied change differs, that change in brackets: -500 on 300
// coins applies -300 and reads "-500 (-300)".
TEST_F(DeveloperTest, ModifyAppliesWhatKeepsTheModelInRangeAndSaysWhatItDid) {
    struct Case {
        const char* name;
        const char* type;
        int count;
        std::function<void(DeveloperModel&)> state;
        Names calls;
        const char* message;
    };
    // Leaves the defaults: level 2, 40 XP, 300 coins and Fun at 10 of 100.
    auto none = [](DeveloperModel&) {};
    // A count of 0 does not mean "no change" but "down to the lowest value": all coins, all XP
    // within the level, or back to level 1. Levels move one step per call, so level 4 to level 1
    // takes three influences of -100000. XP is not cut at the top: 40 + 70 = 110 passes 100 and is
    // reported as a level up. An unknown type reaches the model with no call, yet its message is
    // still written.
    const Case cases[] = {
        {"coins cut at 0",
         "Currency",
         -500,
         [](DeveloperModel& m) { m.coins = 300; },
         {"increaseCurrency -300"},
         "Modify Currency: -500 (-300)"},
        {"all coins",
         "Currency",
         0,
         [](DeveloperModel& m) { m.coins = 120; },
         {"increaseCurrency -120"},
         "Modify Currency: 0 (-120)"},
        {"coins added", "Currency", 500, none, {"increaseCurrency 500"}, "Modify Currency: +500"},
        {"level 0 is level 1",
         "Level",
         0,
         [](DeveloperModel& m) { m.level = 4; },
         {"applyInfluence xp -100000", "applyInfluence xp -100000", "applyInfluence xp -100000"},
         "Modify Level: 0 (-3)"},
        {"two levels up",
         "Level",
         2,
         none,
         {"applyInfluence xp 100000", "applyInfluence xp 100000"},
         "Modify Level: +2"},
        {"not below level 1", "Level", -5, none, {"applyInfluence xp -100000"}, "Modify Level: -5 (-1)"},
        {"need up to its capacity",
         "Hunger",
         30,
         [](DeveloperModel& m) {
             // Only 10 points are free below the capacity, so the +30 is cut to +10.
             m.needs["Hunger"] = {90, 100};
         },
         {"applyInfluence Hunger 10"},
         "Modify Hunger: +30 (+10)"},
        {"need down to 0", "Fun", -30, none, {"applyInfluence Fun -10"}, "Modify Fun: -30 (-10)"},
        {"XP 0 takes it all", "XP", 0, none, {"applyInfluence xp -40"}, "Modify XP: 0 (-40)"},
        {"XP over a level", "XP", 70, none, {"applyInfluence xp 70"}, "Modify XP: +70  (level up)"},
        {"unknown type", "Luck", 3, none, {}, "Modify Luck: +3"},
    };
    Screen* screen = open("older");
    ASSERT_NE(screen, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Assigns into the same object rather than making another, because the open screen works
        // on this one. It also empties the recorded calls.
        model = DeveloperModel();
        c.state(model);
        screen->ModifyButtonPressed(modifyItem(screen->getView(), c.type, c.count));
        EXPECT_EQ(model.calls, c.calls);
        EXPECT_EQ(screen->getMessage(), c.message);
    }
}

TEST_F(DeveloperTest, ModifyToolConsumesOrAddsThePickedToolAndWithoutOneDoesNothing) {
    Screen* screen = open("picker");
    ASSERT_NE(screen, nullptr);
    // None picked: the model is not asked about a nameless tool.
    screen->ModifyButtonPressed(modifyItem(screen->getView(), "tool", -2));
    // The calls were not cleared after opening, so this also shows that opening the picker asks
    // the model for no tools.
    EXPECT_TRUE(model.calls.empty());
    EXPECT_EQ(screen->getMessage(), "");

    tap(named(screen, "market"));
    tap(named(screen, "Category1")); // "veg": Apple, Carrot
    // The tools keep the order of the kitchen's list (Milk, Apple, Bottle, Carrot, Cake), so the
    // first "veg" in it is Apple.
    tap(named(screen, "Tool1"));
    ASSERT_EQ(screen->getSelectedTool(), "Apple");
    // Picking the category recorded a getToolsForLocation call, which must not count below.
    model.calls.clear();
    screen->ModifyButtonPressed(modifyItem(screen->getView(), "tool", -2));
    // A count of -2 becomes two calls of one tool each, taking Apple from 3 to 1.
    EXPECT_EQ(model.calls, (Names{"consumeTool Apple 1 1", "consumeTool Apple 1 1"}));
    EXPECT_EQ(model.tools["Apple"].count, 1);
    EXPECT_EQ(screen->getMessage(), "Modify tool \"Apple\": -2");
    model.calls.clear();
    screen->ModifyButtonPressed(modifyItem(screen->getView(), "tool", 2));
    EXPECT_EQ(model.calls, (Names{"increaseToolCount Apple", "increaseToolCount Apple"}));
    EXPECT_EQ(screen->getMessage(), "Modify tool \"Apple\": +2");
}

TEST_F(DeveloperTest, CustomButtonsSetLevelCoinsAndNeedsAndNameOnlyWhatChanged) {
    Screen* screen = open("older");
    ASSERT_NE(screen, nullptr);
    engine::Node* view = screen->getView();

    // Level 2 to 5 is three steps up and is applied before the coins. The coins are set from 300
    // to 0, but the message names the level only.
    screen->toolClicked(customButton(view, "Grown", {{"Level", 5}, {"Currency", 0}}), 0);
    EXPECT_EQ(model.calls, (Names{"applyInfluence xp 100000", "applyInfluence xp 100000", "applyInfluence xp 100000",
                                  "increaseCurrency -300"}));
    EXPECT_EQ(model.level, 5);
    EXPECT_EQ(model.coins, 0);
    EXPECT_EQ(screen->getMessage(), "Custom (Grown):  Level=5");

    // Needs within their capacity, in a fixed order, named only when changed.
    model.calls.clear();
    // The values are targets, not changes, and the screen applies the difference. Fun 500 is cut
    // to its capacity of 100, so 10 rises by 90; Energy -5 becomes 0, so 90 falls by 90; Hygiene
    // goes from 30 to 50. Hunger is already 40 and gets neither a call nor a mention. The level is
    // 5 from the step above, hence three steps down. Calls and message follow the screen's order,
    // not the slot's.
    screen->toolClicked(
        customButton(view, "Care", {{"Fun", 500}, {"Hunger", 40}, {"Energy", -5}, {"Hygiene", 50}, {"Level", 2}}), 0);
    EXPECT_EQ(model.calls, (Names{"applyInfluence xp -100000", "applyInfluence xp -100000", "applyInfluence xp -100000",
                                  "applyInfluence Energy -90", "applyInfluence Hygiene 20", "applyInfluence Fun 90"}));
    EXPECT_EQ(screen->getMessage(), "Custom (Care):  Level=2 Energy=0 Hygiene=50 Fun=100");

    // Coins below 0 are 0 coins.
    model.coins = 70;
    model.calls.clear();
    screen->toolClicked(customButton(view, "Broke", {{"Currency", -10}}), 0);
    EXPECT_EQ(model.calls, (Names{"increaseCurrency -70"}));
    EXPECT_EQ(model.coins, 0);
    EXPECT_EQ(screen->getMessage(), "Custom (Broke): ");
}

// Times here add up from the opening: the first refresh falls at about 1 s and the second at about
// 2 s, and each starts an ease of half a second. The run lengths are chosen to look before, during
// and after those moments, so changing one shifts all the later checks.
TEST_F(DeveloperTest, EverySecondTheViewsFollowTheModel) {
    Screen* screen = open("older");
    ASSERT_NE(screen, nullptr);
    engine::Node* view = screen->getView();
    engine::Node* background = view->getChildByTag(Screen::kBackgroundTag);
    model.sleeping = true;
    run(0.9f);
    EXPECT_EQ(labelText(view->getChildByTag(Screen::kLevelTag)), "") << "not before the first second";
    run(0.2f);
    // The background is grey while the pet sleeps and white again once a refresh finds it awake.
    EXPECT_EQ(background->getColor(), (engine::Color3B{166, 166, 166}));
    EXPECT_EQ(labelText(view->getChildByTag(Screen::kLevelTag)), "2");
    EXPECT_EQ(labelText(view->getChildByTag(Screen::kXpTag)), "40 (40%)");
    EXPECT_EQ(labelText(view->getChildByTag(Screen::kFirstNeedTag)), "40 (40%)");
    EXPECT_EQ(labelText(view->getChildByTag(Screen::kCurrencyTag)), "300 $");
    EXPECT_EQ(labelText(NQLayer::getChildByProperty(view, "toolId", "Apple")), "3");
    // Bottle's count in the model is -1, which is shown as "+" instead of a number.
    EXPECT_EQ(labelText(NQLayer::getChildByProperty(view, "toolId", "Bottle")), "+");

    // The bars ease to the model's percentage over half a second.
    engine::ProgressTimer* hunger = Screen::getProgressView(view->getChildByTag(Screen::kFirstNeedTag));
    ASSERT_NE(hunger, nullptr);
    EXPECT_EQ(hunger->getType(), engine::ProgressTimerType::Bar);
    EXPECT_EQ(hunger->getMidpoint(), (engine::Point{0, 1}));
    EXPECT_EQ(hunger->getBarChangeRate(), (engine::Point{1, 0}));
    EXPECT_EQ(hunger->getPosition(), (engine::Point{150, 12}));
    // Now about 1.6 s in, so the ease begun at 1 s has ended.
    run(0.5f);
    EXPECT_FLOAT_EQ(hunger->getPercentage(), 40);
    model.needs["Hunger"] = {80, 100};
    model.sleeping = false;
    run(0.6f); // the refresh at 2 s, then a quarter of the way
    const float halfway = hunger->getPercentage();
    EXPECT_GT(halfway, 40);
    EXPECT_LT(halfway, 80);
    // Now about 2.6 s in, past the end of the ease begun at 2 s.
    run(0.4f);
    EXPECT_FLOAT_EQ(hunger->getPercentage(), 80);
    EXPECT_EQ(labelText(view->getChildByTag(Screen::kFirstNeedTag)), "80 (80%)");
    EXPECT_EQ(background->getColor(), (engine::Color3B{255, 255, 255}));
    EXPECT_EQ(Screen::getProgressView(view->getChildByTag(Screen::kLevelTag))->getType(),
              engine::ProgressTimerType::Radial);
}

TEST_F(DeveloperTest, OlderLayoutCountersConsumeTheirToolOrSayWhyNot) {
    struct Case {
        const char* name;
        DeveloperModel::Tool apple;
        Names calls;
        const char* message;
    };
    // The model stays at level 2, so a required level of 4 locks the tool. With none left, nothing
    // is consumed and the message is emptied.
    const Case cases[] = {
        {"available", {3, 1, "veg"}, {"consumeTool Apple 1 1"}, "Consuming tool 'Apple'"},
        {"locked", {3, 4, "veg"}, {}, "Tool 'Apple' is available on level 4"},
        {"none left", {0, 1, "veg"}, {}, ""},
    };
    Screen* screen = open("older");
    ASSERT_NE(screen, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Put back for each case, since the first one consumes an Apple.
        model.tools["Apple"] = c.apple;
        model.calls.clear();
        // A text to be replaced, so that an empty message afterwards proves it was cleared.
        screen->setMessage("before");
        tap(named(screen, "appleButton"));
        EXPECT_EQ(model.calls, c.calls);
        EXPECT_EQ(screen->getMessage(), c.message);
    }
    // A button whose parent has no "toolId" does nothing.
    model.calls.clear();
    tap(named(screen, "plainButton"));
    EXPECT_TRUE(model.calls.empty());
    EXPECT_EQ(screen->getMessage(), "");
}

TEST_F(DeveloperTest, TheSleepSwitchAlsoTogglesSleep) {
    Screen* screen = open("older");
    ASSERT_NE(screen, nullptr);
    screen->consumeOrRestockTool("SleepModePerSec");
    // The model's consumeTool does not change the sleeping state, so the second call must come
    // from the screen, after the tool is consumed.
    EXPECT_EQ(model.calls, (Names{"consumeTool SleepModePerSec 1 1", "toggleSleepingMode"}));
    EXPECT_TRUE(model.sleeping);
}

TEST_F(DeveloperTest, ThePickerListsARoomsCategoriesAndACategorysTools) {
    Screen* screen = open("picker");
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->isPickerLayout());
    // Collects the titles of the visible slots from 1 to last, in slot order. Hidden slots are
    // left out, so comparing the whole list also checks that the unused ones are hidden. In a
    // slot, child 2 is the button and child 1 the counter label.
    auto visible = [&](const std::string& prefix, int last) {
        Names shown;
        for (int i = 1; i <= last; ++i) {
            engine::Node* slot = named(screen, prefix + std::to_string(i));
            if (slot->isVisible())
                shown.push_back(dynamic_cast<NQControlButton*>(slot->getChildByTag(2))->getCurrentTitle());
        }
        return shown;
    };
    EXPECT_TRUE(visible("Category", 5).empty());
    EXPECT_TRUE(visible("Tool", 12).empty());
    EXPECT_FALSE(screen->getToolPanel()->isVisible());

    tap(named(screen, "bedroom"));
    EXPECT_EQ(screen->getSelectedRoom(), "bedroom");
    // The model's bedroom has tools of "Beds" and "Lamps" only, so the categories shown do not
    // depend on the tools present.
    EXPECT_EQ(visible("Category", 5), (Names{"Moons", "Beds", "Alarms", "Lamps", "BedroomWalls"}));
    auto* first = dynamic_cast<NQControlButton*>(named(screen, "Category1")->getChildByTag(2));
    for (NQControlButton::State state :
         {NQControlButton::Normal, NQControlButton::Highlighted, NQControlButton::Disabled, NQControlButton::Selected})
        EXPECT_EQ(first->getTitleForState(state), "Moons");

    // The market has four categories and lists the kitchen's tools.
    tap(named(screen, "market"));
    // The fifth slot, used by the bedroom a moment ago, must be hidden again.
    EXPECT_EQ(visible("Category", 5), (Names{"veg", "meal", "drink", "sweet"}));
    tap(named(screen, "Category3"));
    EXPECT_EQ(screen->getSelectedCategory(), "drink");
    // The model has no room called "market", so asking for that name would return an empty list.
    EXPECT_EQ(model.calls.back(), "getToolsForLocation kitchen");
    EXPECT_EQ(visible("Tool", 12), (Names{"Milk", "Bottle"}));

    // Counters: the count or "+", red below the tool's level, blue otherwise.
    tap(named(screen, "Category4"));
    EXPECT_EQ(visible("Tool", 12), (Names{"Cake"}));
    run(1.1f);
    engine::Node* cake = named(screen, "Tool1")->getChildByTag(1);
    EXPECT_EQ(labelText(cake), "2");
    // Cake needs level 4 and the pet is at level 2. Milk and Bottle below need level 1.
    EXPECT_EQ(cake->getColor(), (engine::Color3B{255, 0, 0}));
    tap(named(screen, "Category3"));
    run(1.0f);
    EXPECT_EQ(labelText(named(screen, "Tool1")), "5");
    EXPECT_EQ(named(screen, "Tool1")->getChildByTag(1)->getColor(), (engine::Color3B{0, 0, 255}));
    EXPECT_EQ(labelText(named(screen, "Tool2")), "+");

    // A tool opens the panel titled with it; a room closes it again.
    tap(named(screen, "Tool2"));
    EXPECT_EQ(screen->getSelectedTool(), "Bottle");
    EXPECT_TRUE(screen->getToolPanel()->isVisible());
    auto* title = dynamic_cast<NQControlButton*>(screen->getToolPanel()->getChildByTag(184));
    EXPECT_EQ(title->getTitleForState(NQControlButton::Disabled), "Bottle");
    tap(named(screen, "kitchen"));
    EXPECT_FALSE(screen->getToolPanel()->isVisible());
    EXPECT_EQ(screen->getSelectedCategory(), "");
    EXPECT_EQ(screen->getSelectedTool(), "");
    EXPECT_TRUE(visible("Tool", 12).empty());
    // Hygiene, 30 of a capacity of 60: the one default need whose value and percentage differ.
    EXPECT_EQ(labelText(screen->getView()->getChildByTag(179)->getChildByTag(214)), "30 (50%)");
}

TEST_F(DeveloperTest, ARoomOrCategoryLongerThanItsSlotsShowsTheFirstOnes) {
    // Changed before the screen opens. Each fruit must be in both the tool map and the room's
    // list, because the model looks its category up with at(), which throws for an unknown id.
    model.rooms["kitchen"].clear();
    for (int i = 1; i <= 14; ++i) {
        const std::string tool = "Fruit" + std::to_string(i);
        model.tools[tool] = {1, 1, "veg"};
        model.rooms["kitchen"].push_back(tool);
    }
    Screen* screen = open("picker");
    ASSERT_NE(screen, nullptr);
    tap(named(screen, "kitchen"));
    EXPECT_EQ(screen->categoriesByRoom().at("kitchen").size(), 5u);
    tap(named(screen, "market"));
    tap(named(screen, "Category1"));
    // All 14 fruits are "veg" and so belong to Category1; the twelve slots take Fruit1 to Fruit12
    // and the last two are dropped.
    for (int i = 1; i <= 12; ++i) {
        auto* button = dynamic_cast<NQControlButton*>(named(screen, "Tool" + std::to_string(i))->getChildByTag(2));
        EXPECT_EQ(button->getCurrentTitle(), "Fruit" + std::to_string(i));
    }
}

TEST_F(DeveloperTest, BackToAppStopsTheRefreshAndAsksForTheEditionsScene) {
    struct Case {
        const char* layout;
        const char* scene;
    };
    for (const Case& c : {Case{"older", "Mibbi"}, Case{"picker", "Tovik"}}) {
        SCOPED_TRACE(c.layout);
        Names built;
        // Both scenes are registered in each pass, so that a request for the wrong edition's scene
        // would be recorded too. The factories build nothing; the name they note is all the test
        // needs.
        for (const char* name : {"Mibbi", "Tovik"}) {
            MoplinSceneManager::registerScene(name, [&built, name](GameCharacterInterface&) -> NQViewController* {
                built.push_back(name);
                return nullptr;
            });
        }
        Screen* screen = open(c.layout);
        ASSERT_NE(screen, nullptr);
        // Keeps the screen alive past the way back, since its view is read afterwards. The release
        // below balances it.
        screen->retain();
        // Not yet on the label, as no second has passed since opening. A refresh still running
        // during the 1.5 s below would write it there.
        screen->setMessage("kept");
        tap(named(screen, "backToApp"));
        EXPECT_EQ(built, (Names{c.scene}));
        run(1.5f);
        EXPECT_EQ(labelText(screen->getView()->getChildByTag(Screen::kMessageTag)), "")
            << "no refresh after the way back";
        screen->release();
        // Takes this layout's view away before the next pass opens another on the same scene.
        scene()->removeAllChildren();
    }
}

TEST_F(DeveloperTest, TheScreenShowsNoBannerAndNamesItsLocation) {
    // Returns the first argument of each recorded call, or an empty text for a call without any.
    auto bannerCalls = [] {
        Names args;
        for (const javatest::JavaCall& call : javatest::callsTo("EngineActivity", "bookshelfInView"))
            args.push_back(call.args.empty() ? "" : call.args[0]);
        return args;
    };
    const Names before = bannerCalls();
    Screen* screen = open("older");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getLocationName(), "MoplinDebugPlayer");
    EXPECT_FALSE(screen->isBackgroundMusicOff());
    run(0.1f); // its entry's end, then 0.01 s
    Names after = bannerCalls();
    // Drops the calls recorded before the screen opened, leaving only its own; this relies on the
    // record being append-only.
    after.erase(after.begin(), after.begin() + static_cast<long>(before.size()));
    EXPECT_EQ(after, (Names{"true"}));
}

TEST_F(DeveloperTest, TheSceneManagerBuildsItAsDebugPlayer) {
    // The content folder has to be set first, because the layout is read from it when the view is
    // built.
    useContent(fixtures() + "/older");
    ASSERT_TRUE(MoplinSceneManager::hasScene("DebugPlayer"));
    engine::Node* view = MoplinSceneManager().getViewForScene("DebugPlayer", model);
    ASSERT_NE(dynamic_cast<MoplinDebugPlayerView*>(view), nullptr);
    // Without its layout nothing is built and the scene stays.
    useContent(fixtures() + "/nowhere");
    EXPECT_EQ(Screen::create(model), nullptr);
}

} // namespace
} // namespace developertest
