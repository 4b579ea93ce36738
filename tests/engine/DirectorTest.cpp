// The frame loop: scene changes, transitions, sizes, pausing and the pool.
#include "EngineTestSupport.h"

#include "engine/AutoreleasePool.h"
#include "engine/Canvas.h"
#include "engine/CrossFadeTransition.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "engine/FileUtils.h"

#include <string>
#include <thread>
#include <vector>

using namespace engine;

namespace {

// A scene that writes its stage events into a journal.
class JournalScene : public Scene {
public:
    JournalScene(std::vector<std::string>& j, std::string n) : journal(j), name(std::move(n)) { init(); }
    static JournalScene* create(std::vector<std::string>& j, const std::string& n) {
        auto* s = new JournalScene(j, n);
        s->autorelease();
        return s;
    }
    void onEnter() override {
        Scene::onEnter();
        journal.push_back(name + ":enter");
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        journal.push_back(name + ":finished");
    }
    void onExitTransitionDidStart() override {
        Scene::onExitTransitionDidStart();
        journal.push_back(name + ":exitStart");
    }
    void onExit() override {
        Scene::onExit();
        journal.push_back(name + ":exit");
    }
    std::vector<std::string>& journal;
    std::string name;
};

class DirectorLoop : public enginetest::EngineTest {
protected:
    Director& director() { return Director::instance(); }
    std::vector<std::string> journal;
};

} // namespace

TEST_F(DirectorLoop, ReplaceSceneTakesEffectAtTheNextFrame) {
    auto* first = JournalScene::create(journal, "first");
    director().runWithScene(first);
    EXPECT_EQ(director().getRunningScene(), nullptr);
    director().mainLoop(0.1f);
    EXPECT_EQ(director().getRunningScene(), first);
    EXPECT_EQ(journal, (std::vector<std::string>{"first:enter", "first:finished"}));

    journal.clear();
    auto* second = JournalScene::create(journal, "second");
    director().replaceScene(second);
    EXPECT_EQ(director().getRunningScene(), first);
    EXPECT_EQ(director().getNextScene(), second);
    EXPECT_TRUE(journal.empty());
    director().mainLoop(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"first:exitStart", "first:exit", "second:enter", "second:finished"}));
    EXPECT_EQ(director().getRunningScene(), second);
    EXPECT_EQ(director().sceneCount(), 1u);

    // Asked for during a frame (as a button's callback does): that frame
    // still runs the old scene; the next one switches.
    journal.clear();
    auto* third = JournalScene::create(journal, "third");
    third->retain();
    director().getScheduler()->scheduleOnce(
        this, "leave", [&](float) { director().replaceScene(third); }, 0);
    director().mainLoop(0.1f);
    EXPECT_EQ(director().getRunningScene(), second);
    EXPECT_TRUE(journal.empty());
    director().mainLoop(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"second:exitStart", "second:exit", "third:enter", "third:finished"}));
    third->release();

    // Replaced twice before a frame: only the last one ever enters.
    journal.clear();
    director().replaceScene(JournalScene::create(journal, "skipped"));
    director().replaceScene(JournalScene::create(journal, "fourth"));
    director().mainLoop(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"third:exitStart", "third:exit", "fourth:enter", "fourth:finished"}));
    EXPECT_EQ(director().sceneCount(), 1u);
}

TEST_F(DirectorLoop, PushKeepsTheCoveredSceneAndPopBringsItBack) {
    auto* base = JournalScene::create(journal, "base");
    base->retain();
    director().runWithScene(base);
    director().mainLoop(0);
    director().pushScene(JournalScene::create(journal, "top"));
    director().mainLoop(0);
    EXPECT_EQ(director().sceneCount(), 2u);
    journal.clear();
    director().popScene();
    director().mainLoop(0);
    EXPECT_EQ(journal, (std::vector<std::string>{"top:exitStart", "top:exit", "base:enter", "base:finished"}));
    EXPECT_EQ(director().getRunningScene(), base);
    director().popScene(); // the last one stays
    director().mainLoop(0);
    EXPECT_EQ(director().getRunningScene(), base);
    base->release();
}

