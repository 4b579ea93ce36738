// The first edition's pet screen on the sample content: the scene "Mibbi",
// creation in the room of the index, a move as one ordered transcript ended
// by the old room's leave timeline, the arrows and presses, the wants' room,
// the level-up dialog and the awards.
#include "MibbiScreenTest.h"

#include "SourcePath.h"

#include "framework/nodes/NQPressableNode.h"
#include "framework/sprites/NQSprite.h"
#include "screens/scenes/MoplinSceneManager.h"
#include "shell/popups/PopupsMgr.h"

#include <engine/Array.h>
#include <engine/Director.h>
#include <engine/Layer.h>
#include <engine/Scene.h>
#include <engine/Touch.h>

namespace mibbitest {
namespace {

using MibbiRooms = MibbiScreenTest;

// Drives the pet screen through its public presses and moves, then checks the room it stands in,
// the layers loaded and the posts in the shared log. Most tests open the screen, clear the log so
// that entry posts do not count, act, let the move's timelines run, and compare positions in the
// log. Expectations placed before settling describe a move under way, those after it a finished
// one. Where a test runs several cases on one screen, each case starts from the state the last one
// left.
TEST_F(MibbiRooms, MibbiBuildsThisScreenInTheKitchenAndItsRowCannotBeReplaced) {
    EXPECT_TRUE(MoplinSceneManager::hasScene("Mibbi"));
    // A false result means the name was already taken; the null-returning builder must not
    // displace the real one, which the rest of the test then builds.
    EXPECT_FALSE(MoplinSceneManager::registerScene("Mibbi", [](GameCharacterInterface&) { return nullptr; }));
    ASSERT_TRUE(MoplinSceneManager().replaceScene("Mibbi", mibbi));
    run(0.5f);
    engine::Node* layer = engine::Director::instance().getRunningScene()->getChildByTag(1);
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->getChildrenCount(), 1u);
    auto* view = dynamic_cast<NQLayer*>(layer->getChildren()[0]);
    ASSERT_NE(view, nullptr);
    // The scene holds only the view, so the controller is reached through it.
    auto* screen = dynamic_cast<MoplinMibbiViewController*>(view->getViewController());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getCurrentLocation(), "kitchen");
    EXPECT_TRUE(capture.alerts.empty());
}

TEST_F(MibbiRooms, CreationStartsInTheIndexsRoomAtOnceAndDressesOrUndressesAfterTheEntry) {
    struct Case {
        int index;
        const char* room;
        const char* dressing;
        const char* other;
    };
    for (const Case& c : {Case{0, "kitchen", "dressCharacter", "undressCharacter"},
                          Case{1, "bathroom", "undressCharacter", "dressCharacter"}}) {
        SCOPED_TRACE(c.room);
        log.clear();
        // Taken before creation and compared afterwards, so the check does not depend on which
        // index earlier tests left behind.
        const std::int16_t popupBefore = qvServices::PopupsMgr::instance()->getCurrentSceneIndex();
        MoplinMibbiViewController* screen = MoplinMibbiViewController::create(mibbi, c.index);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getCurrentLocation(), c.room);
        EXPECT_NE(named(screen->*MibbiState::background, c.room), nullptr) << "loaded at once";
        EXPECT_NE(named(screen->*MibbiState::foreground, c.room), nullptr);
        EXPECT_FALSE(screen->isLocationChanging());
        EXPECT_EQ(qvServices::PopupsMgr::instance()->getCurrentSceneIndex(), popupBefore) << "no pop-up";
        // With no old room to leave, creation must not tell any room's exit.
        for (const auto& [room, need] : MoplinMibbiViewController::rooms()) EXPECT_EQ(logCount(room + ".exit"), 0);
        EXPECT_EQ(logCount("location.changeStarted"), 0);
        // The log length before the view joins the scene. Searching from here separates posts made
        // on entry from those made during creation.
        const int created = static_cast<int>(log.size());
        scene()->addChild(screen->getView());
        frame();
        frame();
        const int entered = logIndex(std::string(c.room) + ".enter", created);
        ASSERT_GE(entered, 0);
        EXPECT_GT(logIndex(c.dressing, entered), entered) << "after the entry";
        // The wrong dressing call must be absent as well: the kitchen dresses the pet and the
        // bathroom undresses it.
        EXPECT_EQ(logIndex(c.other, entered), -1);
        // The first case's screen has to leave before the second is created, or both would post
        // into the same log.
        removeScreens();
        frame();
    }
}

