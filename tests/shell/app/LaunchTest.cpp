// From the first GL surface to the cover: what the launch creates and in
// which order, the splash, the start step and a model that does not build.
#include "LaunchFixture.h"

#include "core/log/CVarsContainer.h"
#include "shell/ads/AdGeneratorService.h"
#include "shell/app/AppStarter.h"
#include "shell/rater/UpdateMgr.h"

#include <engine/Dictionary.h>
#include <engine/MessageBox.h>
#include <engine/GLView.h>
#include <engine/LabelTTF.h>
#include <engine/Sprite.h>
#include <engine/layout/CCBDynamicProperties.h>
#include <engine/layout/LayoutProperties.h>

namespace {

using Launch = LaunchFixture;

// Gives the position of the first "QV" log line that contains the fragment, or npos when there is
// none. As npos is the largest size_t, a line that was never written fails a check that wants it
// earlier than another.
std::size_t logIndex(const std::string& fragment) {
    const std::vector<androidlog::Line> lines = androidlog::lines();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].tag == "QV" && lines[i].text.find(fragment) != std::string::npos) return i;
    return std::string::npos;
}

// Runs one launch in small time steps. The record of seam calls serves two ends here: its full
// content shows the order of creation, and positions within it show the order of the start step.
TEST_F(Launch, CreatesTheServicesInOrderShowsTheSplashAndStartsOnce) {
    surfaceCreated(768, 1024);

    ASSERT_NE(GameApplication::sharedApplication(), nullptr);
    EXPECT_EQ(engine::Director::instance().getOpenGLView()->getFrameSize().width, 768);
    EXPECT_NE(engine::CCBDynamicProperties::m_audioEngine, nullptr);
    // Compares the whole record, so an extra, missing or moved call fails. It is read before the
    // queued task and the start step add their own entries.
    EXPECT_EQ(seamCalls(), (std::vector<std::string>{"layoutBridge.create", "popups.create", "popups.init",
                                                     "bookshelf.create", "houseAds.create", "houseAds.init"}));
    // The update manager and the model come between the bookshelf and the house ads.
    EXPECT_LT(logIndex("update manager created"), logIndex("pet model created"));
    EXPECT_TRUE(engine::Director::instance().isDepthTest());
    EXPECT_FALSE(engine::Director::instance().isDisplayStats());
    ASSERT_NE(mainLayer(), nullptr);
    EXPECT_EQ(mainLayer()->getChildrenCount(), 1u) << "the splash";

    // A Java callback posted now runs before the start step of the same frame.
    NQS::GlThreadQueue::instance().post([] { qvServices::LaunchSeams::calls().push_back("queued task"); });
    // surfaceCreated ran its frame with no time, so the clock of the start step stands at 0. Four
    // frames of 0.02 s bring it to 0.08 s, which must still be too early, while the queue has
    // already been drained.
    frames(4, 0.02f); // 0.08 s
    EXPECT_EQ(seamCount("appContext.register"), 0);
    EXPECT_EQ(seamCount("queued task"), 1);
    // Six frames in all make 0.12 s, so the step's delay has to end after 0.08 s and by 0.12 s. A
    // change of that delay needs new frame counts here and in launchAndStart, which runs 0.16 s.
    frames(2, 0.02f); // 0.12 s
    EXPECT_EQ(seamCount("appContext.register"), 1);
    // Another 0.6 s, long enough for a step that was left scheduled to run again and raise the
    // count above 1.
    frames(30, 0.02f);
    EXPECT_EQ(seamCount("appContext.register"), 1) << "the start step runs once";
    EXPECT_EQ(seamCount("cover.shown"), 1);
    EXPECT_EQ(javaCount("NotificationService", "postNotification", "removeView"), 1);
    EXPECT_TRUE(qvServices::UpdateMgr::instance()->isFirstSceneShown());
    // The order of the start: the campaigns' layer, then the cover.
    auto at = [](const std::string& call) {
        // A call that is not in the record gets the record's size, which is past every real index.
        // Used on the left of EXPECT_LT, a missing call therefore fails the check.
        return std::find(seamCalls().begin(), seamCalls().end(), call) - seamCalls().begin();
    };
    EXPECT_LT(at("queued task"), at("appContext.register"));
    EXPECT_LT(at("popups.setContainingLayer"), at("cover.shown"));
}

