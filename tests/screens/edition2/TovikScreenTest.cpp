// The second edition's pet screen on this folder's layouts ("full": every
// outlet, a header and a footer nested in the screen, rooms whose "Leave"
// timeline ends a change, two looks; "bare": a screen layout that cannot be
// read), on the engine's frame clock, with a pet model set up per test.
#include "../../framework/FakeGameCharacter.h"
#include "../minigames/MiniGamesTest.h"
#include "AlertCapture.h"
#include "JvmHarness.h"
#include "PostRecorder.h"
#include "RunningScene.h"
#include "SourcePath.h"
#include "core/log/CVarsContainer.h"
#include "core/log/qvLog.h"
#include "core/time/TimeSource.h"
#include "framework/dressup/NQDressUpSprite.h"
#include "framework/sprites/NQSpriteBase.h"
#include "framework/view/NQLayer.h"
#include "framework/view/NQNode.h"
#include "nqs/notification/NotificationCenter.h"
#include "nqs/services/UserDataService.h"
#include "screens/base/PetScreenSupport.h"
#include "screens/edition2/MoplinTovikViewController.h"
#include "screens/scenes/BackButtonHelper.h"
#include "screens/scenes/MoplinSceneManager.h"
#include "framework/spritegroup/NQSpriteGroup.h"
#include "framework/sublayers/NQSubLayer.h"

#include <android/log_sink.h>

#include <engine/Director.h>
#include <engine/FileUtils.h>
#include <engine/Scene.h>
#include <engine/Scheduler.h>
#include <engine/String.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// Answers each query from the public fields below, so a test changes a field between two calls and
// the next query sees the new value. The calls that would change a pet write a line to the log
// instead and leave the fields as they are: after "consumeTool veg1" the count of veg1 is still
// what the test put there.
class TovikModel : public FakeGameCharacter {
public:
    // Keeps a reference and no copy, so the list has to outlive the model. The fixture's tests
    // read the same list to see which calls arrived and in what order.
    explicit TovikModel(Names& log) : m_log(log) {}

    int getCurrentLevel() const override { return level; }
    int getVisualState() const override { return look; }
    // A room with no entry asks for level 1. At the default level 2 the living room (2) is
    // therefore open and the playground (3) locked, while the kitchen, bathroom and bedroom are
    // open at any level from 1 up.
    int getLocationRequiredLevel(const std::string& location) override { return value(roomLevels, location, 1); }
    int getToolRequiredLevel(const std::string& toolId) const override { return value(toolLevels, toolId, 1); }
    // A tool with no entry gives -1, which is kept apart from 0: the tool test puts veg1 at 0 to
    // have it refused for want of stock.
    int getToolCount(const std::string& toolId) const override { return value(counts, toolId, -1); }
    int getNeedValueInPercents(const std::string& needId) const override { return value(needs, needId, 50); }
    // Walks the map in key order and replaces the candidate only on a strictly smaller value, so
    // equal needs give the alphabetically first one: with all four at 95 the answer is Energy.
    // With Energy 80, Fun 60, Hunger 70 and Hygiene 40 the candidate goes Energy, Fun, Hygiene.
    // When each need is excluded the answer is the empty string.
    std::string getNeedWithLowestValue(const std::set<std::string>& excluded) const override {
        std::string lowest;
        for (const auto& [need, percent] : needs) {
            // The test for an empty candidate has to come before needs.at(lowest), which throws
            // for a name that is not in the map.
            if (excluded.count(need) == 0 && (lowest.empty() || percent < needs.at(lowest))) lowest = need;
        }
        return lowest;
    }
    int getBabyWantsLowerNeedLimit() const override { return 60; }
    int getBabyWantsUpperNeedLimit() const override { return 90; }
    // Three different lengths, so a test can tell from the number alone which period the screen
    // asked for. Any id other than Diaper and Idle, such as Active, gives 45.
    float getBabyWantsPeriod(const std::string& periodId) const override {
        return periodId == "Diaper" ? 180.0f : periodId == "Idle" ? 25.0f : 45.0f;
    }
    bool spotExists(const std::string& spotId) const override { return spots.count(spotId) != 0; }
    // The count is checked first because at() throws for a spot that is not in the map. An unknown
    // spot is thus reported as inactive, and only spotExists() tells it apart from a known spot
    // that is off.
    bool isSpotActive(const std::string& spotId) const override { return spots.count(spotId) != 0 && spots.at(spotId); }
    std::string getToolReaction(const std::string& toolId) const override {
        return toolId == "veg1" ? "reactionYummy" : "";
    }
    // The line names the tool alone; the mode and the count are dropped, so a test cannot see them
    // in the log. Success is reported even for a tool whose count is 0.
    bool consumeTool(const std::string& toolId, ConsumeMode mode, int count) override {
        m_log.push_back("consumeTool " + toolId);
        return true;
    }
    bool refillNeed(const std::string& needId, ConsumeMode mode) override {
        // The mode goes into the line as its number, which is why the towel test expects
        // "refillNeed Hygiene 2".
        m_log.push_back("refillNeed " + needId + " " + std::to_string(mode));
        return true;
    }
    // A const method may still append here: m_log is a reference, and the constness of the model
    // does not reach the list it refers to.
    void incrementAwardScore(const std::string& scoreId) const override { m_log.push_back("award " + scoreId); }
    bool applyInfluence(const std::string& influenceeId, int amount) override {
        m_log.push_back("applyInfluence " + influenceeId + " " + std::to_string(amount));
        return true;
    }

    int getDaysTillHoliday() override { return days; }
    int getCurrencyAmount() const override { return coins; }
    std::string getCharacterName() const override { return "Tovik"; }
    void reloadSpots() const override { ++spotsReloaded; }

    int level = 2;
    int look = 1;
    int days = 5;
    int coins = 40;
    // Mutable because reloadSpots() is const and still has to count its calls.
    mutable int spotsReloaded = 0;
    std::map<std::string, int> roomLevels{{"livingroom", 2}, {"playground", 3}};
    std::map<std::string, int> toolLevels{{"outfit4", 2}, {"balloons", 3}};
    std::map<std::string, int> counts;
    // At 95 each need is above both want limits, 60 and 90, so a new model has nothing that needs
    // care until a test lowers a value.
    std::map<std::string, int> needs{{"Hunger", 95}, {"Hygiene", 95}, {"Energy", 95}, {"Fun", 95}};
    std::map<std::string, bool> spots;

private:
    // Looks up with find() because operator[] would insert the missing key and cannot be called on
    // the const maps the queries pass in.
    template <class Map, class Key> static int value(const Map& map, const Key& key, int fallback) {
        const auto found = map.find(key);
        return found != map.end() ? found->second : fallback;
    }
    Names& m_log;
};

// The protected outlets the tests look at.
struct Outlets : MoplinTovikViewController {
    // Naming a protected member through &Outlets:: is what the access rules allow a derived class,
    // and the pointer still has the type of the class that declares the member. A test can
    // therefore write screen->*Outlets::character on a plain screen pointer, with no cast and no
    // Outlets object ever made.
    static constexpr auto character = &Outlets::m_characterNode;
    static constexpr auto roomBlocker = &Outlets::m_roomBlocker;
    static constexpr auto background = &Outlets::m_background;
    static constexpr auto foreground = &Outlets::m_foreground;
    static constexpr auto babyWants = &Outlets::m_babyWants;
    static constexpr auto currencyParent = &Outlets::m_currencyParent;
    static constexpr auto gotoMarket1 = &Outlets::m_gotoMarket1;
    static constexpr auto gotoMarketBag = &Outlets::m_gotoMarketBag;
    static constexpr auto headPosition = &Outlets::m_headPosition;
    static constexpr auto giftNode = &Outlets::m_giftNode;
    static constexpr auto giftHand = &Outlets::m_giftHand;
    static constexpr auto lastIdleAnimation = &Outlets::m_lastIdleAnimation;
    static constexpr auto tools = &Outlets::m_tools;
    static constexpr auto dialogs = &Outlets::m_dialogs;
    static constexpr auto touchBlocker = &Outlets::m_touchBlocker;
};