TEST_F(MibbiRooms, ALaterMoveIsOneOrderedTranscriptEndedByTheOldRoomsLeave) {
    struct Case {
        bool toolsAtHome;
        bool categoryOpen;
        const char* toolsExit;
    };
    // The same move from two starting states: tool buttons at home with no category open, and
    // buttons away with Hats open. They differ in which tools exit is told and in whether the side
    // panel exits.
    for (const Case& c : {Case{true, false, "kitchen.tools1exit"}, Case{false, true, "kitchen.tools2exit"}}) {
        SCOPED_TRACE(c.toolsExit);
        MoplinMibbiViewController* screen = open();
        ASSERT_NE(screen, nullptr);
        screen->*MibbiState::toolButtonsAtHome = c.toolsAtHome;
        if (c.categoryOpen) {
            // The state is set directly instead of by pressing a category; the empty node gives
            // the side panel content to take away.
            screen->*MibbiState::openCategory = "Hats";
            (screen->*MibbiState::sidePanel)->addChild(engine::Node::create());
        }
        log.clear();
        screen->nextScenePressed(nullptr);
        EXPECT_TRUE(screen->isLocationChanging());
        // Read before settling, while the move is still running.
        EXPECT_EQ(qvServices::PopupsMgr::instance()->getCurrentSceneIndex(), 2) << "the bathroom's placement";
        settle();
        // The old room's leave starts on its ".exit"; its end unloads the
        // room and ends the move before its own ".end" is told.
        const Names order = {c.toolsExit,        "kitchen.exit",           "kitchenLeave.start",   "bathroom.enter",
                             "undressCharacter", "location.changeStarted", "location.changeEnded", "locationChanged",
                             "kitchenLeave.end"};
        int at = -1;
        for (const std::string& name : order) {
            // Each name must appear after the one before it, but other posts may lie between:
            // positions 0, 2 and 5 pass.
            const int found = logIndex(name, at + 1);
            EXPECT_GT(found, at) << name << " in " << testing::PrintToString(log);
            // A missing name returns -1 and fails above. Keeping the larger value holds the place,
            // so the remaining names are still checked in order.
            at = std::max(at, found);
        }
        EXPECT_EQ(logCount("kitchen.sidePanelExit"), c.categoryOpen ? 1 : 0);
        EXPECT_EQ(logCount("kitchen.exit"), 1);
        EXPECT_EQ(logCount("location.changeEnded"), 1);
        EXPECT_FALSE(screen->isLocationChanging());
        for (engine::Node* parent :
             {screen->*MibbiState::background, screen->*MibbiState::foreground, screen->*MibbiState::tools}) {
            EXPECT_EQ(named(parent, "kitchen"), nullptr) << "the old room's layers went";
            EXPECT_NE(named(parent, "bathroom"), nullptr);
        }
        // Holds in the second case too, where the buttons started away from home.
        EXPECT_TRUE(screen->areToolButtonsAtHome());
        removeScreens();
        frame();
    }
}

