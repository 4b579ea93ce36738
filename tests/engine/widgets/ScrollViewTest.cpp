// Scroll views: dragging within the offsets, animated offsets, the delegate
// and clipping.
#include "engine/EngineTestSupport.h"

#include "engine/ColorLayer.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/PixelCanvas.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Drives a scroll view by touches and frames and checks the resulting offset, the reports to its
// delegate and the pixels it draws. The fixture stacks the view over a layer that claims presses,
// with both on stage. The delegate keeps an offset for each report, so tests can count steps as
// well as compare values. Offsets run from zero into the negative, as the content moves left and
// down to show what lies beyond.
class CountingDelegate : public ScrollViewDelegate {
public:
    void scrollViewDidScroll(ScrollView* view) override { offsets.push_back(view->getContentOffset()); }
    std::vector<Point> offsets;
};

// A targeted layer under the scroll view that claims whatever it is offered.
class PressBelow : public Layer {
public:
    // Returns true so that this layer is sent the later moves, which the drag test counts.
    bool onTouchBegan(Touch*, TouchEvent*) override {
        ++began;
        return true;
    }
    void onTouchMoved(Touch*, TouchEvent*) override { ++moved; }
    int began = 0, moved = 0;
};

class ScrollViewTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        enginetest::EngineTest::SetUp();
        Scene* scene = Scene::create();
        below = new PressBelow;
        below->init();
        below->setTouchMode(TouchMode::OneByOne);
        below->setTouchPriority(10);
        below->setTouchEnabled(true);
        below->autorelease();
        scene->addChild(below);
        // Content of 300 by 200 in a view of 100 by 100 can shift by 100 - 300 = -200 and 100 -
        // 200 = -100 at most.
        view = ScrollView::create(Size{100, 100}, ColorLayer::create(Color4B{255, 0, 0, 255}, 300, 200));
        view->setPosition(10, 10);
        // The view is given the address of a fixture member, which must stay in place while the
        // view can scroll.
        view->setDelegate(&delegate);
        scene->addChild(view);
        Director::instance().runWithScene(scene);
        Director::instance().mainLoop(0);
    }
    void touch(TouchPhase phase, float x, float y) {
        Director::instance().getOpenGLView()->sendTouch(phase, 1, Point{x, y});
    }

    CountingDelegate delegate;
    PressBelow* below = nullptr;
    ScrollView* view = nullptr;
};

TEST_F(ScrollViewTest, DraggingMovesTheOffsetWithinItsLimits) {
    EXPECT_EQ(view->minContainerOffset(), (Point{-200, -100}));
    touch(TouchPhase::Began, 60, 60);
    touch(TouchPhase::Moved, 40, 50);
    EXPECT_EQ(view->getContentOffset(), (Point{-20, -10}));
    // From (-20, -10) the finger goes 540 left and 30 up, which would give (-560, 20); the limits
    // turn that into (-200, 0).
    touch(TouchPhase::Moved, -500, 80); // far left and up
    EXPECT_EQ(view->getContentOffset(), (Point{-200, 0}));
    touch(TouchPhase::Ended, -500, 80);
    EXPECT_EQ(delegate.offsets.size(), 2u);
    // The press below kept its touch while the list moved.
    EXPECT_EQ(below->began, 1);
    EXPECT_EQ(below->moved, 2);
}

TEST_F(ScrollViewTest, DirectionLimitsTheAxesAndOutsideTouchesAreLeftAlone) {
    view->setDirection(ScrollDirection::Vertical);
    touch(TouchPhase::Began, 60, 60);
    touch(TouchPhase::Moved, 30, 30);
    touch(TouchPhase::Ended, 30, 30);
    EXPECT_EQ(view->getContentOffset(), (Point{0, -30}));

    touch(TouchPhase::Began, 500, 500); // outside the view
    touch(TouchPhase::Moved, 400, 400);
    touch(TouchPhase::Ended, 400, 400);
    EXPECT_EQ(view->getContentOffset(), (Point{0, -30}));
}

TEST_F(ScrollViewTest, AnimatedOffsetArrivesAfterItsTimeTellingEveryStep) {
    view->setContentOffset(Point{-100, -50}, true);
    EXPECT_TRUE(delegate.offsets.empty());
    // A third of the way after 0.05 s means the animation takes 0.15 s. The last frame below is
    // 0.06 s long, which carries the sum past that end.
    Director::instance().mainLoop(0.05f);
    ASSERT_EQ(delegate.offsets.size(), 1u);
    EXPECT_NEAR(delegate.offsets[0].x, -100.0f / 3, 1e-3);
    Director::instance().mainLoop(0.05f);
    Director::instance().mainLoop(0.06f);
    EXPECT_EQ(view->getContentOffset(), (Point{-100, -50}));
    EXPECT_FALSE(view->isAnimating());
    EXPECT_EQ(delegate.offsets.size(), 3u);
    // Without the animation flag the offset and the report come at once, with no frame needed.
    view->setContentOffset(Point{-1, -2});
    EXPECT_EQ(delegate.offsets.back(), (Point{-1, -2}));
}

TEST_F(ScrollViewTest, DrawingIsClippedToTheView) {
    PixelCanvas canvas(200, 200);
    // At (10, 10) and 100 wide, the view covers pixels 10 to 109, though its content would reach
    // on to the canvas's edge.
    view->visit(canvas, AffineTransform::identity());
    EXPECT_EQ(canvas.pixelAt(10, 10), 0xFF0000FFu);
    EXPECT_EQ(canvas.pixelAt(109, 109), 0xFF0000FFu);
    EXPECT_EQ(canvas.pixelAt(110, 50), 0u);
    EXPECT_EQ(canvas.pixelAt(50, 110), 0u);
    EXPECT_EQ(canvas.pixelAt(9, 50), 0u);
    // The canvas is whole again afterwards.
    EXPECT_EQ(canvas.clipRect(), (PixelRect{0, 0, 200, 200}));
}

} // namespace
