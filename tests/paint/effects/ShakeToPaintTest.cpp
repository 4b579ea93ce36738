/*
 * Drives the controller that turns shakes and touches into rockets, and checks its thresholds,
 * timing, limit on rockets in flight, fills and help pop-up. The base fixture makes a controller
 * for the view, feeds it acceleration readings and moves time on with run; the derived fixture
 * adds a paint engine with a framed page, so that a burst can be read back as pixels. The shake
 * detector is called without an object and remembers the last strong reading, so a test must give
 * it a weak reading before it expects a new detection. Two counts are compared throughout: the
 * controller's own, which includes launches still waiting, and the sprites already on the view.
 */
#include "paint/effects/EffectsTest.h"

#include "paint/canvas/NQPaintEngine.h"
#include "paint/effects/RocketAnimation.h"
#include "paint/effects/ShakeToPaintController.h"

#include <engine/Menu.h>
#include <engine/MenuItemImage.h>

using namespace painttest;

namespace {

const char* const kPrompt = "Pintaluma/sounds/painter/shake_to_paint.mp3";

engine::Acceleration reading(double x, double y, double z) {
    engine::Acceleration a;
    a.x = x;
    a.y = y;
    a.z = z;
    return a;
}
// Zero lies below the limit of each axis and re-arms the detector; 2 on x is well over the x limit
// of 0.6, so that axis alone makes a shake.
const engine::Acceleration kStill = reading(0, 0, 0);
const engine::Acceleration kShake = reading(2, 0, 0);

} // namespace

class ShakeToPaint : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        ASSERT_TRUE(PaintModel::sharedModel()->hasValidConfiguration());
        controller = ShakeToPaintController::createForView(m_view);
        ASSERT_NE(controller, nullptr);
        // The fixture holds its own reference until TearDown, so a test that releases the
        // controller early must also set the pointer to null.
        controller->retain();
    }
    void TearDown() override {
        // Null when SetUp stopped at an assertion or when the test has already given up its
        // reference; releasing again would be one release too many.
        if (controller != nullptr) controller->release();
        EffectsTest::TearDown();
    }
    int rocketsOnView() const {
        int n = 0;
        // Rockets are told from other sprites by their z order, and each match adds 1. Launches
        // still waiting have no sprite yet, so this can be lower than getRocketsInFlight().
        for (engine::Sprite* sprite : onView<engine::Sprite>()) n += sprite->getZOrder() == RocketAnimation::kRocketZ;
        return n;
    }
    // Sends a weak reading first, so the strong one that follows counts as new and not as held.
    // The result is that of the strong reading; without a node both go to the fixture's view.
    bool shake(engine::Node* node = nullptr) {
        controller->didAccelerate(node ? node : m_view, kStill);
        return controller->didAccelerate(node ? node : m_view, kShake);
    }

    ShakeToPaintController* controller = nullptr;
};

TEST_F(ShakeToPaint, ReadingsOnEachSideOfStrong) {
    struct Case {
        engine::Acceleration a;
        bool strong;
    };
    // The limits are strict and apply to the size of the reading: 0.6 on x is weak, 0.61 and -0.61
    // are strong. The last row sits on all three limits at once and stays weak, so the axes are
    // judged one by one and not added up.
    const Case cases[] = {
        {reading(0.6, 0, 0), false},     {reading(0.61, 0, 0), true}, {reading(-0.61, 0, 0), true},
        {reading(0, 1.0, 0), false},     {reading(0, 1.01, 0), true}, {reading(0, -1.01, 0), true},
        {reading(0, 0, 1.7), false},     {reading(0, 0, 1.71), true}, {reading(0, 0, -1.71), true},
        {reading(0.6, 1.0, 1.7), false},
    };
    for (const Case& c : cases) {
        // Re-arms the detector, which would otherwise still be held by the strong reading of the
        // previous row.
        ShakeToPaintController::isShakeDetected(kStill);
        EXPECT_EQ(ShakeToPaintController::isShakeDetected(c.a), c.strong) << c.a.x << " " << c.a.y << " " << c.a.z;
        // Held: no second detection until a weak reading.
        EXPECT_FALSE(ShakeToPaintController::isShakeDetected(c.a));
    }
}

