// The small platform services against the stand-in Java side: what each
// wrapper passes and answers, the director paused only for the calls that
// open a Java screen, the screenshots of parts of the screen, and the layer
// rectangle and texture helpers.
#include "../ShellTest.h"

#include "shell/rater/MuteAlertWrapper.h"
#include "shell/services/AlertUtils.h"
#include "shell/services/AppLauncher.h"
#include "shell/services/MailComposerViewController.h"
#include "shell/services/MediaServices.h"
#include "shell/services/ScreenshotsService.h"

#include <engine/ColorLayer.h>
#include <engine/Image.h>
#include <engine/RenderTexture.h>
#include <engine/Scene.h>
#include <engine/Screenshot.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using PlatformServices = ShellTest;

std::vector<std::string> argsOf(const char* service, const char* method) {
    const auto calls = javatest::callsTo(service, method);
    return calls.size() == 1 ? calls[0].args : std::vector<std::string>{"(" + std::to_string(calls.size()) + " calls)"};
}

// A folder of the test's own, removed at the end.
struct TempDir {
    fs::path path = fs::temp_directory_path() / ("shell-services-" + std::to_string(::getpid()));
    TempDir() { fs::create_directories(path); }
    ~TempDir() { fs::remove_all(path); }
};

TEST_F(PlatformServices, AppLauncherPassesTheAppAndAnswersWhetherItIsInstalled) {
    javatest::setState("AppLauncherService.installed", "org.example.other, pet2://");
    AppLauncher::OpenApp("org.example.other", "https://store.example/other", "not passed");
    AppLauncher::openStoreApp();
    EXPECT_EQ(argsOf("AppLauncherService", "OpenApp"),
              (std::vector<std::string>{"org.example.other", "https://store.example/other"}));
    EXPECT_EQ(javatest::callsTo("AppLauncherService", "openStoreApp").size(), 1u);
    EXPECT_TRUE(logged("AppLauncher::OpenApp(org.example.other, https://store.example/other) --->"));
    EXPECT_TRUE(AppLauncher::isLocalApp("pet2://"));
    EXPECT_FALSE(AppLauncher::isLocalApp("org.example.absent"));

    // A device without the service.
    javatest::setInstanceNull("com/brevlin/mobile/services/AppLauncherService");
    EXPECT_FALSE(AppLauncher::isLocalApp("pet2://"));
    EXPECT_TRUE(logged("ERROR AppLauncherService is null"));
    javatest::setInstanceNull("com/brevlin/mobile/services/AppLauncherService", false);
}

TEST_F(PlatformServices, MailGoesOutInTheServicesOrderWithTheDirectorPausedForTheCall) {
    MailComposerViewController mail;
    mail.Init();
    EXPECT_EQ(mail.recipient, "Enter your address here");
    mail.attachment = "/files/photo.jpg";
    mail.subject = "Look at Mibbi";
    mail.body = "<b>Hi</b>";
    mail.x = 10;
    mail.y = 20;
    mail.width = 300;
    mail.height = 200;
    mail.isHtml = true;
    javatest::clearCalls();
    mail.SendMail();
    EXPECT_EQ(argsOf("EmailComposerService", "sendMail"),
              (std::vector<std::string>{"Enter your address here", "Look at Mibbi", "<b>Hi</b>", "/files/photo.jpg",
                                        "10.0", "20.0", "300.0", "200.0", "true"}));
    EXPECT_FALSE(engine::Director::instance().isPaused());

    javatest::setState("EmailComposerService.html.share", "<p>share</p>");
    EXPECT_EQ(MailComposerViewController::getHTMLContents("share"), "<p>share</p>");
    EXPECT_EQ(MailComposerViewController::getHTMLContents("none"), "");
}

TEST_F(PlatformServices, RecorderAndVideoPlayerReachTheirServices) {
    QVRecorder::SimpleRecordEngine* recorder = QVRecorder::SimpleRecordEngine::sharedEngine();
    EXPECT_EQ(QVRecorder::SimpleRecordEngine::sharedEngine(), recorder);
    EXPECT_FALSE(recorder->isRecording());
    recorder->startRecording("/files/voice.3gp", 3);
    EXPECT_TRUE(recorder->isRecording());
    recorder->stopRecording();
    EXPECT_FALSE(recorder->isRecording());
    EXPECT_EQ(argsOf("AudioRecorder", "start"), (std::vector<std::string>{"/files/voice.3gp", "3"}));
    QVRecorder::SimpleRecordEngine::end();

    EXPECT_FALSE(VideoPlayer(nullptr, false).Init());
    VideoPlayer video("intro.mp4", true);
    ASSERT_TRUE(video.Init());
    video.Play();
    EXPECT_EQ(argsOf("VideoPlayerService", "initAndPlay"), std::vector<std::string>{"intro.mp4"});
}