// The fixture switches logging on with "yes"; "YES" here replaces it before the launch reads it.
// The build line must come out all the same, both on standard output and in the log.
TEST_F(Launch, PrintsTheBuildWhateverTheLogSwitchSays) {
    javatest::setState("ConfigurationService.logEnable", "YES");
    testing::internal::CaptureStdout();
    surfaceCreated();
    const std::string printed = testing::internal::GetCapturedStdout();
    // rfind with start position 0 can match only at index 0, so this asks whether the output
    // begins with the text. Anything printed earlier in the launch would fail it.
    EXPECT_EQ(printed.rfind("SDK BUILD ", 0), 0u) << printed;
    EXPECT_TRUE(logged("SDK BUILD "));
    EXPECT_FALSE(QVLOG_ENABLED) << "only \"yes\" switches logging on";
}

// The orientation is compared exactly: "landscape" gives 1024 x 768, while "Landscape", "portrait"
// and no setting at all give 768 x 1024.
TEST_F(Launch, OrientationGivesTheDesignSize) {
    const struct {
        const char* orientation;
        float width, height;
    } cases[] = {{"landscape", 1024, 768}, {"Landscape", 768, 1024}, {"portrait", 768, 1024}, {nullptr, 768, 1024}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orientation ? c.orientation : "(none)");
        // The Java side's state outlives newProcess, so each row has to write or remove the
        // orientation itself; otherwise the last row would still see "portrait".
        newProcess();
        if (c.orientation)
            javatest::setState("ConfigurationService.orientation", c.orientation);
        else
            javatest::removeState("ConfigurationService.orientation");
        // The surface is wider than high in each row, yet three rows expect an upright design
        // size: the setting decides, not the surface's shape.
        surfaceCreated(600, 400);
        const engine::Size design = engine::Director::instance().getWinSize();
        EXPECT_EQ(design.width, c.width);
        EXPECT_EQ(design.height, c.height);
        // The same size, as the web view's Java side asks for it on its own thread.
        const char* bridge = "com/brevlin/mobile/services/webview/WebViewJniBridge";
        // The Java side gets the number as text with one decimal, so a width of 1024 is expected
        // as "1024.0".
        EXPECT_EQ(javatest::callStatic(bridge, "getDesignResolutionWidth", {}, true),
                  std::to_string(int(c.width)) + ".0");
        EXPECT_EQ(javatest::callStatic(bridge, "getDesignResolutionHeight", {}, true),
                  std::to_string(int(c.height)) + ".0");
    }
}

// The launch adds one to the stored session count: "41" becomes "42". Text that is no number
// counts as zero, so "abc" becomes "1", but it still counts as stored and the purchases are left
// alone.
TEST_F(Launch, CountsTheSessionAndSavesAfterItsStart) {
    const struct {
        const char* before; // null: never stored
        const char* after;
        const char* purchases; // null: left alone
    } cases[] = {
        {nullptr, "1", "0"}, {"", "1", "0"}, {"1", "2", nullptr}, {"41", "42", nullptr}, {"abc", "1", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before ? c.before : "(never)");
        newProcess();
        // Removed for each row, because the "0" an earlier row's launch stored would survive
        // newProcess and make the later rows look as if they had written it.
        javatest::removeState("UserDataService.numOfPurchases");
        if (c.before)
            javatest::setState("UserDataService.numOfSessions", c.before);
        else
            javatest::removeState("UserDataService.numOfSessions");
        javatest::clearCalls();
        surfaceCreated();
        EXPECT_EQ(userData("numOfSessions"), c.after);
        // Asks whether the key exists, not what it holds: userData gives the same empty text for a
        // missing key as for an empty value.
        EXPECT_EQ(javatest::state("UserDataService.numOfPurchases").has_value(), c.purchases != nullptr);
        if (c.purchases) {
            EXPECT_EQ(userData("numOfPurchases"), c.purchases);
        }
        // Saved with the session's start.
        EXPECT_FALSE(userData("sessionStarted").empty());
    }
}