TEST_F(DirectorLoop, ACrossFadeDelaysTransitionFinishedToItsEnd) {
    auto* first = JournalScene::create(journal, "first");
    director().runWithScene(first);
    director().mainLoop(0);
    journal.clear();

    auto* second = JournalScene::create(journal, "second");
    director().replaceScene(CrossFadeTransition::create(1.0f, second));
    director().mainLoop(0.5f); // the transition enters; its clock starts next frame
    EXPECT_EQ(journal, (std::vector<std::string>{"first:exitStart", "second:enter"}));
    director().mainLoop(0.5f);
    EXPECT_EQ(journal.size(), 2u);
    director().mainLoop(0.5f); // a full second of fading
    EXPECT_EQ(journal, (std::vector<std::string>{"first:exitStart", "second:enter", "first:exit", "second:finished"}));
    EXPECT_NE(director().getRunningScene(), second);
    director().mainLoop(0.5f);
    EXPECT_EQ(director().getRunningScene(), second);
    EXPECT_EQ(journal.size(), 4u); // no second enter
    EXPECT_TRUE(second->isRunning());
}

TEST_F(DirectorLoop, AZeroLengthCrossFadeTakesOneFrame) {
    director().runWithScene(JournalScene::create(journal, "first"));
    director().mainLoop(0);
    journal.clear();
    director().replaceScene(CrossFadeTransition::create(0, JournalScene::create(journal, "second")));
    director().mainLoop(0.016f);
    EXPECT_EQ(journal, (std::vector<std::string>{"first:exitStart", "second:enter"}));
    director().mainLoop(0.016f);
    EXPECT_EQ(journal.back(), "second:finished");
}

TEST_F(DirectorLoop, WindowSizesFollowDesignResolutionAndContentScale) {
    GLView* view = director().getOpenGLView();
    view->setFrameSize(Size{2048, 1536});
    view->setDesignResolutionSize(1024, 768, ResolutionPolicy::ExactFit);
    director().setContentScaleFactor(2);
    EXPECT_EQ(director().getWinSize(), Size(1024, 768));
    EXPECT_EQ(director().getWinSizeInPixels(), Size(2048, 1536));
    EXPECT_FLOAT_EQ(view->getScaleX(), 2);

    // Exact fit stretches each axis on its own.
    view->setFrameSize(Size{1280, 720});
    view->setDesignResolutionSize(768, 1024, ResolutionPolicy::ExactFit);
    director().setContentScaleFactor(1);
    EXPECT_EQ(director().getWinSize(), Size(768, 1024));
    EXPECT_EQ(director().getVisibleSize(), Size(768, 1024));
    EXPECT_FLOAT_EQ(view->getScaleX(), 1280.0f / 768);
    EXPECT_FLOAT_EQ(view->getScaleY(), 720.0f / 1024);

    // Without a design resolution the window is the frame in points.
    GLView* plain = GLView::create(Size{960, 640});
    director().setOpenGLView(plain);
    director().setContentScaleFactor(2);
    EXPECT_EQ(director().getWinSize(), Size(480, 320));
    EXPECT_EQ(director().getWinSizeInPixels(), Size(960, 640));
    director().setContentScaleFactor(0); // refused
    EXPECT_FLOAT_EQ(director().getContentScaleFactor(), 2);
}

namespace {
struct Tracked : Object {
    explicit Tracked(bool& f) : died(f) {}
    ~Tracked() override { died = true; }
    bool& died;
};

// Counts the visits of the running scene's content.
struct Counted : Node {
    int draws = 0;
    void draw(Canvas&, const AffineTransform&) override { ++draws; }
};
} // namespace

TEST_F(DirectorLoop, AnAutoreleasedObjectDiesAtTheEndOfTheFrameUnlessRetained) {
    bool kept = false, dropped = false;
    Object* keep = (new Tracked(kept))->autorelease();
    (new Tracked(dropped))->autorelease();
    keep->retain();
    std::vector<bool> seenDuringFrame;
    director().getScheduler()->schedule(
        this, "look", [&](float) { seenDuringFrame.push_back(dropped); }, 0);
    director().mainLoop(0.1f);
    EXPECT_EQ(seenDuringFrame, std::vector<bool>{false}); // alive while the frame ran
    EXPECT_TRUE(dropped);
    EXPECT_FALSE(kept);
    keep->release();
    EXPECT_TRUE(kept);
}