TEST_F(PlatformServices, CopyFileCopiesThroughTheRepository) {
    TempDir dir;
    std::ofstream(dir.path / "from.txt") << "saved";
    ScreenshotsService::copyFile((dir.path / "from.txt").string(), (dir.path / "sub" / "to.txt").string());
    std::ifstream copied(dir.path / "sub" / "to.txt");
    std::string text;
    copied >> text;
    EXPECT_EQ(text, "saved");

    javatest::setInstanceNull("com/brevlin/mobile/services/RepositoryService");
    ScreenshotsService::copyFile("a", "b");
    EXPECT_TRUE(androidlog::contains("QV", "ScreenshotsService::copyFile: ERROR repositoryService is null"));
    javatest::setInstanceNull("com/brevlin/mobile/services/RepositoryService", false);
}

TEST_F(PlatformServices, GallerySavesOfARectangleAndOfATexture) {
    AlertUtils::saveToPhotoGallery(1, 2, 30, 40, nullptr);
    EXPECT_EQ(argsOf("EmailComposerService", "saveToPhotoGallery"),
              (std::vector<std::string>{"1.0", "2.0", "30.0", "40.0"}));
    EXPECT_FALSE(engine::Director::instance().isPaused());
    javatest::clearCalls();
    ScreenshotsService::takeIntoCameraRoll(engine::Rect(5, 6, 7, 8));
    EXPECT_EQ(argsOf("EmailComposerService", "saveToPhotoGallery"),
              (std::vector<std::string>{"5.0", "6.0", "7.0", "8.0"}));

    TempDir dir;
    javatest::setState("ApplicationService.externalFilesDir", dir.path.string());
    engine::RenderTexture* texture = engine::RenderTexture::create(8, 8);
    texture->clear(1, 0, 0, 1);
    javatest::clearCalls();
    EXPECT_TRUE(AlertUtils::saveToPhotoGallery(texture, nullptr));
    const std::string saved = (dir.path / "tmp.jpg").string();
    EXPECT_TRUE(fs::exists(saved));
    EXPECT_EQ(argsOf("EmailComposerService", "saveToPhotoGallery"), std::vector<std::string>{saved});

    // No documents folder: nothing written at the root, nothing to the gallery.
    hideClass("com/brevlin/mobile/services/ApplicationService");
    javatest::clearCalls();
    EXPECT_FALSE(AlertUtils::saveToPhotoGallery(texture, nullptr));
    EXPECT_TRUE(javatest::callsTo("EmailComposerService", "saveToPhotoGallery").empty());
    EXPECT_TRUE(logged("CQVCreateMaskedSpritePng::update - failed to save file /tmp.jpg"));
}

// A grey window with a red 100 x 50 block at its bottom-left corner.
engine::Scene* runTestScene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::ColorLayer::create(engine::Color4B(128, 128, 128, 255)));
    scene->addChild(engine::ColorLayer::create(engine::Color4B(255, 0, 0, 255), 100, 50));
    engine::Director::instance().runWithScene(scene);
    engine::Director::instance().mainLoop(0);
    return scene;
}

TEST_F(PlatformServices, ScreenshotOfTheWholeWindowAtItsSizeIsTheScreenAtScaleOne) {
    TempDir dir;
    engine::Scene* scene = runTestScene();
    const engine::Size window = engine::Director::instance().getWinSize();
    const std::string path = (dir.path / "full.png").string();
    ASSERT_TRUE(ScreenshotsService::takeAsJpegFile(engine::Rect(0, 0, 100, 100), window, path));
    EXPECT_TRUE(logged("ScreenshotsService::takeAsJpegFile scaling by 1.000000, 1.000000"));
    EXPECT_TRUE(logged("ScreenshotsService::takeAsJpegFile took screen shot into " + path));
    engine::Image* shot = engine::Image::createWithFile(path);
    engine::Image* screen = engine::captureScreen();
    ASSERT_TRUE(shot && screen);
    EXPECT_EQ(shot->getWidth(), screen->getWidth());
    EXPECT_EQ(shot->getHeight(), screen->getHeight());
    EXPECT_TRUE(shot->getData() == screen->getData());
    EXPECT_EQ(scene->getPosition().x, 0);
    EXPECT_EQ(scene->getPosition().y, 0);
}

