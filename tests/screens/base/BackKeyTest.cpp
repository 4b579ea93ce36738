// The pet screen and the events from outside the care loop: the back key,
// the return to the foreground, tapped reminders and the sound controls.
#include "PetScreenTest.h"

#include "nqs/services/QVSimpleAudioEngine.h"
#include "nqs/services/UserDataService.h"
#include "screens/minigames/GamesManager.h"
#include "screens/minigames/MiniGameTable.h"
#include "framework/nodes/NQPressableNode.h"
#include "screens/scenes/MoplinCoverViewController.h"

#include <engine/Sprite.h>
#include <engine/Texture.h>

namespace petscreentest {
namespace {

// Feeds events to a pet screen as posted notifications and checks the answers through the
// recorder, the log lines and the screen's own state. The recorder's list holds the names the
// screen may post in reply; the incoming events, such as backButtonReaction, are not in it, so an
// empty recorder means the screen posted none of the listed replies.
class PetScreenEvents : public PetScreenTest {
protected:
    void SetUp() override {
        PetScreenTest::SetUp();
        recorder.listen({"closeAllDialogs", "resumeLastMiniGame.pressed", "homeMiniGameOverDialog.pressed",
                         "logAnalyticsEvent", "miniGame.paused", "bedroom.enter", "kitchen.exit"});
    }
    void back(const std::string& operation) { post("backButtonReaction", payload("backButtonOperation", operation)); }
    // The launcher's test game running in the screen's mini-game node.
    void startTestGame(SamplePetScreen* screen) {
        // The configuration text, a score entry for level 1 and the game's factory are all put in
        // place before createMiniGame asks for the game.
        GameLevelData::setVM(javaside::vm());
        javatest::setState("GameLevelData.text.presentCatchingGameConfiguration",
                           minigamestest::configurationText("presentCatchingGameConfiguration"));
        NQS::GameDataManager::sharedGameDataManager().scores().createScore(GamesManager::kLevelScoreId, 1, false, 100,
                                                                           1);
        // The test game is registered under the catching game's name, so the manager creates it by
        // the usual route while its events go to the fixture's world.
        ASSERT_TRUE(MiniGameTable::instance().registerGame(
            MiniGameNames::kCatching, [this] { return makeExternalLayer<minigamestest::TestGame>(world); }));
        screen->getGamesManager().createMiniGame(screen->*Outlets::miniGame, MiniGameNames::kCatching, 1);
        run(0.2f); // the game announces its start
        ASSERT_TRUE(screen->getGamesManager().isMiniGameRunning());
    }
    // Finds the single view inside the running scene's layer with tag 1. Null means there is no
    // such scene or layer, or that the layer does not hold exactly one child; the tests read null
    // as no change to the cover.
    engine::Node* runningView() const {
        engine::Scene* running = engine::Director::instance().getRunningScene();
        engine::Node* layer = running != nullptr ? running->getChildByTag(1) : nullptr;
        return layer != nullptr && layer->getChildrenCount() == 1 ? layer->getChildren()[0] : nullptr;
    }

