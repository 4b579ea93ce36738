/*
 * Drives the colour ring's controller through the touch dispatcher, at content scale 1 and again
 * at 2, and checks what it shows and reports. The tests open the ring over a layer, send touches
 * at points computed from the ring picture's radii, then step frames until the slide and the
 * report are over. The delegate keeps reports as text, while a second touch target at priority 0
 * counts touches the ring let through. In these tests the swatch's opacity decides the outcome:
 * closing at 0 reports a cancellation, closing at 255 reports the swatch's colour.
 */
#include "paint/PaintContent.h"

#include "framework/sprites/PixelAwareSprite.h"
#include "paint/ring/PallateColorSelectionViewController.h"

#include <engine/Layer.h>
#include <engine/Sprite.h>
#include <engine/Touch.h>
#include <engine/TouchDispatcher.h>

#include <cmath>
#include <string>
#include <vector>

using namespace painttest;

namespace {

const char* const kUp = "Pintaluma/sounds/painter/color_bar_up.mp3";
const char* const kDown = "Pintaluma/sounds/painter/color_bar_down.mp3";
const char* const kSelect = "Pintaluma/sounds/painter/brush_select.mp3";

// The sample ring (scripts/art/paint.py): 160 pixels wide in the middle of
// a 768 x 1024 window, six flat sectors between radius 40 and 72 from the
// right, counter-clockwise, a faint band (alpha 80) to radius 78.
const engine::Color3B kRed{230, 40, 40};
const engine::Color3B kYellow{250, 200, 30};
const engine::Color3B kBlue{50, 80, 210};
constexpr float kWidth = 768, kHeight = 1024;

// Stands in for the ring's owner and turns each callback into a line of text, so one comparison of
// the list checks the kind, the number and the order of the reports.
class Delegate : public PalatteViewControllerDelegate {
public:
    engine::Node* layerToDisplayOn() override { return layer; }
    void colorSelectionCancelled() override { reports.push_back("cancelled"); }
    void viewClosedWithSelectedColor(const engine::Color3B& rgb) override {
        reports.push_back("picked " + std::to_string(rgb.r) + "," + std::to_string(rgb.g) + "," +
                          std::to_string(rgb.b));
        // Releasing here can destroy the controller in the middle of its own call to the delegate.
        // The pointer is cleared so that a second report could not release it again.
        if (releaseOnReport) {
            releaseOnReport->release();
            releaseOnReport = nullptr;
        }
    }
    engine::Node* layer = nullptr;
    std::vector<std::string> reports;
    PallateColorSelectionViewController* releaseOnReport = nullptr;
};

// Must build exactly the text that the delegate stores; for the blue sector both give "picked
// 50,80,210".
std::string picked(engine::Color3B c) {
    return "picked " + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

// Takes every touch below the ring's priority: what reaches it was not
// swallowed.
class Below : public engine::TouchDelegate {
public:
    bool onTouchBegan(engine::Touch*, engine::TouchEvent*) override {
        ++began;
        return true;
    }
    int began = 0;
};

} // namespace

// The parameter is the content scale. The window stays 768 x 1024 points at either scale, so only
// the ring's size in points changes between runs.
class ColourRing : public PaintContentTest, public testing::WithParamInterface<float> {
protected:
    void SetUp() override {
        PaintContentTest::SetUp();
        useSampleContent();
        makeWindow({GetParam(), 1}, kWidth, kHeight);
        m_layer = engine::Layer::create();
        m_scene->addChild(m_layer);
        // Set before the ring is created and opened, since the ring gets its parent by asking the
        // delegate for this layer.
        delegate.layer = m_layer;
        engine::Director::instance().getTouchDispatcher()->addTargetedDelegate(&below, 0, true);
        ring = PallateColorSelectionViewController::createWithDelegate(&delegate);
        ASSERT_NE(ring, nullptr);
        // The fixture's own reference. TearDown gives it back, or the delegate does in the test
        // that hands the ring over.
        ring->retain();
    }
    void TearDown() override {
        engine::Director::instance().getTouchDispatcher()->removeDelegate(&below);
        if (m_touch != nullptr) m_touch->release();
        // Null when creation failed or when a test gave its reference away; the ring may then be
        // gone and must not be touched.
        if (ring != nullptr) {
            ring->closePalateImmediately();
            ring->release();
        }
        PaintContentTest::TearDown();
    }

