// After the start: background, foreground, the Java side's reload verdict,
// restart from the cover, a second GL surface and termination, driven as the
// phone drives them.
#include "LaunchFixture.h"

#include "core/log/CVarsContainer.h"
#include "nqs/services/NotificationRecorder.h"
#include "nqs/services/S3ServiceWrapper.h"
#include "shell/ads/AdGeneratorService.h"

#include "core/time/TimeSource.h"

#include <engine/GLView.h>
#include <engine/NotificationCenter.h>
#include <engine/Sprite.h>

namespace {

constexpr const char* kActions = "com/brevlin/mobile/services/ActionUtilsWrapperJni";

// Each test begins with a started game that shows its cover, and with empty call records. Counts
// in the tests therefore cover only what the test itself causes.
class Lifecycle : public LaunchFixture {
protected:
    void SetUp() override {
        LaunchFixture::SetUp();
        // Has to be in place before the launch looks for a splash. Its width of 30 is also the
        // mark by which splashShowing knows the picture.
        addImage("Default.png", 30, 60);
        launchAndStart();
        ASSERT_EQ(seamCount("cover.shown"), 1);
        // The launch has itself recorded "cover.shown" and a "removeView" post; left in, they
        // would be taken for a restart's.
        seamCalls().clear();
        javatest::clearCalls();
    }
    // Delivers the verdict from a Java thread, which only queues it. Nothing changes until a frame
    // on the GL thread drains the queue.
    static void reload(int status) { callOnJavaThread(kActions, "reloadServices", {std::to_string(status)}); }
    // True only when the main layer holds a single child that is a sprite 30 wide. A missing scene
    // or layer gives false, not a crash.
    static bool splashShowing() {
        engine::Node* layer = mainLayer();
        return layer && layer->getChildrenCount() == 1 &&
               dynamic_cast<engine::Sprite*>(layer->getChildren()[0]) != nullptr &&
               layer->getChildren()[0]->getContentSize().width == 30;
    }
};

TEST_F(Lifecycle, BackgroundStoresTheTimeReportsTheCloseAndTellsTheModel) {
    NotificationRecorder model({"applicationDidEnterBackground", "applicationWillEnterForeground"});
    // Set before the pause, since the background entry stores the current time and the test
    // compares the exact text.
    qvzorb::TimeSource::set(1800000000);
    callOnThisThread("pause");

    engine::Director& director = engine::Director::instance();
    EXPECT_TRUE(director.isPaused());
    EXPECT_FALSE(director.isAnimating());
    EXPECT_EQ(userData("backgroundTime"), "1800000000");
    const auto closed = javatest::callsTo("AnalyticsService", "logEventWithParam2");
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0].args, (std::vector<std::string>{"App Closed", "Current Scene", "", "State", "", "false"}));
    EXPECT_EQ(model.names(), (std::vector<std::string>{"applicationDidEnterBackground"}));

    // Back after a short absence: the director runs, the rater pop-up is
    // held back, the model catches up, and the verdict reaches the scheduler
    // at the next frame.
    qvzorb::TimeSource::advance(5);
    callOnThisThread("resume", {"5"});
    EXPECT_FALSE(director.isPaused());
    EXPECT_TRUE(director.isAnimating());
    EXPECT_EQ(model.names(),
              (std::vector<std::string>{"applicationDidEnterBackground", "applicationWillEnterForeground"}));
    // Holding back the pop-up happens within the resume call itself. The verdict is queued, so
    // "popups.onBackFromBackground" joins the record only after the next frame.
    EXPECT_EQ(seamCalls(), (std::vector<std::string>{"popups.disableAppRaterPopup"}));
    frame();
    EXPECT_EQ(seamCalls(), (std::vector<std::string>{"popups.disableAppRaterPopup", "popups.onBackFromBackground"}));
}

