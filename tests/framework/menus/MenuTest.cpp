/*
 * Drives the menu items of menus/menu.ccbi with simulated touches and direct calls, and checks
 * pressing, glowing, dragging, returning to the base position, and the press timeline with its
 * sound. Touches go through the engine's view, so they take the same way through the menus as a
 * finger would. Effects that take time are followed with advance, which runs whole frames at sixty
 * a second. Activated items are collected in the screen's played list, and sound calls are read
 * from the record that javatest keeps.
 */
#include "../FrameworkTest.h"
#include "framework/glow/NQGlow.h"
#include "framework/menus/NQMenu.h"
#include "framework/menus/NQMenuItemImageCCB.h"
#include "framework/view/NQLayer.h"

#include <engine/GLView.h>
#include <engine/Touch.h>

namespace {

// menus/menu.ccbi: items are 4 x 4, centred on their positions; the menus
// sit at the window's origin.
class Menu : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        screen = openScreen("menus/menu.ccbi");
        ASSERT_NE(screen, nullptr);
        frame();
        engine::Array* all = engine::Array::create();
        // The accessors below pick items by index, so they depend on the order in which this
        // search returns them. Adding or reordering items in the layout changes which one each
        // accessor means.
        NQLayer::getChildrenOfType<NQMenuItemImageCCB>(all, screen->getView());
        for (std::size_t i = 0; i < all->count(); ++i)
            items.push_back(static_cast<NQMenuItemImageCCB*>(all->objectAtIndex(i)));
        // Guards the fixed indexes 0 to 3; when the count differs, the test body does not run.
        ASSERT_EQ(items.size(), 4u);
    }
    NQMenuItemImageCCB* plain() const { return items[0]; }
    NQMenuItemImageCCB* soap() const { return items[1]; }
    NQMenuItemImageCCB* hit() const { return items[2]; }
    NQMenuItemImageCCB* still() const { return items[3]; }

    // The second argument is the same in each call, so Began, Moved and Ended belong to one
    // gesture.
    static void touch(engine::TouchPhase phase, engine::Point at) {
        engine::Director::instance().getOpenGLView()->sendTouch(phase, 1, at);
    }
    // Adding 0.5 rounds to the nearest frame, since a product such as 0.55 * 60 may fall just
    // below 33 and would be cut to 32.
    static void advance(float seconds) { frames(static_cast<int>(seconds * 60 + 0.5f)); }
    // The glow sprite of an item: the normal image's child above it.
    static engine::Node* glowOf(NQMenuItemImageCCB* item) {
        for (engine::Node* child : item->getNormalImage()->getChildren()) {
            if (child->getZOrder() == 1) return child;
        }
        return nullptr;
    }
    // Counts the calls recorded so far, so a test has to compare it with a count taken before its
    // own press.
    static std::size_t sounds() { return javatest::callsTo("EngineSound", "playEffectWithPitch").size(); }

    TestScreen* screen = nullptr;
    // Borrowed pointers: the items belong to their menus, and a test that removes one has to
    // retain it first.
    std::vector<NQMenuItemImageCCB*> items;
};

TEST_F(Menu, LayoutFilesMakeTheMenusAndTheirItems) {
    auto* drags = dynamic_cast<NQMenu*>(plain()->getParent());
    ASSERT_NE(drags, nullptr);
    EXPECT_TRUE(drags->hasDraggableItems());
    auto* plainMenu = dynamic_cast<NQMenu*>(still()->getParent());
    ASSERT_NE(plainMenu, nullptr);
    EXPECT_FALSE(plainMenu->hasDraggableItems());
    // The screen's own members must point at the very items the layout created.
    EXPECT_EQ(screen->m_play, plain());
    EXPECT_EQ(screen->m_other, soap());

    EXPECT_FALSE(plain()->isDraggable());
    EXPECT_TRUE(soap()->isDraggable());
    EXPECT_EQ(soap()->getDragObjectId(), "soap");
    EXPECT_EQ(plain()->getDragObjectId(), "");
    EXPECT_EQ(soap()->basePosition(), (engine::Point{200, 100}));

    EXPECT_TRUE(NQViewController::isDraggableItem(soap()));
    EXPECT_FALSE(NQViewController::isDraggableItem(plain()));
    EXPECT_FALSE(NQViewController::isDraggableItem(screen->getView()));
    EXPECT_FALSE(NQViewController::isDraggableItem(nullptr));
}