// The splash node a launch shows, by the files and settings it finds.
TEST_F(Launch, SplashImageByNameLanguageAndFallback) {
    // Each file has its own width, so the width of the splash tells which one was loaded. In the
    // second row a named file that is missing leads to Default.png (20), not to the language's
    // picture (30). In the fourth, "pt-BR" does not fall back to pt.lproj and also gets 20.
    const struct {
        const char* startupImage;
        const char* language;
        std::vector<std::pair<std::string, int>> files; // name, width (height = 2 x width)
        int expectedWidth;                              // 0: the "Loading..." label
    } cases[] = {
        {"Splash.png", "en", {{"Splash.png", 10}, {"Default.png", 20}, {"en.lproj/Default.png", 30}}, 10},
        {"Missing.png", "en", {{"Default.png", 20}, {"en.lproj/Default.png", 30}}, 20},
        {"", "pt", {{"Default.png", 20}, {"pt.lproj/Default.png", 30}}, 30},
        {"", "pt-BR", {{"Default.png", 20}, {"pt.lproj/Default.png", 30}}, 20},
        {"", "xx", {{"Default.png", 20}}, 20},
        {"Missing.png", "en", {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.startupImage) + " / " + c.language);
        newProcess();
        // Clears the pictures of the row before. Without it the last row, which needs a folder
        // with no picture, would find an old Default.png and never reach the label.
        resetAssets();
        for (const auto& file : c.files) addImage(file.first, file.second, file.second * 2);
        javatest::setState("ConfigurationService.startupImage", c.startupImage);
        javatest::setState("LanguageService.preferredLanguage", c.language);
        surfaceCreated(768, 1024);
        ASSERT_NE(mainLayer(), nullptr);
        ASSERT_EQ(mainLayer()->getChildrenCount(), 1u);
        engine::Node* splash = mainLayer()->getChildren()[0];
        // With no picture found the launch makes a text label in place of a sprite; the cast tells
        // the two apart before the label's own values are read.
        if (c.expectedWidth == 0) {
            auto* label = dynamic_cast<engine::LabelTTF*>(splash);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->getString(), "Loading...");
            EXPECT_EQ(label->getFontSize(), 40);
            EXPECT_EQ(label->getColor(), engine::Color3B(255, 0, 0));
        } else {
            ASSERT_NE(dynamic_cast<engine::Sprite*>(splash), nullptr);
            EXPECT_EQ(splash->getContentSize().width, c.expectedWidth);
        }
        // The centre of the 768 x 1024 design size, 768 / 2 and 1024 / 2. It holds for the picture
        // and the label alike.
        EXPECT_EQ(splash->getPosition().x, 384);
        EXPECT_EQ(splash->getPosition().y, 512);
    }
}

// A picture whose long side does not lie along the design's long side is turned by -90 degrees,
// then stretched to fill the window. For "landscape" and 30 x 60, the turned picture is 60 x 30
// and has to cover 1024 x 768, so the two scales differ (about 17.1 and 25.6) and the proportions
// are not kept.
TEST_F(Launch, SplashCoversTheWindowTurnedToTheOrientation) {
    const struct {
        const char* orientation;
        int imageWidth, imageHeight;
        float rotation;
    } cases[] = {
        {"landscape", 30, 60, -90}, {"landscape", 60, 30, 0}, {"portrait", 60, 30, -90}, {"portrait", 30, 60, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.orientation) + " " + std::to_string(c.imageWidth) + "x" +
                     std::to_string(c.imageHeight));
        newProcess();
        // Writes over the picture of the row before under the same name, so the assets need no
        // reset between rows.
        addImage("Default.png", c.imageWidth, c.imageHeight);
        javatest::setState("ConfigurationService.orientation", c.orientation);
        surfaceCreated(300, 200);
        engine::Node* splash = mainLayer()->getChildren()[0];
        EXPECT_EQ(splash->getRotation(), c.rotation);
        const engine::Size window = engine::Director::instance().getWinSize();
        // The box is measured after rotation and scale, so it can be compared with the window
        // directly, whichever way the picture was turned. The small tolerance takes up float
        // rounding.
        const engine::Rect box = splash->boundingBox();
        EXPECT_NEAR(box.origin.x, 0, 0.01);
        EXPECT_NEAR(box.origin.y, 0, 0.01);
        EXPECT_NEAR(box.size.width, window.width, 0.01);
        EXPECT_NEAR(box.size.height, window.height, 0.01);
    }
}