TEST_F(ShakeToPaint, AHeldShakeLaunchesOnceAndTheNextNeedsAWeakReadingAndMoreThanASecond) {
    const std::uint32_t first = drawsAfter(3, 1)[0];
    EXPECT_TRUE(shake());
    // The first random draw decides the number of rockets: the remainder by 5 plus 1 gives 1 to 5,
    // so a draw of 7 would launch 3.
    const int launched = static_cast<int>(first % 5) + 1;
    EXPECT_EQ(controller->getRocketsInFlight(), launched);
    // The shake is held for 10 steps of 0.05 s. By 0.5 s the launches at 0, 0.2 and 0.4 s have
    // happened, hence at most 3 sprites below.
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(controller->didAccelerate(m_view, kShake));
        run(0.05f);
    }
    // Launched 0.2 s apart from the shake on.
    EXPECT_EQ(rocketsOnView(), std::min(launched, 3));
    // A fifth rocket would start at 0.8 s, so at 1.0 s the whole salvo is up and the first has not
    // yet gone.
    run(0.5f);
    EXPECT_EQ(rocketsOnView(), launched);

    // 1.0 s after the accepted shake: refused; 1.1 s: accepted.
    frame(0); // the clock is now 1.0 s past the shake
    // The helper has just sent a weak reading, so this refusal comes from the waiting time and not
    // from a held shake. It does not restart the wait either: the next attempt, 0.1 s later, is
    // accepted.
    EXPECT_FALSE(shake());
    run(0.1f);
    EXPECT_TRUE(shake());
}

TEST_F(ShakeToPaint, NeverMoreThanSevenRocketsInFlight) {
    PaintRandom::seed(5);
    int most = 0;
    // Each round asks for a shake and two touches but waits just 0.4 s, so requests pile up faster
    // than rockets finish.
    for (int i = 0; i < 30; ++i) {
        shake();
        controller->touchDetected(engine::Point{100.0f + 20 * i, 600});
        controller->touchDetected(engine::Point{300, 700});
        most = std::max(most, controller->getRocketsInFlight());
        ASSERT_LE(controller->getRocketsInFlight(), ShakeToPaintController::kMaxRocketsInFlight);
        ASSERT_LE(rocketsOnView(), ShakeToPaintController::kMaxRocketsInFlight);
        run(0.4f);
    }
    // The limit must also be reached; otherwise the checks inside the loop could pass with hardly
    // a rocket launched.
    EXPECT_EQ(most, ShakeToPaintController::kMaxRocketsInFlight);
    EXPECT_TRUE(logged("Touch in fireworks mode detected"));
    // With no new input the count has to come back to zero, or rockets that are done would use up
    // the limit for good.
    run(3);
    EXPECT_EQ(controller->getRocketsInFlight(), 0);
}

TEST_F(ShakeToPaint, AfterAMarkerPressCancelsPendingLaunchesAShakeStillLaunches) {
    controller->showShakeToPaintPopup();
    PaintRandom::seed(1);
    // Seven requests without a frame between them fill the limit, with part of the launches still
    // waiting.
    for (int i = 0; i < 7; ++i) controller->touchDetected(engine::Point{300, 600});
    EXPECT_EQ(controller->getRocketsInFlight(), ShakeToPaintController::kMaxRocketsInFlight);
    run(0.05f);
    const int up = rocketsOnView();
    EXPECT_GT(up, 0);
    controller->removeShakeToPaintPopup(nullptr);
    frame(0);
    // The launches that were waiting are gone and no longer count.
    EXPECT_EQ(controller->getRocketsInFlight(), up);
    // Long enough for further launches 0.2 s apart to show up, had they not been cancelled.
    run(0.6f);
    EXPECT_EQ(rocketsOnView(), up);
    run(2.0f);
    EXPECT_EQ(controller->getRocketsInFlight(), 0);
    // Cancelling must not block later launches: the new shake has to be counted and also bring a
    // sprite onto the view.
    EXPECT_TRUE(shake());
    EXPECT_GT(controller->getRocketsInFlight(), 0);
    run(0.05f);
    EXPECT_GT(rocketsOnView(), 0);
}

