// The scene a test's screens go on: a new scene the engine's director runs
// (after one frame of no time), and at the test's end that scene emptied and
// released and the engine reset for the next test.
#pragma once

#include <engine/Director.h>
#include <engine/EngineReset.h>
#include <engine/Scene.h>

namespace testsupport {

// A retained scene; give it to stopRunningScene.
inline engine::Scene* startRunningScene() {
    engine::Scene* scene = engine::Scene::create();
    scene->retain();
    engine::Director::instance().runWithScene(scene);
    engine::Director::instance().mainLoop(0);
    return scene;
}

inline void stopRunningScene(engine::Scene*& scene) {
    scene->removeAllChildren();
    scene->release();
    scene = nullptr;
    engine::resetEngineForTests();
}

} // namespace testsupport