// Status 0 only tells the scheduler, 1 also starts a session, and 2 starts a session and restarts
// without telling the scheduler. The unknown status 7 acts like 1. The rows share one process, so
// the last one runs on the game restarted by the row before.
TEST_F(Lifecycle, ReloadStatusesAskTheSchedulerStartSessionsAndRestart) {
    const std::vector<std::string> newSession = {"popups.resetSession", "bookshelf.reload(false)", "popups.reload"};
    // Takes the head by value, so joining the lists leaves newSession unchanged for the other
    // rows.
    auto with = [](std::vector<std::string> head, const std::vector<std::string>& tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    const struct {
        int status;
        std::vector<std::string> calls;
        int sessionsAdded;
        bool restarts;
    } cases[] = {
        {0, {"popups.onBackFromBackground"}, 0, false},
        {1, with({"popups.onBackFromBackground"}, newSession), 1, false},
        {2, newSession, 1, true},
        {7, with({"popups.onBackFromBackground"}, newSession), 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        seamCalls().clear();
        javatest::clearCalls();
        // Read anew for each row, as the count keeps growing through the table: the last three
        // rows add one each.
        const int sessions = std::stoi(userData("numOfSessions"));

        reload(c.status);
        EXPECT_TRUE(seamCalls().empty()) << "queued for the GL thread";
        // A single frame of 0.005 s drains the queue but is shorter than the restart's delay of
        // 0.01 s, so the session's calls can be seen before the cover's.
        frame(0.005f);
        EXPECT_EQ(seamCalls(), c.calls);
        EXPECT_EQ(std::stoi(userData("numOfSessions")), sessions + c.sessionsAdded);
        EXPECT_EQ(javaCount("NotificationService", "postNotification", "removeView"), 0);

        // 0.015 s more takes the clock past the restart's delay. Only status 2 may now show the
        // cover, remove the splash view and resume the music.
        frames(3, 0.005f);
        EXPECT_EQ(seamCount("cover.shown"), c.restarts ? 1 : 0);
        EXPECT_EQ(seamCount("bookshelf.resetAppshelfPopUp"), c.restarts ? 1 : 0);
        EXPECT_EQ(javaCount("NotificationService", "postNotification", "removeView"), c.restarts ? 1 : 0);
        EXPECT_EQ(javaCount("EngineSound", "resumeBackgroundMusic"), c.restarts ? 1 : 0);
    }
}

// Both limits belong to the higher verdict: 59 s gives 0, 60 s already gives 1, 599 s still 1, and
// 600 s gives 2.
TEST_F(Lifecycle, TheTimeAwayDecidesTheVerdict) {
    javatest::setState("EngineRenderer.newSessionAfterSeconds", "60");
    javatest::setState("EngineRenderer.restartAfterSeconds", "600");
    const struct {
        const char* away;
        const char* status;
    } cases[] = {{"59", "0"}, {"60", "1"}, {"599", "1"}, {"600", "2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.away);
        callOnThisThread("pause");
        std::string error;
        // If the call fails, its error text takes the place of the result, so the failed
        // comparison prints the reason.
        EXPECT_EQ(javatest::callStatic("org/standin/Device", "resume", {c.away}, false, &error).value_or(error),
                  c.status);
        // 0.03 s lets the queued verdict run before the next row pauses the game again.
        frames(3, 0.01f);
    }
}

// Frames that pass while the game is paused must not drain the queue. The verdict waits and then
// takes its usual two steps, first the session and then the restart.
TEST_F(Lifecycle, AReloadPostedWhilePausedRunsAfterTheResume) {
    callOnThisThread("pause");
    reload(2);
    frames(5, 0.01f);
    EXPECT_TRUE(seamCalls().empty());

    // Calls the delegate directly, because the device's "resume" would queue a verdict of its own
    // beside the one under test.
    GameApplication::sharedApplication()->applicationWillEnterForeground();
    frame(0.005f);
    EXPECT_EQ(seamCount("popups.resetSession"), 1);
    EXPECT_EQ(seamCount("cover.shown"), 0);
    frames(3, 0.005f);
    EXPECT_EQ(seamCount("cover.shown"), 1) << "the restart 0.01 s after the verdict";
}

TEST_F(Lifecycle, ARestartWhoseModelDoesNotBuildShowsTheSplashAgain) {
    // Changed after SetUp has launched with a good model, so only the restart meets the empty
    // configuration.
    javatest::setState("GameLevelData.text.GameModelConfiguration", "<plist><dict/></plist>");
    reload(2);
    // 0.02 s in all: the first frame takes the verdict, and the rest pass the restart's 0.01 s.
    frames(4, 0.005f);
    frame(0); // the scene change
    EXPECT_TRUE(splashShowing());
    EXPECT_EQ(seamCount("cover.shown"), 0);
    EXPECT_EQ(javaCount("NotificationService", "postNotification", "removeView"), 0);
    EXPECT_EQ(javaCount("EngineSound", "resumeBackgroundMusic"), 0);
}

// A later surface finds the director with a view, so it resets the drawing state once and posts
// the foreground event. It builds no new delegate, makes no seam call and ignores the new size:
// 800 is passed, 768 stays.
TEST_F(Lifecycle, ASecondSurfaceRestoresTheDrawingStateOnly) {
    GameApplication* application = GameApplication::sharedApplication();
    int comeToForeground = 0;
    // The observer writes to a local variable by reference, so it has to be removed before the
    // test returns, as the last line does.
    engine::NotificationCenter::instance().addObserver(
        this, [&](engine::Object*) { ++comeToForeground; }, "event_come_to_foreground");
    const unsigned resets = engine::Director::instance().drawingStateResets();

    surfaceCreated(800, 600);

    EXPECT_EQ(GameApplication::sharedApplication(), application) << "no second delegate";
    EXPECT_EQ(comeToForeground, 1);
    EXPECT_EQ(engine::Director::instance().drawingStateResets(), resets + 1);
    EXPECT_TRUE(seamCalls().empty());
    EXPECT_EQ(engine::Director::instance().getOpenGLView()->getFrameSize().width, 768) << "the view is kept";
    engine::NotificationCenter::instance().removeAllObservers(this);
}

// The model is told to store itself once in either row: by the termination when the game was
// running, or by the pause, after which the termination adds no second post.
TEST_F(Lifecycle, TerminationStoresTheModelOnceOnly) {
    const struct {
        bool pausedFirst;
        std::size_t backgroundPosts;
    } cases[] = {{false, 1}, {true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pausedFirst ? "after a background entry" : "while running");
        // A new recorder for each row, so the post of the first row is not counted in the second.
        NotificationRecorder model({"applicationDidEnterBackground"});
        if (c.pausedFirst) callOnThisThread("pause");
        callOnJavaThread("org/standin/Device", "terminate");
        // Read before any further frame, so the post has to happen within the termination and not
        // wait in the queue.
        EXPECT_EQ(model.seen.size(), c.backgroundPosts);
        if (c.pausedFirst) callOnThisThread("resume", {"0"});
        frames(2);
    }
}

} // namespace

namespace {

// The remote configuration arrives after the first scene: the download time,
// the rater switch, "2034" and the banner's room.
TEST_F(Lifecycle, AConfigurationDownloadReportsAndRefreshes) {
    javatest::setState("ConfigurationService.scaleScene", "yes");
    javatest::setState("ConfigurationService.showAppRater", "no");
    javatest::setState("AdGeneratorService.adHeight", "50");
    javatest::setState("AdGeneratorService.density", "1");
    NotificationRecorder posts({"showAppRater", "2034"});
    // Starts at 1, the opposite of the "no" the configuration brings, so the 0 checked below can
    // only come from the refresh.
    NQS::CVarsContainer::instance()->setVar("showAppRater", 1.0f);
    // Puts the app's start 12 s before the present time, which the report has to place in the ">
    // 10" group.
    javatest::setState("UserDataService.AppStartTime", std::to_string(qvzorb::TimeSource::now() - 12));

    NQS::S3ServiceWrapper::instance()->sendNotification("remoteConfigUpdateDone", "");
    EXPECT_TRUE(posts.seen.empty()) << "a moment later, on the GL thread";
    frame();
    frame();

    const auto reported = javatest::callsTo("AnalyticsService", "logEventWithParam2");
    // SetUp cleared the calls after the launch, so this one report belongs to the download. It
    // says "Yes" for the first scene because the cover was already shown.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].args, (std::vector<std::string>{"Configuration Download Time", "Sec", "> 10",
                                                          "First Scene Was Shown", "Yes", "false"}));
    EXPECT_EQ(NQS::CVarsContainer::instance()->getFloatVar("showAppRater"), 0.0f);
    EXPECT_EQ(posts.names(), (std::vector<std::string>{"showAppRater", "2034"}));
    EXPECT_EQ(posts.seen[1].payload["configurationUpdate"], "yes") << "no purchase: the store must not credit it";
    EXPECT_TRUE(qvServices::AdGeneratorService::instance()->isBannerShown());
}

} // namespace