    // Collects the test game's events. Tests clear it before a step so that the counts belong to
    // that step alone.
    minigamestest::TestGameWorld world;
};

TEST_F(PetScreenEvents, EachBackKeyOperationHasItsEffect) {
    SamplePetScreen* screen = build();
    ASSERT_NE(screen, nullptr);

    back("closePopUps");
    EXPECT_EQ(recorder.names(), Names{"closeAllDialogs"});

    recorder.clear();
    back("resumeMiniGame");
    back("resumeMiniGame");
    EXPECT_EQ(recorder.count("resumeLastMiniGame.pressed"), 0) << "within 0.5 s of the screen's start";
    // The two presses above fall within the first 0.5 s and are dropped, not kept for later: the
    // press after this wait gives a count of 1, not 3.
    run(0.6f);
    back("resumeMiniGame");
    EXPECT_EQ(recorder.count("resumeLastMiniGame.pressed"), 1);

    recorder.clear();
    back("exitMiniGame");
    EXPECT_EQ(recorder.names(), Names{"homeMiniGameOverDialog.pressed"});

    recorder.clear();
    back("somethingElse");
    EXPECT_TRUE(recorder.posts.empty());
    // An unknown operation posts none of the listed names and leaves only this log line.
    EXPECT_EQ(logLines("MoplinViewController::onBackPressed operation=somethingElse"), 1);
}

TEST_F(PetScreenEvents, ABackKeyPayloadWithoutItsOperationIsLoggedAndIgnored) {
    SamplePetScreen* screen = build();
    ASSERT_NE(screen, nullptr);
    post("backButtonReaction");
    // The value is a valid operation but stands under another key, so it must not be taken for
    // one. With the post that has no payload, this makes two log lines.
    post("backButtonReaction", payload("other", "closePopUps"));
    EXPECT_TRUE(recorder.posts.empty());
    EXPECT_EQ(logLines("onBackPressed: the payload has no \"backButtonOperation\""), 2);
}

TEST_F(PetScreenEvents, BackToTheCoverUnlessThePlaygroundTutorialTakesTheKey) {
    SamplePetScreen* screen = build();
    ASSERT_NE(screen, nullptr);
    NQS::UserDataService::instance()->put("PlaygroundTutorialStatus", "started");
    back("moveToCoverPage");
    run(0.5f);
    EXPECT_EQ(runningView(), nullptr) << "the tutorial kept the key";
    // The "-->" line marks the start of the move and "<--" its end: none of the first while the
    // tutorial is running, one of the second after the cover is shown.
    EXPECT_EQ(logLines("onBackPressed moveToCoverPage -->"), 0);

    NQS::UserDataService::instance()->put("PlaygroundTutorialStatus", "passed");
    back("moveToCoverPage");
    run(0.5f);
    auto* view = dynamic_cast<NQLayer*>(runningView());
    ASSERT_NE(view, nullptr);
    EXPECT_NE(dynamic_cast<MoplinCoverViewController*>(view->getViewController()), nullptr);
    EXPECT_EQ(logLines("MoplinViewController::onBackPressed moveToCoverPage <--"), 1);
}

TEST_F(PetScreenEvents, PausesFromTheBackKeyCloserThanHalfASecondAreOne) {
    SamplePetScreen* screen = build();
    ASSERT_NE(screen, nullptr);
    startTestGame(screen);
    struct Case {
        float gap;
        int pauses;
    };
    for (const Case& c : {Case{0.3f, 1}, Case{0.6f, 2}}) {
        SCOPED_TRACE(c.gap);
        // Keeps the passes apart: the last pause of one pass lies more than half a second before
        // the first pause of the next.
        run(0.6f);
        world.events.clear();
        back("pauseMiniGame");
        run(c.gap);
        // The game is resumed before the second press, so a missing second pause comes from the
        // time limit and not from a game that is already paused.
        screen->getGamesManager().resumeMiniGame();
        back("pauseMiniGame");
        // With a gap of 0.3 s the second press is dropped and the count is 1; with 0.6 s both
        // count and it is 2.
        EXPECT_EQ(world.count("pause 1"), c.pauses);
        screen->getGamesManager().resumeMiniGame();
    }
}

TEST_F(PetScreenEvents, TheOnScreenBackButtonActsAsTheKeyATenthLater) {
    SamplePetScreen* screen = build();
    ASSERT_NE(screen, nullptr);
    // The button's press names no operation. The open dialog reported here is what makes it close
    // the dialogs.
    BackButtonHelper::getInstance()->notifyBackButtonEvent(popUpOn); // a dialog is open
    post("HandBackButton.pressed");
    run(0.05f);
    EXPECT_EQ(recorder.count("closeAllDialogs"), 0);
    // 0.15 s after the press in all, past the tenth of a second that had not yet run out at 0.05
    // s.
    run(0.1f);
    EXPECT_EQ(recorder.count("closeAllDialogs"), 1);
}

TEST_F(PetScreenEvents, TheForegroundActivatesSpotsPausesMusicOfASleepingPetAndAGame) {
    SamplePetScreen* screen = build();
    ASSERT_NE(screen, nullptr);
    log.clear();
    model.sleeping = true;
    post("applicationWillEnterForeground");
    EXPECT_EQ(log, Names{"activateSpots"});
    EXPECT_EQ(logLines("MoplinViewController::onEnterForeground pauseBackgroundMusic"), 1);

    model.sleeping = false;
    startTestGame(screen);
    world.events.clear();
    post("applicationWillEnterForeground");
    // The log is not cleared after the first return, so a count still at 1 means the awake pet's
    // return added no line.
    EXPECT_EQ(logLines("MoplinViewController::onEnterForeground pauseBackgroundMusic"), 1) << "awake";
    // The pause of the game is delayed: it has not happened at 0.4 s and has happened once by 0.6
    // s.
    run(0.4f);
    EXPECT_FALSE(world.happened("pause 1"));
    run(0.2f);
    EXPECT_EQ(world.count("pause 1"), 1) << "0.5 s after the return";
}

TEST_F(PetScreenEvents, AReminderMovesToItsRoomOrBecomesTheRoomAfterTheGame) {
    SamplePetScreen* screen = build();
    ASSERT_NE(screen, nullptr);
    post("localNotification", payload("extraParams", "bedroom"));
    EXPECT_EQ(screen->getCurrentLocation(), "bedroom");
    // The move's own analytics ("Location_Changed" twice) come first.
    EXPECT_EQ(recorder.names(),
              (Names{"logAnalyticsEvent", "logAnalyticsEvent", "kitchen.exit", "bedroom.enter", "logAnalyticsEvent"}));
    // The move posts analytics under the same name, so the reminder's own event is the last of the
    // three.
    const PostRecorder::Post* event = recorder.last("logAnalyticsEvent");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->texts.at("eventName"), "Opened_On_Local_Notification");
    EXPECT_EQ(event->texts.at("Location_Name"), "bedroom");
    ASSERT_NE(screen->*Outlets::tools, nullptr);
    ASSERT_EQ((screen->*Outlets::tools)->getChildrenCount(), 1u) << "the bedroom's tool bar replaced the kitchen's";

