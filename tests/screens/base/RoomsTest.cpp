// The pet screen's rooms on the sample content: the gate of a move, its
// analytics, the rooms' tool bars, help and automatic help, the home dialog
// and the drop-down menu; the tool buttons' overlays; the rewarded-ad and
// game-centre buttons.
#include "CareScreenTest.h"

#include "nqs/services/UserDataService.h"
#include "screens/minigames/GamesManager.h"
#include "screens/minigames/MiniGameTable.h"

namespace petscreentest {
namespace {

// Fixture for the room tests, and the base of the overlay and ad-button fixtures below. Protected
// members such as the screen's tools node are reached as screen->*CareState::x. That operator
// binds more loosely than ->, so a call on the result needs parentheses, as in
// (screen->*CareState::tools)->getChildrenCount().
class PetScreenRooms : public CareScreenTest {
protected:
    void SetUp() override {
        CareScreenTest::SetUp();
        // The tests compare exact lists of posts, and a check that posts is empty speaks for the
        // names listened to, not for every notification. A name added here can therefore turn up
        // in the expected lists of tests further down.
        recorder.listen({"location.alreadyThere", "kitchen.alreadyThere", "playground.tooYoung", "logAnalyticsEvent",
                         "endAnalyticsTimedEvent", "sendAnalyticsView", "setAppLocationContext", "home.dialog",
                         "home.kitchen", "home.visualState0", "home.kitchen.exit", "bedroom.levelLocked", "homeWithAd",
                         "homeWithoutAd", "InAppStoreWithAd", "InAppStoreWithoutAd", "goPlayWithAd", "goPlayWithoutAd",
                         "updateRewardedAdsLabel"});
    }
    // Returns the first recorded post whose eventName text matches, whatever the post itself is
    // called. Starting and ending a timed event both carry eventName, so an end posted earlier is
    // found before a later start. The pointer leads into recorder.posts and must not be used after
    // that is cleared; null means no match.
    static const PostRecorder::Post* event(const PostRecorder& recorder, const std::string& name) {
        for (const PostRecorder::Post& post : recorder.posts) {
            const auto found = post.texts.find("eventName");
            if (found != post.texts.end() && found->second == name) return &post;
        }
        return nullptr;
    }
    // Looks below the tools node for a child named after the room. Null means that the room's tool
    // bar is not loaded, which the tutorial cases rely on.
    static engine::Node* toolBar(SamplePetScreen* screen, const std::string& room) {
        return named(screen->*CareState::tools, room);
    }
    // A node that is visible but scaled to zero does not count as shown. Neither does null, so a
    // false result does not tell a hidden overlay from an absent one.
    static bool shown(engine::Node* node) { return node != nullptr && node->isVisible() && node->getScale() > 0; }
    // Loads a layout of this folder's "overlays" fixtures into parent; the
    // sample content stays reachable for its fonts.
    static bool loadFixture(SamplePetScreen* screen, engine::Node* parent, const std::string& file) {
        // Two places hold the content folder, the repository's state and FileUtils, and they are
        // switched together before the load and put back together after it. Switching one alone
        // would leave them pointing to different folders.
        const std::string folder = fixtures() + "/overlays";
        javatest::setState("RepositoryService.assetsDir", folder);
        engine::FileUtils::instance().setContentRoot(folder);
        engine::FileUtils::instance().addSearchPath(javatest::contentDir());
        // The result is kept rather than returned at once, so that the sample folder is restored
        // after a failed load too. The frame below still runs with the fixture folder in place.
        const bool loaded = screen->tryLoadLayer(parent, file, 0) != nullptr;
        frame();
        javatest::setState("RepositoryService.assetsDir", javatest::contentDir());
        engine::FileUtils::instance().setContentRoot(javatest::contentDir());
        return loaded;
    }
    // Finds the button by its tool id first and then the overlay inside it, so equal overlay names
    // on different buttons do not get mixed up.
    static engine::Node* overlayOf(engine::Node* root, const std::string& toolId, const std::string& overlay) {
        return MoplinViewController::getOverlay(withToolId(root, toolId), overlay);
    }
};

// The screen opens in the kitchen, so a move to the kitchen is the case of a room already entered:
// it returns false and posts the general name first, then the one with the room's name.
TEST_F(PetScreenRooms, TheCurrentRoomIsAlreadyThereAndChangesNothing) {
    SamplePetScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    // Drops whatever opening the screen has posted, so that the exact list below holds the move's
    // posts alone.
    recorder.posts.clear();
    EXPECT_FALSE(screen->moveToLocation("kitchen", false, false, false));
    EXPECT_EQ(recorder.names(), (Names{"location.alreadyThere", "kitchen.alreadyThere"}));
    EXPECT_TRUE(screen->isTouchEnabled());
}

// Three causes of refusal are set up one after another. Each is cleared before the next, so every
// refusal has a single cause, and the successful move at the end shows that the bedroom itself was
// not the obstacle.
TEST_F(PetScreenRooms, AMoveIsRefusedWhileOneRunsTheStateChangesOrAGrowthPlays) {
    SamplePetScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    screen->setLocationChanging(true);
    EXPECT_FALSE(screen->moveToLocation("bedroom", false, false, false)) << "a move is running";
    screen->setLocationChanging(false);

    screen->*CareState::visualStateChanging = true;
    EXPECT_FALSE(screen->moveToLocation("bedroom", false, false, false)) << "the pet's look is changing";
    screen->*CareState::visualStateChanging = false;

    // A precondition of the step below: the animation about to be played has to be one that the
    // screen lists as not to be interrupted, otherwise the refusal would prove nothing about
    // growth.
    ASSERT_EQ(screen->getNonInterruptableAnimations(), Names{"characterGrow"});
    ASSERT_TRUE(screen->runAnimation("characterGrow"));
    EXPECT_FALSE(screen->moveToLocation("bedroom", false, false, false)) << "the growth plays";
    EXPECT_EQ(screen->getCurrentLocation(), "kitchen");
    // Time for the growth to end. The same call that was refused before it now succeeds.
    run(5.0f);
    EXPECT_TRUE(screen->moveToLocation("bedroom", false, false, false));
    EXPECT_EQ(screen->getCurrentLocation(), "bedroom");
    EXPECT_TRUE(screen->isTouchEnabled()) << "on again once the move has ended";
}

// A refused move must leave no trace: the room stays, touches stay on and the changing flag is
// off. A flag left on would block later moves, as the test above shows.
TEST_F(PetScreenRooms, ANameThatIsNoLocationIsRefusedWithTouchesOn) {
    SamplePetScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    recorder.posts.clear();
    for (const char* name : {"attic", "diaper"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(screen->moveToLocation(name, false, false, false));
        EXPECT_EQ(screen->getCurrentLocation(), "kitchen");
        EXPECT_TRUE(screen->isTouchEnabled());
        EXPECT_FALSE(screen->isLocationChanging());
    }
    EXPECT_TRUE(recorder.posts.empty()) << "no analytics for a refused move";
    EXPECT_EQ(logLines("\"attic\" is no location"), 1);
}

// The playground needs level 5 and the pet is below that, so the press posts the tooYoung name and
// no Location_Clicked event; logAnalyticsEvent is listened to, so the exact list would reveal one.
TEST_F(PetScreenRooms, AHardLockedRoomTooYoungStaysAndItsButtonIsUntouched) {
    care.roomLevels["playground"] = 5;
    SamplePetScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    // The room buttons belong to the home dialog, so it is opened before one is looked up.
    screen->homePressed(nullptr);
    frame();
    engine::Node* button = named(screen->getView(), "homePlayground");
    ASSERT_NE(button, nullptr);
    recorder.posts.clear();
    screen->moveToLocationPressed(button);
    EXPECT_EQ(recorder.names(), Names{"playground.tooYoung"});
    EXPECT_EQ(screen->getCurrentLocation(), "kitchen");

    // The level is changed in the model alone, with no refresh of the dialog. The press reads it
    // anew, so the button found earlier now moves.
    care.roomLevels["playground"] = 1;
    screen->moveToLocationPressed(button);
    EXPECT_EQ(screen->getCurrentLocation(), "playground") << "unlocked, the same button moves";
    const PostRecorder::Post* clicked = event(recorder, "Location_Clicked");
    ASSERT_NE(clicked, nullptr);
    EXPECT_EQ(clicked->texts.at("Location_Name"), "playground");
}

// Follows two moves to show how timed events pair up: a move starts two, a general one and one
// with the room's name, and the next move ends both before it starts its own.
TEST_F(PetScreenRooms, TheFirstMoveComesFromTheCoverPageAndLaterMovesEndThePreviousRoomsEvent) {
    SamplePetScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    // As an edition enters its first room: through the gate, from nowhere.
    screen->getLocationsHelper().clearCurrentLocation();
    recorder.posts.clear();
    ASSERT_TRUE(screen->moveToLocation("bedroom", false, false, false));
    // With no previous room there is no timed event to end. The transition text names coverPage in
    // place of the missing room.
    EXPECT_EQ(recorder.count("endAnalyticsTimedEvent"), 0);
    const PostRecorder::Post* changed = event(recorder, "Location_Changed");
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(changed->texts.at("Location_Transition"), "coverPage->bedroom");
    EXPECT_EQ(changed->texts.at("timed"), "yes");
    EXPECT_NE(event(recorder, "Location_Changed bedroom"), nullptr);
    EXPECT_EQ(recorder.last("sendAnalyticsView")->texts.at("screenName"), "bedroom");
    EXPECT_EQ(recorder.last("setAppLocationContext")->texts.at("context"), "bedroom");

    recorder.posts.clear();
    ASSERT_TRUE(screen->moveToLocation("clinic", false, false, false));
    // The two ends answer the two starts of the bedroom move. They repeat that move's transition
    // text, coverPage->bedroom, not the one of the move now being made.
    ASSERT_EQ(recorder.count("endAnalyticsTimedEvent"), 2);
    EXPECT_EQ(recorder.posts[0].texts.at("eventName"), "Location_Changed");
    EXPECT_EQ(recorder.posts[0].texts.at("Location_Transition"), "coverPage->bedroom");
    EXPECT_EQ(recorder.posts[1].texts.at("eventName"), "Location_Changed bedroom");
    EXPECT_EQ(event(recorder, "Location_Changed")->texts.at("Location_Transition"), "coverPage->bedroom")
        << "the ended event comes first";
    // Positions 0 and 1 hold the ends, so the new move's own event is at 2. It is read by position
    // because event() would return the end with the same name.
    EXPECT_EQ(recorder.posts[2].texts.at("Location_Transition"), "bedroom->clinic");
}

TEST_F(PetScreenRooms, TheFirstRoomClickedInTheFirstSessionIsLoggedOnceAProcess) {
    // The session count is stored as text, and it is put in place before the screen opens.
    NQS::UserDataService::instance()->put("numOfSessions", "1");
    SamplePetScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    screen->homePressed(nullptr);
    frame();
    // The bedroom is clicked before the clinic, so the one event expected must name the bedroom.
    for (const char* room : {"homeBedroom", "homeClinic"}) {
        engine::Node* button = named(screen->getView(), room);
        ASSERT_NE(button, nullptr);
        screen->moveToLocationPressed(button);
    }
    // A second screen in the same process gets another click. The recorder is not cleared in
    // between, so the count at the end covers both screens and shows that the memory of the first
    // click outlives the screen.
    removeScreens();
    SamplePetScreen* again = open();
    ASSERT_NE(again, nullptr);
    again->homePressed(nullptr);
    frame();
    again->moveToLocationPressed(named(again->getView(), "homeBedroom"));
    int first = 0;
    for (const PostRecorder::Post& post : recorder.posts) {
        if (post.texts.count("eventName") != 0 && post.texts.at("eventName") == "First_Location_Clicked") {
            ++first;
            EXPECT_EQ(post.texts.at("Location_Name"), "bedroom");
        }
    }
    EXPECT_EQ(first, 1);
}

// Covers two rules of loading a tool bar: one that is there already is kept as the same node, and
// the playground's depends on the stored tutorial status at the time the room is entered.
TEST_F(PetScreenRooms, ATollBarAlreadyThereStaysAndThePlaygroundsWaitsForItsTutorial) {
    SamplePetScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    engine::Node* kitchen = toolBar(screen, "kitchen");
    ASSERT_NE(kitchen, nullptr);
    screen->loadTools();
    EXPECT_EQ((screen->*CareState::tools)->getChildrenCount(), 1u);
    EXPECT_EQ(toolBar(screen, "kitchen"), kitchen) << "not reloaded";

    struct Case {
        const char* status;
        bool loaded;
    };
    // The bar is held back for the first two statuses and loaded from minigameplayed on, so the
    // tutorial need not be passed for it to appear.
    for (const Case& c :
         {Case{"notstarted", false}, Case{"started", false}, Case{"minigameplayed", true}, Case{"passed", true}}) {
        SCOPED_TRACE(c.status);
        // A move to the current room returns false, which is what happens in the first pass. The
        // second operand accepts that and still fails if the pet is in some other room.
        ASSERT_TRUE(screen->moveToLocation("kitchen", false, false, false) ||
                    screen->getCurrentLocation() == "kitchen");
        // The status is written while the pet is still in the kitchen, because the move that
        // follows decides whether the bar is loaded.
        NQS::UserDataService::instance()->put("PlaygroundTutorialStatus", c.status);
        ASSERT_TRUE(screen->moveToLocation("playground", false, false, false));
        run(0.2f);
        EXPECT_EQ(toolBar(screen, "playground") != nullptr, c.loaded);
        // Back to the kitchen so that the next case really enters the playground again; from
        // inside it the move would be refused.
        ASSERT_TRUE(screen->moveToLocation("kitchen", false, false, false));
    }
}

// Four presses give three calls. The pet is at level 3: with no level set the kitchen answers, at
// 4 it does not, at 3 it does again, so an equal level is enough. The last press goes to the
// bathroom's handler.
TEST_F(PetScreenRooms, HelpRunsTheRoomsHandlerAtItsLevelAndOutsideGames) {
    SamplePetScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    screen->helpPressed(nullptr);
    care.roomLevels["kitchen"] = 4;
    screen->helpPressed(nullptr);
    care.roomLevels["kitchen"] = 3;
    screen->helpPressed(nullptr);
    ASSERT_TRUE(screen->moveToLocation("bathroom", false, false, false));
    screen->helpPressed(nullptr);
    EXPECT_EQ(screen->helpCalls(), (Names{"kitchen", "kitchen", "bathroom"}));
    EXPECT_TRUE(capture.alerts.empty());
}

TEST_F(PetScreenRooms, AutomaticHelpComesAfterTheIdleDelayAndNeverWithAFingerDown) {
    // Set before the screen opens, in seconds.
    care.autoHelpDelay = 20;
    SamplePetScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    // Counted from here the checks fall at 19, 26, 41 and 46.5 s. The first call comes between 19
    // and 26 and the second between 41 and 46.5, so help itself restarts the wait, although
    // nothing was touched.
    run(19.0f);
    EXPECT_TRUE(screen->helpCalls().empty());
    run(7.0f); // the checks come every 5 s from the screen's start: the first after 20 s idle
    EXPECT_EQ(screen->helpCalls().size(), 1u) << "the first check after 20 s";
    run(15.0f);
    EXPECT_EQ(screen->helpCalls().size(), 1u) << "20 s since the last help";
    run(5.5f);
    EXPECT_EQ(screen->helpCalls().size(), 2u);

    // A finger comes down and stays.
    const timeval ended = screen->*CareState::lastTouchEnded;
    // A finger counts as down while the last touch began later than the last one ended. One second
    // is added to make that so, and the run below carries the clock on past it.
    timeval began = ended;
    began.tv_sec += 1;
    run(1.0f);
    screen->*CareState::lastTouchBegan = began;
    // While a finger is down the idle time is -1 and not a growing number, so it cannot reach the
    // delay. The 40 s that follow are twice the delay and bring no help.
    EXPECT_EQ(screen->getIdleTime(), -1.0f);
    run(40.0f);
    EXPECT_EQ(screen->helpCalls().size(), 2u);

    // Equal times count as lifted. The idle time then runs from the end of the touch, about 40 s
    // ago here, so the limit of 30 leaves a margin.
    screen->*CareState::lastTouchEnded = began;
    EXPECT_GT(screen->getIdleTime(), 30.0f) << "lifted: idle since it was lifted";
}

// The kitchen needs level 9, far above the pet's. The 30 s are longer than the delay of 20 plus
// one check interval of 5, so an unlocked room would have had its help by then.
TEST_F(PetScreenRooms, AutomaticHelpWaitsWhileTheRoomIsLocked) {
    care.autoHelpDelay = 20;
    care.roomLevels["kitchen"] = 9;
    SamplePetScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    run(30.0f);
    EXPECT_TRUE(screen->helpCalls().empty());
}

TEST_F(PetScreenRooms, TheHomeDialogShowsTheRoomAndTheLooksAndLocksTheRooms) {
    care.roomLevels["bedroom"] = 5;
    SamplePetScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    // The number of the look is known only once the screen is open, so the name to listen to is
    // built here.
    const std::string look = "home.visualState" + std::to_string(screen->*CareState::visualState);
    recorder.listen({look});
    recorder.posts.clear();
    screen->homePressed(nullptr);
    // If the look's number is 0, its name was already listened to in SetUp and arrives twice.
    // std::unique removes only neighbouring repeats, so the order of the other posts is still
    // checked.
    Names posted = recorder.names();
    // The look's name is heard once per listener.
    posted.erase(std::unique(posted.begin(), posted.end()), posted.end());
    // The order matters: the dialog, the room, the look, the state of the ad button and last the
    // locks. The bedroom is the one room here with a level above the pet's.
    EXPECT_EQ(posted, (Names{"home.dialog", "home.kitchen", look, "homeWithoutAd", "bedroom.levelLocked"}));
    EXPECT_TRUE(screen->isHomeDialogOpen());
    engine::Node* bedroom = named(screen->getView(), "homeBedroom");
    ASSERT_NE(bedroom, nullptr);
    engine::Node* level = MoplinViewController::getOverlay(bedroom, "level");
    EXPECT_TRUE(level->isVisible());
    EXPECT_EQ(labelText(dynamic_cast<engine::LabelBMFont*>(level->getChildByTag(1))), "5");
    EXPECT_FALSE(MoplinViewController::getOverlay(named(screen->getView(), "homeKitchen"), "level")->isVisible());

    recorder.posts.clear();
    screen->homePressed(nullptr);
    EXPECT_TRUE(recorder.posts.empty()) << "open already";
    // The dialog is closed by a notification and not by a call. The exit post and the closed state
    // are checked after a second has been run.
    post("closeAllDialogs");
    run(1.0f);
    EXPECT_EQ(recorder.count("home.kitchen.exit"), 1);
    EXPECT_FALSE(screen->isHomeDialogOpen());
}

// A mini game's id in miniGameWaiting blocks the home dialog without any of the recorded posts;
// the log line names the game. The field is emptied again before the drop-down is tried.
TEST_F(PetScreenRooms, NoHomeDialogWhileAGameWaitsAndTheDropDownToggles) {
    SamplePetScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    recorder.posts.clear();
    screen->*CareState::miniGameWaiting = "tossBallTarget";
    screen->homePressed(nullptr);
    EXPECT_TRUE(recorder.posts.empty());
    EXPECT_EQ(logLines("Home dialog not available while running tossBallTarget"), 1);
    screen->*CareState::miniGameWaiting = "";

    screen->dropDownPressed(nullptr);
    // The open flag changes with the press itself, while the animation is still running. The
    // second between the presses keeps the two animations apart.
    EXPECT_TRUE(screen->isDropDownMenuOpen());
    EXPECT_TRUE(screen->isAnimationRunning("dropDownMenuOn"));
    run(1.0f);
    screen->dropDownPressed(nullptr);
    EXPECT_FALSE(screen->isDropDownMenuOpen());
    EXPECT_TRUE(screen->isAnimationRunning("dropDownMenuOff"));
}

// ---- Overlays ------------------------------------------------------------------------------------------

class PetScreenOverlays : public PetScreenRooms {};

// The pet starts at level 3. A tool of exactly that level with stock is new and shows its
// quantity, one with none left shows its price, and one above the level shows the level it needs
// and neither of the others.
TEST_F(PetScreenOverlays, StockLevelAndNewBadgesFollowTheModel) {
    care.toolLevels = {{"Bottle", 3}, {"Apple", 3}, {"Sponge", 5}};
    care.counts = {{"Bottle", 3}, {"Apple", 0}, {"Sponge", 2}};
    SamplePetScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    // shown() also looks at the scale, so time is run before overlays are read, here and after
    // later changes.
    run(1.6f);
    engine::Node* tools = screen->*CareState::tools;
    EXPECT_TRUE(shown(overlayOf(tools, "Bottle", "isNew"))) << "unlocked at this level, in stock";
    EXPECT_TRUE(shown(overlayOf(tools, "Bottle", "quantity")));
    EXPECT_EQ(labelText(dynamic_cast<engine::LabelBMFont*>(overlayOf(tools, "Bottle", "quantity")->getChildByTag(1))),
              "3");
    EXPECT_TRUE(shown(overlayOf(tools, "Apple", "currency"))) << "none left: bought with coins";
    EXPECT_FALSE(shown(overlayOf(tools, "Apple", "quantity")));
    EXPECT_FALSE(shown(overlayOf(tools, "Bottle", "lock"))) << "the lock is always hidden";

    // The model is changed directly, so the refresh is asked for by hand. At level 4 the Bottle's
    // 3 no longer equals the pet's level and its badge goes.
    care.level = 4;
    screen->updateOverlays();
    run(1.6f);
    EXPECT_FALSE(shown(overlayOf(tools, "Bottle", "isNew"))) << "no longer new a level later";

    ASSERT_TRUE(screen->moveToLocation("bathroom", false, false, false));
    run(1.6f);
    // Read again because the move has brought in another room's tool bar. The Sponge has two in
    // stock, but its level 5 is above the pet's 4, so the stock stays hidden.
    tools = screen->*CareState::tools;
    engine::Node* level = overlayOf(tools, "Sponge", "level");
    EXPECT_TRUE(shown(level)) << "above the pet's level";
    EXPECT_EQ(labelText(dynamic_cast<engine::LabelBMFont*>(NQLayer::getFirstChildWithTag(level, 1, false))), "5");
    EXPECT_FALSE(shown(overlayOf(tools, "Sponge", "quantity")));
    EXPECT_FALSE(shown(overlayOf(tools, "Sponge", "currency")));
}

// A mini game has no stock to go by. Its badge depends on the high score in the model and goes at
// the first refresh after there is one.
TEST_F(PetScreenOverlays, AMiniGameButtonIsNewUntilItsGameHasAHighScore) {
    care.toolLevels = {{"tossBallTarget", 3}};
    care.toolRooms = {{"tossBallTarget", "playground"}};
    SamplePetScreen* screen = open(4);
    ASSERT_NE(screen, nullptr);
    run(1.6f);
    engine::Node* tools = screen->*CareState::tools;
    EXPECT_TRUE(shown(overlayOf(tools, "tossBallTarget", "isNew")));
    EXPECT_EQ(screen->getOverlayNodes().count("tossBallTarget"), 1u) << "registered by its game";
    care.highScores["tossBallTarget"] = 12;
    screen->updateOverlays();
    run(1.6f);
    EXPECT_FALSE(shown(overlayOf(tools, "tossBallTarget", "isNew")));
}

// With the kitchen at level 5 the Bottle gets no overlays and is not registered, though the same
// level and stock make it new with a quantity of 3 in an open kitchen. Need bars are still
// handled, and the bedroom's shows the level of its locked room.
TEST_F(PetScreenOverlays, InALockedRoomOnlyTheNeedBarsChange) {
    care.roomLevels = {{"kitchen", 5}, {"bedroom", 5}};
    care.toolLevels = {{"Bottle", 3}};
    care.counts = {{"Bottle", 3}};
    SamplePetScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    run(1.6f);
    engine::Node* tools = screen->*CareState::tools;
    EXPECT_FALSE(shown(overlayOf(tools, "Bottle", "isNew")));
    EXPECT_FALSE(shown(overlayOf(tools, "Bottle", "quantity")));
    EXPECT_EQ(screen->getOverlayNodes().count("Bottle"), 0u);
    EXPECT_EQ(screen->getOverlayNodes().count("bedroom"), 1u) << "the bedroom's need bar, keyed by its room";
    engine::Node* bedroomBar = NQLayer::getChildByProperty(screen->getView(), "location", "bedroom");
    EXPECT_TRUE(shown(MoplinViewController::getOverlay(bedroomBar, "level")));
    EXPECT_EQ(recorder.count("bedroom.levelLocked"), 2) << "on entry and by the header's full refresh";
}

TEST_F(PetScreenOverlays, TwoButtonsOfOneKeyBothSetOnEntryTheFirstByTheRefresh) {
    care.counts = {{"Duck", 2}};
    SamplePetScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    engine::Node* tools = screen->*CareState::tools;
    ASSERT_TRUE(loadFixture(screen, tools, "ccb/twoDucks.ccbi"));
    engine::Node* ducks = named(tools, "ducks");
    ASSERT_NE(ducks, nullptr);
    // Both buttons have the same tool id, so a search by id cannot tell them apart. The slots are
    // taken by their position among the children instead.
    auto quantity = [&](int index) {
        engine::Node* slot = ducks->getChildren().at(static_cast<std::size_t>(index));
        engine::Node* overlay = NQLayer::getChildByProperty(slot, "overlayId", "quantity");
        return labelText(dynamic_cast<engine::LabelBMFont*>(overlay->getChildByTag(1)));
    };
    EXPECT_EQ(quantity(0), "2");
    EXPECT_EQ(quantity(1), "2");
    // On entry each button set itself to 2. The refresh goes through the registered nodes, one for
    // a key, so 5 reaches the first button and the second keeps its 2.
    care.counts["Duck"] = 5;
    screen->updateOverlays();
    EXPECT_EQ(quantity(0), "5");
    EXPECT_EQ(quantity(1), "2") << "one node per key: the first registered";
}

TEST_F(PetScreenOverlays, ARequestIsAnsweredFromTheForegroundBeforeTheBackground) {
    care.toolLevels = {{"Duck", 3}};
    care.counts = {{"Duck", 1}};
    SamplePetScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    // The same layout goes into both layers, so the request has two possible targets and the badge
    // shows which one was taken.
    ASSERT_TRUE(loadFixture(screen, screen->*CareState::background, "ccb/duckSlot.ccbi"));
    ASSERT_TRUE(loadFixture(screen, screen->*CareState::foreground, "ccb/duckSlot.ccbi"));
    post("RequestUpdateOverlay", payload("toolId", "Duck"));
    // isVisible() is used and not shown(), because no time is run between the request and this
    // check.
    EXPECT_TRUE(overlayOf(screen->*CareState::foreground, "Duck", "isNew")->isVisible());
    EXPECT_FALSE(overlayOf(screen->*CareState::background, "Duck", "isNew")->isVisible());

    (screen->*CareState::foreground)->removeAllChildren(true);
    post("RequestUpdateOverlay", payload("toolId", "Duck"));
    EXPECT_TRUE(overlayOf(screen->*CareState::background, "Duck", "isNew")->isVisible()) << "else the background";
    // A request without a payload is logged and otherwise passed over.
    post("RequestUpdateOverlay");
    EXPECT_EQ(logLines("onUpdateOverlayRequest: the payload has no \"toolId\""), 1);
}

// ---- Rewarded-ad and game-centre buttons ---------------------------------------------------------------------

class PetScreenAdButtons : public PetScreenRooms {
protected:
    // Null means either that the screen did not open or that the move was refused, so one
    // assertion in the caller covers both.
    SamplePetScreen* openPlayground() {
        SamplePetScreen* screen = open();
        if (screen != nullptr && !screen->moveToLocation("playground", false, false, false)) return nullptr;
        run(0.2f);
        return screen;
    }
};

// The ad is ready when the room is entered and gone by the time of the press. The press therefore
// has to ask again and may not rely on the button being visible.
TEST_F(PetScreenAdButtons, WithoutAReadyAdThePressShowsComingSoonAndNothingElse) {
    adReady(true);
    SamplePetScreen* screen = openPlayground();
    ASSERT_NE(screen, nullptr);
    engine::Node* ads = screen->*CareState::rewardedAdsButton;
    ASSERT_NE(ads, nullptr) << "bound again by the playground's tool bar";
    engine::Node* button = withToolId(ads, "showRewardedAd");
    EXPECT_TRUE(button->isVisible());
    EXPECT_FALSE(withToolId(ads, "comingSoon")->isVisible());

    adReady(false);
    recorder.posts.clear();
    screen->showRewardedAdPressed(button);
    run(1.0f);
    EXPECT_FALSE(button->isVisible());
    EXPECT_TRUE(withToolId(ads, "comingSoon")->isVisible());
    // Label updates are the one kind of post allowed here; a click event or a dialog's name would
    // fail the comparison.
    for (const PostRecorder::Post& post : recorder.posts) {
        EXPECT_EQ(post.name, "updateRewardedAdsLabel") << "no click reported, no dialog told";
    }
    EXPECT_TRUE(javatest::callsTo("RewardedAdsServiceBridge", "showAd").empty());
}

TEST_F(PetScreenAdButtons, ThePressReportsItsButtonAndAsksForTheAdHalfASecondLater) {
    adReady(true);
    SamplePetScreen* screen = openPlayground();
    ASSERT_NE(screen, nullptr);
    struct Case {
        engine::Node* sender;
        const char* uniqueId;
    };
    engine::Node* button = withToolId(screen->*CareState::rewardedAdsButton, "showRewardedAd");
    // The bridge's list of calls grows over both cases, so the expected number is carried along: 0
    // at 0.45 s and 1 at 0.55 s for the first press, then 1 and 2 for the second.
    std::size_t asked = 0;
    for (const Case& c : {Case{button, "showRewardedAdPlayground"}, Case{nullptr, "Unknown"}}) {
        SCOPED_TRACE(c.uniqueId);
        recorder.posts.clear();
        screen->showRewardedAdPressed(c.sender);
        const PostRecorder::Post* clicked = event(recorder, "Rewarded_Ads_Button_Clicked");
        ASSERT_NE(clicked, nullptr);
        EXPECT_EQ(clicked->texts.at("Location_Name"), c.uniqueId);
        run(0.45f);
        EXPECT_EQ(javatest::callsTo("RewardedAdsServiceBridge", "showAd").size(), asked);
        run(0.1f);
        EXPECT_EQ(javatest::callsTo("RewardedAdsServiceBridge", "showAd").size(), ++asked);
        // Ends the ad in the bridge's state, so that the second press starts from the same
        // situation as the first.
        javatest::setState("RewardedAdsServiceBridge.adPlaying", "false");
    }
}

TEST_F(PetScreenAdButtons, OnlyOpenDialogsHearOfTheAdAndTheLabelCarriesRewardAndCoins) {
    care.coins = 1200;
    SamplePetScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    recorder.posts.clear();
    // With no dialog open the label is still updated, but none of the three dialogs is told.
    screen->updateRewardedAdsButton(true);
    EXPECT_EQ(recorder.count("updateRewardedAdsLabel"), 1);
    EXPECT_EQ(recorder.count("InAppStoreWithAd") + recorder.count("homeWithAd") + recorder.count("goPlayWithAd"), 0)
        << "no dialog is open";
    const PostRecorder::Post* label = recorder.last("updateRewardedAdsLabel");
    EXPECT_EQ(label->texts.at("reward"), "+50");
    EXPECT_EQ(label->texts.at("currency"), "1,200");

    screen->homePressed(nullptr);
    for (const bool ready : {true, false}) {
        SCOPED_TRACE(ready);
        recorder.posts.clear();
        screen->updateRewardedAdsButton(ready);
        Names told;
        for (const PostRecorder::Post& post : recorder.posts) {
            // Analytics are left out of this list and checked separately below, since the event
            // appears in just one of the two cases.
            if (post.name != "logAnalyticsEvent") told.push_back(post.name);
        }
        EXPECT_EQ(told, (Names{"updateRewardedAdsLabel", ready ? "homeWithAd" : "homeWithoutAd"}));
        EXPECT_EQ(event(recorder, "Rewarded_Ads_Button_Appeared") != nullptr, ready) << "reported only when ready";
    }
    recorder.posts.clear();
    // The location in the event is the button's id with the dialog's name added as it stands,
    // hence the small h.
    screen->updateDialogRewardedAdsButton("home", true, false, true);
    EXPECT_EQ(event(recorder, "Rewarded_Ads_Button_Appeared")->texts.at("Location_Name"), "showRewardedAdhome");
}

TEST_F(PetScreenAdButtons, TheGameCentreButtonOpensWhatItsActionNames) {
    SamplePetScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    engine::Node* button = NQLayer::getChildByProperty(screen->getView(), "action", "leaderboard");
    ASSERT_NE(button, nullptr);
    screen->gameCenterPressed(button);
    // A press without a sender has no action to read and opens nothing, so the count below stays
    // at one.
    screen->gameCenterPressed(nullptr);
    ASSERT_EQ(javatest::callsTo("GoogleServiceBridge", "showLeaderboards").size(), 1u);
    EXPECT_TRUE(javatest::callsTo("GoogleServiceBridge", "showAchievements").empty());
}

TEST_F(PetScreenAdButtons, TheGameCentreButtonShowsOnlyWithTheGoogleStoreFromTheStart) {
    for (const char* store : {"google", "amazon", ""}) {
        SCOPED_TRACE(store);
        // The store is set before the screen opens, because the button's visibility is settled at
        // the start. Removing the screens at the end of a pass gives the next store a fresh one.
        javatest::setState("ConfigurationService.store", store);
        SamplePetScreen* screen = open();
        ASSERT_NE(screen, nullptr);
        engine::Node* button = NQLayer::getChildByProperty(screen->getView(), "action", "leaderboard");
        ASSERT_NE(button, nullptr);
        // Before any dialog: the drop-down shows it as soon as it opens.
        EXPECT_EQ(button->isVisible(), std::string(store) == "google");
        removeScreens();
        frame();
    }
}

} // namespace
} // namespace petscreentest
