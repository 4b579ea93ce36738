/*
 * Drives slide menus inside a running scene: made-up touches go in through the GL view, frames are
 * stepped by hand, and the outcome is read from shift, speed, item positions, click lists and
 * recorded delegate calls. The fixture's fill() creates tagged items, lays them out, places the
 * menu and adds it to the scene, and row() narrows that to a horizontal strip showing five cells.
 * With the menu at (100, 100), a world x becomes a place on the strip by taking off 100 and adding
 * the shift. The touches share one id, so a sequence has to be ended or cancelled before the next
 * begins.
 */
#include "framework/menus/DraggableItemSlideMenu.h"
#include "framework/menus/HalcyraMacros.h"
#include "framework/menus/NQMenuItemImage.h"
#include "framework/menus/NQSelectionSlideMenu.h"
#include "framework/menus/NQSlideMenu.h"
#include "framework/menus/NQSlideMenuProtocol.h"

#include "../FrameworkTest.h"

#include <engine/ColorLayer.h>
#include <engine/GLView.h>
#include <engine/PixelCanvas.h>
#include <engine/String.h>
#include <engine/Touch.h>

#include <cmath>

namespace {

// A claims-everything layer at dispatcher priority 0.
class TouchSink : public engine::Layer {
public:
    static TouchSink* create() {
        return engine::createAutoreleased(new TouchSink, [](TouchSink& sink) {
            sink.init();
            sink.setTouchMode(engine::TouchMode::OneByOne);
            // The tests read menus against this value: at its default priority a menu is asked
            // before the sink, and at -5000 it is asked after it.
            sink.setTouchPriority(0);
            sink.setTouchEnabled(true);
            return true;
        });
    }
    // Returning true claims the touch, so the count grows by one for a touch that nothing earlier
    // in the dispatch order took.
    bool onTouchBegan(engine::Touch*, engine::TouchEvent*) override {
        ++began;
        return true;
    }
    int began = 0;
};

// Stands in for both delegate interfaces at once and turns the calls into short strings, so a test
// can compare a whole sequence, order included, with one vector. Plain touches are counted apart
// in touches, which keeps them out of that sequence.
struct RecordingDelegate : NQSlideMenuProtocol, DraggableItemSlideMenuDelegate {
    void informTouch(NQSlideMenu*) override { ++touches; }
    // The node handed over here is the item's child, not the item, so item 2 is logged as "on
    // 102".
    void informItemActivated(engine::Node* sprite, NQSlideMenu*) override { events.push_back("on " + name(sprite)); }
    void informItemDeactivated(engine::Node* sprite, NQSlideMenu*) override { events.push_back("off " + name(sprite)); }
    // The drag calls and itemSelected hand over the menu item itself, so these strings carry the
    // bare index, as in "start 0".
    void dragStarted(engine::MenuItem* item, engine::Touch*) override { events.push_back("start " + name(item)); }
    void dragMoved(engine::MenuItem* item, engine::Touch*) override { events.push_back("move " + name(item)); }
    void dragEnded(engine::MenuItem* item, engine::Touch*) override { events.push_back("end " + name(item)); }
    void dragCancelled(engine::Touch*, engine::TouchEvent*) override { events.push_back("cancel"); }
    void itemSelected(engine::MenuItem* item) override { events.push_back("selected " + name(item)); }
    // Reads the tag straight from the node, so a delegate call with a null node would crash the
    // test rather than log something.
    static std::string name(engine::Node* node) { return std::to_string(node->getTag()); }
    int touches = 0;
    std::vector<std::string> events;
};

// Keeps the click list and the helpers for building menus and sending touches. Item tags equal
// their index and the child tags are 100 higher, so a logged tag tells which of the two nodes was
// passed.
class NQSlideMenuTest : public FrameworkTest {
protected:
    // count items of 50 x 50 points, tagged 0.., each with one child tagged
    // 100 + its index, clicked into `clicks`.
    template <class Menu> Menu* fill(Menu* menu, int count, const engine::Point& position = {100, 100}) {
        for (int i = 0; i < count; ++i) {
            // The callback captures the fixture and the index by value, so a click can be told
            // apart by item even after the loop variable has gone.
            engine::MenuItem* item =
                engine::MenuItem::create(nullptr, [this, i](engine::Object*) { clicks.push_back(i); });
            // The size equals the cell size, so neighbours meet without gaps: unshifted, item i
            // covers x from 50 * i to 50 * i + 50 on the strip.
            item->setContentSize(engine::Size(50, 50));
            item->setTag(i);
            // The child is where the tests look for the press tint; without it there would be
            // nothing to read the colour from.
            engine::Node* face = engine::Node::create();
            face->setTag(100 + i);
            item->addChild(face);
            menu->addChild(item, 0, i);
        }
        menu->arrangeItems();
        menu->setPosition(position);
        // Entering the scene registers the menu for touches and thereby fixes its priority, so a
        // test that wants another priority has to set it before calling fill().
        m_scene->addChild(menu);
        return menu;
    }
    NQSlideMenu* row(int count, bool cyclic = false, const engine::Size& content = {250, 50}) {
        return fill(NQSlideMenu::menuWithItemsIndent(engine::Size(50, 50), content, cyclic, false, nullptr), count);
    }
    // The touches enter at the view, so they pass through the dispatcher and its priorities
    // instead of calling the menu directly.
    static engine::GLView* view() { return engine::Director::instance().getOpenGLView(); }
    static void touch(engine::TouchPhase phase, float x, float y) { view()->sendTouch(phase, 1, engine::Point(x, y)); }
    // Counts the sound calls recorded on the Java side, which shows how often a sound was asked
    // for without playing any.
    static std::size_t sounds() { return javatest::callsTo("EngineSound", "playEffectWithPitch").size(); }

