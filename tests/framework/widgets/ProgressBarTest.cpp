/*
 * Loads a layout of four progress bars, two that can be built and two that cannot, and steps time
 * to watch their percentages move. Entering the stage turns a bar's first child into a timer that
 * draws the fill, and this is tried only once per bar. The timing tests work in whole frames, so
 * their checks sit a little to either side of the moment a change ends.
 */
#include "../FrameworkTest.h"
#include "framework/view/NQLayer.h"
#include "framework/widgets/NQProgressBar.h"

#include <engine/ProgressTimer.h>
#include <engine/Sprite.h>

namespace {

class ProgressBar : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        screen = openScreen("widgets/bars.ccbi");
        ASSERT_NE(screen, nullptr);
        frame();
    }
    // The bars in layout order: xp, pie, empty, wrong.
    NQProgressBar* bar(std::size_t index) const {
        // The list is gathered anew on each call and follows child order. A bar that is removed
        // and added again can end up at another index, so tests fetch their pointers before they
        // move one. An index past the end gives null.
        std::vector<NQProgressBar*> bars;
        for (engine::Node* child : screen->getView()->getChildren()) {
            if (auto* found = dynamic_cast<NQProgressBar*>(child)) bars.push_back(found);
        }
        return index < bars.size() ? bars[index] : nullptr;
    }
    // Rounds to the nearest whole frame at 60 per second: 0.9 s gives 54 frames. The conversion
    // relies on the default step of frames matching that rate.
    static void advance(float seconds) { frames(static_cast<int>(seconds * 60 + 0.5f)); }

    TestScreen* screen = nullptr;
};

TEST_F(ProgressBar, TheFirstChildBecomesTheFillWithTheDecorationsAbove) {
    NQProgressBar* xp = bar(0);
    ASSERT_NE(xp, nullptr);
    engine::ProgressTimer* timer = xp->getProgressTimer();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->getType(), engine::ProgressTimerType::Bar);
    EXPECT_EQ(timer->getBarChangeRate(), (engine::Point{1, 0}));
    EXPECT_EQ(timer->getMidpoint(), (engine::Point{0, 0}));
    EXPECT_EQ(timer->getPosition(), (engine::Point{5, 6}));
    EXPECT_EQ(timer->getAnchorPoint(), (engine::Point{0, 0.5f}));
    ASSERT_NE(timer->getSprite(), nullptr);
    EXPECT_EQ(timer->getSprite()->getParent(), nullptr) << "the sprite left the bar";
    EXPECT_EQ(xp->getPercentage(), 0) << "no startPercentage starts empty";

    // Drawn in child order: the fill, then the decorations in layout order.
    ASSERT_EQ(xp->getChildrenCount(), 3u);
    EXPECT_EQ(xp->getChildren()[0], timer);
    // The tags identify the two decorations and prove that they kept their order when the fill
    // went in below them.
    EXPECT_EQ(xp->getChildren()[1]->getTag(), 11);
    EXPECT_EQ(xp->getChildren()[2]->getTag(), 12);

    NQProgressBar* pie = bar(1);
    ASSERT_NE(pie->getProgressTimer(), nullptr);
    EXPECT_EQ(pie->getProgressTimer()->getType(), engine::ProgressTimerType::Radial);
    EXPECT_TRUE(pie->getProgressTimer()->isReverseDirection());
    // The start value from the layout shows at once, without a call to animate or setPercentage.
    EXPECT_EQ(pie->getPercentage(), 30);

    // Re-entering the stage keeps the timer built the first time.
    xp->retain();
    // False keeps the node's running state on removal, so the bar comes back as it left.
    xp->removeFromParent(false);
    screen->getView()->addChild(xp);
    xp->release();
    frame();
    EXPECT_EQ(xp->getProgressTimer(), timer);
    EXPECT_EQ(xp->getChildrenCount(), 3u);
}

// The value climbs to 60, holds there, then moves on to the start value, which counts as 100 when
// the layout gives none, although such a bar is first shown at 0.
TEST_F(ProgressBar, AnimateRunsToTheEndAndBackToFull) {
    NQProgressBar* xp = bar(0);
    xp->animate();
    advance(1);
    EXPECT_GT(xp->getPercentage(), 0);
    EXPECT_LT(xp->getPercentage(), 60);
    // 60 frames plus 63 make 123, or 2.05 s, by which time the climb has ended.
    advance(1.05f);
    EXPECT_FLOAT_EQ(xp->getPercentage(), 60);
    advance(0.9f); // 2.95 s after the call: still waiting
    EXPECT_FLOAT_EQ(xp->getPercentage(), 60);
    advance(0.15f); // 3.1 s: on the way back to the start value, 100 when absent
    EXPECT_GT(xp->getPercentage(), 60);
    EXPECT_LT(xp->getPercentage(), 100);
    advance(0.2f); // 3.3 s
    EXPECT_FLOAT_EQ(xp->getPercentage(), 100);
}

TEST_F(ProgressBar, SettingTheCurrentValueKeepsARunningChange) {
    NQProgressBar* xp = bar(0);
    xp->setPercentage(50, 1);
    advance(0.5f);
    const float midway = xp->getPercentage();
    EXPECT_GT(midway, 0);
    // Asking for the value the bar already shows is no change, so it must not replace the running
    // one. If it did, the bar would stay at midway and never reach 50.
    xp->setPercentage(midway, 5);
    advance(0.55f);
    EXPECT_FLOAT_EQ(xp->getPercentage(), 50);

    NQProgressBar* pie = bar(1);
    pie->setPercentage(80, 0.5f);
    advance(0.6f);
    // The bar stands at 80 here, its half-second change being over, so reset has a real way to go
    // back to 30.
    pie->reset();
    advance(0.3f);
    EXPECT_FLOAT_EQ(pie->getPercentage(), 30) << "reset goes back to startPercentage";
}

TEST_F(ProgressBar, ABarItCannotBuildAlertsOnceAndStaysHarmless) {
    EXPECT_EQ(alerts, (std::vector<std::string>{"Progress bar: trying to create a progress bar without child objects",
                                                "Progress bar: failed to get object at index 0"}));
    // Index 2 has no children at all; index 3 has two, but its first one cannot serve as the fill.
    for (std::size_t i : {2u, 3u}) {
        NQProgressBar* broken = bar(i);
        ASSERT_NE(broken, nullptr);
        EXPECT_EQ(broken->getProgressTimer(), nullptr);
        broken->setPercentage(40, 0.1f);
        broken->animate();
        broken->reset();
        // 2.5 s is longer than the climb of a working bar, so a value that moved at all would
        // show.
        advance(2.5f);
        EXPECT_EQ(broken->getPercentage(), 0);
    }
    EXPECT_EQ(bar(3)->getChildrenCount(), 2u) << "the children stay";

    // Built once or refused once: entering the stage again alerts no more.
    NQProgressBar* empty = bar(2);
    empty->retain();
    empty->removeFromParent(false);
    screen->getView()->addChild(empty);
    empty->release();
    frame();
    EXPECT_EQ(alerts.size(), 2u);
}

// A bar that was never on a stage has not been built yet, and its percentage reads 0 without a
// timer.
TEST_F(ProgressBar, ANewBarHasNoTimer) {
    NQProgressBar* fresh = NQProgressBar::create();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->getProgressTimer(), nullptr);
    EXPECT_EQ(fresh->getPercentage(), 0);
}

} // namespace
