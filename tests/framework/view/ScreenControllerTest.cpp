// The screen controller: loading, lifecycle, music, notifications and the
// persistent flags, observed through what it asks of the audio helper, the
// content controller and the notification centre.
#include "../FrameworkTest.h"
#include "../FakeGameCharacter.h"
#include "nqs/services/UserDataService.h"
#include "shell/ads/IContentController.h"

#include <filesystem>
#include <fstream>

namespace {

using Calls = std::vector<std::string>;

class ScreenController : public FrameworkTest {
protected:
    // The audio helper's music calls, as "method arg,...".
    static Calls musicCalls() {
        Calls out;
        for (const javatest::JavaCall& call : javatest::calls()) {
            // Keeps the calls whose name contains "Music", which leaves out effects such as
            // setEffectsVolume. The isBackgroundMusicPlaying query is dropped next, because how
            // often the screen asks is not part of what the tests fix.
            if (call.service != "EngineSound" || call.method.find("Music") == std::string::npos) continue;
            if (call.method == "isBackgroundMusicPlaying") continue;
            // Arguments follow the method name after a space each, as in "setBackgroundMusicVolume
            // 0.5".
            std::string text = call.method;
            for (const std::string& arg : call.args) text += " " + arg;
            out.push_back(text);
        }
        return out;
    }
    // The music that both screen.ccbi and same_music.ccbi name, which is what lets one screen hand
    // it over to the other.
    static std::string music() { return "music.mp3"; }
};

TEST_F(ScreenController, InitLinksTheViewAndReadsItsSettings) {
    // Opened without being put on the scene, so the state between init and the first onEnter can
    // be checked.
    TestScreen* screen = openScreen("screen.ccbi", false);
    ASSERT_NE(screen->getView(), nullptr);
    EXPECT_TRUE(screen->isMultiTouchEnabled());
    EXPECT_EQ(screen->getBackgroundMusicFile(), music());
    EXPECT_EQ(screen->getLayoutName(), "screen.ccbi");
    EXPECT_TRUE(CQVActionsInterfaces::ms_pContentController->getInTransition());
    // The extra reference carries the screen until its view enters the stage. The first onEnter
    // gives it back, which takes the count from 2 to 1.
    EXPECT_EQ(screen->retainCount(), 2u) << "the view's and the extra one";
    m_scene->addChild(screen->getView());
    EXPECT_EQ(screen->retainCount(), 1u);
    // The entry transition ends: music, then 0.01 s later the transition ends.
    frame(0.005f);
    EXPECT_TRUE(CQVActionsInterfaces::ms_pContentController->getInTransition());
    // Two frames of 0.01 s go past the delay of 0.01 s after which the transition is over.
    frames(2, 0.01f);
    EXPECT_FALSE(CQVActionsInterfaces::ms_pContentController->getInTransition());
    // Leaving and entering again does not give back a second reference.
    NQLayer* view = screen->getView();
    // The scene's reference goes with removeChild; this one keeps the view, and through it the
    // screen, alive until the view is added again.
    view->retain();
    m_scene->removeChild(view, false);
    m_scene->addChild(view);
    view->release();
    // If the second onEnter released once more, the view's reference would be used up and the
    // screen destroyed while still on show.
    EXPECT_EQ(screen->retainCount(), 1u);
}

TEST_F(ScreenController, AFailedInitAnswersFalseAndEndsTheTransition) {
    for (const std::string file : {"missing.ccbi", "not_a_view.ccbi", "broken.ccbi"}) {
        SCOPED_TRACE(file);
        // Kept outside the block because it must outlive the screen: asking by id whether the
        // object is alive does not touch the deleted pointer.
        engine::Object::Id id = 0;
        {
            auto* screen = new TestScreen();
            id = screen->objectId();
            // The transition begins in the constructor, before any file is read. A failed init
            // therefore has to end it itself, since no onEnter will follow to do so.
            EXPECT_TRUE(CQVActionsInterfaces::ms_pContentController->getInTransition());
            EXPECT_FALSE(screen->initWithCcbNamed(file));
            EXPECT_FALSE(CQVActionsInterfaces::ms_pContentController->getInTransition());
            // What remains is the reference from new, so the release below destroys the screen.
            EXPECT_EQ(screen->retainCount(), 1u) << "the extra reference was given back";
            screen->release();
        }
        EXPECT_FALSE(engine::Object::isAlive(id));
        frame();
    }
    EXPECT_TRUE(logged("initWithCcbNamed not_a_view.ccbi"));
}

TEST_F(ScreenController, TwoScreensWithOneFilePlayItOnce) {
    javatest::clearCalls();
    TestScreen* first = openScreen("screen.ccbi");
    frame();
    EXPECT_EQ(musicCalls(), (Calls{"setBackgroundMusicVolume 0.5", "stopBackgroundMusic",
                                   "playBackgroundMusic " + music() + " true 0.0"}));
    // From here on only the change of screens is recorded.
    javatest::clearCalls();
    m_scene->removeChild(first->getView(), true);
    openScreen("same_music.ccbi");
    frame();
    // Neither a stop nor a play: the music that is already running has the same file, so it goes
    // on without a break.
    EXPECT_EQ(musicCalls(), Calls{}) << "the second screen hands the music over";
}

TEST_F(ScreenController, MutedScreensCallNothingAndUnmutingPlaysAgain) {
    TestScreen* screen = openScreen("same_music.ccbi", false);
    screen->muteBackgroundMusic(true);
    // Cleared after muting, so calls made by the muting itself do not count.
    javatest::clearCalls();
    screen->playBackgroundMusic();
    screen->pauseBackgroundMusic();
    screen->resumeBackgroundMusic();
    EXPECT_EQ(musicCalls(), Calls{});
    // Without a volume of its own the screen's music comes back at 1.
    screen->muteBackgroundMusic(false);
    // When unmuting, the volume is set after the music has started; when a screen opens, as in the
    // test above, it is set before.
    EXPECT_EQ(musicCalls(), (Calls{"stopBackgroundMusic", "playBackgroundMusic " + music() + " true 0.0",
                                   "setBackgroundMusicVolume 1.0"}));
    // The mute state is static and shared by all screens, so the test has to leave it off for the
    // next one.
    EXPECT_FALSE(NQViewController::isBackgroundMusicMute());
    // Entering the stage gives back the screen's extra reference, which would otherwise keep it
    // alive after the test.
    m_scene->addChild(screen->getView());
}

TEST_F(ScreenController, StopThenPlayPlaysAgain) {
    TestScreen* screen = openScreen("same_music.ccbi");
    frame();
    // Stopping must also forget which file was playing; otherwise the next play would take it for
    // music still running and do nothing.
    screen->stopBackgroundMusic();
    // Cleared after the stop, so the "stopBackgroundMusic" expected below is the one that playing
    // sends first.
    javatest::clearCalls();
    screen->playBackgroundMusic();
    EXPECT_EQ(musicCalls(), (Calls{"stopBackgroundMusic", "playBackgroundMusic " + music() + " true 0.0"}));
}

TEST_F(ScreenController, PauseAndResumeGiveBackTheEffectsVolume) {
    TestScreen* screen = openScreen("same_music.ccbi");
    // A volume other than 0 or 1, so that a resume which merely sets full volume would be noticed.
    javatest::setState("EngineSound.effectsVolume", "0.25");
    screen->pauseCocos();
    EXPECT_TRUE(engine::Director::instance().isPaused());
    screen->resumeCocos();
    EXPECT_FALSE(engine::Director::instance().isPaused());
    const auto sets = javatest::callsTo("EngineSound", "setEffectsVolume");
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[0].args, Calls{"0.0"});
    EXPECT_EQ(sets[1].args, Calls{"0.25"});
}