class TovikScreenTest : public testing::Test {
protected:
    void SetUp() override {
        // The content root is set before the scene starts and before a test builds a screen, since
        // layouts are found through it. A test that wants other layouts calls useContent() again
        // ahead of create().
        useContent("full");
        qvzorb::TimeSource::set(1'800'000'000);
        m_scene = testsupport::startRunningScene();
        BackButtonHelper::getInstance();
        // The tutorial counts as passed by default, so the coins, the gift and the market signs
        // are not held back. Tests about the tutorial put another status before they call build().
        NQS::UserDataService::instance()->put("PlaygroundTutorialStatus", "passed");
        // The recorder hears only the names listed here, so an exact comparison of
        // recorder.names() says nothing about posts outside the list. Adding a name can make such
        // a comparison fail in other tests.
        recorder.listen({".willExit", "kitchen.willExit", "dressCharacter", "undressCharacter", "roomLockLevel",
                         "roomUnlockLevel", "location.changeStarted", "kitchen.exit", "bathroom.enter",
                         "location.changeEnded", "locationChanged", "veg2.TooYoung", "veg1.Currency",
                         "touchPointEndedNotification", "speakerTool1.Play", "levelUp.items", "noToolsUnlocked",
                         "babyWants.kitchen.exit"});
    }
    void TearDown() override {
        // The registrations go before the scene is stopped, so the recorder no longer listens
        // while the screen is taken down.
        recorder.registrations.clear();
        testsupport::stopRunningScene(m_scene);
        // Clears a Java exception that is still pending, because most JNI calls may not be made
        // while there is one and the next test shares this process.
        javatest::env()->ExceptionClear();
    }

    static void useContent(const std::string& folder) {
        const std::string root = testsupport::sourceFolder(__FILE__) + "/fixtures/" + folder;
        // The same root goes to the Java side's asset folder and to the engine's file lookup, so
        // both read from one fixture folder.
        javatest::setState("RepositoryService.assetsDir", root);
        engine::FileUtils::instance().setContentRoot(root);
    }
    // Passes a frame without moving TimeSource. Code that reads that clock sees time go by only
    // through run().
    static void frame(float dt = 1.0f / 60) { engine::Director::instance().mainLoop(dt); }
    static void run(float seconds) {
        // Adding 0.5 rounds to the nearest number of 10 ms steps: 0.3 s gives 30 frames even if
        // the float product falls just short of 30, where plain truncation would give 29.
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5f); ++i) {
            // The clock moves by the same 10 ms as the frame that follows, so timers on the frame
            // time and code that reads the clock stay in step.
            qvzorb::TimeSource::setMilliseconds(qvzorb::TimeSource::nowMilliseconds() + 10);
            frame(0.01f);
        }
    }
    MoplinTovikViewController* build(int initialIndex = 0) {
        // create() gives null when the screen layout cannot be read; build() then returns the null
        // and adds nothing to the scene. Otherwise one frame has already run when the caller gets
        // the screen.
        MoplinTovikViewController* screen = MoplinTovikViewController::create(model, initialIndex);
        if (screen != nullptr) {
            m_scene->addChild(screen->getView());
            frame();
        }
        return screen;
    }
    // The screen off the stage, for the next one of a table's cases.
    static void drop(MoplinTovikViewController* screen) {
        // Called at the end of a table's case, so the next build() does not find the previous
        // screen's view still in the scene.
        screen->getView()->removeFromParent(true);
        frame();
    }
    // "ConsumeTool" as the model posts it.
    static void consumed(const std::string& toolId) {
        engine::Dictionary* payload = engine::Dictionary::create();
        payload->setObject(engine::String::create(toolId), "toolId");
        NQS::NotificationCenter::m_sharedInstance.postNotification("ConsumeTool", NQS::NotificationData(payload));
    }
    static bool giftShown(MoplinTovikViewController* screen) {
        engine::Node* gift = NQLayer::getChildByProperty(screen->getView(), "toolId", "gift");
        // The gift counts as shown only if both its node and the hand pointing at it are visible.
        // The null check comes first because the node is searched for by its property and may not
        // be found.
        return gift != nullptr && gift->isVisible() && (screen->*Outlets::giftHand)->isVisible();
    }
    static bool scheduled(MoplinTovikViewController* screen, const char* step) {
        // The scheduler finds a step by its target and its name. The cast fixes which base pointer
        // serves as the target, since with several bases the address of one base can differ from
        // that of the whole object.
        return engine::Director::instance().getScheduler()->isScheduled(static_cast<MoplinViewController*>(screen),
                                                                        step);
    }
    static engine::Node* named(MoplinTovikViewController* screen, const std::string& name) {
        // Gives null when no node of that name is under the screen's view. The tests use this to
        // tell a header, footer or look that is not loaded from one that is merely hidden.
        return NQLayer::getChildByProperty(screen->getView(), "name", name);
    }
    // A node with the given custom properties and overlays (children with
    // "overlayId"), added to parent.
    static engine::Node* toolNode(engine::Node* parent, const std::map<std::string, std::string>& texts,
                                  const std::vector<std::string>& overlays = {}) {
        // The properties and overlays are set before the node joins its parent, so whatever looks
        // for it in the tree finds it complete.
        NQNode* node = NQNode::create();
        for (const auto& [key, text] : texts) node->setProperty(key, text);
        for (const std::string& overlay : overlays) {
            NQNode* child = NQNode::create();
            child->setProperty("overlayId", overlay);
            node->addChild(child);
        }
        parent->addChild(node);
        return node;
    }

    // Declared before the model on purpose: members are built in this order and destroyed in
    // reverse, so the list the model refers to exists for the model's whole life.
    Names log;
    TovikModel model{log};
    testsupport::AlertCapture capture;
    PostRecorder recorder;

private:
    engine::Scene* m_scene = nullptr;
};

// ---- Creation --------------------------------------------------------------------------------------

TEST_F(TovikScreenTest, TheSceneTableBuildsTheScreenInItsFirstRoomSynchronouslyWithTheClapsAndNoPopup) {
    EXPECT_TRUE(MoplinSceneManager::hasScene("Tovik"));
    MoplinTovikViewController* screen = build();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getCurrentLocation(), "kitchen");
    // Loaded at once: the room's layers are there before any frame.
    EXPECT_NE(NQLayer::getChildByProperty(screen->*Outlets::background, "name", "kitchen"), nullptr);
    EXPECT_TRUE(screen->isAnimationRunning("reactionVeryExcitedClaps"));
    EXPECT_FALSE(screen->isLocationChanging());
    // The first post has nothing before its dot because the screen comes from no room; a later
    // change out of the kitchen posts "kitchen.willExit" in the same place.
    EXPECT_EQ(recorder.names(), (Names{".willExit", "dressCharacter", "location.changeEnded", "location.changeEnded"}));
    // The first room shows the header and the footer nested in the screen.
    EXPECT_NE(named(screen, "header"), nullptr);
    EXPECT_NE(named(screen, "footer"), nullptr);
    EXPECT_FALSE(named(screen, "whiteLayer")->isVisible());
    EXPECT_EQ(screen->getMainHouseLocation(), "kitchen");
    // -1 means that no coin amount has been noted. Stage 4 of the playground tutorial is what
    // stores one, 40 with this model.
    EXPECT_EQ(screen->getPlaygroundTutorialCoins(), -1);
}

TEST_F(TovikScreenTest, TheLevelUpInventoryIsLoadedOnEntryAndHandedToTheDialog) {
    MoplinTovikViewController* screen = build();
    ASSERT_NE(screen->getLevelUpInventory(), nullptr);
    EXPECT_EQ(petscreen::textProperty(screen->getLevelUpInventory(), "name"), "levelUpInventory");
    engine::Array* items = engine::Array::create();
    items->addObject(engine::String::create("veg2"));
    screen->launchLevelUpDialog(items);
    ASSERT_EQ(recorder.count("levelUp.items"), 1);
    // An empty list still opens the dialog's path but posts "noToolsUnlocked" in place of
    // "levelUp.items", whose count was 1 after the list with veg2.
    screen->launchLevelUpDialog(engine::Array::create());
    EXPECT_EQ(recorder.count("noToolsUnlocked"), 1);
}

