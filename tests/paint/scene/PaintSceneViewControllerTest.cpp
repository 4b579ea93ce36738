/*
 * Runs the whole painting screen: touches on the canvas and the bar, the bucket and the brushes,
 * the markers, the colour ring, the shake effect, sounds and gestures. Tests set the tool and
 * colour through the controller or the shared model, send touches, step frames in twentieths of a
 * second and then read the canvas pixels back. The model and its paint engine outlive the screen,
 * which is why a painting can be found again after closing and reopening. Options that act on
 * opening must be set before that, so the gesture test has a fixture that leaves the screen
 * closed.
 */
#include "paint/scene/SceneTest.h"

#include "nqs/dictionary/NQDictionary.h"
#include "shell/gestures/CCGestureRecognizer.h"

#include "paint/effects/ShakeToPaintController.h"
#include "paint/model/PaintRandom.h"

#include <engine/ParticleSystem.h>
#include <engine/Sprite.h>

using namespace painttest;

namespace {

class PaintScene : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // A fixed seed makes random choices repeat from run to run; it is set before the screen
        // opens so that opening draws from it too.
        PaintRandom::seed(7);
        ASSERT_NE(openScreen(), nullptr);
        run(0.1f);
    }
    void choose(const std::string& colour) { controller()->markerPressed(marker(colour)); }
    // 0 when the bar is raised, minus the height of the buttons' node when it is lowered.
    float barY() const { return m_view->getMenusNode()->getPosition().y; }
    // Counts the particle systems directly under the view; each successful cast adds 1.
    int particles() const {
        int n = 0;
        for (engine::Node* child : m_view->getChildren()) n += dynamic_cast<engine::ParticleSystem*>(child) != nullptr;
        return n;
    }
};

// Points inside three shapes of the sample page. For the circle, x is 384 + (130 - 240) * 1.5 =
// 219 and y is 568.32 + (280 - 140) * 1.5 = 778.32.
const engine::Point kCircle = SceneTest::onPage(130, 140);
const engine::Point kSquare = SceneTest::onPage(360, 140);
const engine::Point kTriangle = SceneTest::onPage(240, 450);
const engine::Color4B kClear{0, 0, 0, 0};

} // namespace

TEST_F(PaintScene, ATouchThatBeginsOnTheBarNeitherPaintsNorHidesIt) {
    model().setCurrentBrushMode(kBrushModeBig);
    choose("red");
    const engine::Color4B red = colourOf("red");
    // Begun on the bar (below the arrow's line at 200), moved up the canvas.
    drag(engine::Point{300, 120}, engine::Point{300, 600});
    // Time enough for the bar to go down, had the touch been taken for a stroke.
    run(0.5f);
    EXPECT_EQ(barY(), 0);
    EXPECT_TRUE(near(painted({300, 500}), kClear));

    // Begun above: the bar goes down and the stroke shows.
    drag(engine::Point{300, 400}, engine::Point{300, 700});
    run(0.5f);
    EXPECT_EQ(barY(), -m_view->getButtonsMenuNode()->getContentSize().height);
    const engine::Color4B stroke = painted({300, 550});
    // Colour and coverage are checked apart: the stroke may be partly transparent, so alpha only
    // has to exceed 100.
    EXPECT_TRUE(near(engine::Color4B{stroke.r, stroke.g, stroke.b, 255}, red));
    EXPECT_GT(stroke.a, 100);
}

TEST_F(PaintScene, ABucketDragFillsEachRegionCrossedWithTheColourTakenAtTouchDown) {
    showSamplePage("shapes", 0);
    controller()->bucketMenuItemPressed(nullptr);
    choose("blue");
    down(kCircle);
    // The finger is already down, so the fills still have to come out blue.
    model().setCurrentColorIndex(colourIndex("green")); // too late for this touch
    move(engine::Point{kCircle.x + 10, kCircle.y});
    move(engine::Point{kCircle.x + 170, kCircle.y});
    move(kSquare);
    up();
    run(2.5f);
    const engine::Color4B blue = colourOf("blue");
    EXPECT_TRUE(near(painted(kCircle), blue));
    EXPECT_TRUE(near(painted(kSquare), blue));
    // The triangle lies 465 points below the line of the drag and was not crossed.
    EXPECT_TRUE(near(painted(kTriangle), kClear));
}