TEST_F(ScreenController, NotifyPostsACopyWithTheName) {
    TestScreen* screen = openScreen("same_music.ccbi");
    Recorder recorder;
    recorder.listen({"fed"});
    engine::Dictionary* mine = engine::Dictionary::create();
    // An old name is already in the dictionary: the copy must replace it with "fed", while the
    // caller's own keeps "old" and its two entries.
    mine->setObject(engine::String::create("old"), "notificationId");
    mine->setObject(engine::String::create("milk"), "food");
    screen->notify("fed", mine);
    screen->notify("fed");
    ASSERT_EQ(recorder.posts.size(), 2u);
    EXPECT_EQ(mine->valueForKey("notificationId")->text(), "old");
    EXPECT_EQ(mine->count(), 2u);
    EXPECT_EQ(recorder.posts[0].second->valueForKey("notificationId")->text(), "fed");
    EXPECT_EQ(recorder.posts[0].second->valueForKey("food")->text(), "milk");
    // Without a dictionary the payload holds the name and nothing else.
    EXPECT_EQ(recorder.posts[1].second->count(), 1u);
    // An empty name is a programming error and trips the assertion, which reaches the test as an
    // exception.
    EXPECT_THROW(screen->notify(""), AssertionFailed);
}

TEST_F(ScreenController, MenuHandlersByNameAndTheCampaign) {
    TestScreen* screen = openScreen("same_music.ccbi");
    screen->callMenuHandlerNamed("onPlay", screen);
    EXPECT_EQ(screen->played.size(), 1u);
    screen->callMenuHandlerNamed("onMissing", screen);
    // An unknown handler name ends in an alert and not in a crash, so a layout naming a missing
    // handler is noticed on screen.
    EXPECT_EQ(alerts, Calls{"ERROR Selector Not Found: onMissing"});

    Recorder recorder;
    recorder.listen({"applicationEnterForground"});
    // With no campaign on screen the answer is false and nothing is posted, so the single name
    // checked below comes from the second call.
    EXPECT_FALSE(screen->closeCampaignIfRunning());
    ScreenSeams::instance().isCampaignOnScreen = [] { return true; };
    EXPECT_TRUE(screen->closeCampaignIfRunning());
    // The spelling is part of the name: observers have to use the same letters to hear it.
    EXPECT_EQ(recorder.names(), Calls{"applicationEnterForground"});
}

