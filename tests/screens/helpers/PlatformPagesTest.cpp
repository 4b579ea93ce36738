// The helpers that hand the screen to a page of the platform: the info web
// page, the game services and the photo.
#include "RecordingScreen.h"
#include "screens/helpers/GameCenterHelper.h"
#include "screens/helpers/MoplinInAppHelper.h"
#include "screens/helpers/MoplinInfoPageHelper.h"
#include "screens/helpers/TakePhotoHelper.h"

#include <memory>

namespace helperstest {
namespace {

// A fresh store and page helper for every test. The page helper is built from the store and the
// screen, so both must exist before it and outlive it.
class InfoPage : public HelpersTest {
protected:
    void SetUp() override {
        HelpersTest::SetUp();
        store = std::make_unique<MoplinInAppHelper>(*screen, model);
        info = new MoplinInfoPageHelper(*store, *screen);
    }
    // Undone in reverse: the page helper goes before the store it was built on, and both go before
    // the base class takes down the scene that keeps the screen.
    void TearDown() override {
        engine::safeRelease(info);
        store.reset();
        HelpersTest::TearDown();
    }
    static std::size_t pagesOpened() { return javatest::callsTo("WebViewService", "openWebViewWithUrl").size(); }
    // What the engine activity was last told: the banner's room is given to
    // the page ("true") or back to the banner ("false").
    static std::string bannerHidden() {
        const auto told = javatest::callsTo("EngineActivity", "bookshelfInView");
        // With no call yet, back() on the empty list would be undefined; "never" matches neither
        // flag, so a comparison simply fails.
        return told.empty() ? "never" : told.back().args.at(0);
    }