TEST_F(TovikScreenTest, WithThePlaygroundTutorialNotCompletedTheCoinsGiftAndMarketSignsStayHidden) {
    NQS::UserDataService::instance()->put("PlaygroundTutorialStatus", "started");
    // Index 1 starts in the bathroom, a room that does show the gift once the tutorial is passed.
    // The gift missing here is thus due to the tutorial status and not to the room.
    MoplinTovikViewController* screen = build(1);
    ASSERT_NE(screen->*Outlets::giftNode, nullptr);
    EXPECT_FALSE(giftShown(screen)) << "not even in the bathroom";
    EXPECT_FALSE((screen->*Outlets::currencyParent)->isVisible());
    ASSERT_TRUE(screen->moveToLocation("kitchen", false, false, true));
    // One sign is hidden by a scale of 0 and the other by its visible flag, so each needs its own
    // kind of check.
    EXPECT_FLOAT_EQ((screen->*Outlets::gotoMarket1)->getScale(), 0.0f);
    EXPECT_FALSE((screen->*Outlets::gotoMarketBag)->isVisible());
    EXPECT_FALSE(screen->isCurrencyAvailable());
    // The header the market's way back loads again hides its coins too.
    run(0.3f);
    // The market has no header, so going there unloads it and coming back loads a new one. The
    // hidden state has to be applied again to the new coins; having set it once at creation is not
    // enough.
    ASSERT_TRUE(screen->moveToLocation("kitchenMarket", false, false, true));
    run(1.0f);
    ASSERT_TRUE(screen->moveToLocation("kitchen", false, false, true));
    run(1.0f);
    ASSERT_NE(named(screen, "header"), nullptr);
    EXPECT_FALSE((screen->*Outlets::currencyParent)->isVisible());
}

TEST_F(TovikScreenTest, AScreenLayoutThatCannotBeReadLeavesNoObserverBehind) {
    useContent("bare");
    EXPECT_EQ(MoplinTovikViewController::create(model, 0), nullptr);
    // Nothing hears these any more (the sanitizer build catches a dangling observer).
    NQS::NotificationCenter::m_sharedInstance.postNotification("ConsumeTool");
    // These posts carry no payload and come after create() has failed. An observer left registered
    // by the half-built screen would be called here on an object that is gone.
    NQS::NotificationCenter::m_sharedInstance.postNotification("tool.pressed");
    NQS::NotificationCenter::m_sharedInstance.postNotification("babyWants.exit");
    run(1);
    EXPECT_TRUE(log.empty());
}

// ---- Rooms --------------------------------------------------------------------------------------

TEST_F(TovikScreenTest, ARoomChangeTellsItsStepsInOrderAndEndsWithTheOldRoomsLeaveTimeline) {
    MoplinTovikViewController* screen = build();
    // Drops the posts made while the screen was built, so what follows holds only the change to
    // the bathroom.
    recorder.posts.clear();
    ASSERT_TRUE(screen->moveToLocation("bathroom", false, false, true));
    frame();
    // The want that the change closes is told to the old room first.
    ASSERT_EQ(recorder.posts.front().name, "babyWants.kitchen.exit");
    // Taken out after its own check, so the remaining names can be compared as one exact sequence.
    recorder.posts.erase(recorder.posts.begin());
    EXPECT_EQ(recorder.names(), (Names{"kitchen.willExit", "dressCharacter", "undressCharacter", "roomUnlockLevel",
                                       "location.changeStarted", "kitchen.exit", "bathroom.enter"}));
    EXPECT_TRUE(screen->isLocationChanging());
    recorder.posts.clear();
    // The change ends with the kitchen's "Leave" timeline, not inside moveToLocation(), so it
    // needs frames to finish. Until then isLocationChanging() stays true.
    run(0.3f);
    const Names tail = recorder.names();
    const auto ended = std::find(tail.begin(), tail.end(), "location.changeEnded");
    ASSERT_NE(ended, tail.end());
    // Checked before the next line reads ended + 1, which would be past the end if
    // "location.changeEnded" were the last post.
    ASSERT_NE(ended + 1, tail.end());
    EXPECT_EQ(*(ended + 1), "locationChanged");
    EXPECT_FALSE(screen->isLocationChanging());
    // The old room has a layer in the background and another in the foreground, and both have to
    // be gone once the change has ended.
    EXPECT_EQ(NQLayer::getChildByProperty(screen->*Outlets::background, "name", "kitchen"), nullptr);
    EXPECT_EQ(NQLayer::getChildByProperty(screen->*Outlets::foreground, "name", "kitchen"), nullptr);
}

TEST_F(TovikScreenTest, RoomPairsTurnTheHeaderFooterAndPetOnAndOff) {
    struct Case {
        std::string next;
        bool header, footer, pet, gift;
    };
    // Each from the room before it: the market has none of them, the dress-up
    // room and the playground no footer, the kitchen no gift.
    const std::vector<Case> cases = {
        {"kitchenMarket", false, false, false, false}, {"kitchen", true, true, true, false},
        {"dressup", true, false, true, true},          {"bathroom", true, true, true, true},
        {"playground", true, false, true, true},       {"kitchen", true, true, true, false},
    };
    // One screen goes through all rows, so each row starts in the room of the row before and their
    // order is part of the test. The playground row also shows that a locked room can be entered:
    // it needs level 3 and the model is at 2.
    MoplinTovikViewController* screen = build();
    run(0.2f); // the pet shows 0.1 s after the entry
    for (const Case& c : cases) {
        SCOPED_TRACE(c.next);
        ASSERT_TRUE(screen->moveToLocation(c.next, false, false, true));
        run(0.3f);
        // The header and the footer are unloaded in rooms without them, so their absence is a null
        // lookup. The pet's node stays in the tree and is only hidden, so it is checked by its
        // visible flag.
        EXPECT_EQ(named(screen, "header") != nullptr, c.header) << "header";
        EXPECT_EQ(named(screen, "footer") != nullptr, c.footer) << "footer";
        EXPECT_EQ((screen->*Outlets::character)->isVisible(), c.pet) << "pet";
        EXPECT_EQ(giftShown(screen), c.gift) << "gift";
        // The look comes back with the pet.
        EXPECT_EQ(named(screen, "characterState1") != nullptr, c.pet) << "look";
    }
}

TEST_F(TovikScreenTest, AFooterRoomDuringFooterExitReloadsTheFooter) {
    MoplinTovikViewController* screen = build();
    engine::Node* before = named(screen, "footer");
    ASSERT_NE(before, nullptr);
    // Both the kitchen and the bathroom have a footer. With its exit already under way the old one
    // cannot simply be kept, or it would go on leaving in a room that needs it.
    ASSERT_TRUE(screen->runAnimation("footerExit"));
    ASSERT_TRUE(screen->moveToLocation("bathroom", false, false, true));
    // A new footer, in place and not on its way out.
    ASSERT_NE(named(screen, "footer"), nullptr);
    // No frame has run since the move, so the footer has to be replaced within moveToLocation()
    // itself.
    EXPECT_FALSE(screen->isAnimationRunning("footerExit"));
}

TEST_F(TovikScreenTest, ALockedRoomShowsItsBlockerWithItsLevel) {
    // One below the living room's level of 2. The screen still enters the room; the post carries
    // the level the room needs, "2", and not the pet's own.
    model.level = 1;
    MoplinTovikViewController* screen = build();
    ASSERT_TRUE(screen->moveToLocation("livingroom", false, false, true));
    const PostRecorder::Post* locked = recorder.last("roomLockLevel");
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(locked->texts.at("level"), "2");
    EXPECT_TRUE((screen->*Outlets::roomBlocker)->isVisible());
    run(0.3f);
    ASSERT_TRUE(screen->moveToLocation("kitchen", false, false, true));
    EXPECT_FALSE((screen->*Outlets::roomBlocker)->isVisible());
}