    // Twelve twentieths of a second outlast the slide, so the ring accepts touches when this
    // returns.
    void open(engine::Color4B colour) {
        ring->displayPallateSelectionWithInitialColor(colour);
        frames(0.6f);
    }
    // Began makes a new touch and drops the one before; the other phases reuse it, so they must
    // follow a Began.
    void touch(engine::TouchPhase phase, const engine::Point& at) {
        if (phase == engine::TouchPhase::Began) {
            if (m_touch != nullptr) m_touch->release();
            m_touch = new engine::Touch(1);
        }
        // The second point is the same place with y counted down from the window's top: y 512
        // stays 512, y 20 becomes 1004.
        m_touch->setLocations(at, engine::Point{at.x, kHeight - at.y});
        engine::Director::instance().getTouchDispatcher()->dispatch(phase, {m_touch});
    }
    void tap(const engine::Point& at) {
        touch(engine::TouchPhase::Began, at);
        touch(engine::TouchPhase::Ended, at);
    }
    // A point of the ring at the picture's radius (pixels from its middle):
    // the picture is half as many points wide at content scale 2.
    engine::Point onRing(float degrees, float radius) const {
        const float a = degrees * 3.14159265f / 180;
        // Pixels to points: radius 56 is 56 points at scale 1 and 28 at scale 2, so onRing(90, 56)
        // is (384, 568) or (384, 540), the same pixel of the picture.
        const float r = radius / GetParam();
        return engine::Point{kWidth / 2 + r * std::cos(a), kHeight / 2 + r * std::sin(a)};
    }
    engine::Color3B swatch() const { return ring->getCurrentColorSwatch()->getColor(); }
    int swatchOpacity() const { return ring->getCurrentColorSwatch()->getOpacity(); }

