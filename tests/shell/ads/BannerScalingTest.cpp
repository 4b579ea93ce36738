// The banner's room: the running scene's main layer squeezed and shifted away
// from the banner, per scene and only on a change, and restored.
#include "core/log/CVarsContainer.h"
#include "nqs/notification/NotificationCenter.h"
#include "shell/ShellTest.h"
#include "shell/ads/AdGeneratorService.h"
#include "shell/ads/ChartboostService.h"
#include "shell/ads/IContentController.h"

#include <engine/GLView.h>
#include <engine/Layer.h>
#include <engine/Scene.h>

namespace {

// Shows and hides the banner through the shared ad service and checks the main layer's vertical
// scale and position in the running scene. Configuration and ad size come from the fake Java side,
// so a test sets that state before it calls the service. viewWithoutAds(false) squeezes the layer
// and viewWithoutAds(true) restores it; both answer the animation's length in seconds, or 0 when
// nothing is animated. Frames must then be stepped before the layer has its final shape. The
// service remembers its state between calls, so the order of calls within a test matters.
class BannerScaling : public ShellTest {
protected:
    // The base set-up comes first because it resets the engine, which would drop the view made
    // here. run() hands the service its content controller; without one no scaling starts.
    void SetUp() override {
        ShellTest::SetUp();
        javatest::setState("ConfigurationService.scaleScene", "yes");
        javatest::setState("AdGeneratorService.adHeight", "50");
        javatest::setState("AdGeneratorService.density", "1");
        useView(768, 1024);
        ads->run(CQVActionsInterfaces::ms_pContentController);
    }

    static void useView(float width, float height) {
        engine::GLView* view = engine::GLView::create(engine::Size{width, height});
        // A design resolution equal to the view's size makes one unit one pixel. With density 1,
        // an ad height of 50 is then 50 units.
        view->setDesignResolutionSize(width, height);
        engine::Director::instance().setOpenGLView(view);
    }

    // A scene whose main layer (tag 1) is returned; runs it when asked.
    static engine::Node* sceneWithMainLayer(engine::Scene** scene = nullptr) {
        // The layer is returned without a reference of its own; the scene holds it as a child, so
        // the pointer lasts as long as the scene does.
        engine::Scene* made = engine::Scene::create();
        engine::Layer* layer = engine::Layer::create();
        made->addChild(layer, 0, 1);
        if (scene != nullptr) *scene = made;
        return layer;
    }
    static engine::Node* runningMainLayer() {
        engine::Scene* scene = nullptr;
        engine::Node* layer = sceneWithMainLayer(&scene);
        engine::Director& director = engine::Director::instance();
        if (director.getRunningScene() == nullptr)
            director.runWithScene(scene);
        else
            director.replaceScene(scene);
        // One frame makes the new scene the running one, which is the scene the service looks at.
        frame();
        return layer;
    }

    // Lets a started scaling finish.
    static void settle() { frames(40, 1.0f / 60); }