TEST_F(Menu, ATransparentItemShowsWhilePressed) {
    ASSERT_EQ(hit()->getOpacity(), 0);
    touch(engine::TouchPhase::Began, {300, 100});
    EXPECT_TRUE(hit()->isSelected());
    EXPECT_EQ(hit()->getOpacity(), 255);
    touch(engine::TouchPhase::Ended, {300, 100});
    EXPECT_EQ(hit()->getOpacity(), 0);
    EXPECT_EQ(screen->played, (std::vector<engine::Object*>{hit()}));

    // Selected twice before its release, it still ends transparent.
    hit()->selected();
    hit()->selected();
    EXPECT_EQ(hit()->getOpacity(), 255);
    hit()->unselected();
    EXPECT_EQ(hit()->getOpacity(), 0);

    // An opaque item keeps its opacity.
    plain()->setOpacity(200);
    plain()->selected();
    plain()->unselected();
    EXPECT_EQ(plain()->getOpacity(), 200);
}

TEST_F(Menu, APlainItemGlowsWhilePressedADraggableOneDoesNot) {
    touch(engine::TouchPhase::Began, {100, 100});
    EXPECT_TRUE(plain()->isGlowing());
    engine::Node* glow = glowOf(plain());
    ASSERT_NE(glow, nullptr);
    // The glow sprite is made at the press with opacity 0 and fades in from there; 0.1 s is ample
    // for the 0.05 s fade.
    EXPECT_EQ(glow->getOpacity(), 0);
    advance(0.1f);
    EXPECT_EQ(glow->getOpacity(), NQGlow::kGlowOpacity);
    touch(engine::TouchPhase::Ended, {100, 100});
    // The state changes at once on release, while the sprite itself still needs time to fade out.
    EXPECT_FALSE(plain()->isGlowing());
    advance(0.15f);
    EXPECT_EQ(glow->getOpacity(), 0);
    EXPECT_EQ(glowOf(plain()), glow) << "made once, kept on the item";

    touch(engine::TouchPhase::Began, {200, 100});
    EXPECT_TRUE(soap()->isSelected());
    EXPECT_FALSE(soap()->isGlowing());
    EXPECT_EQ(glowOf(soap()), nullptr);
    touch(engine::TouchPhase::Ended, {200, 100});
}

TEST_F(Menu, TwoQuickPressesFadeTheGlowInOnce) {
    plain()->selected();
    engine::Node* glow = glowOf(plain());
    ASSERT_NE(glow, nullptr);
    frame(); // a third of the 0.05 s fade
    const std::uint8_t partway = glow->getOpacity();
    EXPECT_GT(partway, 0);
    plain()->selected(); // no new fade from 0
    // Two frames make about 0.033 s of the 0.05 s fade, so the opacity must be above the first
    // reading and still below its full value.
    frame();
    EXPECT_GT(glow->getOpacity(), partway);
    EXPECT_LT(glow->getOpacity(), NQGlow::kGlowOpacity);
    // A second press must not stack another fade on the one already running.
    EXPECT_EQ(glow->numberOfRunningActions(), 1u);
    advance(0.05f);
    EXPECT_EQ(glow->getOpacity(), NQGlow::kGlowOpacity);
    plain()->unselected();
}

TEST_F(Menu, ADragFollowsTheFingerFromTheBasePosition) {
    // The item is 4 wide, so at x 201 it covers 199 to 203 and a touch at 200 still hits it. A
    // drag measured from this place instead of the base would end at (231, 80).
    soap()->setPosition(201, 100); // off its base, still under the finger
    touch(engine::TouchPhase::Began, {200, 100});
    ASSERT_TRUE(soap()->isSelected());
    touch(engine::TouchPhase::Moved, {230, 80});
    EXPECT_EQ(soap()->getPosition(), (engine::Point{230, 80})) << "base (200, 100) + (30, -20)";
    touch(engine::TouchPhase::Moved, {100, 100}); // over another item: the press stays
    EXPECT_EQ(soap()->getPosition(), (engine::Point{100, 100}));
    EXPECT_TRUE(soap()->isSelected());
    EXPECT_FALSE(plain()->isSelected());
    touch(engine::TouchPhase::Ended, {100, 100});
    EXPECT_EQ(screen->played, (std::vector<engine::Object*>{soap()})) << "the drop is the item's handler's";
    EXPECT_EQ(soap()->getPosition(), (engine::Point{100, 100})) << "it stays until sent back";

    // Without "hasDraggableItems" a draggable item does not move and the
    // engine's menu handles the finger.
    touch(engine::TouchPhase::Began, {100, 300});
    ASSERT_TRUE(still()->isSelected());
    // The finger leaves the 4 x 4 item, and the engine's menu then drops the selection. In the
    // draggable menu above, the item stays selected.
    touch(engine::TouchPhase::Moved, {150, 300});
    EXPECT_EQ(still()->getPosition(), (engine::Point{100, 300}));
    EXPECT_FALSE(still()->isSelected());
    touch(engine::TouchPhase::Ended, {150, 300});
}

