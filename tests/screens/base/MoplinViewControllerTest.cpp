// The pet-screen base on the sample screen: construction and the start
// sequence, the lifecycle, and the bodies of the helpers' interface.
#include "PetScreenTest.h"

#include "framework/nodes/NQPressableNode.h"
#include "framework/view/NQLayer.h"
#include "nqs/services/UserDataService.h"
#include "shell/popups/PopupsMgr.h"

#include <engine/Layer.h>

namespace petscreentest {
namespace {

class PetScreenBase : public PetScreenTest {};

struct Listener : engine::Object {
    void done(engine::Object*) {}
};

// Every name the screen observes, in the order it subscribes.
const Names kObserved = {"CurrencyChanged",
                         "NotifLampOn",
                         "NotifLampOff",
                         "NotifMobileOn",
                         "NotifMobileOff",
                         "lightsOn",
                         "lightsOff",
                         "alarmClock.pressed",
                         "handleGiftPrize",
                         "loadMiniGameDialog",
                         "miniGame.start",
                         "closeMiniGameOverDialog.pressed",
                         "homeMiniGameOverDialog.pressed",
                         "homeMiniGamePause.pressed",
                         "resumeLastMiniGame.pressed",
                         "closeResumeLastMiniGame.pressed",
                         "ApplyInfluence",
                         "location.changeEnded",
                         "MilestoneAchieved",
                         "localNotification",
                         "CreateInfluence",
                         "RequestUpdateOverlay",
                         "characterBody.rubbed",
                         "characterName.editingDidEnd",
                         "pauseBackgroundMusic",
                         "resumeBackgroundMusic",
                         "activateTouchBlocker",
                         "deactivateTouchBlocker",
                         "applicationWillEnterForeground",
                         "backButtonReaction",
                         "generateCoins",
                         "playgroundTutorialShowTools.pressed",
                         "playgroundTutorialFinal.pressed",
                         "ActivateSpot",
                         "HandBackButton.pressed"};

// A name missing from the screen's bindings raises an alert when called, which is how the first
// test uses this list.
const Names kHandlers = {"dropDownPressed",
                         "mutePressed",
                         "levelUpPressed",
                         "levelDownPressed",
                         "homePressed",
                         "giftPressed",
                         "startMiniGamePressed",
                         "awardItemPressed",
                         "awardRewardPressed",
                         "showRewardedAdPressed",
                         "gameCenterPressed",
                         "needBarPressed",
                         "moveToLocationPressed",
                         "babyWantsPressed",
                         "tutorialPressed",
                         "characterBodyPressed",
                         "helpPressed",
                         "profilePressed",
                         "headerLayerLoaded",
                         "headerLayerUnloaded",
                         "dailyBonusLayerUnloaded",
                         "miniGamesFinishDialogLayerUnloaded",
                         "retryLastMiniGamePressed",
                         "headerForMiniGameLayerUnloaded",
                         "awardsLayerUnloaded",
                         "profileLayerUnloaded",
                         "homeLayerUnloaded",
                         "levelUpLayerLoaded",
                         "prevScenePressed",
                         "nextScenePressed"};

TEST_F(PetScreenBase, BuildingWakesThePetBindsTheLayoutAndReadsItsTimelines) {
    NQS::NotificationCenter& centre = NQS::NotificationCenter::m_sharedInstance;
    // Objects built along with the screen may register names too, so the growth is only bounded
    // from below here; the exact count is checked in the next test.
    const int before = centre.getTotalRegistrationsCount();
    SamplePetScreen* screen = build(0, false);
    ASSERT_NE(screen, nullptr);
    // The second argument leaves the screen out of the scene, so no parent view keeps it; the test
    // holds a reference until its last line.
    screen->retain();

    EXPECT_EQ(log, Names{"setSleepingMode 0"}) << "awake, and no first-play reset";
    EXPECT_GE(centre.getTotalRegistrationsCount() - before, static_cast<int>(kObserved.size()));
    // The log and the registrations are checked first, since a handler may change either. The null
    // sender is part of the check: each handler must cope with it.
    for (const std::string& name : kHandlers) screen->callMenuHandlerNamed(name, nullptr);
    EXPECT_TRUE(capture.alerts.empty()) << "every handler is bound";
    EXPECT_NE(screen->*Outlets::background, nullptr);
    EXPECT_NE(screen->*Outlets::touchBlocker, nullptr);
    EXPECT_NE(screen->*Outlets::miniGame, nullptr);
    EXPECT_EQ(screen->getNonInterruptableAnimations(), (Names{"eat", "bath"}));
    EXPECT_EQ(screen->getCurrentLocation(), "kitchen");
    EXPECT_EQ(screen->getNeedFromCurrentLocation(), "Hunger");
    EXPECT_EQ(screen->getLocationFromNeed("Health"), "clinic");

    // Without auto-help delay there is no automatic-help step; with one there is.
    auto* scheduler = engine::Director::instance().getScheduler();
    EXPECT_FALSE(scheduler->isScheduled(screen, "launchAutoHelp"));
    EXPECT_TRUE(scheduler->isScheduled(screen, "activateSpotsPeriodic"));
    // The delay is read while a screen is built, so a second screen is needed to show the step
    // that the first one went without.
    model.autoHelpDelay = 20;
    SamplePetScreen* helped = build(0, false);
    ASSERT_NE(helped, nullptr);
    EXPECT_TRUE(scheduler->isScheduled(helped, "launchAutoHelp"));
    screen->release();
}

TEST_F(PetScreenBase, TheScreenObservesEachOfItsNames) {
    NQS::NotificationCenter& centre = NQS::NotificationCenter::m_sharedInstance;
    SamplePetScreen* screen = build();
    ASSERT_NE(screen, nullptr);
    // Observers are told apart by address, and with several base classes the address depends on
    // the base. The cast has to name the one used for subscribing, or the probe would not match.
    void* owner = static_cast<NQViewController*>(screen);
    for (const std::string& name : kObserved) {
        SCOPED_TRACE(name);
        // A refused registration is the proof: the centre turns down a name and owner it already
        // holds. Had one been missing, the empty callback would have been added instead.
        EXPECT_FALSE(centre.addObserver(name, owner, {})) << "the screen already observes it";
    }
    // Its names, and the controller's own one for the background: no more.
    const int withScreen = centre.getTotalRegistrationsCount();
    // Removing by owner takes away the 35 listed names and the one of the controller, so the drop
    // must be 36. A name subscribed but not listed makes it larger.
    centre.removeObserver(owner);
    EXPECT_EQ(withScreen - centre.getTotalRegistrationsCount(), static_cast<int>(kObserved.size()) + 1);
}

TEST_F(PetScreenBase, ABareLayoutHasNoNonInterruptableTimelinesAndABlockerlessScreenIsHarmless) {
    // The content is chosen before the build, which reads the layout. With no blocker in it, the
    // direct calls and the posts must both pass without touching one; getting past them is the
    // check.
    useContent("bare");
    SamplePetScreen* screen = build();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->getNonInterruptableAnimations().empty());
    MoplinViewControllerInterface& asHelpersSeeIt = *screen;
    asHelpersSeeIt.activateTouchBlocker();
    asHelpersSeeIt.deactivateTouchBlocker();
    post("activateTouchBlocker");
    post("deactivateTouchBlocker");
    screen->cleanTouchBlocker();
    EXPECT_EQ(asHelpersSeeIt.loadDialogLayer("ccb/CCBs/UI/dialogs/dialog.ccbi"), nullptr) << "no dialogs node";
    EXPECT_EQ(logLines("SamplePetScreen: no ccb/CCBs/Scenes/kitchenBackground.ccbi"), 0) << "no rooms' parents";
}

TEST_F(PetScreenBase, ALayoutThatCannotBeReadBuildsNoScreenAndLeavesNothingBehind) {
    useContent("bare/..");
    NQS::NotificationCenter& centre = NQS::NotificationCenter::m_sharedInstance;
    const int before = centre.getTotalRegistrationsCount();
    EXPECT_EQ(build(), nullptr);
    EXPECT_EQ(logLines("SamplePetScreen::create: the screen could not be built"), 1);
    frame();
    // The helpers went with the screen: only the screen's names were ever its.
    EXPECT_EQ(centre.getTotalRegistrationsCount(), before);
}

TEST_F(PetScreenBase, TheFirstPlayResetsTheModelOnceAndLaterScreensDoNot) {
    // The score is the flag: 1 makes the first screen reset the model and set it to 0, so the
    // second screen finds 0 and leaves the model alone. The log is cleared in between because it
    // goes on growing.
    model.scores["FirstPlay"] = 1;
    SamplePetScreen* first = build(0, false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(log, (Names{"setSleepingMode 0", "resetAll"}));
    EXPECT_EQ(first->inGameTutorialsActivated(), 1);
    EXPECT_EQ(first->dressupSpritesReset(), 1);
    EXPECT_EQ(model.scores["FirstPlay"], 0);

    log.clear();
    SamplePetScreen* later = build(0, false);
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(log, Names{"setSleepingMode 0"});
    EXPECT_EQ(later->inGameTutorialsActivated(), 0);
    EXPECT_EQ(later->dressupSpritesReset(), 0);
}

TEST_F(PetScreenBase, AtLevelOneAnEmptyPlaygroundStatusStartsAndAStoredOneStays) {
    struct Case {
        int level;
        std::string stored, expected;
    };
    for (const Case& c :
         {Case{1, "", "notstarted"}, Case{1, "passed", "passed"}, Case{1, "started", "started"}, Case{2, "", ""}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " stored \"" + c.stored + "\"");
        // Both values are in place before the build, which is where the status is filled in. Of
        // these cases only level 1 with an empty status gives notstarted; at level 2 the empty one
        // stays.
        NQS::UserDataService::instance()->put("PlaygroundTutorialStatus", c.stored);
        model.level = c.level;
        SamplePetScreen* screen = build(0, false);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(MoplinViewController::playgroundTutorialStatus(), c.expected);
    }
}

TEST_F(PetScreenBase, ThePlaygroundStatusSettersAndQuestions) {
    SamplePetScreen* screen = build(0, false);
    ASSERT_NE(screen, nullptr);
    struct Case {
        void (MoplinViewController::*set)();
        const char* stored;
        bool running, runningAfterGame, completed;
    };
    // Three of the five states answer yes to one question each; notstarted and active answer no to
    // all three. The questions read the stored text, so the table also fixes the words kept in the
    // user data.
    for (const Case& c :
         {Case{&MoplinViewController::setPlaygroundTutorialNotStarted, "notstarted", false, false, false},
          Case{&MoplinViewController::setPlaygroundTutorialStarted, "started", true, false, false},
          Case{&MoplinViewController::setPlaygroundTutorialMiniGamePlayed, "minigameplayed", false, true, false},
          Case{&MoplinViewController::setPlaygroundTutorialActive, "active", false, false, false},
          Case{&MoplinViewController::setPlaygroundTutorialCompleted, "passed", false, false, true}}) {
        SCOPED_TRACE(c.stored);
        (screen->*c.set)();
        EXPECT_EQ(NQS::UserDataService::instance()->get("PlaygroundTutorialStatus"), c.stored);
        EXPECT_EQ(screen->isPlaygroundTutorialRunning(), c.running);
        EXPECT_EQ(screen->isPlaygroundTutorialRunningAfterGame(), c.runningAfterGame);
        EXPECT_EQ(screen->isPlaygroundTutorialCompleted(), c.completed);
    }
    // A player above level 1 who never had a status keeps an empty one, and this makes the
    // tutorial count as done for them.
    NQS::UserDataService::instance()->put("PlaygroundTutorialStatus", "");
    EXPECT_TRUE(screen->isPlaygroundTutorialCompleted()) << "empty counts as completed";
}

TEST_F(PetScreenBase, TheEntryShowsThePetLaterAndEndsInOrderWithTheBlockerOff) {
    // The tracker starts on the cover, so the scene state seen at each post can only come from the
    // screen built here.
    BackButtonHelper::getInstance()->notifyBackButtonEvent(kBackButtonCoverEntered);
    SamplePetScreen* screen = build(0, false);
    ASSERT_NE(screen, nullptr);
    recorder.listen({"kitchen.showTitle", "kitchen.enter", "location.changeEnded"});
    auto* blocker = screen->*Outlets::touchBlocker;
    std::vector<bool> blockerOnAtPost;
    std::vector<int> trackerAtPost;
    // Post names go into the log the model writes to, so one list shows the order of both. The
    // blocker is read at the moment of the post, because by the end of the frame it is already
    // off.
    recorder.onPost = [&](const PostRecorder::Post& post) {
        log.push_back(post.name);
        blockerOnAtPost.push_back(blocker->isVisible());
        trackerAtPost.push_back(BackButtonHelper::getInstance()->getState());
    };
    log.clear();
    scene()->addChild(screen->getView());
    EXPECT_FALSE((screen->*Outlets::character)->isVisible()) << "hidden on entry";
    frame();

    EXPECT_EQ(log, (Names{"kitchen.showTitle", "reloadSpots", "kitchen.enter", "location.changeEnded"}));
    EXPECT_EQ(trackerAtPost,
              (std::vector<int>{BackButtonHelper::scene, BackButtonHelper::scene, BackButtonHelper::scene}));
    EXPECT_EQ(blockerOnAtPost, (std::vector<bool>{true, true, true})) << "the blocker goes off last";
    EXPECT_EQ(blocker->getTag(), 120) << "the layout's opacity, kept in the tag";
    EXPECT_FALSE(blocker->isVisible());
    EXPECT_EQ(blocker->getScale(), 0.0f);
    EXPECT_TRUE(screen->isEntered());

    // At 0.05 s the pet is still hidden, at 0.15 s it is shown, which puts the delay of 0.1 s
    // between the two looks.
    run(0.05f);
    EXPECT_FALSE((screen->*Outlets::character)->isVisible());
    run(0.1f);
    EXPECT_TRUE((screen->*Outlets::character)->isVisible()) << "0.1 s after the transition";
}

TEST_F(PetScreenBase, ThePopUpAfterTheTransitionIsAskedAtTheRoomsPlacement) {
    // The placement is the room's index plus 1: 0 gives 1 and 2 gives 3. The service is shared by
    // all screens, so each pass removes its screen before the next.
    for (const auto& [index, placement] : std::vector<std::pair<int, int>>{{0, 1}, {2, 3}}) {
        SCOPED_TRACE(index);
        SamplePetScreen* screen = build(index);
        ASSERT_NE(screen, nullptr);
        run(0.05f);
        EXPECT_EQ(qvServices::PopupsMgr::instance()->getCurrentSceneIndex(), placement);
        removeScreens();
        frame();
    }
}

TEST_F(PetScreenBase, AfterItsExitTheScreenHearsNothingAndRunsNothing) {
    SamplePetScreen* screen = build();
    ASSERT_NE(screen, nullptr);
    auto* target = new Listener();
    auto* argument = new Listener();
    // Refused before anything is kept. The argument's later count of 2, the test's own reference
    // and one from the accepted call, shows that this call retained nothing.
    screen->addAnimationCallback("eat", target, nullptr, argument);
    EXPECT_EQ(screen->animationCallbackCount(), 0u) << "a callback without a member is refused";
    const unsigned targetRefs = target->retainCount();
    // The cast turns a member of Listener into one of engine::Object, the type the callback takes.
    // That holds as long as the target really is a Listener.
    screen->addAnimationCallback("eat", target, static_cast<void (engine::Object::*)(engine::Object*)>(&Listener::done),
                                 argument);
    EXPECT_EQ(screen->animationCallbackCount(), 1u);
    EXPECT_EQ(target->retainCount(), targetRefs + 1);
    EXPECT_EQ(argument->retainCount(), 2u);
    run(1.0f);

    removeScreens(); // the exit, and the screen goes with its view
    frame();
    // The screen gives back what addAnimationCallback retained, once for the target and once for
    // the argument. What remains are the references from new, which the test releases itself.
    EXPECT_EQ(target->retainCount(), targetRefs) << "released once at the exit";
    EXPECT_EQ(argument->retainCount(), 1u);
    target->release();
    argument->release();

    log.clear();
    for (const std::string& name : kObserved) {
        // The payload carries a back button operation and a room, so a handler still subscribed
        // would have something to act on and leave a trace in the log.
        engine::Dictionary* data = payload("backButtonOperation", "moveToCoverPage");
        data->setObject(engine::String::create("bedroom"), "extraParams");
        post(name, data);
    }
    run(10.0f);
    EXPECT_EQ(log, Names{}) << "no model call, no post from a screen that left";
}

TEST_F(PetScreenBase, TheInterfaceBodies) {
    SamplePetScreen* screen = build();
    ASSERT_NE(screen, nullptr);
    MoplinViewControllerInterface& asHelpersSeeIt = *screen;
    auto* blocker = screen->*Outlets::touchBlocker;

    post("activateTouchBlocker");
    // Activating through the post makes the blocker cover the screen without showing: opacity 0,
    // scale 1. Deactivating brings back 120, the value the entry kept in the tag.
    EXPECT_EQ(blocker->getOpacity(), 0) << "an invisible blocker";
    EXPECT_TRUE(blocker->isVisible());
    EXPECT_EQ(blocker->getScale(), 1.0f);
    post("deactivateTouchBlocker");
    EXPECT_EQ(blocker->getOpacity(), 120) << "the layout's opacity again";
    EXPECT_FALSE(blocker->isVisible());

    engine::Layer* dialog = asHelpersSeeIt.loadDialogLayer("ccb/CCBs/UI/dialogs/dialog.ccbi");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getParent(), screen->*Outlets::dialogs);

    log.clear();
    asHelpersSeeIt.increaseCurrency(40);
    EXPECT_EQ(model.coins, 40);
    EXPECT_EQ(log, Names{"increaseCurrency 40"});

    log.clear();
    EXPECT_TRUE(screen->consumeTool("SleepModePerSecOff", 3));
    // The 3 is the amount passed in; the 2 before it comes from the screen, not from the test.
    EXPECT_EQ(log, Names{"consumeTool SleepModePerSecOff 2 3"});

    asHelpersSeeIt.setScoreValue("Stars", 7);
    EXPECT_EQ(asHelpersSeeIt.getScoreValue("Stars"), 7);

    asHelpersSeeIt.activateTouchBlocker();
    // A child is added first so that the cleaning has something to remove; it both hides the
    // blocker and empties it.
    blocker->addChild(engine::Node::create());
    screen->cleanTouchBlocker();
    EXPECT_FALSE(blocker->isVisible());
    EXPECT_EQ(blocker->getChildrenCount(), 0u);
}

} // namespace
} // namespace petscreentest