TEST_F(PaintScene, WithAFillAnimationTheFillLandsAfterTheDropAndTheParticlesBefore) {
    showSamplePage("shapes", 0);
    controller()->bucketMenuItemPressed(nullptr);
    choose("yellow");
    // Lets effects from opening and choosing settle, so that the count taken next is a steady
    // base.
    run(0.5f);
    const int before = particles();
    tap(kTriangle);
    // The particles start between 1.65 and 1.75 s after the tap, the colour arrives between 1.9
    // and 2.0 s. Each check sits just before or after one of these moments, so changing the
    // animation's timing means changing these steps.
    run(1.65f);
    EXPECT_EQ(particles(), before);
    run(0.1f); // 1.75 s
    EXPECT_GT(particles(), before);
    EXPECT_TRUE(near(painted(kTriangle), kClear));
    run(0.15f); // 1.9 s
    EXPECT_TRUE(near(painted(kTriangle), kClear));
    run(0.1f); // 2.0 s
    EXPECT_TRUE(near(painted(kTriangle), colourOf("yellow")));
}

TEST_F(PaintScene, TheBrushButtonStepsThroughTheSizesAndReturnsFromTheBucket) {
    model().setCurrentBrushMode(kBrushModeSmall);
    std::vector<int> modes;
    for (int i = 0; i < 4; ++i) {
        controller()->brushMenuItemPressed(nullptr);
        modes.push_back(model().getCurrentBrushMode());
    }
    // From small the button goes to 2, 4, back to 1 and on to 2, wrapping after the largest.
    EXPECT_EQ(modes, (std::vector<int>{2, 4, 1, 2}));
    controller()->bucketMenuItemPressed(nullptr);
    EXPECT_EQ(model().getCurrentBrushMode(), kBrushModeBucket);
    controller()->brushMenuItemPressed(nullptr);
    // Coming back from the bucket restores the size used last and does not count as a step.
    EXPECT_EQ(model().getCurrentBrushMode(), kBrushModeMedium);
}

TEST_F(PaintScene, TheFireworksColourAloneTurnsTheAccelerometerOn) {
    choose("fireworks");
    EXPECT_TRUE(m_view->isAccelerometerEnabled());
    ASSERT_NE(controller()->getShakeToPaintController(), nullptr);
    EXPECT_NE(controller()->getShakeToPaintController()->getPopup(), nullptr);
    choose("green");
    EXPECT_FALSE(m_view->isAccelerometerEnabled());
    EXPECT_EQ(controller()->getShakeToPaintController()->getPopup(), nullptr);

    // A shake with the fireworks colour sends rockets up.
    choose("fireworks");
    // Two samples make the shake: one at rest, then a jump to 2 in the first value. The rockets
    // are counted at once, without a frame in between.
    engine::Accelerometer::instance().feed({0, 0, 0, 0});
    engine::Accelerometer::instance().feed({2, 0, 0, 0});
    EXPECT_GT(controller()->getShakeToPaintController()->getRocketsInFlight(), 0);
}

TEST_F(PaintScene, TheMarkersAreRebuiltAndTheCurrentOneReselectedWhenTheTextureChanges) {
    choose("purple");
    // Kept for its address only; the menu may be gone once the texture changes.
    NQSlideMenu* before = m_view->getMarkersSlideMenu();
    model().setCurrentBrushTextureIndex(1);
    NQSlideMenu* after = m_view->getMarkersSlideMenu();
    EXPECT_NE(after, before);
    ASSERT_NE(after->getActiveItem(), nullptr);
    // A marker's tag is its colour's index, which is how the selection carries over to the new
    // menu.
    EXPECT_EQ(after->getActiveItem()->getTag(), colourIndex("purple"));
    run(0.2f);
    // The raised marker of a texture with a selected picture.
    auto* top = dynamic_cast<engine::Sprite*>(marker("purple")->getChildren().front());
    ASSERT_NE(top, nullptr);
    EXPECT_GT(top->getPosition().y, 0);
    EXPECT_NE(top->getTexture()->getSourcePath().find("crayon_selected_top.png"), std::string::npos);
    // A colour drawn by its own overlay only (no colour sprite) has nothing below it.
    auto* eraser = dynamic_cast<engine::Sprite*>(marker("eraser")->getChildren().front());
    EXPECT_TRUE(eraser->getChildren().empty());
    // A plain colour: the texture's top over its bottom, tinted.
    auto* green = dynamic_cast<engine::Sprite*>(marker("green")->getChildren().front());
    ASSERT_EQ(green->getChildren().size(), 1u);
    const engine::Color4B g = colourOf("green");
    EXPECT_EQ(green->getChildren().front()->getColor(), (engine::Color3B{g.r, g.g, g.b}));
}

