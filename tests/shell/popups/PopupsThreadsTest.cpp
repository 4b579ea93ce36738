// The one scheduler entry that runs on a Java thread (the second network's
// load answer) against the GL thread's steps. C++ only, so it also runs under
// the thread sanitizer (without a JVM the configuration is empty).
#include "nqs/threading/GlThreadQueue.h"
#include "shell/ads/IContentController.h"
#include "shell/popups/PopupsMgr.h"

#include <engine/Director.h>
#include <engine/EngineReset.h>
#include <engine/Scene.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using qvServices::PopupsMgr;

TEST(PopupsMgrThreads, LoadAnswersFromAJavaThreadDuringGlStepsNeitherRaceNorDeadlock) {
    engine::resetEngineForTests();
    NQS::GlThreadQueue::instance().resetForTests();
    NQS::GlThreadQueue::instance().scheduleDrain();
    PopupsMgr::resetForTests();
    engine::Director::instance().runWithScene(engine::Scene::create());
    PopupsMgr* mgr = PopupsMgr::instance();
    mgr->setSplashIsDone();

    // The Java side answers for as long as the GL thread steps.
    constexpr int kSteps = 2000;
    std::atomic<bool> glDone{false};
    std::atomic<int> answered{0};
    std::atomic<int> steps{0};
    std::thread java([&] {
        for (int i = 0; !glDone.load(); ++i) {
            while (answered.load() > (steps.load() + 1) * 4 && !glDone.load()) std::this_thread::yield(); // keep pace
            mgr->onChartboostLoad(i % 2 ? "sessionStart" : "sceneTransitions", i % 3 == 0);
            answered.fetch_add(1);
        }
    });
    IContentController* controller = CQVActionsInterfaces::ms_pContentController;
    for (int step = 0; step < kSteps || answered.load() < kSteps; steps.store(++step)) {
        engine::Director::instance().mainLoop(0.5f); // drains what the answers posted; 60 s retries fire
        mgr->showPopup(step % 4, 0);
        if (step % 7 == 0) mgr->configurationUpdateDone();
        if (step % 11 == 0) mgr->resetSession();
        controller->setInTransition(step % 2 == 0);
        (void)mgr->isRequestInProcess();
        (void)mgr->getRecacheLocations();
    }
    glDone.store(true);
    java.join();
    EXPECT_GE(answered.load(), kSteps);
    controller->setInTransition(false);
    for (int i = 0; i < 200; ++i) engine::Director::instance().mainLoop(0.5f);
    EXPECT_TRUE(mgr->getRecacheLocations().empty()); // every failed load was cached again

    PopupsMgr::resetForTests();
    NQS::GlThreadQueue::instance().resetForTests();
    engine::resetEngineForTests();
}

} // namespace