TEST_F(TovikScreenTest, ClosingTheTutorialUndressesThePetInAnyRoom) {
    // Set before build(). The bedroom is the target because an ordinary change to the bathroom
    // posts "undressCharacter" anyway and would prove nothing about this variable.
    NQS::CVarsContainer::instance()->setVar("closingTutorialTovik", 1.0f);
    MoplinTovikViewController* screen = build();
    recorder.posts.clear();
    ASSERT_TRUE(screen->moveToLocation("bedroom", false, false, true));
    EXPECT_EQ(recorder.count("undressCharacter"), 1);
}

TEST_F(TovikScreenTest, NoRoomChangeWhileTheLevelUpDialogIsOpen) {
    MoplinTovikViewController* screen = build();
    // The post alone marks the dialog as open. While the mark stands, a direct move returns false
    // and a press is ignored, with the room unchanged and none of the recorded posts made.
    NQS::NotificationCenter::m_sharedInstance.postNotification("LevelUp.dialog");
    frame();
    ASSERT_TRUE(screen->isLevelUpDialogOpen());
    recorder.posts.clear();
    EXPECT_FALSE(screen->moveToLocation("bathroom", false, false, true));
    screen->moveToLocationOnPress(nullptr, true, "bathroom");
    EXPECT_EQ(screen->getCurrentLocation(), "kitchen");
    EXPECT_TRUE(recorder.posts.empty());
    // Unloading the dialog's layer takes the mark away, and the same move that was refused before
    // now goes through.
    screen->levelUpLayerUnloaded(nullptr);
    EXPECT_TRUE(screen->moveToLocation("bathroom", false, false, true));
}

TEST_F(TovikScreenTest, TheMainHouseAfterTheBedroomTheDressUpRoomAndTheMarketIsTheBedroom) {
    MoplinTovikViewController* screen = build();
    for (const char* room : {"bedroom", "dressup", "kitchenMarket"}) {
        ASSERT_TRUE(screen->moveToLocation(room, false, false, true));
        run(0.3f);
    }
    // Pressed in the market. The start gave the kitchen as main house and the bedroom replaced it;
    // the dress-up room and the market did not, so the way back leads to the bedroom.
    screen->mainHousePressed(nullptr);
    EXPECT_EQ(screen->getCurrentLocation(), "bedroom");
}

TEST_F(TovikScreenTest, AnUnknownRoomOnAPressIsAnAlert) {
    MoplinTovikViewController* screen = build();
    screen->moveToLocationOnPress(nullptr, false, "attic");
    ASSERT_EQ(capture.alerts.size(), 1u);
    EXPECT_EQ(capture.alerts.front(), "Location Not Found: attic");
}

// ---- Tools -------------------------------------------------------------------------------------------

