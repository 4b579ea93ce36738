/*
 * Raises a process-wide loading flag when a scene is initialised and lowers it when the entering
 * transition ends. After that transition it also switches the director to a 2D projection and
 * starts a short timer, whose callback tells the Java side to drop its view and then cancels
 * itself.
 */
#include "framework/scene/QvCocosScene.h"

#include "core/testing/ResetForTests.h"
#include "nqs/services/CMService.h"
#include "shell/services/DeviceInfo.h"

#include <engine/Director.h>
#include <engine/Layer.h>

namespace {
constexpr int kMainLayerTag = 1;
constexpr const char* kAfterTransitionKey = "applyAfterTransActions";

const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::framework, "QvCocosScene",
                                        [] { QvCocosScene::isLoading = false; });
} // namespace

bool QvCocosScene::isLoading = false;

QvCocosScene* QvCocosScene::node() {
    QvCocosScene* scene = engine::createAutoreleased(new QvCocosScene(), [](QvCocosScene& s) { return s.init(); });
    if (scene == nullptr) return nullptr;
    scene->addChild(engine::Layer::create(), 0, kMainLayerTag);
    return scene;
}

bool QvCocosScene::init() {
    isLoading = true;
    const bool ok = engine::Scene::init();
    m_book = nullptr;
    return ok;
}

void QvCocosScene::onEnterTransitionDidFinish() {
    engine::Scene::onEnterTransitionDidFinish();
    engine::Director::instance().setProjection(engine::Projection::TwoD);
    schedule(
        kAfterTransitionKey, [this](float dt) { applyAfterTransActions(dt); }, 0.01f);
    isLoading = false;
}

void QvCocosScene::applyAfterTransActions(float) {
    NQS::CMService::sendToNotificationCenter("removeView");
    UIDeviceInfo::showMem("Memory usage after transition");
    // The timer repeats until cancelled, so this line keeps "removeView" from being sent again
    // every 0.01 s.
    unschedule(kAfterTransitionKey);
}