TEST_F(PlatformServices, ScreenshotOfAPartIsScaledToTheTargetAndEmptyAreasAreRefused) {
    TempDir dir;
    engine::Scene* scene = runTestScene();
    scene->setPosition(3, 4);
    // The bottom-left quarter (512 x 384) at half size.
    const std::string path = (dir.path / "quarter.png").string();
    ASSERT_TRUE(ScreenshotsService::takeAsJpegFile(engine::Rect(0, 0, 50, 50), engine::Size(256, 192), path));
    EXPECT_TRUE(logged("scaling by 0.500000, 0.500000"));
    EXPECT_EQ(scene->getPosition().x, 3); // put back
    engine::Image* shot = engine::Image::createWithFile(path);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->getWidth(), 256);
    EXPECT_EQ(shot->getHeight(), 192);
    EXPECT_EQ(shot->pixelAt(20, 191 - 12), 0xFF0000FFu); // inside the red block (then at 3..53, 4..29)
    EXPECT_EQ(shot->pixelAt(200, 100), 0x808080FFu);

    for (const auto& area : {engine::Rect(0, 0, 0, 100), engine::Rect(10, 10, 100, 0)}) {
        androidlog::clear();
        const std::string refused = (dir.path / "empty.png").string();
        EXPECT_FALSE(ScreenshotsService::takeAsJpegFile(area, engine::Size(100, 100), refused));
        EXPECT_FALSE(fs::exists(refused));
        EXPECT_TRUE(logged("ScreenshotsService::takeAsJpegFile failed to take screen shot into " + refused));
    }
}

TEST_F(PlatformServices, LayerRectCoversTheVisibleChildrenWithinTheWindow) {
    // The window is 1024 x 768.
    auto block = [](float x, float y, float w, float h, bool visible = true) {
        engine::ColorLayer* layer = engine::ColorLayer::create(engine::Color4B(0, 0, 0, 255), w, h);
        layer->setPosition(x, y);
        layer->setVisible(visible);
        return layer;
    };
    const struct {
        const char* name;
        std::vector<engine::Node*> children;
        engine::Rect expected;
    } cases[] = {
        {"no children", {}, engine::Rect()},
        {"only hidden ones", {block(10, 10, 50, 50, false)}, engine::Rect()},
        {"two blocks",
         {block(10, 20, 50, 50), block(100, 200, 30, 40), block(0, 0, 900, 700, false)},
         engine::Rect(10, 20, 120, 220)},
        {"one reaching above the top", {block(10, 20, 50, 50), block(40, 700, 10, 100)}, engine::Rect(10, 20, 50, 50)},
        {"only beyond the top", {block(10, 700, 50, 100)}, engine::Rect()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Layer* parent = engine::Layer::create();
        for (engine::Node* child : c.children) parent->addChild(child);
        const engine::Rect r = getLayerRect(parent);
        EXPECT_EQ(r.origin.x, c.expected.origin.x);
        EXPECT_EQ(r.origin.y, c.expected.origin.y);
        EXPECT_EQ(r.size.width, c.expected.size.width);
        EXPECT_EQ(r.size.height, c.expected.size.height);
    }
}

TEST_F(PlatformServices, VisitOnTextureDrawsAtScaleOneAndTheOriginThenRestores) {
    engine::ColorLayer* block = engine::ColorLayer::create(engine::Color4B(0, 0, 255, 255), 10, 10);
    block->setPosition(25, 25);
    block->setScale(3);
    engine::RenderTexture* texture = engine::RenderTexture::create(40, 40);
    // Pixels of the 40 x 40 picture, y from the top.
    auto blueAt = [&](int x, int yFromBottom) {
        engine::Image* image = texture->createImage();
        return image && image->pixelAt(x, 39 - yFromBottom) == 0x0000FFFFu;
    };

    const engine::Rect rect(-5, -5, 40, 40);
    texture->beginWithClear(0, 0, 0, 0);
    visitLayerOnTexture(texture, block, true, true, &rect); // 10 x 10 at (5, 5)
    visitLayerOnTexture(texture, nullptr, true, true, &rect);
    texture->end();
    EXPECT_TRUE(blueAt(10, 10));
    EXPECT_FALSE(blueAt(20, 20));
    EXPECT_EQ(block->getScaleX(), 3);
    EXPECT_EQ(block->getScaleY(), 3);
    EXPECT_EQ(block->getPosition().x, 25);

    texture->beginWithClear(0, 0, 0, 0);
    visitLayerOnTexture(texture, block, true, true, nullptr); // at (0, 0)
    texture->end();
    EXPECT_TRUE(blueAt(5, 5));
    EXPECT_FALSE(blueAt(15, 15));
}

TEST_F(PlatformServices, MuteHelpOpensThePackedPage) {
    TempDir dir;
    fs::create_directories(dir.path / "info");
    std::ofstream(dir.path / "info" / "mute_help.html") << "<p>mute</p>";
    javatest::setState("RepositoryService.assetsDir", dir.path.string());
    qvServices::MuteAlertWrapper::showMuteHelp();
    const auto opened = javatest::callsTo("WebViewService", "openWebViewWithUrl");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].args.at(0), "file:///android_asset/info/mute_help.html");
}

} // namespace
