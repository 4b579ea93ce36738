// Shared fixture of the toss-ball tests: a running scene in a window of a
// chosen size (points, y up), the frame clock stepped at 60 Hz, and a
// recorder of the notifications the tossing engine and the game post.
#pragma once

#include "PostRecorder.h"
#include "nqs/notification/NotificationCenter.h"

#include <engine/Dictionary.h>
#include <engine/Director.h>
#include <engine/GLView.h>
#include <engine/Scene.h>
#include <engine/String.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace tosstest {

using ::PostRecorder;

class SceneTest : public testing::Test {
protected:
    // A window of width x height points at content scale 1.
    void startScene(float width, float height) {
        engine::GLView* view = engine::GLView::create(engine::Size{width, height});
        engine::Director::instance().setOpenGLView(view);
        engine::Director::instance().setContentScaleFactor(1);
        scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene);
        frame(0);
    }
    static void frame(float dt = 1.0f / 60) { engine::Director::instance().mainLoop(dt); }
    static void frames(int count, float dt = 1.0f / 60) {
        for (int i = 0; i < count; ++i) frame(dt);
    }
    // Runs the clock on by seconds, in steps of 1/60 s.
    static void run(float seconds) { frames(static_cast<int>(seconds * 60 + 0.5f)); }

    engine::Scene* scene = nullptr; // kept by the director
};

} // namespace tosstest