TEST_F(MibbiRooms, AMoveFinishesOnceBothSceneLayersHaveArrivedInEitherOrder) {
    // Rooms whose background (the bathroom) or foreground (the bedroom)
    // loads its picture in the background.
    const std::string fixtures = testsupport::sourceFolder(__FILE__) + "/fixtures/async";
    // SetUp has already pointed both settings at the sample content, so they are replaced here,
    // before the screen loads its first room.
    javatest::setState("RepositoryService.assetsDir", fixtures);
    engine::FileUtils::instance().setContentRoot(fixtures);
    MoplinMibbiViewController* screen = open();
    ASSERT_NE(screen, nullptr);
    for (const char* room : {"bathroom", "bedroom"}) {
        SCOPED_TRACE(room);
        const std::string previous = screen->getCurrentLocation();
        log.clear();
        screen->nextScenePressed(nullptr);
        // The current location changes at once, while the old room's exit still waits for the
        // layers.
        ASSERT_EQ(screen->getCurrentLocation(), room);
        EXPECT_EQ(logCount(previous + ".exit"), 0) << "one layer is still on its way";
        EXPECT_EQ(logCount(std::string(room) + ".enter"), 0);
        // Picture loading takes an unfixed number of frames, so up to five are run, stopping as
        // soon as the exit is told.
        for (int i = 0; i < 5 && logCount(previous + ".exit") == 0; ++i) frame();
        EXPECT_EQ(logCount(previous + ".exit"), 1) << "told once both are in";
        EXPECT_GT(logIndex(std::string(room) + ".enter"), logIndex(previous + ".exit"));
        settle();
        // Counted again after settling, so a second layer's arrival cannot have told the exit
        // twice.
        EXPECT_EQ(logCount(previous + ".exit"), 1);
        EXPECT_FALSE(screen->isLocationChanging()) << "the old room's leave ended the move";
        EXPECT_EQ(named(screen->*MibbiState::background, previous), nullptr);
        EXPECT_TRUE(named(screen->*MibbiState::background, room)->isVisible());
    }
}