TEST_F(PaintScene, TheColourBrushOpensTheRingWhoseChoiceTintsTheMarker) {
    choose("color_brush");
    ASSERT_NE(controller()->getCurrentOpenPallate(), nullptr);
    EXPECT_NE(controller()->getCurrentOpenPallate()->getRootNode()->getParent(), nullptr);
    // Calls the ring's report directly, without touches or the closing slide. The colour comes
    // without alpha and is stored as opaque.
    controller()->viewClosedWithSelectedColor(engine::Color3B{10, 200, 30});
    EXPECT_EQ(controller()->getCurrentOpenPallate(), nullptr);
    EXPECT_EQ(model().getCurrentCustomBrushColor(), (engine::Color4B{10, 200, 30, 255}));
    ASSERT_NE(m_view->getCustomBrushColorLayer(), nullptr);
    EXPECT_EQ(m_view->getCustomBrushColorLayer()->getColor(), (engine::Color3B{10, 200, 30}));
    run(0.1f);
}

TEST_F(PaintScene, LeavingAndReopeningKeepsThePaintingTheColourAndTheBrush) {
    showSamplePage("shapes", 0);
    controller()->bucketMenuItemPressed(nullptr);
    choose("orange");
    tap(kSquare);
    run(2.5f);
    // Stops here if the fill never landed, so that a later mismatch can only mean the painting was
    // lost on reopening.
    ASSERT_TRUE(near(painted(kSquare), colourOf("orange")));
    closeScreen();
    ASSERT_NE(openScreen(), nullptr);
    run(0.5f);
    EXPECT_TRUE(near(painted(kSquare), colourOf("orange")));
    EXPECT_EQ(model().getCurrentBrushMode(), kBrushModeBucket);
    EXPECT_EQ(model().getCurrentColorIndex(), colourIndex("orange"));
    // This is a new view with a new menu; its active marker has to be set from the model while
    // opening.
    EXPECT_EQ(m_view->getMarkersSlideMenu()->getActiveItem()->getTag(), colourIndex("orange"));
}

TEST_F(PaintScene, ClosingWithEverythingOpenIsClean) {
    // Gathers what may still be running at closing time: rockets in flight, the ring and the
    // gallery just opened.
    choose("fireworks");
    engine::Accelerometer::instance().feed({0, 0, 0, 0});
    engine::Accelerometer::instance().feed({2, 0, 0, 0});
    run(0.5f);
    choose("color_brush");
    controller()->galleryMenuItemPressed(nullptr);
    run(0.3f);
    closeScreen();
    // Sixty frames without the screen, so that an action or timer still holding a part of it would
    // fire here.
    run(3.0f);
    ASSERT_NE(openScreen(), nullptr);
    controller()->backgroundsMenuItemPressed(nullptr);
    // The test ends with this still open, so TearDown closes the screen in that state as well.
    run(0.5f);
}

