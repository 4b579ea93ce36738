// Motion streaks: points follow the node, fade out on the frame clock, and
// are drawn along the path.
#include "engine/EngineTestSupport.h"
#include "engine/render/RenderSupport.h"

#include "engine/Director.h"
#include "engine/MotionStreak.h"
#include "engine/PixelCanvas.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class MotionStreakTest : public enginetest::EngineTest {};

TEST_F(MotionStreakTest, PointsFollowMovesAndFadeAway) {
    Scene* scene = Scene::create();
    MotionStreak* streak =
        MotionStreak::create(0.3f, 5, 4, Color3B{0, 255, 0}, enginetest::textureOf(enginetest::Pixels(16, 255), 2, 2));
    ASSERT_NE(streak, nullptr);
    scene->addChild(streak);
    Director::instance().runWithScene(scene);
    Director::instance().mainLoop(0);

    streak->setPosition(10, 20);
    streak->setPosition(12, 20); // shorter than the minimum segment
    streak->setPosition(40, 20);
    EXPECT_EQ(streak->pointCount(), 2u);

    PixelCanvas canvas(60, 40);
    streak->visit(canvas, AffineTransform::identity());
    EXPECT_EQ(canvas.pixelAt(25, 20) & 0x00FF0000u, 0x00FF0000u); // green along the path
    EXPECT_EQ(canvas.pixelAt(25, 30), 0u);
    EXPECT_EQ(canvas.pixelAt(45, 20), 0u);

    Director::instance().mainLoop(0.2f);
    streak->setPosition(40, 35);
    Director::instance().mainLoop(0.15f); // the first two are 0.35 s old
    EXPECT_EQ(streak->pointCount(), 1u);
    streak->reset();
    EXPECT_EQ(streak->pointCount(), 0u);
    EXPECT_EQ(MotionStreak::create(1, 1, 1, kWhite, "missing.png"), nullptr);
}

} // namespace
