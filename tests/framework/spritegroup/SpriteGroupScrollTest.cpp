// The sprite group in a scroll view: template rows, content bounds, the
// scroll commands, the scroll-state notifications and presses cancelled by
// a drag.
#include "../FrameworkTest.h"
#include "framework/nodes/NQPressableNode.h"
#include "framework/spritegroup/NQSpriteGroup.h"
#include "framework/sprites/NQSprite.h"

#include <engine/Array.h>
#include <engine/GLView.h>
#include <engine/ScrollView.h>

namespace {

using engine::Point;

// Builds the payload a fill notification carries: a dictionary whose "items" array holds one
// dictionary per name, in the order given.
engine::Dictionary* fillOf(const std::vector<std::string>& names) {
    engine::Dictionary* payload = engine::Dictionary::create();
    engine::Array* items = engine::Array::create();
    for (const std::string& name : names) {
        engine::Dictionary* item = engine::Dictionary::create();
        item->setObject(engine::String::create(name), "name");
        items->addObject(item);
    }
    payload->setObject(items, "items");
    return payload;
}

class SpriteGroupScrollTest : public FrameworkTest {
protected:
    // The group is looked up after the first frame, and inside the scroll view rather than on the
    // screen. Each lookup is asserted because the tests use these pointers unchecked.
    void SetUp() override {
        FrameworkTest::SetUp();
        screen = openScreen("spritegroup/rows.ccbi");
        ASSERT_NE(screen, nullptr);
        frame();
        view = NQLayer::getFirstChildOfType<engine::ScrollView>(screen->getView());
        ASSERT_NE(view, nullptr);
        rows = NQLayer::getFirstChildOfType<NQSpriteGroup>(view);
        ASSERT_NE(rows, nullptr);
        // The eight items A to G and Q make three rows.
        screen->notify("rows.fill", fillOf({"A", "B", "C", "D", "E", "F", "G", "Q"}));
        settle();
    }
    // Lets animations end and the scroll state be told.
    static void settle() { frames(30, 0.01f); }
    // The offset is negative while content lies below the view: 350 - 1000 = -650 shows the top,
    // and 0 shows the bottom.
    float offset() const { return view->getContentOffset().y; }
    // Settles after posting, so the offset can be read once the scroll animation is over.
    void command(const std::string& name) {
        screen->notify("rows." + name);
        settle();
    }

    TestScreen* screen = nullptr;
    engine::ScrollView* view = nullptr;
    NQSpriteGroup* rows = nullptr;
};

TEST_F(SpriteGroupScrollTest, TemplateRowsAreCopiedWithRowZeroOnTop) {
    EXPECT_TRUE(rows->isTemplateMode());
    EXPECT_EQ(rows->getDirection(), NQSpriteGroup::Direction::Rows);
    EXPECT_EQ(rows->getRowCount(), 3);
    const std::vector<engine::Node*>& copies = rows->getTemplateCopies();
    ASSERT_EQ(copies.size(), 8u);
    // Three cells to a row, with y counted from the bottom: row 0 of three stands at (3 - 1) * 100
    // = 200, and the last row at 0 is left with two cells.
    const Point expected[] = {{0, 200}, {100, 200}, {200, 200}, {0, 100}, {100, 100}, {200, 100}, {0, 0}, {100, 0}};
    const char* names[] = {"A", "B", "C", "D", "E", "F", "G", "Q"};
    for (std::size_t i = 0; i < copies.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(copies[i]->getParent(), rows);
        EXPECT_EQ(copies[i]->getPosition(), expected[i]);
        EXPECT_EQ(copies[i]->getContentSize(), (engine::Size{100, 100}));
        EXPECT_TRUE(copies[i]->isVisible());
        // The copy holds its item and nothing else, which makes it right to read the name from
        // child 0.
        ASSERT_EQ(copies[i]->getChildrenCount(), 1u);
        EXPECT_EQ(dynamic_cast<engine::CCBDynamicProperties*>(copies[i]->getChildren()[0])
                      ->getCCStringProperty("name")
                      ->text(),
                  names[i]);
    }
    // The originals stay hidden, as what is shown are their copies.
    for (engine::Node* templateNode : rows->getPlaceholders()) EXPECT_FALSE(templateNode->isVisible());

    // Three rows of 100 and the margin, on the group and the container; the
    // top shown.
    EXPECT_EQ(rows->getContentSize(), (engine::Size{300, 1000}));
    EXPECT_EQ(view->getContainer()->getContentSize(), (engine::Size{300, 1000}));
    EXPECT_EQ(offset(), 350 - 1000);
    EXPECT_EQ(rows->updateBounds(3), 12) << "three cells a row, four rows seen in 3.5";
}

TEST_F(SpriteGroupScrollTest, RowsAndPagesMoveByCellsAndStopAtBothEnds) {
    struct Step {
        const char* command;
        // Down raises the offset and up lowers it, by 100 for a row and 200 for a page, kept
        // between -650 and 0. From -120, a page down would give 80 and stops at 0; from -30.5, a
        // row up gives -130.5, cut to -130.
        float from, to;
    } steps[] = {
        {"up", -650, -650},                               // already at the top
        {"down", -650, -550},                             // a row
        {"pageDown", -550, -350},                         // a page of a 3.5-cell view is 2 cells
        {"pageUp", -350, -550},   {"pageUp", -550, -650}, // not past the top
        {"down", -50, 0},                                 // stops at the bottom
        {"down", 0, 0},                                   // and stays there
        {"pageDown", -120, 0},    {"up", -30.5f, -130},   // truncated to whole points
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.command) + " from " + std::to_string(step.from));
        // Sets the start afresh, so a step does not depend on where the one before it ended.
        view->setContentOffset(Point{0, step.from});
        command(step.command);
        EXPECT_EQ(offset(), step.to);
        EXPECT_EQ(view->getContentOffset().x, 0);
    }
}

