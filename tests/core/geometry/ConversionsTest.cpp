/*
 * Checks the conversions between pixels, points, percentages and frame coordinates, and the tag
 * searches through a scene tree. Each test sets up its window through the fixture, which resets
 * the engine first, so one test's window does not leak into the next. The conversion tests compare
 * against hand-computed values, while the tag test builds a small tree and searches it twice,
 * before and after its scene is running.
 */
#include "core/geometry/QVConversions.h"
#include "core/utils/NodeSearch.h"

#include <engine/Director.h>
#include <engine/EngineReset.h>
#include <engine/GLView.h>
#include <engine/Layer.h>
#include <engine/Scene.h>
#include <gtest/gtest.h>

namespace {

// A window of the given size in pixels, laid out at half that size in
// points (content scale 2).
class ConversionsTest : public testing::Test {
protected:
    void TearDown() override { engine::resetEngineForTests(); }
    // Resets first, so a test can call it again to change the window. The view is sized in pixels;
    // the content scale of 2 makes the director report half, e.g. 1024 x 768 pixels as 512 x 384
    // points.
    void window(float width, float height) {
        engine::resetEngineForTests();
        engine::GLView* view = engine::GLView::create({width, height});
        engine::Director& director = engine::Director::instance();
        director.setOpenGLView(view);
        director.setContentScaleFactor(2);
    }
};

} // namespace

TEST_F(ConversionsTest, WindowSizesAndPercentages) {
    window(1024, 768);
    const CQVSize pixels = Qv2CC::scrn();
    EXPECT_FLOAT_EQ(pixels.width, 1024);
    EXPECT_FLOAT_EQ(pixels.height, 768);
    EXPECT_FLOAT_EQ(QVDirector::sharedDirector()->getWinSize().width, 512);
    // The percentage is taken of the size in pixels, not of the 512 x 384 points: 512 / 1024 is 50
    // % and 192 / 768 is 25 %.
    EXPECT_FLOAT_EQ(CC2Qv::xPointToPercentage(512), 50);
    EXPECT_FLOAT_EQ(CC2Qv::yPointToPercentage(192), 25);
    const CQVRect percent = CC2Qv::rectPointsToPresentage(engine::Rect(256, 384, 1024, 192));
    EXPECT_TRUE(CQVRect::CQVRectEqualToRect(percent, CQVRect(25, 50, 100, 25)));

    EXPECT_FLOAT_EQ(Qv2CC::pixelToPoint(10), 5);
    EXPECT_EQ(Qv2CC::pointToPixel(engine::Rect(1, 2, 3, 4)), engine::Rect(2, 4, 6, 8));
    EXPECT_EQ(Qv2CC::pixelToPoint(engine::Point(8, 6)), engine::Point(4, 3));

    // The base size taken here has to survive the engine reset inside window(): the 2048 x 1536
    // window is then measured against 1024 x 768, which gives the factor 2.
    Qv2CC::setBaseResolution();
    window(2048, 1536);
    EXPECT_FLOAT_EQ(Qv2CC::scaleFactorX(), 2);
    EXPECT_FLOAT_EQ(Qv2CC::scaleFactorY(), 2);
    EXPECT_FLOAT_EQ(Qv2CC::scaleInPoints(100), 100); // 100 x 1024 points / 1024 base pixels
    EXPECT_FLOAT_EQ(Qv2CC::scaleXInPoints(100), 200);

    const CQVRect ours(1, 2, 3, 4);
    EXPECT_EQ(Qv2CC::rect(ours), engine::Rect(1, 2, 3, 4));
    EXPECT_TRUE(CQVRect::CQVRectEqualToRect(CC2Qv::rect(Qv2CC::rect(ours)), ours));
}

TEST_F(ConversionsTest, LowResolutionAndDesignToFrame) {
    // Both windows are 600 pixels high, so the width alone changes the answer.
    window(800, 600);
    EXPECT_TRUE(CDevices::isLowResDevice());
    window(900, 600);
    EXPECT_FALSE(CDevices::isLowResDevice());

    window(1000, 500);
    // A 1000 x 500 frame over a 500 x 100 design gives the factors 2 across and 5 up, so (10, 10)
    // becomes (20, 50); a rectangle's origin and size are scaled alike.
    engine::Director::instance().getOpenGLView()->setDesignResolutionSize(500, 100);
    const engine::Size design = engine::Director::instance().getWinSize();
    ASSERT_FLOAT_EQ(design.width, 500);
    EXPECT_EQ(PointApplyDesignToFrameResolutionTransform({10, 10}), engine::Point(20, 50));
    EXPECT_EQ(RectApplyDesignToFrameResolutionTransform({1, 1, 2, 2}), engine::Rect(2, 5, 4, 10));
}

TEST_F(ConversionsTest, FindingNodesByTag) {
    window(1024, 768);
    // No scene runs yet, so there is no main layer for a null root to fall back on, and the search
    // answers null.
    EXPECT_EQ(QVDirector::sharedDirector()->getMainLayer(), nullptr);
    EXPECT_EQ(getChildByTag(5, nullptr), nullptr);

    // scene
    // ├─ main layer (tag 1)
    // │   └─ plain node ── hidden (tag 7: not found, plain nodes are not searched)
    // └─ layer
    //     └─ inner layer ── target (tag 7)
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* main = engine::Layer::create();
    scene->addChild(main, 0, 1);
    engine::Node* plain = engine::Node::create();
    main->addChild(plain);
    engine::Node* hidden = engine::Node::create();
    plain->addChild(hidden, 0, 7);
    engine::Layer* layer = engine::Layer::create();
    scene->addChild(layer);
    engine::Layer* inner = engine::Layer::create();
    layer->addChild(inner);
    engine::Node* target = engine::Node::create();
    inner->addChild(target, 0, 7);

    EXPECT_EQ(getChildByTag(7, scene), target);
    EXPECT_EQ(getChildByTag(1, scene), main);
    // Finds nothing although the tree holds nodes added without a tag.
    EXPECT_EQ(getChildByTag(-1, scene), nullptr);
    EXPECT_EQ(getLayerByTag(scene, 8), nullptr);
    EXPECT_EQ(getFirstChildByTagRecursive(scene, 7), hidden); // every node, depth first
    EXPECT_EQ(getFirstChildByTagRecursive(inner, 7), target);
    EXPECT_EQ(getFirstChildByTagRecursive(scene, 9), nullptr);

    // The scene is run and one loop pass made before the main layer is asked for; from here a null
    // root starts the search at that layer.
    engine::Director::instance().runWithScene(scene);
    engine::Director::instance().mainLoop(0);
    EXPECT_EQ(QVDirector::sharedDirector()->getMainLayer(), main);
    EXPECT_EQ(getChildByTag(1, nullptr), nullptr); // the main layer has no child tagged 1
    engine::Node* mine = engine::Node::create();
    main->addChild(mine, 0, 3);
    EXPECT_EQ(getChildByTag(3, nullptr), mine);
}