class ShakeToPaintFill : public ShakeToPaint {
protected:
    void SetUp() override {
        ShakeToPaint::SetUp();
        paint = PaintModel::sharedModel()->getDefaultPaintEngine();
        ASSERT_NE(paint, nullptr);
        // The engine is a child of the scene and not of the view, so it outlives the view in the
        // test that closes the screen. The order -1 puts it behind the view.
        m_scene->addChild(paint, -1);
        // A page with one frame around the window's middle.
        Picture page = windowPicture();
        page.box(100, 200, 668, 900, 4);
        paint->setImageNamed(engine::String::create(page.save("shake_frame")));
        run(0.8f);
    }
    // Reads one canvas pixel under a window point: first into engine points, then times the pixels
    // per point, cut to whole numbers. An engine x of 100.5 at a scale of 2 reads column 201.
    std::uint32_t at(const engine::Point& windowPoint) const {
        const engine::Point p = paint->convertToEnginePoint(windowPoint);
        const float perPoint = paint->getCanvasScaleFactor();
        return paint->getCanvas()->canvas().pixelAt(static_cast<int>(p.x * perPoint), static_cast<int>(p.y * perPoint));
    }
    NQPaintEngine* paint = nullptr;
};

TEST_F(ShakeToPaintFill, ABurstFillsTheRegionUnderItWithTheRocketsColour) {
    srand48(9);
    const long r = lrand48() % 256, g = lrand48() % 256, b = lrand48() % 256;
    // Starts the same sequence again, so the rocket draws the three numbers just read. This holds
    // as long as its colour takes the first three draws, in the order red, green, blue.
    srand48(9);
    // The rocket flies to (p.x, 3 % of the window + p.y - 20).
    controller->fireFireworksAtPoint(engine::Point{400, 500});
    EXPECT_EQ(timesPlayed("Pintaluma/sounds/painter/firework_shoot.mp3"), 1);
    EXPECT_EQ(at(engine::Point{400, 510}), 0u);
    run(2.1f);
    // Packed with red in the top byte and alpha in the lowest: 1, 2, 3 gives 0x010203FF. The casts
    // keep the shift by 24 unsigned.
    const std::uint32_t expected = std::uint32_t(r) << 24 | std::uint32_t(g) << 16 | std::uint32_t(b) << 8 | 255;
    EXPECT_EQ(at(engine::Point{400, 510}), expected);
    EXPECT_EQ(at(engine::Point{150, 250}), expected); // the whole framed region
    EXPECT_EQ(at(engine::Point{50, 100}), 0u);        // outside the frame
    EXPECT_EQ(timesPlayed("Pintaluma/sounds/painter/firework_boom.mp3"), 1);
    EXPECT_EQ(controller->getRocketsInFlight(), 0);
}

TEST_F(ShakeToPaintFill, TheScreenClosedMidFlightFillsNothing) {
    controller->fireFireworksAtPoint(engine::Point{400, 500});
    controller->touchDetected(engine::Point{300, 600});
    run(1.0f);
    // The screen goes: its view and then its controller.
    m_view->removeFromParent(true);
    m_view->release();
    m_view = nullptr;
    controller->release();
    // Set to null because TearDown releases whatever pointer it still finds here.
    controller = nullptr;
    // Together with the 1.0 s before, this goes well past the 2.1 s within which the burst of the
    // previous test has filled its region.
    run(2.5f);
    EXPECT_EQ(at(engine::Point{400, 510}), 0u);
    EXPECT_EQ(timesPlayed("Pintaluma/sounds/painter/firework_boom.mp3"), 0);
}

