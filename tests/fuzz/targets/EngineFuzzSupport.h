// Engine set-up of the fuzz targets that read engine content: resources from
// the engine tests' fixtures (so nested files, fonts and images resolve), a
// running scene, and each input's nodes drawn by the rasteriser.
#pragma once

#include "FuzzSupport.h"

#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/EngineReset.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/MessageBox.h"
#include "engine/Node.h"
#include "engine/PixelCanvas.h"
#include "engine/Scene.h"

namespace fuzzsupport {

inline void engineSetUp() {
    quiet();
    engine::resetEngineForTests();
    engine::FileUtils::instance().setSearchPaths(
        {treeFile("tests/engine/layout/fixtures/"), treeFile("tests/engine/fixtures/")});
    engine::Director::instance().runWithScene(engine::Scene::create());
    engine::Director::instance().mainLoop(0);
}

// Puts node (autoreleased, not yet in a tree) on the running scene, plays a few frames (its timelines and
// timers run), draws it into a small canvas at several scales, and takes it
// off again.
inline void playAndDraw(engine::Node* node) {
    engine::Director& director = engine::Director::instance();
    director.getRunningScene()->addChild(node);
    for (float dt : {0.0f, 1.0f / 60, 0.5f}) director.mainLoop(dt);
    for (float scale : {1.0f, 0.25f}) {
        engine::PixelCanvas canvas(24, 16, scale);
        node->visit(canvas, engine::AffineTransform::identity());
    }
    node->removeFromParent(true);
}

// Forgets what one input left behind (logs, shown messages, autoreleased
// objects); caches are emptied now and then (by the target's own set-up),
// so a long run stays small.
inline void engineEndOfInput(void (*setUp)() = engineSetUp) {
    static unsigned inputs = 0;
    engine::Log::clear();
    engine::MessageBox::clear();
    engine::AutoreleasePool::current().drain();
    if (++inputs % 256 == 0) setUp();
}

} // namespace fuzzsupport