TEST_F(SpriteGroupScrollTest, TheScrollStateIsToldOnceAFrameAfterTheLastScroll) {
    // One row below the top. The state this causes is told during settle(), before the recorder
    // listens, so it does not show up in the list.
    view->setContentOffset(Point{0, -550});
    settle();
    Recorder recorder;
    recorder.listen({"shelf.canScrollUp", "shelf.cannotScrollUp", "shelf.canScrollDown", "shelf.cannotScrollDown"});
    screen->notify("rows.up");
    int moves = 0;
    // The second condition ends the loop if the target is never reached.
    while (offset() != -650 && moves < 30) {
        frame(1.0f / 60); // the 0.15 s animation: a scroll event each frame
        ++moves;
        EXPECT_TRUE(recorder.posts.empty()) << "not while it still moves";
    }
    // Makes sure the animation took several frames; otherwise the check for silence inside the
    // loop would prove little.
    EXPECT_GT(moves, 2);
    frame(1.0f / 60);
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"shelf.cannotScrollUp", "shelf.canScrollDown"}));
    settle();
    // Nothing is repeated while the view rests.
    EXPECT_EQ(recorder.posts.size(), 2u);

    // Two scrolls within one frame give one report, and it describes the last offset: at 0 the
    // group can scroll up but not down. The recorder keeps the earlier posts, so the list now has
    // four.
    view->setContentOffset(Point{0, -300});
    view->setContentOffset(Point{0, 0});
    frame();
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"shelf.cannotScrollUp", "shelf.canScrollDown",
                                                          "shelf.canScrollUp", "shelf.cannotScrollDown"}));
}

TEST_F(SpriteGroupScrollTest, ADragOfMoreThanAQuarterCellCancelsPresses) {
    // D, a pressable node in row 1 (100 to 200 at the bottom offset), and Q,
    // a pressable picture in row 2 (its centre at 100, 0).
    struct Case {
        std::size_t copy;
        Point at;
    } cases[] = {{3, {50, 150}}, {7, {100, 25}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.copy);
        // At offset 0 a point in the group and a point in the view are the same, so the touch
        // points can be read from the cell positions.
        view->setContentOffset(Point{0, 0});
        settle();
        engine::Node* item = rows->getTemplateCopies()[c.copy]->getChildren()[0];
        ASSERT_TRUE(item->isVisible());
        auto* node = dynamic_cast<NQPressableNode*>(item);
        auto* sprite = dynamic_cast<NQPressableSprite*>(item);
        ASSERT_TRUE(node || sprite);
        // One of the two casts succeeded, depending on the case, and the lambda asks that one.
        auto pressed = [&] { return node ? node->isPressed() : sprite->isPressed(); };
        engine::Director::instance().getOpenGLView()->sendTouch(engine::TouchPhase::Began, 1, c.at);
        ASSERT_TRUE(pressed());

        // The limit itself still keeps the press; one more point of scrolling cancels it.
        view->setContentOffset(Point{0, -25}); // exactly a quarter of 100
        EXPECT_TRUE(pressed());
        view->setContentOffset(Point{0, -26});
        EXPECT_FALSE(pressed());
        // Ends the touch so that the next case can begin one with the same id.
        engine::Director::instance().getOpenGLView()->sendTouch(engine::TouchPhase::Ended, 1, c.at);
    }
}

TEST_F(SpriteGroupScrollTest, OffTheStageTheGroupLetsGoOfTheScrollView) {
    EXPECT_EQ(view->getDelegate(), rows);
    // Keeps the group alive between its removal and its return to the container.
    rows->retain();
    rows->removeFromParent(false);
    // The scroll view no longer points at a group that has left, and the group puts itself back as
    // the delegate when it enters again.
    EXPECT_EQ(view->getDelegate(), nullptr);
    EXPECT_TRUE(rows->getTemplateCopies().empty());
    view->getContainer()->addChild(rows);
    rows->release();
    EXPECT_EQ(view->getDelegate(), rows);
}

} // namespace