TEST_F(TovikScreenTest, ATouchedToolIsRefusedWhenTooYoungOrOutOfStock) {
    MoplinTovikViewController* screen = build();
    model.toolLevels["veg2"] = 3;
    // Against level 2 and these counts: veg2 needs level 3 and is too young, veg1 has 0 left and
    // is out of stock, veg3 has 4 left and needs only the default level 1, so it goes on.
    model.counts = {{"veg1", 0}, {"veg3", 4}};
    engine::Node* parent = screen->*Outlets::foreground;
    struct Case {
        std::string name;
        engine::Node* node;
        std::string toolId;
        bool goesOn;
        std::string reaction;
    };
    const std::vector<Case> cases = {
        {"locked", toolNode(parent, {{"toolId", "veg2"}}, {"level"}), "veg2", false, "veg2.TooYoung"},
        {"no stock", toolNode(parent, {{"toolId", "veg1"}}, {"currency"}), "veg1", false, "veg1.Currency"},
        {"stock left", toolNode(parent, {{"toolId", "veg3"}}, {"level", "currency"}), "veg3", true, ""},
        {"no overlays", toolNode(parent, {{"toolId", "characterBody"}}), "characterBody", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.posts.clear();
        // A refusal returns false and posts the tool's own reaction, its id followed by
        // ".TooYoung" or ".Currency". A touch that goes on posts neither.
        EXPECT_EQ(screen->notifyToolTouched(c.node, c.toolId, false), c.goesOn);
        if (c.reaction.empty()) {
            EXPECT_TRUE(recorder.posts.empty());
            continue;
        }
        EXPECT_EQ(recorder.names(), Names{c.reaction});
        // A refused touch is ended by the screen itself a moment later. After 0.25 s there is no
        // end yet and after 0.35 s there is exactly one, which brackets a delay of about 0.3 s.
        run(0.25f);
        EXPECT_EQ(recorder.count("touchPointEndedNotification"), 0);
        run(0.1f);
        EXPECT_EQ(recorder.count("touchPointEndedNotification"), 1);
    }
    // The skip property refuses the touch even for veg3, which the table above let through.
    NQNode* skipped = NQNode::create();
    skipped->setProperty("skip", true);
    EXPECT_FALSE(screen->notifyToolTouched(skipped, "veg3", false));
}

TEST_F(TovikScreenTest, TheTowelDriesThePetOnlyWithNoDirtLeftUnderTheSponge) {
    MoplinTovikViewController* screen = build(1);
    ASSERT_EQ(screen->getCurrentLocation(), "bathroom");
    // The sponge names the spots it can clean, and the towel's check goes by that list: DirtFace
    // is a spot of the model, the mouth is only a node of the look.
    toolNode(screen->*Outlets::foreground, {{"toolId", "Sponge"}, {"toolTargetIds", "DirtFace, mouth"}});
    toolNode(screen->*Outlets::character, {{"targetId", "DirtFace"}});
    // The mouth of the look is seen; it is no spot, so it counts while seen:
    // here it is hidden, so only the spot decides.
    NQLayer::getChildByProperty(screen->getView(), "targetId", "mouth")->setVisible(false);
    // With DirtFace still active the towel changes nothing. Once the spot is known but off, the
    // same towel refills Hygiene and adds to the TidyBaby award, in that order.
    model.spots = {{"DirtFace", true}};
    consumed("Towel");
    EXPECT_TRUE(log.empty());
    model.spots = {{"DirtFace", false}};
    consumed("Towel");
    EXPECT_EQ(log, (Names{"refillNeed Hygiene 2", "award TidyBaby"}));
}

TEST_F(TovikScreenTest, ConsumedToolsAskForAWantExceptSpeakersAndAtLevelOne) {
    struct Case {
        std::string tool;
        int level;
        bool wants;
    };
    for (const Case& c : std::vector<Case>{{"veg1", 2, true}, {"speakerTool3", 2, false}, {"veg1", 1, false}}) {
        SCOPED_TRACE(c.tool + " at " + std::to_string(c.level));
        model.level = c.level;
        // A new screen for each case, so a step scheduled by the case before cannot be taken for
        // this one's. The level is set first because the screen is built from it.
        MoplinTovikViewController* screen = build();
        consumed(c.tool);
        EXPECT_EQ(scheduled(screen, "launchBabyWantsOnNeedFullDelayed"), c.wants);
        drop(screen);
    }
}

TEST_F(TovikScreenTest, ASpeakerPlaysAndIsConsumedOnlyWhileTheRoomsNeedIsAtMost94Percent) {
    MoplinTovikViewController* screen = build();
    ASSERT_TRUE(screen->moveToLocation("livingroom", false, false, true));
    run(0.3f);
    engine::Node* speaker = toolNode(screen->*Outlets::foreground, {{"toolId", "speakerTool1"}});
    // The two values sit on either side of the limit: at 95 the speaker only plays, at 94 it is
    // also consumed. The living room's need is Fun, so that is the value that decides.
    for (int percent : {95, 94}) {
        SCOPED_TRACE(percent);
        log.clear();
        recorder.posts.clear();
        model.needs["Fun"] = percent;
        screen->speakerOn(speaker);
        EXPECT_EQ(log, percent == 94 ? Names{"consumeTool speakerTool1"} : Names{});
    }
    // A room without a need only plays.
    ASSERT_TRUE(screen->moveToLocation("dressup", false, false, true));
    run(0.3f);
    log.clear();
    screen->speakerOn(toolNode(screen->*Outlets::foreground, {{"toolId", "speakerTool1"}}));
    EXPECT_TRUE(log.empty());
}

TEST_F(TovikScreenTest, AReactionBecomesThePendingIdleAndIsForced03SecondsLater) {
    MoplinTovikViewController* screen = build();
    run(0.4f);
    // The model has a reaction for veg1 alone and gives an empty string for veg2, which must not
    // replace the pending animation or start the timer.
    screen->runToolReaction("veg2"); // no reaction: nothing changes
    EXPECT_EQ(screen->getPendingIdleAnimation(), "");
    // The running idle animation is another one.
    ASSERT_TRUE(screen->runAnimation("mouthIdle"));
    screen->*Outlets::lastIdleAnimation = "mouthIdle";
    // The reaction waits as the pending animation while mouthIdle runs on. The forcing step is
    // still scheduled after 0.25 s and gone after 0.35 s, and by then mouthIdle has been stopped.
    screen->runToolReaction("veg1");
    EXPECT_EQ(screen->getPendingIdleAnimation(), "reactionYummy");
    EXPECT_TRUE(scheduled(screen, "forceIdleAnimation"));
    run(0.25f);
    EXPECT_TRUE(scheduled(screen, "forceIdleAnimation"));
    run(0.1f);
    EXPECT_FALSE(scheduled(screen, "forceIdleAnimation"));
    EXPECT_FALSE(screen->isAnimationRunning("mouthIdle"));
}

TEST_F(TovikScreenTest, AStaleOrMalformedNodeAddressStopsNoSounds) {
    build();
    // The first text reads as an address at which no node lives, the second does not read as an
    // address at all. Neither may be followed as a pointer; the test passes by getting to its end
    // without a crash.
    for (const char* address : {"0x1", "not a node"}) {
        engine::Dictionary* payload = engine::Dictionary::create();
        payload->setObject(engine::String::create(address), "node");
        NQS::NotificationCenter::m_sharedInstance.postNotification("stopNodeSounds", NQS::NotificationData(payload));
    }
    // Without a payload there is no address to read, which the handler has to bear as well.
    NQS::NotificationCenter::m_sharedInstance.postNotification("stopNodeSounds");
    SUCCEED();
}

TEST_F(TovikScreenTest, TheMouthAtRestShowsOnlyTheRegularMouth) {
    MoplinTovikViewController* screen = build();
    engine::Node* regular = named(screen, "regularMouth");
    engine::Node* eating = named(screen, "eatMouth");
    ASSERT_NE(regular, nullptr);
    screen->setMouthIdle(true);
    EXPECT_TRUE(regular->isVisible());
    EXPECT_FALSE(eating->isVisible());
    screen->setMouthIdle(false);
    EXPECT_FALSE(regular->isVisible());
}

// ---- Wants -------------------------------------------------------------------------------------------

TEST_F(TovikScreenTest, WithEveryNeedFullAboutEightyFivePercentOfWantsAreThePlayground) {
    // Puts outfit4 within reach of the model's level 2, so the dress-up room can be drawn beside
    // the playground.
    model.toolLevels["outfit4"] = 1;
    MoplinTovikViewController* screen = build();
    // A fixed seed for the drand48 family, so its sequence is the same on each run.
    srand48(57);
    int playground = 0;
    for (int i = 0; i < 1000; ++i) {
        const std::string room = screen->selectNeedForWants(true);
        ASSERT_TRUE(room == "playground" || room == "dressup") << room;
        if (room == "playground") ++playground;
    }
    // For 1000 draws at 85 percent the standard deviation is about 11, the root of 1000 x 0.85 x
    // 0.15, so 40 allows some three and a half of them either way.
    EXPECT_NEAR(playground, 850, 40);
    // None while the pet is in the dress-up room or the playground.
    for (const char* room : {"dressup", "playground"}) {
        ASSERT_TRUE(screen->moveToLocation(room, false, false, true));
        run(0.3f);
        EXPECT_EQ(screen->selectDefaultNeedForWants(), "") << room;
    }
}

TEST_F(TovikScreenTest, WantsPointToTheLowestNeedsRoomOrNowhere) {
    MoplinTovikViewController* screen = build();
    model.needs = {{"Hunger", 70}, {"Hygiene", 40}, {"Energy", 80}, {"Fun", 60}};
    // Hygiene at 40 is the lowest and belongs to the bathroom. The kitchen's own need, Hunger, is
    // at 70 and above the lower limit of 60, so a want may lead out of the room.
    EXPECT_EQ(screen->selectNeedForWants(false), "bathroom");
    // The room's own need below the lower limit: no want unless forced.
    model.needs["Hunger"] = 30;
    EXPECT_EQ(screen->selectNeedForWants(false), "");
    // Hunger at 30 is now the lowest of all, yet a forced want goes to the bathroom at 40: the
    // need of the room the pet is in does not count as a place to send it.
    EXPECT_EQ(screen->selectNeedForWants(true), "bathroom");
    // Below the level of outfit4 the fallback is the playground alone.
    model.needs = {{"Hunger", 95}, {"Hygiene", 95}, {"Energy", 95}, {"Fun", 95}};
    // Level 1 is below the 2 that outfit4 needs, which takes the dress-up room out of the
    // fallback. From the market even a forced want leads nowhere.
    model.level = 1;
    EXPECT_EQ(screen->selectNeedForWants(false), "playground");
    ASSERT_TRUE(screen->moveToLocation("kitchenMarket", false, false, true));
    EXPECT_EQ(screen->selectNeedForWants(true), "");
}

TEST_F(TovikScreenTest, ReachingTheLivingRoomsLevelForcesTheNextWantThere) {
    struct Case {
        int look;
        float delay;
    };
    // The first case keeps the look the screen was built with and waits 0.1 s. The second gives
    // the model a new look that the screen has yet to show, and the want waits 5 s.
    for (const Case& c : std::vector<Case>{{1, 0.1f}, {2, 5.0f}}) {
        SCOPED_TRACE(c.look);
        // Put back to 1 before each build, so only the assignment after it makes the model's look
        // differ from the one shown.
        model.look = 1;
        MoplinTovikViewController* screen = build();
        model.look = c.look;
        screen->launchBabyWantsOnLevelUp();
        EXPECT_EQ(screen->getForcedWantsLocation(), "livingroom");
        EXPECT_TRUE(scheduled(screen, "launchBabyWantsForcedDelayed"));
        // Stops 0.05 s short of the delay, where the step must still be scheduled; the next 0.1 s
        // passes the delay by 0.05 s.
        run(c.delay - 0.05f);
        EXPECT_TRUE(scheduled(screen, "launchBabyWantsForcedDelayed"));
        run(0.1f);
        EXPECT_FALSE(scheduled(screen, "launchBabyWantsForcedDelayed"));
        drop(screen);
    }
}

TEST_F(TovikScreenTest, IdleEnteringAMiniGameWaitsTheDiaperPeriod) {
    MoplinTovikViewController* screen = build();
    ASSERT_TRUE(screen->moveToLocation("playground", false, false, true));
    run(0.3f);
    EXPECT_FLOAT_EQ(screen->getBabyWantsPeriod("Idle"), 25.0f);
    screen->setEnteringMiniGame();
    // Entering a mini game makes the screen ask for the Diaper period in place of Idle, 180 s for
    // 25 s. Active keeps its own 45 s.
    EXPECT_FLOAT_EQ(screen->getBabyWantsPeriod("Idle"), 180.0f);
    EXPECT_FLOAT_EQ(screen->getBabyWantsPeriod("Active"), 45.0f);
}

TEST_F(TovikScreenTest, TheBubbleMovesLeftAndDownByWholePointsNeverUp) {
    MoplinTovikViewController* screen = build();
    NQNode* bubble = NQNode::create();
    (screen->*Outlets::babyWants)->addChild(bubble);
    screen->adjustBabyWantsPosition();
    // Bubble (560.7, 660.9), head (520, 620): 40 points each way.
    EXPECT_FLOAT_EQ(bubble->getPosition().x, -40.0f);
    EXPECT_FLOAT_EQ(bubble->getPosition().y, -40.0f);
    bubble->setPosition(engine::Point(0, 0));
    (screen->*Outlets::headPosition)->setPosition(engine::Point(540.2f, 700));
    screen->adjustBabyWantsPosition();
    EXPECT_FLOAT_EQ(bubble->getPosition().x, -20.0f);
    EXPECT_FLOAT_EQ(bubble->getPosition().y, 0.0f);
}

TEST_F(TovikScreenTest, TheWantsExitIsToldToTheRoom) {
    build();
    NQS::NotificationCenter::m_sharedInstance.postNotification("babyWants.exit");
    EXPECT_EQ(recorder.count("babyWants.kitchen.exit"), 1);
}

// ---- Look ------------------------------------------------------------------------------------------------

TEST_F(TovikScreenTest, TheNewLookWaitsForAQuietMomentPollingEverySecond) {
    MoplinTovikViewController* screen = build();
    // An open level-up dialog is what makes the moment not quiet. changeVisualState() then
    // schedules itself to try again and leaves the old look in place.
    NQS::NotificationCenter::m_sharedInstance.postNotification("LevelUp.dialog");
    frame();
    model.look = 2;
    screen->changeVisualState();
    EXPECT_TRUE(scheduled(screen, "changeVisualState"));
    // Long enough for one poll at 1 s that finds the dialog still open. After it is closed, 1.2 s
    // is enough for the next poll to change the look and stop polling.
    run(1.5f);
    EXPECT_EQ(screen->getVisualStateShown(), 1);
    screen->levelUpLayerUnloaded(nullptr);
    run(1.2f);
    EXPECT_EQ(screen->getVisualStateShown(), 2);
    EXPECT_FALSE(scheduled(screen, "changeVisualState"));
    EXPECT_NE(named(screen, "characterState2"), nullptr);
}

TEST_F(TovikScreenTest, PreloadingStartsTwoOnDemandSpritesAStepNoneOfDressUpThenStops) {
    MoplinTovikViewController* screen = build();
    run(0.1f);
    EXPECT_FALSE(scheduled(screen, "loadOnDemandSprites")) << "nothing to preload in the look";
    NQNode* parent = NQNode::create();
    std::vector<NQSpriteBase*> sprites;
    for (int i = 0; i < 3; ++i) {
        NQSpriteBase* sprite = NQSpriteBase::create();
        sprite->setOnDemand(true);
        sprite->setFilename("ccb/ccbResources/ui/dialogs/profile/empty.png");
        sprites.push_back(sprite);
        // The third under the second: a sprite's children share its step.
        (i == 2 ? static_cast<engine::Node*>(sprites[1]) : parent)->addChild(sprite);
    }
    // Marked on demand like the others, so only its being a dress-up sprite keeps it from being
    // preloaded.
    NQDressUpSprite* worn = NQDressUpSprite::create();
    worn->setOnDemand(true);
    parent->addChild(worn);
    (screen->*Outlets::character)->addChild(parent);
    // The limit of 2 caps each step. The results 2, 1 and 0 add up to the three plain sprites, and
    // the 0 is how the caller learns that nothing is left to start.
    EXPECT_EQ(screen->preloadOnDemandSprites(parent, 2), 2);
    EXPECT_EQ(screen->preloadOnDemandSprites(parent, 2), 1);
    EXPECT_EQ(screen->preloadOnDemandSprites(parent, 2), 0);
    EXPECT_FALSE(worn->isLoading() || worn->isLoaded());
}

TEST_F(TovikScreenTest, TheFunAMiniGameAddedIsTakenBackOneSecondLaterTheLastAmountWinning) {
    MoplinTovikViewController* screen = build();
    screen->fixMiniGameInfluence(-10);
    run(0.5f);
    // The second amount replaces the first and starts the second over. At the empty check 1.4 s
    // have passed since -10 but only 0.9 s since -4; at 1.1 s the single influence of -4 is
    // applied.
    screen->fixMiniGameInfluence(-4);
    run(0.9f);
    EXPECT_TRUE(log.empty());
    run(0.2f);
    EXPECT_EQ(log, (Names{"applyInfluence Fun -4"}));
}

// ---- Profile, help, awards and the coin store ----------------------------------------------------------

// The scenes the screen asked the manager for: this folder builds none, so
// each request ends in the manager's log line.
Names scenesAskedFor() {
    // Collects in order the name between the quotes of each matching log line, from all lines
    // since the last androidlog::clear(). It depends on the log being on, which TovikDialogsTest
    // sees to; with the log off the list could be empty whatever the screen asked for.
    Names asked;
    const std::string mark = "no screen for the scene \"";
    for (const androidlog::Line& line : androidlog::lines()) {
        const std::size_t at = line.text.find(mark);
        if (at == std::string::npos) continue;
        const std::size_t from = at + mark.size();
        asked.push_back(line.text.substr(from, line.text.find('"', from) - from));
    }
    return asked;
}

class TovikDialogsTest : public TovikScreenTest {
protected:
    void SetUp() override {
        // The base goes first because it starts the scene and registers its own names. The list
        // below adds to those names, so in these tests both sets are recorded.
        TovikScreenTest::SetUp();
        recorder.listen({"Profile.data",
                         "itsChristmas",
                         "characterState1",
                         "Profile.kitchen",
                         "showAllSpots",
                         "kitchen.reloaded",
                         "showHelp.kitchen",
                         "showHelp.playground",
                         "closeDUP",
                         "closeAllDialogs",
                         "setAppPopupContext",
                         "playgroundTutorial.start",
                         "playgroundTutorial.wants",
                         "playgroundTutorial.currency",
                         "playgroundTutorial.final",
                         "playgroundTutorial.miniGame",
                         "playgroundTutorial.wants.out",
                         "playgroundTutorialShowTools.pressed",
                         "playgroundTutorial.tools.out",
                         "playgroundTutorialFinal.pressed"});
        androidlog::clear();
        // The switch is global to the process, so its old value is kept here and put back in
        // TearDown() for the tests that run later.
        m_logWasEnabled = QVLOG_ENABLED;
        qvLogEnable(true);
    }
    void TearDown() override {
        qvLogEnable(m_logWasEnabled);
        TovikScreenTest::TearDown();
    }
    static void post(const std::string& name) {
        engine::Dictionary* payload = engine::Dictionary::create();
        // The payload repeats the name under "notificationId". The screen's tutorial handler takes
        // the stage from there, and a post without it records none.
        payload->setObject(engine::String::create(name), "notificationId");
        NQS::NotificationCenter::m_sharedInstance.postNotification(name, NQS::NotificationData(payload));
    }

private:
    bool m_logWasEnabled = false;
};

TEST_F(TovikDialogsTest, TheProfileTellsNameLevelAndTheDaysUntilTheHolidayThenLookAndRoomEveryTime) {
    struct Case {
        int days;
        const char* text;
        int christmas;
    };
    MoplinTovikViewController* screen = build();
    for (const Case& c :
         {Case{0, "It's Christmas!", 1}, Case{1, "1 Days until Christmas!!", 0}, Case{-3, "It's Christmas!", 1}}) {
        SCOPED_TRACE(c.days);
        // Zero and a negative number both count as the holiday itself and add the "itsChristmas"
        // post; 1 gives the counted text. The same screen serves all cases, so the look and room
        // posts are shown to come on each press and not just the first.
        model.days = c.days;
        recorder.clear();
        model.spotsReloaded = 0;
        screen->profilePressed(nullptr);
        const PostRecorder::Post* data = recorder.last("Profile.data");
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->texts.at("daysCount"), c.text);
        EXPECT_EQ(data->texts.at("name"), "Tovik");
        EXPECT_EQ(data->texts.at("level"), "Level 2");
        Names expected{"Profile.data"};
        if (c.christmas != 0) expected.push_back("itsChristmas");
        for (const char* name : {"characterState1", "Profile.kitchen"}) expected.push_back(name);
        EXPECT_EQ(recorder.names(), expected);

        recorder.clear();
        // Closing the profile shows the spots again and reloads the room, and asks the model to
        // reload its spots exactly once for each closing.
        NQS::NotificationCenter::m_sharedInstance.postNotification("beforeProfileDialogClose");
        EXPECT_EQ(recorder.names(), (Names{"showAllSpots", "kitchen.reloaded"}));
        EXPECT_EQ(model.spotsReloaded, 1);
    }
}