TEST_F(Menu, ACancelledDragGoesBackAndActivatesNothing) {
    touch(engine::TouchPhase::Began, {200, 100});
    touch(engine::TouchPhase::Moved, {260, 140});
    ASSERT_EQ(soap()->getPosition(), (engine::Point{260, 140}));
    // Unlike Ended, which leaves a dropped item where it is and activates it, Cancelled starts the
    // way back by itself.
    touch(engine::TouchPhase::Cancelled, {260, 140});
    EXPECT_FALSE(soap()->isSelected());
    EXPECT_TRUE(screen->played.empty());
    EXPECT_TRUE(soap()->isMovingBack());
    // 33 frames, a little past the half second that the way back takes.
    advance(0.55f);
    EXPECT_EQ(soap()->getPosition(), (engine::Point{200, 100}));
    EXPECT_FALSE(soap()->isMovingBack());
}

TEST_F(Menu, AReturnArrivesHalfASecondAfterTheFirstCall) {
    soap()->setPosition(300, 300);
    // Hidden on purpose, to see that the item turns visible on arrival and not before.
    soap()->setVisible(false);
    soap()->moveToBasePosition();
    advance(0.25f);
    const engine::Point halfway = soap()->getPosition();
    // Half of the way from 300 to 200 after half of the time; the tolerance of 2 absorbs the frame
    // steps.
    EXPECT_NEAR(halfway.x, 250, 2);
    // Called 0.25 s into the move. A restart would put the arrival at 0.75 s, and the check at
    // 0.55 s below would fail.
    soap()->moveToBasePosition(); // no restart
    advance(0.2f);
    EXPECT_NE(soap()->getPosition(), (engine::Point{200, 100}));
    EXPECT_FALSE(soap()->isVisible());
    advance(0.1f); // 0.55 s after the first call
    EXPECT_EQ(soap()->getPosition(), (engine::Point{200, 100}));
    EXPECT_TRUE(soap()->isVisible());
    EXPECT_FALSE(soap()->isMovingBack());
    // Nothing may remain under the tag once the item has arrived.
    EXPECT_EQ(soap()->getActionByTag(NQMenuItemImageCCB::kMoveBackTag), nullptr);

    // A move back cut short by a removal does not block the next one.
    soap()->setPosition(300, 300);
    soap()->moveToBasePosition();
    // The parent's reference goes with the removal, so without this the item could be destroyed
    // before it is asked for its state.
    soap()->retain();
    soap()->removeFromParent(true);
    EXPECT_FALSE(soap()->isMovingBack());
    soap()->release();
}

TEST_F(Menu, APressRunsTheInheritedTimelineOnceAndPlaysTheSound) {
    const std::size_t before = sounds();
    touch(engine::TouchPhase::Began, {100, 100});
    EXPECT_TRUE(screen->isAnimationRunning("press"));
    ASSERT_EQ(sounds(), before + 1);
    EXPECT_NE(javatest::callsTo("EngineSound", "playEffectWithPitch").back().args[0].find("pop.mp3"),
              std::string::npos);
    touch(engine::TouchPhase::Ended, {100, 100});
    // Long enough for the timeline to turn the item clearly, so that a jump back to the start
    // would show in the next check.
    advance(0.5f);
    const float rotation = plain()->getRotation();
    EXPECT_GT(rotation, 10);
    // Pressed again while the timeline runs: it goes on, not from the start.
    touch(engine::TouchPhase::Began, {100, 100});
    // A restarted timeline would bring the rotation back near its first value, below the one just
    // saved.
    frame();
    EXPECT_GE(plain()->getRotation(), rotation);
    touch(engine::TouchPhase::Ended, {100, 100});
}

} // namespace