// Calls the splash factory directly, without a launch. The view and its design size are set by
// hand because the fixture starts the director without a view. A 300 wide window gives size 20,
// where the 768 wide launch gives 40.
TEST_F(Launch, NarrowWindowGivesTheSmallLoadingLabel) {
    javatest::setState("ConfigurationService.orientation", "portrait");
    GameApplication application;
    engine::Director::instance().setOpenGLView(engine::GLView::create({300, 400}));
    engine::Director::instance().getOpenGLView()->setDesignResolutionSize(300, 400);
    auto* label = dynamic_cast<engine::LabelTTF*>(Player::AppStarter::createSplashSprite("Missing.png"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getFontSize(), 20);
}

// The configuration is valid XML with an empty dictionary, so the launch gets as far as the model
// and fails there. The start step still runs, but what depends on the model must not happen.
TEST_F(Launch, AModelThatDoesNotBuildLeavesTheSplash) {
    javatest::setState("GameLevelData.text.GameModelConfiguration", "<plist><dict/></plist>");
    addImage("Default.png", 30, 60);
    // With a started game this value makes shouldShowAds false, as the next test shows. Here the
    // answer has to stay true, which proves that the controller was not handed over.
    NQS::CVarsContainer::instance()->setVar("SHOW_ADS_IN_SCENE", 5.0f);
    // The file is there to be found, so a null dictionary below means that it was not loaded, not
    // that it was absent.
    std::filesystem::path properties = m_assets / "properties.plist";
    std::FILE* file = std::fopen(properties.c_str(), "w");
    std::fputs("<plist><dict><key>a</key><string>1</string></dict></plist>", file);
    std::fclose(file);

    launchAndStart();
    // 0.4 s more after the start step, so that a late or repeated start would show in the counts.
    frames(20, 0.02f);

    engine::Node* splash = mainLayer()->getChildren()[0];
    EXPECT_EQ(splash->getContentSize().width, 30) << "the splash stays";
    EXPECT_EQ(javaCount("NotificationService", "postNotification", "removeView"), 0);
    EXPECT_TRUE(qvServices::AdGeneratorService::instance()->shouldShowAds()) << "no content controller";
    EXPECT_EQ(engine::LayoutProperties::getDictionary(), nullptr);
    EXPECT_EQ(seamCount("popups.setContainingLayer"), 0);
    EXPECT_EQ(seamCount("cover.shown"), 0);
    EXPECT_EQ(seamCount("appContext.register"), 1) << "the start step ran once and is gone";
    EXPECT_FALSE(qvServices::UpdateMgr::instance()->isFirstSceneShown());
}

// The counterpart of the test before: the same variable and the same file, but a model that
// builds. Keep the two setups alike, as each gives the other its meaning.
TEST_F(Launch, AStartedGameHandsOverTheControllerAndTheLayoutProperties) {
    NQS::CVarsContainer::instance()->setVar("SHOW_ADS_IN_SCENE", 5.0f);
    std::filesystem::path properties = m_assets / "properties.plist";
    std::FILE* file = std::fopen(properties.c_str(), "w");
    std::fputs("<plist><dict><key>a</key><string>1</string></dict></plist>", file);
    std::fclose(file);

    launchAndStart();

    EXPECT_FALSE(qvServices::AdGeneratorService::instance()->shouldShowAds()) << "the controller reached the service";
    ASSERT_NE(engine::LayoutProperties::getDictionary(), nullptr);
    // One entry, the key "a" written above, so the dictionary comes from this test's file.
    EXPECT_EQ(engine::LayoutProperties::getDictionary()->count(), 1u);
}

} // namespace