    // An unknown room and an empty name are treated alike: the pet stays where it is, nothing
    // listed is posted, and the screen still takes touches.
    for (const char* room : {"attic", ""}) {
        SCOPED_TRACE(room);
        recorder.clear();
        post("localNotification", payload("extraParams", room));
        EXPECT_EQ(screen->getCurrentLocation(), "bedroom");
        EXPECT_TRUE(recorder.posts.empty());
        EXPECT_TRUE(screen->isTouchEnabled());
    }
    EXPECT_EQ(logLines("is no room; ignored"), 2);

    startTestGame(screen);
    recorder.clear();
    post("localNotification", payload("extraParams", "kitchen"));
    EXPECT_EQ(screen->getCurrentLocation(), "bedroom") << "the game goes on";
    // While a game runs, the reminder only changes the room to return to. The single analytics
    // event, with no exit or enter, shows that no move took place.
    EXPECT_EQ(screen->getLocationToReturnTo(), "kitchen");
    EXPECT_EQ(recorder.names(), Names{"logAnalyticsEvent"});
}

TEST_F(PetScreenEvents, TheMuteButtonFollowsTheStateAndASleepingPetStaysQuiet) {
    SamplePetScreen* screen = build();
    ASSERT_NE(screen, nullptr);
    engine::Sprite* button = screen->*Outlets::muteButton;
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(screen->isBackgroundMusicOff());

    model.sleeping = true;
    EXPECT_TRUE(screen->isBackgroundMusicOff()) << "a sleeping pet hears no music";
    // The first press mutes and the second unmutes. The two pictures differ in size, so the
    // texture's width tells which one the button shows.
    for (const int expectedSide : {6, 4}) { // muted: "soundOff" (6 x 6); unmuted: "soundOn" (4 x 4)
        SCOPED_TRACE(expectedSide);
        androidlog::clear();
        screen->callMenuHandlerNamed("mutePressed", nullptr);
        ASSERT_NE(button->getTexture(), nullptr);
        EXPECT_EQ(button->getTexture()->getPixelsWide(), expectedSide);
        EXPECT_TRUE(screen->isBackgroundMusicOff()) << "muted or not, the sleeping pet keeps it paused";
    }
    // After two presses the mute setting is off again, so the music counted as off in the second
    // pass because of the sleeping pet alone.
    EXPECT_FALSE(NQViewController::isBackgroundMusicMute());
}

TEST_F(PetScreenEvents, EffectsGoOffHalfASecondAfterBeingSwitchedOffUnlessSwitchedOnMeanwhile) {
    SamplePetScreen* screen = build();
    ASSERT_NE(screen, nullptr);
    auto* audio = qvSimpleAudioEngine::QVSimpleAudioEngine::sharedEngine();
    screen->setEffectsVolume(true);
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 1.0f);

    screen->setEffectsVolume(false);
    run(0.3f);
    screen->setEffectsVolume(true);
    // This runs to 0.8 s after the switch-off, well past its half second, so a switch-off still
    // pending would have set the volume to 0 by now.
    run(0.5f);
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 1.0f) << "the switch-off was cancelled";

    screen->setEffectsVolume(false);
    run(0.4f);
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 1.0f);
    // 0.6 s after the switch-off in all; at 0.4 s the volume was still full.
    run(0.2f);
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 0.0f);
}

} // namespace
} // namespace petscreentest