TEST_F(PaintScene, TheArrowRaisesAndLowersTheBarAndTrashClearsThePainting) {
    run(7.5f); // the bar lowers itself 7 s after the screen opened
    const float down = -m_view->getButtonsMenuNode()->getContentSize().height;
    ASSERT_EQ(barY(), down);
    // The arrow's upper half, above the bar's top line.
    const engine::Point arrow = m_view->getMenuMoveButton()->getPosition();
    // The arrow moves with the bar, so its lowered place is its own y plus the negative offset; 10
    // more hits the upper half.
    tap(engine::Point{arrow.x, arrow.y + down + 10});
    run(0.6f);
    EXPECT_EQ(barY(), 0);
    EXPECT_EQ(timesPlayed("Pintaluma/sounds/painter/color_bar_up.mp3"), 1);
    tap(engine::Point{arrow.x, arrow.y + 10});
    run(0.3f);
    EXPECT_EQ(barY(), down);
    // The bar has gone down twice but the sound was played once: lowering itself after 7 s is
    // silent.
    EXPECT_EQ(timesPlayed("Pintaluma/sounds/painter/color_bar_down.mp3"), 1);

    paintEngine()->fillColorFrom(engine::Point{kWidth / 2, kHeight / 2}, engine::Color4B{10, 20, 30, 255});
    // Proves there is paint to clear, as an empty canvas would pass the check after the trash too.
    ASSERT_NE(painted(engine::Point{kWidth / 2, kHeight / 2}).a, 0);
    controller()->trashMenuItemPressed(nullptr);
    // The clearing is animated, so the pixel is read after it has run.
    run(0.8f);
    EXPECT_EQ(painted(engine::Point{kWidth / 2, kHeight / 2}).a, 0);
    EXPECT_EQ(timesPlayed("Pintaluma/sounds/painter/trash.mp3"), 1);
}

TEST_F(PaintScene, OrderedSoundsFollowBrushStrokesAndNoneFollowFills) {
    model().getConfiguration()->setObject(engine::String::create("true"), "shouldPlaySoundsByOrder");
    choose("red");
    model().setCurrentBrushMode(kBrushModeSmall);
    // Four separate strokes at x 200, 300, 400 and 500, one more than there are sounds, so the
    // last has to start over with sfx0.
    for (int i = 0; i < 4; ++i) tap(engine::Point{200.0f + 100 * i, 600});
    controller()->bucketMenuItemPressed(nullptr);
    tap(engine::Point{200, 800});
    std::vector<std::string> effects;
    for (const std::string& file : soundsPlayed())
        if (file.find("/sfx/sfx") != std::string::npos) effects.push_back(file.substr(file.rfind('/') + 1));
    EXPECT_EQ(effects, (std::vector<std::string>{"sfx0.mp3", "sfx1.mp3", "sfx2.mp3", "sfx0.mp3"}));
}

namespace {
class PaintSceneGestures : public SceneTest {};
} // namespace

TEST_F(PaintSceneGestures, WithGesturesTwoFingersPinchAndPanRatherThanPaint) {
    // Set before opening, when the controller attaches itself to the recognizer.
    model().getConfiguration()->setObject(engine::String::create("true"), "shouldUseGestures");
    ASSERT_NE(openScreen(), nullptr);
    qvServices::CCGestureRecognizer* gestures = qvServices::CCGestureRecognizer::Instance();
    EXPECT_TRUE(gestures->isAttached(controller()));
    EXPECT_EQ(controller()->getGestureNode(), paintEngine());
    EXPECT_FLOAT_EQ(controller()->m_maxScale, model().getMaxScale());
    model().setCurrentBrushMode(kBrushModeBig);
    controller()->markerPressed(marker("red"));
    engine::Touch* fingers[2] = {new engine::Touch(1), new engine::Touch(2)};
    // Sends both fingers in one dispatch. They stay 200 points apart while y rises from 400 to
    // 700, so the movement is a pure pan.
    auto both = [&](engine::TouchPhase phase, float y) {
        fingers[0]->setLocations(engine::Point{300, y}, engine::Point{300, kHeight - y});
        fingers[1]->setLocations(engine::Point{500, y}, engine::Point{500, kHeight - y});
        engine::Director::instance().getTouchDispatcher()->dispatch(phase, {fingers[0], fingers[1]});
    };
    both(engine::TouchPhase::Began, 400);
    for (float y = 420; y <= 700; y += 20) both(engine::TouchPhase::Moved, y);
    both(engine::TouchPhase::Ended, 700);
    // Both points lie on the fingers' paths, where a big red brush would have left paint.
    EXPECT_EQ(painted(engine::Point{300, 550}).a, 0);
    EXPECT_EQ(painted(engine::Point{500, 550}).a, 0);
    for (engine::Touch* finger : fingers) finger->release();
    // Taken while the screen is open, because controller() goes through the view, which closing
    // sets to null.
    const qvServices::CCGestureListener* listener = controller();
    closeScreen();
    EXPECT_FALSE(gestures->isAttached(listener)); // compared, never used
}