TEST_F(TovikDialogsTest, HelpRunsUntilTheNextToolTouchAndNeverInALockedRoom) {
    MoplinTovikViewController* screen = build();
    recorder.clear();
    screen->helpPressed(nullptr);
    EXPECT_EQ(recorder.names(), (Names{"showHelp.kitchen"}));
    EXPECT_EQ(screen->getHelpAnimation(), "helpNotifications");
    // Any tool touch ends the help, which is seen in the name of the help animation going back to
    // empty.
    post("tool.touchBegan");
    EXPECT_EQ(screen->getHelpAnimation(), "");

    // The playground needs level 3 and the model is at 2, so the room is locked.
    // "showHelp.playground" is among the recorded names, which gives the empty list below its
    // meaning.
    ASSERT_TRUE(screen->moveToLocation("playground", false, false, true));
    run(0.3f);
    recorder.clear();
    screen->helpPressed(nullptr);
    EXPECT_TRUE(recorder.names().empty());
    EXPECT_EQ(screen->getHelpAnimation(), "");
}

TEST_F(TovikDialogsTest, NoHelpWhileAMiniGameRunsItsGameOverDialogIncluded) {
    GameLevelData::setVM(javaside::vm());
    javatest::setState("GameLevelData.text.balloonsConfiguration",
                       minigamestest::configurationText("balloonsConfiguration"));
    NQS::GameDataManager::sharedGameDataManager().scores().createScore(GamesManager::kLevelScoreId, 1, false, 100, 1);
    // The factory below holds this by reference, so it has to stay alive for as long as the game
    // does. The game is removed at the end of the test, before this goes out of scope.
    minigamestest::TestGameWorld world;
    ASSERT_TRUE(MiniGameTable::instance().registerGame(
        MiniGameNames::kBalloons, [&world] { return makeExternalLayer<minigamestest::TestGame>(world); }));
    MoplinTovikViewController* screen = build();
    screen->getGamesManager().createMiniGame(screen->getView(), MiniGameNames::kBalloons, 1);
    ASSERT_TRUE(screen->getGamesManager().isMiniGameRunning());
    recorder.clear();
    // The automatic help asks as a press would: no room of the game's shows it.
    screen->helpPressed(nullptr);
    EXPECT_TRUE(recorder.names().empty());
    EXPECT_EQ(screen->getHelpAnimation(), "");
    // The game node goes before the screen that hosts it is dropped, and while the world it uses
    // still exists.
    screen->getGamesManager().removeGameNode(GamesManager::kRemoveGameNodeFinal);
    drop(screen);
}