    std::vector<int> clicks;
};

// Sixty items leave room for the glide: it ends at shift 2380, short of the 2750 limit, so the
// behaviour at the end of the strip never mixes in.
TEST_F(NQSlideMenuTest, UsageAFlickMovesAtOnceThenGlidesWithFriction) {
    NQSlideMenu* menu = row(60); // max shift (60 - 5) * 50 = 2750
    EXPECT_EQ(menu->maxShift(), 2750.0f);
    EXPECT_EQ(menu->getChildren()[1]->getPosition(), engine::Point(75, 25));

    touch(engine::TouchPhase::Began, 325, 125);
    touch(engine::TouchPhase::Moved, 225, 125); // 100 points in one frame
    EXPECT_EQ(menu->getShift(), 100.0f);
    // The shift takes the whole 100 points of the move, but the speed left for the glide is 48, so
    // the two are checked separately.
    EXPECT_EQ(menu->getSpeed(), 48.0f);
    // Item 2 rests with its centre at 2 * 50 + 25 = 125, and a shift of 100 brings it to 25.
    EXPECT_EQ(menu->getChildren()[2]->getPosition().x, 25.0f);
    touch(engine::TouchPhase::Ended, 225, 125);
    EXPECT_TRUE(clicks.empty()); // the press was let go

    // Friction is taken off before the first glide step, so a speed of 48 moves the strip 47.5
    // points in the first frame, then 47, and so on down to 0.5.
    float expected = 47.5f;
    float last = menu->getShift();
    while (expected > 0.0f) {
        frame();
        ASSERT_FLOAT_EQ(menu->getShift() - last, expected);
        last = menu->getShift();
        expected -= 0.5f;
    }
    frames(5);
    EXPECT_EQ(menu->getSpeed(), 0.0f);
    // The steps 0.5, 1, up to 47.5 are 95 terms, adding up to 0.5 * 95 * 96 / 2 = 2280 on top of
    // the 100 points dragged.
    EXPECT_FLOAT_EQ(menu->getShift(), 100.0f + 0.5f * 95 * 96 / 2);
}

TEST_F(NQSlideMenuTest, PastAnEndTheStripFollowsAtHalfSpeedAndSpringsBackExactly) {
    struct Case {
        float startShift;
        float firstMove;  // finger x motion reaching the end
        float secondMove; // past it
        float end;
    };
    // The two cases mirror each other: one pulls past the start at shift 0, the other past the far
    // end at 250.
    for (const Case& c : {Case{0, 40, 20, 0}, Case{250, -30, -20, 250}}) {
        SCOPED_TRACE(c.end);
        NQSlideMenu* menu = row(10); // max shift 250
        menu->setShift(c.startShift);
        float x = 300;
        touch(engine::TouchPhase::Began, x, 125);
        touch(engine::TouchPhase::Moved, x += c.firstMove, 125);
        const float atEdge = menu->getShift();
        // This move counts in full although it already leaves the range: the shift becomes -40 in
        // the first case and 280 in the second.
        EXPECT_FLOAT_EQ(atEdge, c.startShift - c.firstMove);
        touch(engine::TouchPhase::Moved, x += c.secondMove, 125);
        // A move that begins outside the range counts half: 20 points of finger take -40 to -50
        // and 280 to 290.
        EXPECT_FLOAT_EQ(menu->getShift(), atEdge - c.secondMove / 2);
        touch(engine::TouchPhase::Ended, x, 125);
        // Waits for both the speed and the shift, since the speed alone could be zero before the
        // strip is back. The limit of 600 frames makes a strip that never settles fail the check
        // below instead of hanging.
        for (int i = 0; i < 600 && (menu->getSpeed() != 0.0f || menu->getShift() != c.end); ++i) frame();
        EXPECT_EQ(menu->getShift(), c.end);
        // Ten more frames show that the strip rests at the end and does not start moving again.
        frames(10);
        EXPECT_EQ(menu->getShift(), c.end);
        EXPECT_EQ(menu->getSpeed(), 0.0f);
        // The next case puts its menu in the same place, and this one would compete with it for
        // the touches.
        menu->removeFromParent();
    }
}

TEST_F(NQSlideMenuTest, ACyclicStripWrapsItsShift) {
    NQSlideMenu* menu = row(10, true); // 10 x 50
    EXPECT_EQ(menu->maxShift(), 250.0f);
    // Going below zero adds the strip's full length of 500, not the max shift of 250: 0 - 30 + 500
    // = 470.
    menu->addToShift(-30);
    EXPECT_FLOAT_EQ(menu->getShift(), 470.0f);
    menu->arrangeItemsInternally();
    // The strip goes on past the last item with the first.
    EXPECT_FLOAT_EQ(menu->getChildren()[9]->getPosition().x, 5.0f);
    // Item 0 follows item 9 one cell further on: 25 + 500 - 470 = 55, while item 9 stands at 475 -
    // 470 = 5.
    EXPECT_FLOAT_EQ(menu->getChildren()[0]->getPosition().x, 55.0f);
    // 470 + 60 = 530 passes the end, and taking off 500 leaves 30.
    menu->addToShift(60);
    EXPECT_FLOAT_EQ(menu->getShift(), 30.0f);
    // More than two lengths in one step, so taking off a single length would not bring the shift
    // back into range.
    menu->addToShift(1234);
    EXPECT_GE(menu->getShift(), 0.0f);
    EXPECT_LE(menu->getShift(), 500.0f);

    // A glide from 48 covers 2280 points, over four lengths of the strip, so the wrap is crossed
    // repeatedly with the shift checked in every frame.
    menu->setSpeed(48);
    for (int i = 0; i < 120; ++i) {
        frame();
        ASSERT_GE(menu->getShift(), 0.0f);
        ASSERT_LE(menu->getShift(), 500.0f);
    }
    // A scripted scroll past the wrap still arrives (at the wrapped target).
    menu->setShift(480);
    // The returned target is already wrapped: 480 + 50 - 500 = 30.
    EXPECT_FLOAT_EQ(menu->scrollBy(50, 0.25f), 30.0f);
    frames(40);
    EXPECT_FALSE(menu->isScriptedScroll());
    EXPECT_FLOAT_EQ(menu->getShift(), 30.0f);
}

// The motion is measured against the content size along its axis: with 250 points, 10 is 4 per
// cent and 15 is 6. Motion across the strip matters once there are two lines, where 4 and 6 points
// are taken of a height of 100; on a single line even 15 of 50 points keep the press.
TEST_F(NQSlideMenuTest, ADragOfFourPerCentKeepsThePressAndSixReleasesIt) {
    struct Case {
        const char* what;
        bool vertical;
        engine::Size content;
        engine::Point start; // world, on item 0
        engine::Point motion;
        bool kept;
    };
    const Case cases[] = {
        {"row 4%", false, {250, 50}, {125, 125}, {-10, 0}, true},
        {"row 6%", false, {250, 50}, {125, 125}, {-15, 0}, false},
        {"row, across only", false, {250, 50}, {125, 125}, {0, 15}, true},
        {"column 4%", true, {50, 250}, {125, 325}, {0, 10}, true},
        {"column 6%", true, {50, 250}, {125, 325}, {0, 15}, false},
        {"two lines, across 4%", false, {250, 100}, {125, 175}, {0, 4}, true},
        {"two lines, across 6%", false, {250, 100}, {125, 175}, {0, 6}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clicks.clear();
        NQSlideMenu* menu =
            fill(NQSlideMenu::menuWithItemsIndent(engine::Size(50, 50), c.content, false, c.vertical, nullptr), 10);
        RecordingDelegate delegate;
        menu->setTouchDelegate(&delegate);
        touch(engine::TouchPhase::Began, c.start.x, c.start.y);
        // Stops the test here if nothing is pressed, because the pressed item is dereferenced
        // below.
        ASSERT_EQ(menu->getSelectedItem(), menu->getChildren()[0]);
        // Remembered now, since the menu forgets its selected item when the press is released and
        // the tint still has to be checked afterwards.
        engine::MenuItem* pressed = menu->getSelectedItem();
        EXPECT_EQ(pressed->getChildren()[0]->getColor(), engine::Color3B(150, 150, 200));
        touch(engine::TouchPhase::Moved, c.start.x + c.motion.x, c.start.y + c.motion.y);
        EXPECT_EQ(menu->getSelectedItem() != nullptr, c.kept);
        EXPECT_EQ(pressed->getChildren()[0]->getColor() == engine::Color3B(150, 150, 200), c.kept);
        // The finger ends where it began, which shows that coming back does not restore a press
        // that was let go.
        touch(engine::TouchPhase::Ended, c.start.x, c.start.y);
        // The tint goes in both outcomes, whether the press became a click or was dropped.
        EXPECT_EQ(pressed->getChildren()[0]->getColor(), engine::Color3B(255, 255, 255));
        EXPECT_EQ(clicks.size(), c.kept ? 1u : 0u);
        EXPECT_EQ(menu->getActiveItem() == pressed, c.kept);
        // One call each for began, moved and ended, no matter whether the press was kept.
        EXPECT_EQ(delegate.touches, 3);
        // Takes the menu out while the delegate it points to, a local of this loop pass, is still
        // alive.
        menu->removeFromParent();
    }
}

TEST_F(NQSlideMenuTest, TheActiveItemChangesWithTheDelegateTold) {
    NQSlideMenu* menu = row(5);
    RecordingDelegate delegate;
    menu->setTouchDelegate(&delegate);
    // Taps item 0 twice and then item 2. The second tap on item 0 clicks again but sends no event,
    // because the active item does not change.
    for (float x : {125.0f, 125.0f, 225.0f}) {
        touch(engine::TouchPhase::Began, x, 125);
        touch(engine::TouchPhase::Ended, x, 125);
    }
    // Set from code, the change reports item 2 going off but sends no "on 104" for the new item,
    // and it adds no click.
    menu->setSelectedItem(static_cast<engine::MenuItem*>(menu->getChildren()[4]));
    EXPECT_EQ(delegate.events, (std::vector<std::string>{"on 100", "off 100", "on 102", "off 102"}));
    EXPECT_EQ(menu->getActiveItem(), menu->getChildren()[4]);
    EXPECT_EQ(clicks, (std::vector<int>{0, 0, 2}));

    // A cancelled touch activates nothing and leaves no tint.
    touch(engine::TouchPhase::Began, 175, 125);
    touch(engine::TouchPhase::Cancelled, 175, 125);
    EXPECT_EQ(menu->getActiveItem(), menu->getChildren()[4]);
    EXPECT_EQ(menu->getChildren()[1]->getChildren()[0]->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_FALSE(menu->isTouching());

    // Taken off the stage mid-touch (with cleanup), it lets go and glides
    // again once back.
    touch(engine::TouchPhase::Began, 175, 125);
    // The scene holds the menu, so without this extra reference the removal would destroy it. The
    // reference is given back once the menu is in the scene again.
    menu->retain();
    menu->removeFromParent();
    EXPECT_EQ(menu->getChildren()[1]->getChildren()[0]->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_FALSE(menu->isTouching());
    m_scene->addChild(menu);
    menu->release();
    // The end of the interrupted touch arrives after the menu has returned and must not upset it.
    touch(engine::TouchPhase::Ended, 175, 125);
    menu->setSpeed(10);
    frame();
    // Five items fill the strip and leave no range to scroll, so this asks just that the glide
    // runs again, not where it leads.
    EXPECT_GT(menu->getShift(), 0.0f);
}

TEST_F(NQSlideMenuTest, SurfaceTouchesAndTheTouchArea) {
    NQSlideMenu* menu = row(3); // the items cover x 100 to 250, the strip 100 to 350
    auto* sink = TouchSink::create();
    m_scene->addChild(sink);

    touch(engine::TouchPhase::Began, 300, 125); // on the strip, between no items
    touch(engine::TouchPhase::Ended, 300, 125);
    EXPECT_EQ(sink->began, 0);
    // With this off, a touch between items is passed on, while touches on an item are still taken.
    menu->setMenuTakesTouchOnSurface(false);
    touch(engine::TouchPhase::Began, 300, 125);
    touch(engine::TouchPhase::Ended, 300, 125);
    EXPECT_EQ(sink->began, 1);
    touch(engine::TouchPhase::Began, 20, 20); // off the strip
    touch(engine::TouchPhase::Ended, 20, 20);
    EXPECT_EQ(sink->began, 2);

    // The area is given in world coordinates and covers item 0 alone, so a tap on item 1 falls
    // through to the sink.
    menu->setTouchArea(engine::Rect(100, 100, 50, 50));
    touch(engine::TouchPhase::Began, 175, 125); // on item 1, outside the area
    touch(engine::TouchPhase::Ended, 175, 125);
    EXPECT_EQ(sink->began, 3);
    touch(engine::TouchPhase::Began, 125, 125);
    touch(engine::TouchPhase::Ended, 125, 125);
    EXPECT_EQ(sink->began, 3);
    EXPECT_EQ(clicks, std::vector<int>{0});

    // A hidden strip takes nothing on its surface either.
    menu->setMenuTakesTouchOnSurface(true);
    // An empty rectangle lifts the limit again, so the hidden state below is the sole reason for
    // the touch to pass.
    menu->setTouchArea(engine::Rect());
    menu->setVisible(false);
    touch(engine::TouchPhase::Began, 300, 125);
    touch(engine::TouchPhase::Ended, 300, 125);
    EXPECT_EQ(sink->began, 4);
}

TEST_F(NQSlideMenuTest, ThePriorityIsFixedOnceRegistered) {
    auto* sink = TouchSink::create();
    m_scene->addChild(sink);

    NQSlideMenu* early =
        NQSlideMenu::menuWithItemsIndent(engine::Size(50, 50), engine::Size(250, 50), false, false, nullptr);
    EXPECT_EQ(early->getPriority(), 2000);
    // Accepted because the menu is not in the scene yet; the same call on a registered menu is
    // refused below.
    early->setPriority(-5000); // dispatcher priority 6000: after the sink
    fill(early, 1);
    EXPECT_TRUE(early->isRegistered());
    touch(engine::TouchPhase::Began, 125, 125);
    touch(engine::TouchPhase::Ended, 125, 125);
    // The finger is on the menu's item, yet the sink is asked first and claims the touch.
    EXPECT_EQ(sink->began, 1);
    early->removeFromParent();

    NQSlideMenu* late = row(1);
    // Refused with a logged error: the priority stays 2000, the menu is still asked before the
    // sink, and the tap clicks its item.
    late->setPriority(-5000);
    EXPECT_EQ(late->getPriority(), 2000);
    EXPECT_TRUE(logged("NQPrioritizedMenu::setPriority ERROR"));
    touch(engine::TouchPhase::Began, 125, 125);
    touch(engine::TouchPhase::Ended, 125, 125);
    EXPECT_EQ(sink->began, 1);
    EXPECT_EQ(clicks, std::vector<int>{0});
}

TEST_F(NQSlideMenuTest, ScriptedScrollsArriveExactlyAndRefuseTouches) {
    NQSlideMenu* menu = row(10);
    // Returns the shift it will arrive at, before any frame has moved the strip.
    EXPECT_FLOAT_EQ(menu->scrollBy(100, 0.5f), 100.0f);
    EXPECT_TRUE(menu->isScriptedScroll());
    // A touch is refused while the script scrolls, so it neither clicks nor stops the movement.
    touch(engine::TouchPhase::Began, 125, 125);
    touch(engine::TouchPhase::Ended, 125, 125);
    EXPECT_TRUE(clicks.empty());
    menu->setSpeed(40); // ignored meanwhile
    // Half a second is about 30 frames, so 29 fall just short of it and three more pass it with
    // some room for rounding.
    frames(29);
    EXPECT_TRUE(menu->isScriptedScroll());
    EXPECT_LT(menu->getShift(), 100.0f);
    frames(3);
    EXPECT_FALSE(menu->isScriptedScroll());
    // An exact comparison: the scroll ends on its target itself, not on a sum of small steps close
    // to it.
    EXPECT_EQ(menu->getShift(), 100.0f);

    // Nothing to scroll, or no time to scroll in: there at once.
    EXPECT_FLOAT_EQ(menu->scrollBy(0, 1.0f), 100.0f);
    EXPECT_FALSE(menu->isScriptedScroll());
    EXPECT_FLOAT_EQ(menu->scrollBy(-60, 0.0f), 40.0f);
    EXPECT_FALSE(menu->isScriptedScroll());
    EXPECT_EQ(menu->getShift(), 40.0f);
    // The items are laid out along with the jump, without waiting for a frame: 25 - 40 = -15.
    EXPECT_FLOAT_EQ(menu->getChildren()[0]->getPosition().x, -15.0f);
}

TEST_F(NQSlideMenuTest, ScrollSoundsAsItemsPassTheMiddleOfACell) {
    NQSlideMenu* menu = row(20);
    menu->setScrollSound(engine::String::create("pop.mp3"));
    // A start at 10 lies before the first middle at 25, so the glide crosses 25 once and stops
    // short of 75.
    menu->setShift(10);
    menu->setSpeed(20); // 10 -> 29.5 -> 48.5 -> 67 (the middle at 25 and 75)
    frames(3);
    EXPECT_EQ(sounds(), 1u);
    EXPECT_NE(javatest::callsTo("EngineSound", "playEffectWithPitch")[0].args[0].find("pop.mp3"), std::string::npos);
}

// With cells and content of size zero, the items per line and the cyclic wrap would both divide by
// zero. One item per line is the least the menu goes down to, and the shift and positions have to
// remain numbers.
TEST_F(NQSlideMenuTest, DegenerateSizesDoNotDivideByZero) {
    NQSlideMenu* flat =
        fill(NQSlideMenu::menuWithItemsIndent(engine::Size(0, 0), engine::Size(0, 0), true, false, nullptr), 3);
    EXPECT_EQ(flat->itemsPerLine(), 1);
    flat->addToShift(30);
    flat->setSpeed(10);
    frames(3);
    EXPECT_EQ(flat->maxShift(), 0.0f);
    EXPECT_FALSE(std::isnan(flat->getShift()));
    for (engine::Node* child : flat->getChildren()) EXPECT_FALSE(std::isnan(child->getPosition().x));

    NQSlideMenu* wide =
        NQSlideMenu::menuWithItemsIndent(engine::Size(60, 60), engine::Size(50, 50), false, false, nullptr);
    EXPECT_TRUE(logged("indent cannot be larger than content size!"));
    // The complaint is only logged: the menu is still made and lays its two items out on two
    // lines.
    EXPECT_EQ(fill(wide, 2)->lineCount(), 2);
}

TEST_F(NQSlideMenuTest, DrawingIsClippedToTheTouchArea) {
    NQSlideMenu* menu =
        NQSlideMenu::menuWithItemsIndent(engine::Size(50, 50), engine::Size(250, 50), false, false, nullptr);
    for (int i = 0; i < 5; ++i) {
        engine::MenuItem* item = engine::MenuItem::create();
        item->setContentSize(engine::Size(50, 50));
        item->addChild(engine::ColorLayer::create(engine::Color4B(255, 0, 0, 255), 50, 50));
        menu->addChild(item);
    }
    menu->arrangeItems();
    // At the origin and outside the scene, the menu's coordinates match those of the canvas it is
    // drawn on.
    menu->setPosition(0, 0);
    for (const bool clipped : {false, true}) {
        menu->setTouchArea(clipped ? engine::Rect(0, 0, 100, 50) : engine::Rect());
        engine::PixelCanvas canvas(300, 60);
        canvas.clear(engine::Color4B(0, 0, 0, 255));
        menu->visit(canvas);
        EXPECT_EQ(canvas.pixelAt(50, 25), 0xFF0000FFu);
        // x 150 is on the third item but outside the 100-point area: red without clipping, the
        // black background with it. The pixel values read as red, green, blue, alpha.
        EXPECT_EQ(canvas.pixelAt(150, 25), clipped ? 0x000000FFu : 0xFF0000FFu);
    }
}

TEST_F(NQSlideMenuTest, TheSelectionMenuStopsCentredSoundingOnce) {
    NQSelectionSlideMenu* menu = NQSelectionSlideMenu::menuWithItemsIndent(100, engine::Size(300, 100));
    ASSERT_NE(menu, nullptr);
    for (int i = 0; i < 6; ++i) {
        engine::MenuItem* item = engine::MenuItem::create();
        item->setContentSize(engine::Size(80, 80));
        // A scale other than 1 shows that the menu multiplies an item's own scale instead of
        // replacing it.
        item->setScale(0.5f);
        menu->addChild(item);
    }
    menu->arrangeItems();
    menu->setPosition(0, 0);
    m_scene->addChild(menu);
    menu->setScrollSound(engine::String::create("pop.mp3"));
    menu->setShift(20); // item 1 at x 130, 20 left of the centre 150

    touch(engine::TouchPhase::Began, 130, 50);
    // Item 1 belongs at the centre, so the strip has to creep 20 points back after the finger
    // lifts.
    touch(engine::TouchPhase::Moved, 130, 50); // no motion: the snap speed
    EXPECT_EQ(menu->getSpeed(), 5.0f);
    touch(engine::TouchPhase::Ended, 130, 50);
    frames(30);
    EXPECT_EQ(menu->getSpeed(), 0.0f);
    EXPECT_EQ(menu->getChildren()[1]->getPosition().x, 150.0f);
    EXPECT_EQ(sounds(), 1u);
    EXPECT_FLOAT_EQ(menu->getChildren()[1]->getScaleX(), 0.55f); // 1.1 x 0.5 at the centre
    // Item 0 ends at x 50, 100 from the centre with half the width being 150: 1.1 - 0.2 * 2/3 is
    // about 0.967, times its own 0.5.
    EXPECT_FLOAT_EQ(menu->getChildren()[0]->getScaleX(), 0.5f * (1.1f - 0.2f * (100.0f / 150.0f)));

    // A zero as the second argument yields null instead of a menu, so callers of this overload
    // have to check.
    EXPECT_EQ(NQSelectionSlideMenu::menuWithItemsIndent(100, 0, engine::Size(300, 100), false), nullptr);
}

TEST_F(NQSlideMenuTest, ItemsDragOutAboveTheMenu) {
    DraggableItemSlideMenu* menu = fill(
        DraggableItemSlideMenu::menuWithItemsIndent(engine::Size(50, 50), engine::Size(250, 50), false, false, nullptr),
        5);
    RecordingDelegate delegate;
    menu->setDragDelegate(&delegate);

    touch(engine::TouchPhase::Began, 125, 125);
    // Crossing the top edge starts the drag and is reported as the start alone; the first "move"
    // comes with the next motion.
    touch(engine::TouchPhase::Moved, 125, 170); // above the strip's top (150)
    touch(engine::TouchPhase::Moved, 140, 200);
    touch(engine::TouchPhase::Ended, 140, 200);
    EXPECT_EQ(delegate.events, (std::vector<std::string>{"start 0", "move 0", "end 0"}));
    EXPECT_EQ(menu->getDraggedItem(), nullptr);
    EXPECT_TRUE(clicks.empty());
    // The finger also went 15 points sideways, enough to scroll the strip, but the drag keeps that
    // motion to itself.
    EXPECT_EQ(menu->getShift(), 0.0f);

    delegate.events.clear();
    touch(engine::TouchPhase::Began, 175, 125);
    touch(engine::TouchPhase::Moved, 175, 170);
    touch(engine::TouchPhase::Cancelled, 175, 170);
    touch(engine::TouchPhase::Began, 175, 125);
    // Downward motion starts no drag, and across a single line it does not release the press
    // either, so the touch ends in a click on item 1.
    touch(engine::TouchPhase::Moved, 175, 90); // below: no drag
    touch(engine::TouchPhase::Ended, 175, 90);
    // Passed straight on to the drag delegate, without running the item's click callback.
    menu->itemSelected(static_cast<engine::MenuItem*>(menu->getChildren()[3]));
    EXPECT_EQ(delegate.events, (std::vector<std::string>{"start 1", "cancel", "selected 3"}));
    EXPECT_EQ(clicks, std::vector<int>{1});

    auto* probe = new engine::Touch(9);
    probe->autorelease();
    // The strip covers x 100 to 350 and y 100 to 150, so this point lies on its top edge and one
    // point inside the right one; 351 is just past it.
    probe->setLocations(engine::Point(349, 150), engine::Point(349, 618));
    EXPECT_TRUE(HalcyraMacros::_isNodeTouched(probe, menu)); // edges count
    probe->setLocations(engine::Point(351, 150), engine::Point(351, 618));
    EXPECT_FALSE(HalcyraMacros::_isNodeTouched(probe, menu));
    // A null touch counts as not touching.
    EXPECT_FALSE(HalcyraMacros::_isNodeTouched(nullptr, menu));
}

} // namespace