TEST_F(ScreenController, FirstPlayFromTheScoreOrTheDebugFile) {
    struct Screen : TestScreen {
        GameCharacterInterface* getGameCharacter() override { return character; }
        GameCharacterInterface* character = nullptr;
    };
    Screen* screen = openScreen<Screen>("same_music.ccbi");
    EXPECT_FALSE(screen->isFirstPlay()) << "no pet model to ask";
    FakeGameCharacter pet;
    screen->character = &pet;
    // A score of 1 means the first play is still to come; setIsFirstPlay turns it to 0.
    pet.scores["FirstPlay"] = 1;
    EXPECT_FALSE(screen->isDebugMode());
    EXPECT_TRUE(screen->isFirstPlay());
    screen->setIsFirstPlay();
    EXPECT_EQ(pet.scores["FirstPlay"], 0);
    EXPECT_FALSE(screen->isFirstPlay());
    // Put back to 1 so the two sources disagree later: the score then says first play while the
    // stored value says "no".
    pet.scores["FirstPlay"] = 1;

    const std::string debugFile = fixtures() + "/BrevlinDebugMenu.xml";
    // Debug mode depends on this file being there. The temporary stream closes at the end of the
    // statement, so the file is on disk before the next check.
    std::ofstream(debugFile) << "<menu/>";
    EXPECT_TRUE(screen->isDebugMode());
    // In debug mode the answer comes from the user data, and a missing entry counts as a first
    // play.
    NQS::UserDataService::instance()->remove("FirstPlay");
    EXPECT_TRUE(screen->isFirstPlay());
    screen->setIsFirstPlay();
    EXPECT_FALSE(screen->isFirstPlay());
    EXPECT_EQ(NQS::UserDataService::instance()->get("FirstPlay"), "no");
    EXPECT_EQ(pet.scores["FirstPlay"], 1) << "in debug mode the score is left alone";
    // The fixtures folder is shared, so a file left behind would put later tests into debug mode.
    std::filesystem::remove(debugFile);
    NQS::UserDataService::instance()->remove("FirstPlay");
}

TEST_F(ScreenController, TheTutorialFlagIsStored) {
    TestScreen* screen = openScreen("same_music.ccbi");
    // User data outlives a single test, so the key is removed before the first check and again at
    // the end.
    NQS::UserDataService::instance()->remove("tutorialPlayedOnce");
    EXPECT_FALSE(screen->isTutorialPlayed());
    screen->setIsTutorialPlayed();
    EXPECT_TRUE(screen->isTutorialPlayed());
    NQS::UserDataService::instance()->remove("tutorialPlayedOnce");
}

TEST_F(ScreenController, PopUpDialogsReachTheBackKeyTracker) {
    TestScreen* screen = openScreen("same_music.ccbi");
    // The pet screens' tracker is plugged in at load: count with the stand-in.
    ScreenSeams::instance().setBackKeyTracker(&ScreenSeams::instance().standInBackKeyTracker());
    screen->notifyDialogLoaded(true);
    screen->notifyDialogLoaded(true);
    screen->notifyDialogLoaded(false);
    // Two dialogs opened and one closed: 1 + 1 - 1 = 1. The last event is popUpOff although one
    // dialog is still open.
    EXPECT_EQ(ScreenSeams::instance().standInBackKeyTracker().openPopups(), 1);
    EXPECT_EQ(ScreenSeams::instance().standInBackKeyTracker().lastEvent(), popUpOff);
}

} // namespace

namespace {

TEST_F(ScreenController, BackgroundPausesTheMusicAndAFailedLoadStops) {
    TestScreen* screen = openScreen("same_music.ccbi");
    frame();
    // The frame before lets the music start; its calls are dropped so that the pause stands alone.
    javatest::clearCalls();
    NQS::NotificationCenter::m_sharedInstance.postNotification("applicationDidEnterBackground");
    EXPECT_EQ(musicCalls(), Calls{"pauseBackgroundMusic"});
    screen->loadNode("rooms/kitchen.ccbi");
    EXPECT_TRUE(logged("Loading rooms/kitchen.ccbi took "));
    EXPECT_THROW(screen->loadNode("missing.ccbi"), AssertionFailed);
    // Neither the "rooms/" of the loaded file nor the failed load leaves a directory behind on the
    // screen.
    EXPECT_EQ(screen->getDirectory(), "");
}

} // namespace