TEST_F(TovikDialogsTest, TheAwardsListHoldsTheNineAwardsInOrder) {
    MoplinTovikViewController* screen = build();
    engine::Dictionary* items = screen->buildAwardItems();
    auto* list = dynamic_cast<engine::Array*>(items->objectForKey("items"));
    ASSERT_NE(list, nullptr);
    Names names;
    for (engine::Object* item : *list) {
        auto* name = dynamic_cast<engine::String*>(static_cast<engine::Dictionary*>(item)->objectForKey("name"));
        // An item without a name becomes "?", so the comparison shows a readable difference where
        // a null pointer would have ended the test.
        names.push_back(name != nullptr ? name->text() : "?");
    }
    EXPECT_EQ(names, (Names{"GrowingUp", "YummyMommy", "BabyStylist", "BestAtSleeping", "FunTimeMommy", "RoomDesigner",
                            "Shopaholy", "TidyBaby", "GoodListener"}));
}

TEST_F(TovikDialogsTest, TheCoinStoreOpensInTheDialogsAndClosingAScreenDialogEndsThePopupContext) {
    MoplinTovikViewController* screen = build();
    screen->currencyHeaderPressed(nullptr);
    engine::Node* store = NQLayer::getChildByProperty(screen->*Outlets::dialogs, "name", "InAppStore");
    ASSERT_NE(store, nullptr);
    recorder.clear();
    screen->CloseDialogPressed(named(screen, "storeClose"));
    // The button passed in is a node within the store. The screen works out which dialog it
    // belongs to, and the dialog it notes as closing is the store itself.
    EXPECT_EQ(screen->getClosingDialog(), store);
    const PostRecorder::Post* context = recorder.last("setAppPopupContext");
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->texts.at("context"), "");
    // A dialog that is no screen keeps the context.
    recorder.clear();
    // The context is left alone here, which is seen in the count of 0 after the recorder was
    // cleared.
    screen->CloseDialogPressed(named(screen, "levelUpLoader"));
    EXPECT_EQ(recorder.count("setAppPopupContext"), 0);
}

TEST_F(TovikDialogsTest, ThePetHoldsItsIdleAnimationsWhileTheCoinStoreIsOpen) {
    MoplinTovikViewController* screen = build();
    run(0.4f);
    screen->currencyHeaderPressed(nullptr);
    screen->setPendingIdleAnimation("mouthIdle");
    screen->runIdleAnimationAfterDelay();
    // With the store open the call runs nothing and keeps the name pending. Unloading the store's
    // layer picks it up: the pending name becomes empty and mouthIdle is recorded as the last idle
    // animation.
    EXPECT_EQ(screen->getPendingIdleAnimation(), "mouthIdle");
    screen->InAppStoreLayerUnloaded(nullptr);
    EXPECT_EQ(screen->getPendingIdleAnimation(), "");
    EXPECT_EQ(screen->*Outlets::lastIdleAnimation, "mouthIdle");
}

// ---- The back key and the header's buttons ---------------------------------------------------------------

TEST_F(TovikDialogsTest, TheBackKeyClosesAnOpenGridAndStaysOtherwiseTheBaseHandlesIt) {
    MoplinTovikViewController* screen = build();
    recorder.clear();
    (screen->*Outlets::tools)->addChild(NQSpriteGroup::create());
    screen->handleBackPressed("moveToCoverPage");
    EXPECT_EQ(recorder.names(), (Names{"closeDUP"}));
    EXPECT_TRUE(scenesAskedFor().empty());
    // Other operations are the base's even with a grid open.
    recorder.clear();
    screen->handleBackPressed("closePopUps");
    EXPECT_EQ(recorder.names(), (Names{"closeAllDialogs"}));

    (screen->*Outlets::tools)->removeAllChildren(true);
    screen->handleBackPressed("moveToCoverPage");
    EXPECT_EQ(scenesAskedFor(), (Names{"Cover"}));
}

TEST_F(TovikDialogsTest, TheHeadersTutorialAndDeveloperButtonsAskForTheirScenes) {
    MoplinTovikViewController* screen = build();
    screen->dropDownPressed(nullptr);
    ASSERT_TRUE(screen->isDropDownMenuOpen());
    // The first press asks for the tutorial. DebugPlayer comes twice, once through the button's
    // post and once through the direct call, and the menu opened above ends up closed.
    post("headerTutorialButton.pressed");
    post("DebugButton.pressed");
    screen->debugPlayerPressed(nullptr);
    EXPECT_EQ(scenesAskedFor(), (Names{"TovikTutorial", "DebugPlayer", "DebugPlayer"}));
    EXPECT_FALSE(screen->isDropDownMenuOpen());
}

// ---- The playground tutorial ----------------------------------------------------------------------------------