TEST_F(DirectorLoop, PausedFramesStillDrawAndAStoppedLoopDoesNothing) {
    Scene* scene = Scene::create();
    auto* counted = new Counted;
    scene->addChild(counted);
    counted->release();
    director().runWithScene(scene);
    int ticks = 0;
    director().getScheduler()->schedule(
        this, "tick", [&](float) { ++ticks; }, 0);
    int hooks = 0;
    director().addPauseHook(this, [&] { ++hooks; });

    director().mainLoop(0.1f);
    director().pause();
    director().pause(); // already paused: the hook is not called again
    director().mainLoop(0.1f);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(counted->draws, 2);
    EXPECT_EQ(hooks, 1);
    director().resume();

    director().stopAnimation();
    std::uint64_t frames = director().getTotalFrames();
    director().mainLoop(0.1f);
    EXPECT_EQ(director().getTotalFrames(), frames);
    EXPECT_EQ(counted->draws, 2);
    director().startAnimation();
    director().mainLoop(0.1f);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(counted->draws, 3);

    counted->setVisible(false); // invisible subtrees are not visited
    director().mainLoop(0.1f);
    EXPECT_EQ(counted->draws, 3);
}

// Inside a frame the total time is the frame's start, and a timer armed there
// counts from the frame's end; paused frames reach no further.
TEST_F(DirectorLoop, TheFrameEndTimeIsWhereTimersArmedInTheFrameCount) {
    director().runWithScene(Scene::create());
    std::vector<std::pair<double, double>> seen; // total time, frame end time
    director().getScheduler()->schedule(
        this, "tick", [&](float) { seen.emplace_back(director().getTotalTime(), director().getFrameEndTime()); }, 0);
    director().mainLoop(0.25f);
    EXPECT_DOUBLE_EQ(director().getFrameEndTime(), 0.25);
    director().mainLoop(0.5f);
    director().pause();
    director().runOnNextFrame([&] { seen.emplace_back(-1, director().getFrameEndTime()); });
    director().mainLoop(0.5f);
    EXPECT_EQ(seen, (std::vector<std::pair<double, double>>{{0, 0.25}, {0.25, 0.75}, {-1, 0.75}}));
    EXPECT_DOUBLE_EQ(director().getFrameEndTime(), 0.75);
    director().resume();
}

TEST_F(DirectorLoop, AFrameHookRunsOnceOnTheNextFrameEvenPausedAndStopped) {
    std::vector<std::string> ran;
    director().pause();
    director().stopAnimation();
    std::thread([&] {
        director().runOnNextFrame([&] {
            ran.push_back("first");
            director().runOnNextFrame([&] { ran.push_back("posted while running"); });
        });
        director().runOnNextFrame([&] { ran.push_back("second"); });
    }).join();
    EXPECT_TRUE(ran.empty());

    std::uint64_t frames = director().getTotalFrames();
    director().mainLoop(0.1f);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(director().getTotalFrames(), frames); // the stopped loop still ran no frame
    director().mainLoop(0.1f);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "posted while running"}));
    director().mainLoop(0.1f);
    EXPECT_EQ(ran.size(), 3u);
    EXPECT_EQ(director().pendingFrameHooks(), 0u);
}

TEST_F(DirectorLoop, ContextLossReloadsTexturesAndAnnouncesTheForeground) {
    FileUtils::instance().setContentRoot(enginetest::fixturesFolder());
    Texture* texture = TextureCache::instance().addImage("rgba_6x4.png");
    ASSERT_NE(texture, nullptr);
    int posts = 0;
    NotificationCenter::instance().addObserver(
        this, [&](Object* o) { posts += o ? 100 : 1; }, "event_come_to_foreground");
    director().setDepthTest(true);
    director().restoreAfterContextLoss();
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(texture->reloadCount(), 1u);
    EXPECT_EQ(texture->getPixelsWide(), 6);
    EXPECT_EQ(director().drawingStateResets(), 1u);
    EXPECT_FALSE(director().isDepthTest());
}

#include "engine/Application.h"

namespace {
struct TestApp : Application {
    std::vector<std::string>& calls;
    bool launches;
    TestApp(std::vector<std::string>& c, bool l) : calls(c), launches(l) {}
    bool initInstance() override {
        calls.push_back("init");
        return true;
    }
    bool applicationDidFinishLaunching() override {
        calls.push_back("launch");
        setAnimationInterval(1.0 / 30);
        return launches;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};
} // namespace

TEST_F(DirectorLoop, TheApplicationIsSharedWhileItLivesAndRunLaunchesIt) {
    EXPECT_EQ(Application::getInstance(), nullptr);
    {
        TestApp app(journal, true);
        EXPECT_EQ(Application::getInstance(), &app);
        EXPECT_EQ(app.run(), 0);
        EXPECT_EQ(journal, (std::vector<std::string>{"init", "launch"}));
        EXPECT_DOUBLE_EQ(director().getAnimationInterval(), 1.0 / 30);
    }
    EXPECT_EQ(Application::getInstance(), nullptr);
    TestApp failing(journal, false);
    EXPECT_EQ(failing.run(), 1);
}