TEST_F(ShakeToPaint, TheHelpPopUpsImagesMoveInWaitAndLeave) {
    struct Image {
        engine::Point start, rest, exit;
        float exitSeconds;
    };
    // In percent of the window.
    const Image images[] = {
        {{30, 0}, {30, 50}, {30, 150}, 0.5f},   {{0, 50}, {20, 50}, {-20, 50}, 0.3f},
        {{0, 50}, {20, 50}, {-20, 50}, 0.3f},   {{100, 50}, {65, 50}, {110, 50}, 0.3f},
        {{100, 50}, {65, 50}, {110, 50}, 0.3f},
    };
    // Percent to window points: {65, 50} is 0.65 of the width and half the height.
    auto points = [](engine::Point percent) {
        return engine::Point{percent.x * kWidth / 100, percent.y * kHeight / 100};
    };
    auto expectAt = [&](engine::Node* node, engine::Point expected, const char* when) {
        EXPECT_NEAR(node->getPosition().x, expected.x, 0.05) << when;
        EXPECT_NEAR(node->getPosition().y, expected.y, 0.05) << when;
    };

    controller->showShakeToPaintPopup();
    engine::Menu* popup = controller->getPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getParent(), m_view);
    EXPECT_EQ(popup->getPosition(), (engine::Point{0, 0}));
    // Copied once in the order of the children, to match the table by index. The pointers hold
    // while the pop-up lives and are not used after it has gone.
    const std::vector<engine::Node*> items(popup->getChildren().begin(), popup->getChildren().end());
    ASSERT_EQ(items.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(items[i]->getAnchorPoint(), (engine::Point{0, 0.5f}));
        expectAt(items[i], points(images[i].start), "start");
    }
    controller->showShakeToPaintPopup(); // one at a time
    EXPECT_EQ(controller->getPopup(), popup);

    run(0.5f);
    for (std::size_t i = 0; i < 5; ++i) expectAt(items[i], points(images[i].rest), "rest");
    run(0.2f);
    EXPECT_NEAR(popup->getRotation(), 10, 1e-3); // it rocks
    // Now at 0.85 s, just before the prompt; the next step to 0.95 s must start it, once.
    run(0.15f);
    EXPECT_EQ(timesPlayed(kPrompt), 0);
    run(0.1f);
    EXPECT_EQ(timesPlayed(kPrompt), 1);
    run(1.15f); // 2.1 s: the images leave
    for (std::size_t i = 0; i < 5; ++i) expectAt(items[i], points(images[i].rest), "still");
    run(0.3f);
    // Starts at 1 because the first image takes 0.5 s to leave and is still on its way, while the
    // other four need 0.3 s.
    for (std::size_t i = 1; i < 5; ++i) expectAt(items[i], points(images[i].exit), "gone");
    run(0.15f); // 2.55 s
    EXPECT_EQ(controller->getPopup(), nullptr);
    EXPECT_TRUE(onView<engine::Menu>().empty());
}

TEST_F(ShakeToPaint, AMarkerPressRemovesThePopUpAndStopsThePrompt) {
    controller->removeShakeToPaintPopup(nullptr); // none: nothing
    controller->showShakeToPaintPopup();
    run(0.5f);
    controller->removeShakeToPaintPopup(nullptr);
    EXPECT_EQ(controller->getPopup(), nullptr);
    EXPECT_TRUE(onView<engine::Menu>().empty());
    // Runs past the moment at which the prompt would have started, to show that closing at 0.5 s
    // cancelled it.
    run(1.0f);
    EXPECT_EQ(timesPlayed(kPrompt), 0);

    controller->showShakeToPaintPopup();
    run(1.0f);
    ASSERT_EQ(timesPlayed(kPrompt), 1);
    controller->removeShakeToPaintPopup(nullptr);
    // The count covers the whole test, so the two earlier calls, without a pop-up and before the
    // prompt, stopped no sound.
    EXPECT_EQ(javatest::callsTo("EngineSound", "stopEffect").size(), 1u);
    EXPECT_EQ(controller->getPopup(), nullptr);
}