    qvServices::AdGeneratorService* ads = qvServices::AdGeneratorService::instance();
};

// At 1024 high, a 50-unit banner leaves 974, so the scale is 974 / 1024, about 0.951. Squeezed
// about its centre, the layer frees 25 units at each end; moving it 25 up gathers all 50 at the
// bottom, and 25 down gathers them at the top.
TEST_F(BannerScaling, ShowingSqueezesByTheAdHeightAndShiftsAwayFromTheBanner) {
    const struct {
        const char* name;
        float width, height;
        const char* orientation;
        const char* atTop;
        float scaleY, offsetY;
    } cases[] = {
        {"portrait, bottom", 768, 1024, "portrait", "no", 1 - 50.0f / 1024, 25},
        {"portrait, top", 768, 1024, "portrait", "yes", 1 - 50.0f / 1024, -25},
        {"landscape: the smaller side", 1024, 768, "landscape", "no", 1 - 50.0f / 768, 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::resetEngineForTests();
        // Registered again after the engine reset, in the same order as in ShellTest::SetUp().
        NQS::GlThreadQueue::instance().scheduleDrain();
        // Forgets the previous case's banner state, and run() then supplies the controller again.
        // Otherwise the first call below might not count as a change.
        ads->resetForTests();
        ads->run(CQVActionsInterfaces::ms_pContentController);
        useView(c.width, c.height);
        javatest::setState("ConfigurationService.orientation", c.orientation);
        javatest::setState("ConfigurationService.showAdsAtTop", c.atTop);
        engine::Node* layer = runningMainLayer();
        // Leaves just this case's calls, so that exactly one bookshelfInView can be expected
        // below.
        javatest::clearCalls();

        EXPECT_FLOAT_EQ(ads->viewWithoutAds(false), 0.5f);
        // settle() steps 40 frames of 1/60 s, about 0.67 s, which outlasts the 0.5 s animation.
        settle();
        EXPECT_FLOAT_EQ(layer->getScaleY(), c.scaleY);
        EXPECT_FLOAT_EQ(layer->getScaleX(), 1.0f);
        EXPECT_FLOAT_EQ(layer->getPosition().y, c.offsetY);
        EXPECT_TRUE(ads->isBannerShown());
        const auto told = javatest::callsTo("EngineActivity", "bookshelfInView");
        ASSERT_EQ(told.size(), 1u);
        // Java gets the same flag that viewWithoutAds() was given, as text.
        EXPECT_EQ(told[0].args, std::vector<std::string>{"false"});

        EXPECT_FLOAT_EQ(ads->viewWithoutAds(true), 0.5f);
        settle();
        EXPECT_FLOAT_EQ(layer->getScaleY(), 1.0f);
        EXPECT_FLOAT_EQ(layer->getPosition().y, 0.0f);
        EXPECT_TRUE(ads->isHidden());
    }
}

TEST_F(BannerScaling, OnlyAChangeAnimatesAndEachNewSceneIsSqueezedAfresh) {
    runningMainLayer();
    EXPECT_FLOAT_EQ(ads->viewWithoutAds(false), 0.5f);
    EXPECT_FLOAT_EQ(ads->viewWithoutAds(false), 0.0f); // no change of state
    settle();

    engine::Node* next = runningMainLayer();
    // A new scene starts at full size although the banner is already shown; nothing squeezes it
    // until the service is called.
    EXPECT_FLOAT_EQ(next->getScaleY(), 1.0f);
    // The same argument answered 0 in the previous scene, so what counts as a change is judged per
    // scene.
    EXPECT_FLOAT_EQ(ads->viewWithoutAds(false), 0.5f); // the new scene's first call squeezes it
    settle();
    EXPECT_FLOAT_EQ(next->getScaleY(), 1 - 50.0f / 1024);
}

TEST_F(BannerScaling, AGivenSceneChangesAtOnceWithoutAnimation) {
    runningMainLayer();
    engine::Scene* prepared = nullptr;
    engine::Node* layer = sceneWithMainLayer(&prepared);
    // No frame is stepped between these calls and their checks: a scene passed in takes its final
    // shape within the call, hence the answer 0. This scene is not the running one.
    EXPECT_FLOAT_EQ(ads->scaleScene(true, prepared), 0.0f);
    EXPECT_FLOAT_EQ(layer->getScaleY(), 1 - 50.0f / 1024);
    EXPECT_FLOAT_EQ(layer->getPosition().y, 25.0f);
    EXPECT_FLOAT_EQ(ads->scaleScene(false, prepared), 0.0f);
    EXPECT_FLOAT_EQ(layer->getScaleY(), 1.0f);
}

// The blocks share one layer and one service, so each puts back the setting it changed before the
// next begins.
TEST_F(BannerScaling, NothingChangesWhenScalingIsOffOrImpossible) {
    engine::Node* layer = runningMainLayer();
    const auto unchanged = [&] {
        // Steps past the length of an animation first, so that one started by mistake would show
        // in the checks.
        settle();
        EXPECT_FLOAT_EQ(layer->getScaleY(), 1.0f);
        EXPECT_FLOAT_EQ(layer->getPosition().y, 0.0f);
    };
    {
        SCOPED_TRACE("scaleScene not yes");
        // The value is compared with its case: "Yes" does not switch scaling on.
        javatest::setState("ConfigurationService.scaleScene", "Yes");
        EXPECT_FLOAT_EQ(ads->viewWithoutAds(false), 0.0f);
        engine::Scene* running = engine::Director::instance().getRunningScene();
        // A given scene answers 0 even when it is scaled, so unchanged() is the real check here.
        EXPECT_FLOAT_EQ(ads->scaleScene(true, running), 0.0f);
        ads->viewWithoutAds(true);
        unchanged();
        javatest::setState("ConfigurationService.scaleScene", "yes");
    }
    {
        SCOPED_TRACE("no ad height, then one: the state was not kept");
        javatest::setState("AdGeneratorService.adHeight", "0");
        EXPECT_FLOAT_EQ(ads->viewWithoutAds(false), 0.0f);
        unchanged();
        EXPECT_FALSE(ads->isBannerShown());
        javatest::setState("AdGeneratorService.adHeight", "50");
        // Had the failed call been remembered as shown, this one would be no change and answer 0.
        EXPECT_FLOAT_EQ(ads->viewWithoutAds(false), 0.5f);
        // Hides again before a frame has passed. The layer must still end at full size, so the
        // later request wins over the animation just started.
        ads->viewWithoutAds(true);
        unchanged();
    }
    {
        SCOPED_TRACE("the scene may not show ads");
        NQS::CVarsContainer::instance()->setVar("SHOW_ADS_IN_SCENE", 2.0f);
        javatest::clearCalls();
        EXPECT_FLOAT_EQ(ads->viewWithoutAds(false), 0.0f);
        unchanged();
        // When the scene bars ads, the call ends before Java is told anything.
        EXPECT_TRUE(javatest::callsTo("EngineActivity", "bookshelfInView").empty());
        NQS::CVarsContainer::instance()->setVar("SHOW_ADS_IN_SCENE", 0.0f);
    }
    {
        SCOPED_TRACE("no content controller");
        // Takes the controller away for the rest of the test, so this block has to stay last.
        // shouldShowAds() still answers true, which shows that the 0 has another cause.
        ads->reset();
        EXPECT_TRUE(ads->shouldShowAds());
        EXPECT_FLOAT_EQ(ads->viewWithoutAds(false), 0.0f);
        unchanged();
    }
}

TEST_F(BannerScaling, TheJavaSideCanAskForTheFullScreenBack) {
    engine::Node* layer = runningMainLayer();
    ads->viewWithoutAds(false);
    settle();
    callOnJavaThread("com/brevlin/mobile/services/ActionUtilsWrapperJni", "scaleSceneToFullScreen");
    // Still squeezed right after the Java call: the request waits for the GL thread's next frame.
    EXPECT_FLOAT_EQ(layer->getScaleY(), 1 - 50.0f / 1024);
    settle();
    EXPECT_FLOAT_EQ(layer->getScaleY(), 1.0f);
    EXPECT_FLOAT_EQ(layer->getPosition().y, 0.0f);
    EXPECT_FALSE(ads->isBannerShown());
    // The Java request also cleared the shown state. If it had restored the layer alone, this call
    // would be no change and answer 0.
    EXPECT_FLOAT_EQ(ads->viewWithoutAds(false), 0.5f); // a change again
}

TEST_F(BannerScaling, TheDebugSwitchesHideAndShowTheBanner) {
    engine::Node* layer = runningMainLayer();
    ads->viewWithoutAds(false);
    settle();
    // Posted on the test's own thread, so the hidden flag and the variable change within the call;
    // the layer follows over the next frames.
    NQS::NotificationCenter::m_sharedInstance.postNotification("hideAdsDebug");
    EXPECT_TRUE(ads->isHidden());
    EXPECT_FLOAT_EQ(NQS::CVarsContainer::instance()->getFloatVar("adsBlockingViewShown"), 0.0f);
    settle();
    EXPECT_FLOAT_EQ(layer->getScaleY(), 1.0f);
    NQS::NotificationCenter::m_sharedInstance.postNotification("showAdsDebug");
    EXPECT_FALSE(ads->isHidden());
    EXPECT_FLOAT_EQ(NQS::CVarsContainer::instance()->getFloatVar("adsBlockingViewShown"), 1.0f);
    settle();
    EXPECT_FLOAT_EQ(layer->getScaleY(), 1 - 50.0f / 1024);

    // A service that goes takes its switches with it; the shared one keeps its own.
    { qvServices::AdGeneratorService gone; }
    // The banner was shown just before, so isHidden() turning true proves that the shared service
    // still listens after another instance was destroyed.
    NQS::NotificationCenter::m_sharedInstance.postNotification("hideAdsDebug");
    EXPECT_TRUE(ads->isHidden());
}

TEST_F(BannerScaling, ActiveNeedsTheConfigurationAndNoHiding) {
    EXPECT_FALSE(ads->isActive());
    javatest::setState("ConfigurationService.showBannerAds", "yes");
    EXPECT_TRUE(ads->isActive());
    runningMainLayer();
    ads->viewWithoutAds(true);
    // The configuration still says "yes"; hiding alone makes the service inactive. The
    // interstitial key is a separate setting, checked below while the banner stays hidden.
    EXPECT_FALSE(ads->isActive());
    EXPECT_FALSE(ads->isInterstitialAdKeyConfigured());
    javatest::setState("ConfigurationService.interstitialAdKey", "key");
    EXPECT_TRUE(ads->isInterstitialAdKeyConfigured());
}

TEST_F(BannerScaling, TheInterstitialNetworkCallsNothingBeforeItsSession) {
    // The shared instance outlives a test, so these first checks need a session started elsewhere
    // to have been ended by the reset between tests.
    auto* network = qvServices::ChartboostService::instance();
    EXPECT_FALSE(network->showInterstitial("Home"));
    EXPECT_FALSE(network->cacheInterstitial("Home"));
    network->showMoreApps();
    EXPECT_TRUE(javatest::callsTo("ChartboostServiceImpl", "showInterstitial").empty());
    EXPECT_TRUE(javatest::callsTo("ChartboostServiceImpl", "cacheInterstitial").empty());
    EXPECT_TRUE(javatest::callsTo("ChartboostServiceImpl", "showMoreApps").empty());

    network->startSession();
    EXPECT_TRUE(logged("ChartboostService::startSession m_initalized:1 <--"));
    EXPECT_TRUE(network->showInterstitial("Home"));
    EXPECT_TRUE(network->cacheInterstitial("Pause"));
    network->showMoreApps();
    // at(0) throws if no call was recorded, so a missing call fails the test and is not read past
    // the end of the list.
    EXPECT_EQ(javatest::callsTo("ChartboostServiceImpl", "showInterstitial").at(0).args,
              std::vector<std::string>{"Home"});
    EXPECT_EQ(javatest::callsTo("ChartboostServiceImpl", "cacheInterstitial").at(0).args,
              std::vector<std::string>{"Pause"});
    // Exactly one: the showMoreApps() made before the session was dropped, not kept for later.
    EXPECT_EQ(javatest::callsTo("ChartboostServiceImpl", "showMoreApps").size(), 1u);
}

} // namespace