TEST_F(MibbiRooms, ArrowsAndPresses) {
    MoplinMibbiViewController* screen = open();
    ASSERT_NE(screen, nullptr);
    // Puts the playground above the pet's level for the whole table; the tooYoung case relies on
    // it.
    mibbi.roomLevels["playground"] = 5;
    struct Case {
        const char* name;
        std::function<void()> act;
        const char* room;
        const char* posted;
    };
    // The cases form one walk and their order matters: the wrap to the clinic sets up the wrap
    // back to the kitchen, and the diaper case sets up the return from it.
    const std::vector<Case> cases = {
        {"prev from the first room wraps to the last", [&] { screen->prevScenePressed(nullptr); }, "clinic", nullptr},
        {"next from the last room wraps to the first", [&] { screen->nextScenePressed(nullptr); }, "kitchen", nullptr},
        {"ignored while a move runs",
         [&] {
             screen->setLocationChanging(true);
             screen->nextScenePressed(nullptr);
             // Cleared again within the case, or the presses that follow would be ignored as well.
             screen->setLocationChanging(false);
         },
         "kitchen", nullptr},
        {"a room above the pet's level", [&] { screen->moveToLocationOnPress(nullptr, true, "playground"); }, "kitchen",
         "playground.tooYoung"},
        {"no such location", [&] { screen->moveToLocationOnPress(nullptr, true, "attic"); }, "kitchen", nullptr},
        {"into the diaper view with a dirty diaper",
         [&] {
             screen->dirtDiaper();
             screen->diaperPressed(nullptr);
         },
         "diaper", nullptr},
        {"back from the diaper view to the room left", [&] { screen->nextScenePressed(nullptr); }, "kitchen", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        c.act();
        settle();
        EXPECT_EQ(screen->getCurrentLocation(), c.room);
        if (c.posted != nullptr) {
            EXPECT_EQ(logCount(c.posted), 1);
        }
    }
    // Compared after the whole walk, so it also shows that no other case raised an alert.
    EXPECT_EQ(capture.alerts, Names{"Location Not Found: attic"});
}

TEST_F(MibbiRooms, APressOnARoomAboveThePetsLevelIsReleased) {
    mibbi.roomLevels["playground"] = 5;
    MoplinMibbiViewController* screen = open();
    ASSERT_NE(screen, nullptr);
    // The home button is looked up only after this press and a frame.
    screen->homePressed(nullptr);
    frame();
    auto* button = dynamic_cast<NQPressableSprite*>(named(screen->getView(), "homePlayground"));
    ASSERT_NE(button, nullptr);
    engine::Touch touch(0);
    button->touchBegan(&touch, nullptr);
    // Without a real press first, the released check below would pass for nothing.
    ASSERT_TRUE(button->isPressed());
    log.clear();
    // With an empty room name, the room is taken from the pressed button, as the playground post
    // shows.
    screen->moveToLocationOnPress(button, false, "");
    EXPECT_EQ(logCount("playground.tooYoung"), 1);
    EXPECT_FALSE(button->isPressed()) << "released";
    EXPECT_EQ(screen->getCurrentLocation(), "kitchen");
}

TEST_F(MibbiRooms, WantsPointToTheLowestNeedsRoomOrTheDiaperAndWaitBelowTheLowerLimit) {
    MoplinMibbiViewController* screen = open();
    ASSERT_NE(screen, nullptr);
    // Love is left out and reads 80. Health is lowest at 10 but is excluded, so Fun at 20 decides
    // and the answer is the playground.
    mibbi.needs = {{"Hunger", 90}, {"Hygiene", 70}, {"Energy", 40}, {"Fun", 20}, {"Health", 10}};
    EXPECT_EQ(screen->selectNeedForWants(false), "playground") << "Health left out with every injury healed";
    // With Fun excluded as well, Energy at 40 is the lowest need left, and its room is the
    // bedroom.
    mibbi.moodToPlay = false;
    EXPECT_EQ(screen->selectNeedForWants(false), "bedroom") << "Fun left out when not in the mood";
    // An active spot group brings Health back in, and its 10 is below every other need.
    mibbi.activeGroups.insert("Spikes");
    EXPECT_EQ(screen->selectNeedForWants(false), "clinic") << "the lowest need's room";

    screen->dirtDiaper();
    EXPECT_EQ(screen->selectNeedForWants(false), "diaper");
    // Hunger falls from 90 to 40, under the model's limit of 60, which silences the wants while
    // the pet is in the kitchen.
    mibbi.needs["Hunger"] = 40; // the kitchen's own need, below the lower limit
    EXPECT_EQ(screen->selectNeedForWants(false), "") << "even with the diaper due";
    // Passing true gets the diaper answer in spite of the low need.
    EXPECT_EQ(screen->selectNeedForWants(true), "diaper");
}

TEST_F(MibbiRooms, TheLevelUpDialogListsTheToolsInTheInventoryOfTheVisualState) {
    MoplinMibbiViewController* screen = open();
    ASSERT_NE(screen, nullptr);
    struct Case {
        int state;
        const char* ccbi;
    };
    PostRecorder items;
    // Both outcomes are listened for, so comparing the whole list of names also proves that the
    // other one was not posted.
    items.listen({"levelUp.items", "noToolsUnlocked"});
    for (const Case& c : {Case{3, "ccb/CCBs/UI/dialogs/levelUp/levelUpInventory.ccbi"},
                          Case{4, "ccb/CCBs/UI/dialogs/levelUp/levelUpInventoryVs4.ccbi"},
                          Case{5, "ccb/CCBs/UI/dialogs/levelUp/levelUpInventoryVs5.ccbi"}}) {
        SCOPED_TRACE(c.state);
        mibbi.visualState = c.state;
        items.clear();
        engine::Array* tools = engine::Array::create();
        tools->addObject(engine::String::create("Banana"));
        screen->launchLevelUpDialog(tools);
        ASSERT_EQ(items.names(), Names{"levelUp.items"});
        EXPECT_EQ(items.posts[0].texts.at("ccbi"), c.ccbi);
    }
    items.clear();
    // An empty array takes the other path: no inventory is posted, only the notice that nothing
    // was unlocked.
    screen->launchLevelUpDialog(engine::Array::create());
    EXPECT_EQ(items.names(), Names{"noToolsUnlocked"});
}

TEST_F(MibbiRooms, ClosingTheLevelUpDialogAtLevelThreeBeforeThePlaygroundTutorialKeepsAClearBlocker) {
    NQS::UserDataService::instance()->put("PlaygroundTutorialStatus", "notstarted");
    // The playground's required level is unset and so reads 1, which makes it open to this pet.
    mibbi.level = 3;
    MoplinMibbiViewController* screen = open();
    ASSERT_NE(screen, nullptr);
    screen->levelUpLayerUnloaded(nullptr);
    NQPressableLayerColor* blocker = screen->*MibbiState::touchBlocker;
    ASSERT_NE(blocker, nullptr);
    EXPECT_TRUE(blocker->isVisible());
    // Visible with zero opacity: the blocker is active without darkening the screen.
    EXPECT_EQ(blocker->getOpacity(), 0);

    // The blocker is still up from the first close, so it is lowered before checking that the next
    // close leaves it down.
    screen->deactivateTouchBlocker();
    mibbi.roomLevels["playground"] = 5;
    screen->levelUpLayerUnloaded(nullptr);
    EXPECT_FALSE(blocker->isVisible()) << "the playground still closed: no tutorial to wait for";
    // Reopens the playground, so that the last check depends on the tutorial status alone.
    mibbi.roomLevels.clear();

    NQS::UserDataService::instance()->put("PlaygroundTutorialStatus", "passed");
    screen->levelUpLayerUnloaded(nullptr);
    EXPECT_FALSE(blocker->isVisible()) << "the tutorial done: touches stay free";
    // The service is shared between tests, so the stored status is removed at the end.
    NQS::UserDataService::instance()->remove("PlaygroundTutorialStatus");
}

TEST_F(MibbiRooms, TheProfileGetsThePetsDataAndItsCloseReloadsTheSpots) {
    MoplinMibbiViewController* screen = open();
    ASSERT_NE(screen, nullptr);
    screen->dirtDiaper();
    screen->updateDiaperNode();
    // The diaper has to be showing first, or its hiding under the profile would prove nothing.
    ASSERT_TRUE(shown(screen->*MibbiState::dirtyDiaper));
    PostRecorder posts;
    posts.listen({"Profile.data"});
    log.clear();
    screen->profilePressed(nullptr);
    ASSERT_EQ(posts.posts.size(), 1u);
    EXPECT_EQ(
        posts.posts[0].texts,
        (std::map<std::string, std::string>{
            {"name", "Mibbi"}, {"level", "Level 3"}, {"age", "2 Months old"}, {"notificationId", "Profile.data"}}));
    EXPECT_GT(logIndex("characterState1"), logIndex("Profile.data"));
    EXPECT_TRUE(screen->isProfileOpen());
    EXPECT_FALSE(shown(screen->*MibbiState::dirtyDiaper)) << "not over the dialog";
    // This same call showed the diaper before the profile opened; now it must leave it hidden.
    screen->updateDiaperNode();
    EXPECT_FALSE(shown(screen->*MibbiState::dirtyDiaper)) << "nor brought back while it is open";

    log.clear();
    post("beforeProfileDialogClose");
    EXPECT_FALSE(screen->isProfileOpen());
    // The reload posts are searched from this position, so each must follow showAllSpots. Their
    // order between themselves is left open.
    const int spots = logIndex("showAllSpots");
    ASSERT_GE(spots, 0);
    EXPECT_GT(logIndex("kitchen.reloaded", spots), spots);
    EXPECT_GT(logIndex("reloadSpots", spots), spots);
}

TEST_F(MibbiRooms, TheAwardsListHasTheNineAwardsInOrder) {
    MoplinMibbiViewController* screen = open();
    ASSERT_NE(screen, nullptr);
    // The rows are only counted; the names and their order are checked on the static list.
    engine::Dictionary* items = screen->buildAwardItems();
    auto* rows = dynamic_cast<engine::Array*>(items->objectForKey("items"));
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->count(), 9u);
    EXPECT_EQ(MoplinMibbiViewController::awards(),
              (Names{"GrowingUp", "YummyMommy", "BabyStylist", "BestAtSleeping", "FunTimeMommy", "TushWiper",
                     "QualifiedDoctor", "TidyBaby", "GoodListener"}));
}

} // namespace
} // namespace mibbitest