    std::unique_ptr<MoplinInAppHelper> store;
    MoplinInfoPageHelper* info = nullptr;
};

TEST_F(InfoPage, ThePageOpensOnTheNextFrameAndGivesTheScreenBackWhenClosed) {
    info->openInfo();
    EXPECT_TRUE(screen->blocked);
    EXPECT_EQ(bannerHidden(), "true");
    // Blocking the touches and taking the banner's room happen inside openInfo, while the web view
    // waits for the next pass of the main loop.
    EXPECT_EQ(pagesOpened(), 0u);
    frame();
    ASSERT_EQ(pagesOpened(), 1u);
    EXPECT_NE(javatest::callsTo("WebViewService", "openWebViewWithUrl")[0].args.at(0).find("info/game_info.html"),
              std::string::npos);
    EXPECT_TRUE(screen->blocked);

    post("WebViewClosed");
    EXPECT_FALSE(screen->blocked);
    EXPECT_EQ(bannerHidden(), "false");
}

TEST_F(InfoPage, APageThatCannotOpenGivesTheScreenBackAtOnce) {
    // Without the service no page opens and no WebViewClosed will follow, so the helper itself has
    // to unblock the screen and restore the banner, in the frame that tried to open the page.
    javatest::setInstanceNull("com/brevlin/mobile/services/webview/WebViewService");
    info->openInfo();
    frame();
    EXPECT_FALSE(screen->blocked);
    EXPECT_EQ(bannerHidden(), "false");
}

TEST_F(InfoPage, ThePagesLinks) {
    post("WebViewURLClicked", payload({{"scheme", "moreapps"}}));
    EXPECT_TRUE(javatest::callsTo("AppshelfServiceBridge", "showAppshelf").empty());
    // The click made before this state was set is dropped, not queued: after the second click the
    // count is one, not two.
    javatest::setState("UserDataService.zorbMoreAppsReady", "yes");
    post("WebViewURLClicked", payload({{"scheme", "moreapps"}}));
    ASSERT_EQ(javatest::callsTo("AppshelfServiceBridge", "showAppshelf").size(), 1u);
    EXPECT_EQ(javatest::callsTo("AppshelfServiceBridge", "showAppshelf")[0].args, std::vector<std::string>{"moreApps"});

    post("WebViewURLClicked", payload({{"scheme", "rate"}}));
    EXPECT_EQ(javatest::callsTo("AppLauncherService", "openStoreApp").size(), 1u);

    // Two forms of bad input: no payload at all, and a payload that lacks the scheme.
    post("WebViewURLClicked");
    post("WebViewURLClicked", payload({{"page", "x"}}));
    EXPECT_TRUE(logged("WebViewURLClicked without a scheme is ignored"));
}

class GameServices : public HelpersTest {};

TEST_F(GameServices, PagesIgnoreTheBackgroundStepFirst) {
    GameCenterHelper services(*screen, model);
    services.showGameCenter("leaderboard");
    services.showGameCenter("achievements");
    services.showGameCenter("friends");
    // Three requests but two ignored backgrounds: "friends" opens no page, so it must not leave
    // the model expecting a background step that will not come.
    EXPECT_EQ(model.ignoredBackgrounds, 2);
    const auto boards = javatest::callsTo("GoogleServiceBridge", "showLeaderboards");
    ASSERT_EQ(boards.size(), 1u);
    EXPECT_EQ(boards[0].args.at(0), "Level");
    EXPECT_EQ(javatest::callsTo("GoogleServiceBridge", "showAchievements").size(), 1u);
}

TEST_F(GameServices, AFailedConnectionIsShownWithItsCode) {
    GameCenterHelper services(*screen, model);
    post("SocialGameServiceFailedToConnect", payload({{"errorCode", "7"}}));
    post("SocialGameServiceFailedToConnect");
    EXPECT_EQ(capture.alerts, Names{"Failed To Connect: 7\n"});
    EXPECT_TRUE(logged("without an errorCode is ignored"));
}

class Photo : public HelpersTest {
protected:
    void SetUp() override {
        HelpersTest::SetUp();
        photo = new TakePhotoHelper(*screen);
    }
    void TearDown() override {
        engine::safeRelease(photo);
        HelpersTest::TearDown();
    }
    TakePhotoHelper* photo = nullptr;
};

TEST_F(Photo, TheFlashTheSaveThenTheScreen) {
    ASSERT_TRUE(photo->handleTakePhotoStart(0.5f));
    // 0.4 s is short of the 0.5 s delay, so nothing has been called; the next 0.2 s bring the
    // clock to 0.6 s, past it.
    run(0.4f);
    EXPECT_TRUE(screen->calls.empty());
    run(0.2f);
    EXPECT_EQ(screen->calls, (Names{"runAnimation takePhotoFlash", "takePhoto"}));
    EXPECT_EQ(screen->postNames(), (Names{"screenshot.flash", "screenshot.saved"}));
    EXPECT_EQ(javatest::callsTo("EmailComposerService", "saveToPhotoGallery").size(), 1u);
}

TEST_F(Photo, AFailedSaveRunsTheFailurePath) {
    javatest::setInstanceNull("com/brevlin/mobile/services/EmailComposerService");
    // A direct call has no delay, so no frame is needed. The failed save gives the screen
    // takePhotoDidFinish in place of takePhoto, and the last post ends in the screen's location,
    // "bedroom".
    photo->takePhoto();
    EXPECT_EQ(screen->postNames(), (Names{"screenshot.flash", "screenshot.notsaved", "screenshot.done.bedroom"}));
    EXPECT_EQ(screen->calls, (Names{"runAnimation takePhotoFlash", "takePhotoDidFinish"}));
}

TEST_F(Photo, ThePlatformsOwnAnswersLeadToTheSamePaths) {
    // No photo is taken here: the helper listens from its construction. A failure is followed by
    // the done post, a success is not.
    post("photoSavedToGallery");
    post("photoCannotBeSavedToGallery");
    EXPECT_EQ(screen->postNames(), (Names{"screenshot.saved", "screenshot.notsaved", "screenshot.done.bedroom"}));
}

} // namespace
} // namespace helperstest