TEST_F(TovikDialogsTest, ALevelUpToThePlaygroundsLevelStartsTheTutorialUnlessTheGiftDialogIsOpen) {
    for (const bool giftOpen : {false, true}) {
        SCOPED_TRACE(giftOpen);
        NQS::UserDataService::instance()->put("PlaygroundTutorialStatus", "notstarted");
        model.level = 2;
        MoplinTovikViewController* screen = build();
        // Raised after the screen was built, so the level passes the playground's 3 while the
        // screen is up, as it does on a level-up.
        model.level = 3;
        // A node named "giftDialog" among the dialogs is enough for the gift dialog to count as
        // open. It holds back the tutorial only; the change of look is scheduled in both cases.
        if (giftOpen) toolNode(screen->*Outlets::dialogs, {{"name", "giftDialog"}});
        screen->levelUpLayerUnloaded(nullptr);
        EXPECT_EQ(screen->isRunPlaygroundTutorial(), !giftOpen);
        EXPECT_EQ(scheduled(screen, "onLocationChangeEnded"), !giftOpen);
        EXPECT_TRUE(scheduled(screen, "changeVisualState"));
        drop(screen);
    }
}

TEST_F(TovikDialogsTest, TheTutorialPointsToThePlaygroundThenShowsTheCoinsThenTheFinalPopup) {
    NQS::UserDataService::instance()->put("PlaygroundTutorialStatus", "notstarted");
    model.level = 3;
    MoplinTovikViewController* screen = build();
    recorder.clear();
    screen->playPlaygroundTutorial();
    // The running want is closed first and the other dialogs next, so the tutorial's own want is
    // the last thing shown.
    EXPECT_EQ(recorder.names(), (Names{"babyWants.kitchen.exit", "playgroundTutorial.start", "closeAllDialogs",
                                       "playgroundTutorial.wants"}));
    EXPECT_EQ(MoplinViewController::playgroundTutorialStatus(), "started");
    engine::Node* blocker = screen->*Outlets::touchBlocker;
    engine::Node* tutorial = NQLayer::getChildByProperty(blocker, "name", "playgroundTutorial");
    engine::Node* hand = NQLayer::getChildByProperty(blocker, "name", "playgroundTutorialHand");
    ASSERT_NE(tutorial, nullptr);
    ASSERT_NE(hand, nullptr);
    // The hand's order of 4 is above the tutorial's 1, so where they overlap under the blocker the
    // hand is drawn on top.
    EXPECT_EQ(tutorial->getZOrder(), 1);
    EXPECT_EQ(hand->getZOrder(), 4);
    EXPECT_EQ(screen->getPlaygroundTutorialStage(), 1);
    EXPECT_TRUE(screen->isTutorialPopupInView());
    // The want already points the way: a second call shows nothing more.
    recorder.clear();
    screen->playPlaygroundTutorial();
    EXPECT_TRUE(recorder.names().empty());

    ASSERT_TRUE(screen->moveToLocation("playground", false, false, true));
    run(0.3f);
    recorder.clear();
    // The same call as in the kitchen, but in the playground it shows the coins and reaches stage
    // 2. The amount goes out as the text "40", taken from the model.
    screen->playPlaygroundTutorial();
    const PostRecorder::Post* currency = recorder.last("playgroundTutorial.currency");
    ASSERT_NE(currency, nullptr);
    EXPECT_EQ(currency->texts.at("currency"), "40");
    EXPECT_EQ(screen->getPlaygroundTutorialStage(), 2);

    // Stage 4 notes the coins the pet has at that point, 40, and from then on the next call goes
    // to the final pop-up and not back to the coins.
    screen->playPlaygroundTutorialStage(4);
    EXPECT_EQ(screen->getPlaygroundTutorialCoins(), 40);
    EXPECT_FALSE(screen->isTutorialPopupInView());
    recorder.clear();
    screen->playPlaygroundTutorial();
    EXPECT_EQ(recorder.count("playgroundTutorial.final"), 1);
    EXPECT_EQ(recorder.count("playgroundTutorial.currency"), 0);
    EXPECT_EQ(MoplinViewController::playgroundTutorialStatus(), "minigameplayed");
    // Between the final pop-up and its button the coins can be seen but not yet used, and the gift
    // stays hidden. The button's post releases both.
    EXPECT_TRUE((screen->*Outlets::currencyParent)->isVisible());
    EXPECT_FALSE(screen->isCurrencyAvailable());
    EXPECT_FALSE(giftShown(screen));

    post("playgroundTutorialFinal.pressed");
    EXPECT_TRUE(screen->isCurrencyAvailable());
    EXPECT_TRUE(giftShown(screen));
}

TEST_F(TovikDialogsTest, TheBackKeyClosesTheStagesPopupOnceThenReachesTheBase) {
    struct Case {
        const char* stage;
        Names taken; // what each press the tutorial takes posts, in order
        int recorded;
    };
    NQS::UserDataService::instance()->put("PlaygroundTutorialStatus", "started");
    MoplinTovikViewController* screen = build();
    // The names that close a pop-up. A press may post other recorded names too, and these are
    // filtered out so that the check is on the closing alone.
    const Names closings{"playgroundTutorial.wants.out", "playgroundTutorialShowTools.pressed",
                         "playgroundTutorial.tools.out", "playgroundTutorialFinal.pressed"};
    for (const Case& c : {Case{"playgroundTutorial.wants", {"playgroundTutorial.wants.out"}, 1},
                          // Closing the coins shows the tools, whose pop-up takes the next press.
                          Case{"playgroundTutorial.currency",
                               {"playgroundTutorialShowTools.pressed", "playgroundTutorial.tools.out"},
                               2},
                          Case{"playgroundTutorial.tools", {"playgroundTutorial.tools.out"}, 3},
                          Case{"playgroundTutorial.miniGame", {}, 4},
                          Case{"playgroundTutorial.final", {"playgroundTutorialFinal.pressed"}, 5},
                          Case{"playgroundTutorialFinal.pressed", {}, 6}}) {
        SCOPED_TRACE(c.stage);
        // Put back for each row, so a row starts from the same status whatever the one before has
        // done. The screen is the same for all rows.
        NQS::UserDataService::instance()->put("PlaygroundTutorialStatus", "started");
        post(c.stage);
        EXPECT_EQ(screen->getPlaygroundTutorialStage(), c.recorded);
        // For the coins row the first press posts the show-tools name and the second closes the
        // tools pop-up that this opened. Only the third, after the loop, gets through to the
        // cover.
        for (const std::string& expected : c.taken) {
            recorder.clear();
            androidlog::clear();
            screen->handleBackPressed("moveToCoverPage");
            Names posted;
            for (const std::string& name : recorder.names()) {
                if (std::find(closings.begin(), closings.end(), name) != closings.end()) posted.push_back(name);
            }
            EXPECT_EQ(posted, (Names{expected}));
            EXPECT_TRUE(scenesAskedFor().empty());
        }
        androidlog::clear();
        // With nothing left to close, the press goes to the base. The rows with an empty list come
        // straight here, so at stages 4 and 6 the very first press asks for the cover.
        screen->handleBackPressed("moveToCoverPage");
        EXPECT_EQ(scenesAskedFor(), (Names{"Cover"}));
    }
}

TEST_F(TovikDialogsTest, TheFinalPopupsOwnButtonLeavesTheBackKeyToTheBase) {
    NQS::UserDataService::instance()->put("PlaygroundTutorialStatus", "minigameplayed");
    MoplinTovikViewController* screen = build();
    post("playgroundTutorial.final");
    post("playgroundTutorialFinal.pressed");
    // The button's own post moves the tutorial on to stage 6, so the back key finds no final
    // pop-up to close and must not post the button's name a second time.
    EXPECT_EQ(screen->getPlaygroundTutorialStage(), 6);
    EXPECT_TRUE(screen->isCurrencyAvailable()) << "the base heard the press too";
    recorder.clear();
    screen->handleBackPressed("closePopUps");
    EXPECT_EQ(recorder.count("playgroundTutorialFinal.pressed"), 0);
}

TEST_F(TovikDialogsTest, ATutorialPostWithoutItsNameRecordsNoStage) {
    MoplinTovikViewController* screen = build();
    NQS::NotificationCenter::m_sharedInstance.postNotification("playgroundTutorial.wants");
    // The stage is read from the payload's "notificationId" and not from the name the post was
    // heard under. With no payload the stage stays at 0 and no pop-up counts as in view.
    EXPECT_EQ(screen->getPlaygroundTutorialStage(), 0);
    EXPECT_FALSE(screen->isTutorialPopupInView());
}

} // namespace