    Delegate delegate;
    Below below;
    PallateColorSelectionViewController* ring = nullptr;
    engine::Layer* m_layer = nullptr;

private:
    engine::Touch* m_touch = nullptr;
};

TEST_P(ColourRing, ADragPicksContinuouslyAndTheSwatchConfirms) {
    open(engine::Color4B{1, 2, 3, 0});
    EXPECT_EQ(timesPlayed(kUp), 1);
    // The starting colour is kept even at alpha 0; only the opacity tells that nothing has been
    // chosen yet.
    EXPECT_EQ(swatch(), (engine::Color3B{1, 2, 3}));
    EXPECT_EQ(swatchOpacity(), 0);

    // Sectors span 60 degrees, so 30 falls in the first (red), 90 in the second (yellow) and 270
    // in the fifth (blue). Radius 56 is midway between the edges at 40 and 72.
    touch(engine::TouchPhase::Began, onRing(30, 56));
    EXPECT_EQ(swatch(), kRed);
    EXPECT_EQ(swatchOpacity(), 255);
    touch(engine::TouchPhase::Moved, onRing(90, 56));
    EXPECT_EQ(swatch(), kYellow);
    // The faint band and the transparent middle leave the swatch as it is.
    touch(engine::TouchPhase::Moved, onRing(210, 75));
    touch(engine::TouchPhase::Moved, onRing(0, 36));
    EXPECT_EQ(swatch(), kYellow);
    touch(engine::TouchPhase::Moved, onRing(270, 56));
    EXPECT_EQ(swatch(), kBlue);
    touch(engine::TouchPhase::Ended, onRing(270, 56));
    // Lifting the finger picks nothing final: the ring stays open until the swatch is tapped.
    EXPECT_TRUE(delegate.reports.empty());
    EXPECT_EQ(below.began, 0);

    tap(onRing(0, 0)); // the swatch
    EXPECT_EQ(timesPlayed(kSelect), 1);
    EXPECT_TRUE(ring->isBusy());
    // The report waits for the closing to finish: none after 0.3 s, exactly one by 0.6 s.
    frames(0.3f);
    EXPECT_TRUE(delegate.reports.empty());
    frames(0.3f);
    EXPECT_EQ(delegate.reports, std::vector<std::string>{picked(kBlue)});
    EXPECT_EQ(ring->getRootNode()->getParent(), nullptr);
    EXPECT_FALSE(engine::Director::instance().getTouchDispatcher()->isRegistered(ring));
}

TEST_P(ColourRing, TouchesWhileSlidingAreSwallowedAndDoNothing) {
    ring->displayPallateSelectionWithInitialColor(engine::Color4B{9, 9, 9, 255});
    frames(0.25f);
    tap(onRing(30, 56));
    tap(engine::Point{20, 20}); // off the ring: no close while sliding
    EXPECT_EQ(swatch(), (engine::Color3B{9, 9, 9}));
    EXPECT_EQ(below.began, 0);
    EXPECT_EQ(timesPlayed(kDown), 0);
    frames(0.35f);
    EXPECT_FALSE(ring->isBusy());

    tap(engine::Point{20, 20});
    EXPECT_EQ(timesPlayed(kDown), 1);
    touch(engine::TouchPhase::Began, onRing(30, 56));
    touch(engine::TouchPhase::Moved, onRing(90, 56));
    touch(engine::TouchPhase::Ended, onRing(90, 56));
    // The ring is sliding down here, so the drag over red and yellow changes nothing, and the
    // starting colour is reported because it was opaque from the beginning.
    EXPECT_EQ(swatch(), (engine::Color3B{9, 9, 9}));
    EXPECT_EQ(below.began, 0);
    frames(0.6f);
    EXPECT_EQ(delegate.reports, std::vector<std::string>{"picked 9,9,9"});
}

TEST_P(ColourRing, ACancelledTouchThenADismissalReportsACancellation) {
    open(engine::Color4B{0, 0, 0, 255});
    touch(engine::TouchPhase::Began, onRing(30, 56));
    EXPECT_EQ(swatchOpacity(), 255);
    touch(engine::TouchPhase::Cancelled, onRing(30, 56));
    // A cancelled touch clears the choice altogether; it does not bring back the opaque black the
    // ring was opened with.
    EXPECT_EQ(swatchOpacity(), 0);
    tap(ring->getCloseButton()->getParent()->convertToWorldSpace(ring->getCloseButton()->getPosition()));
    EXPECT_EQ(timesPlayed(kDown), 1);
    frames(0.6f);
    EXPECT_EQ(delegate.reports, std::vector<std::string>{"cancelled"});
}

TEST_P(ColourRing, ATransparentStartClosedWithoutAPickReportsACancellation) {
    open(engine::Color4B{200, 100, 50, 0});
    // Far outside the ring, which reaches at most 80 points from (384, 512).
    tap(engine::Point{700, 40});
    frames(0.6f);
    EXPECT_EQ(delegate.reports, std::vector<std::string>{"cancelled"});
}

TEST_P(ColourRing, AReportThatReleasesTheRingEndsCleanly) {
    open(engine::Color4B{0, 0, 0, 0});
    tap(onRing(90, 56));
    delegate.releaseOnReport = ring;
    ring = nullptr; // the delegate holds the last reference now
    // A plain copy without a reference, valid until the report arrives during the frames below.
    PallateColorSelectionViewController* showing = delegate.releaseOnReport;
    showing->dismissModal();
    frames(0.6f);
    EXPECT_EQ(delegate.reports, std::vector<std::string>{picked(kYellow)});
    EXPECT_EQ(delegate.releaseOnReport, nullptr);
    EXPECT_TRUE(m_layer->getChildren().empty());
    // Further frames after the controller's last reference is gone, so that an action still
    // pointing at it would run here.
    frames(0.1f);
}

TEST_P(ColourRing, ItSlidesUpHalfTheWindowAndRestsWhereItsLayoutPutsIt) {
    engine::Node* root = ring->getRootNode();
    // Read before opening, because opening moves the root to its starting place below, at y -512.
    const engine::Point resting = root->getPosition();
    ring->displayPallateSelectionWithInitialColor(engine::Color4B{0, 0, 0, 255});
    EXPECT_EQ(root->getPosition(), (engine::Point{resting.x, -kHeight / 2}));
    frames(0.6f);
    EXPECT_EQ(root->getPosition(), resting);
    // The ring's middle is the window's, whatever the content scale.
    const engine::Point middle =
        ring->getColorRing()->getParent()->convertToWorldSpace(ring->getColorRing()->getPosition());
    EXPECT_NEAR(middle.x, kWidth / 2, 0.01);
    EXPECT_NEAR(middle.y, kHeight / 2, 0.01);
    ring->dismissModal();
    frames(0.25f);
    // The way down is all but done after 0.25 s, well before the 0.6 s the other tests allow for
    // the report.
    EXPECT_NEAR(root->getPosition().y, -kHeight / 2, 1);
}

INSTANTIATE_TEST_SUITE_P(ContentScales, ColourRing, testing::Values(1.0f, 2.0f),
                         [](const testing::TestParamInfo<float>& scale) {
                             // Names the runs cs1 and cs2; the cast drops the decimals, so two
                             // scales such as 1 and 1.5 would collide.
                             return "cs" + std::to_string(int(scale.param));
                         });
