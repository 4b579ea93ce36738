// Rubbing tools stroked over a rash, a spot and a stain: strokes and their
// threshold, stages, cures, consumption, targets without life and a
// cancelled touch.
#include "ToolNodesTest.h"

#include "screens/tools/NQRubbingToolNode.h"

#include <algorithm>

namespace toolnodes {
namespace {

using engine::Point;

const Point kCream{5, 105};
const Point kCloth{105, 105};

class RubbingToolNodesTest : public ToolNodesTest {
protected:
    void SetUp() override {
        ToolNodesTest::SetUp();
        screen = open("rubbing.ccbi");
        ASSERT_NE(screen, nullptr);
        posts.listen({"cream.cure", "cream.cure2", "cream.cure1", "cream.cure0", "cream.visit", "cream.allvisited",
                      "cream.enter", "cloth.cure0", "rash.cure0", "spot.cure0"});
    }
    // Touches down at `from`, moves to (x, y) (the first move of a drag only
    // takes the tool up) and touches there (the contact), then `moves` moves
    // swinging 100 points right and back: every move after the first one
    // reverses, so `moves` moves make moves - 1 strokes after the contact.
    static void rub(Point from, float x, float y, int moves) {
        began(1, from);
        moved(1, {x, y});
        moved(1, {x, y});
        for (int i = 1; i <= moves; ++i) moved(1, {i % 2 == 1 ? x + 100 : x, y});
    }
    int count(const std::string& name) const {
        const std::vector<std::string> names = posts.names();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }

    ToolScreen* screen = nullptr;
    Recorder posts;
};

TEST_F(RubbingToolNodesTest, AVisibleTargetThatIsNoSpotNeedsFiveStrokes) {
    rub(kCream, 250, 450, 4); // the contact and three strokes
    EXPECT_EQ(count("cream.cure"), 4);
    EXPECT_EQ(count("cream.cure0"), 0);
    EXPECT_EQ(count("cream.cure1"), 0) << "no stage before the cure";
    moved(1, {350, 450});
    EXPECT_EQ(count("cream.cure"), 5);
    EXPECT_EQ(count("cream.cure0"), 1);
    EXPECT_EQ(count("rash.cure0"), 1);
    EXPECT_EQ(count("cream.enter"), 1);
    EXPECT_EQ(count("cream.allvisited"), 0) << "the spot target is still to do";
    ended(1, {350, 450});
    EXPECT_EQ(screen->consumed, std::vector<std::string>{"cream x1"}) << "one of two cured";
    EXPECT_EQ(variable("bath"), 0.0f);
}

TEST_F(RubbingToolNodesTest, ASpotOfLevelThreeAndSensitivityTwoHasThreeStages) {
    model.spots = {{"spot", 3}};
    model.sensitivities = {{"spot", 2}};
    rub(kCream, 650, 450, 1); // strokes 1
    EXPECT_EQ(posts.names().back(), "cream.cure");
    moved(1, {650, 450}); // 2
    EXPECT_EQ(posts.names().back(), "cream.cure2");
    moved(1, {750, 450}); // 3
    moved(1, {650, 450}); // 4
    EXPECT_EQ(posts.names().back(), "cream.cure1");
    moved(1, {750, 450}); // 5
    EXPECT_EQ(count("cream.visit"), 0);
    moved(1, {650, 450}); // 6
    EXPECT_EQ(count("cream.visit"), 1);
    EXPECT_EQ(count("cream.cure0"), 1);
    EXPECT_EQ(count("spot.cure0"), 1);
    EXPECT_EQ(model.decreased, (std::vector<std::string>{"spot", "spot", "spot"}));
    ended(1, {650, 450});
}

TEST_F(RubbingToolNodesTest, SmallMovesAndAStraightLineCountOnce) {
    const struct {
        std::string what;
        std::vector<Point> moves;
    } cases[] = {
        {"small swings", {{250, 450}, {255, 455}, {250, 450}, {255, 455}, {250, 450}}},
        {"a straight line", {{250, 450}, {290, 450}, {330, 450}, {370, 450}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        posts.posts.clear();
        began(1, kCream);
        for (Point at : c.moves) moved(1, at);
        EXPECT_EQ(count("cream.cure"), 1);
        ended(1, c.moves.back());
        tool(screen, "cream")->setPosition(0, 100);
        // The detector remembers the last target: touch the spot in between.
        began(1, kCream);
        moved(1, {650, 450});
        moved(1, {650, 450});
        ended(1, {650, 450});
        tool(screen, "cream")->setPosition(0, 100);
        posts.posts.clear();
    }
}

TEST_F(RubbingToolNodesTest, AnInactiveSpotTakesNoStroke) {
    model.spots = {{"spot", 2}};
    model.inactive = {"spot"};
    rub(kCream, 650, 450, 10);
    ended(1, {650, 450});
    EXPECT_EQ(count("cream.cure"), 0);
    EXPECT_EQ(count("cream.cure0"), 0);
    EXPECT_EQ(model.decreased, std::vector<std::string>{});
    EXPECT_EQ(screen->consumed, std::vector<std::string>{});
}

TEST_F(RubbingToolNodesTest, TwoTargetsCuredConsumeTwoOnce) {
    rub(kCream, 250, 450, 5);
    moved(1, {650, 450}); // the cure left the tool idle: this move takes it up again
    for (int i = 1; i <= 6; ++i) moved(1, {i % 2 == 1 ? 750.0f : 650.0f, 450});
    EXPECT_EQ(count("cream.allvisited"), 1);
    EXPECT_EQ(screen->consumed, std::vector<std::string>{"cream x2"});
    ended(1, {650, 450});
    EXPECT_EQ(screen->consumed, std::vector<std::string>{"cream x2"}) << "nothing more at the release";
    EXPECT_EQ(model.consumed, std::vector<std::string>{"cream 2 2"});
}

TEST_F(RubbingToolNodesTest, ATargetThatIsNotRemovableIsCuredAgain) {
    rub(kCloth, 250, 150, 5);
    EXPECT_EQ(count("cloth.cure0"), 1);
    moved(1, {250, 150}); // takes the tool up again
    moved(1, {350, 150}); // where the last stroke was
    moved(1, {250, 150});
    EXPECT_EQ(count("cloth.cure0"), 2);
    ended(1, {250, 150});
    EXPECT_EQ(screen->consumed, std::vector<std::string>{"cloth x1"});
}

TEST_F(RubbingToolNodesTest, ACancelledTouchDisablesTheToolUntilItIsShownAgain) {
    Recorder began_;
    began_.listen({"tool.touchBegan"});
    began(1, kCream);
    touch(engine::TouchPhase::Cancelled, 1, kCream);
    EXPECT_EQ(variable("bath"), 0.0f);
    began(1, kCream);
    ended(1, kCream);
    EXPECT_EQ(began_.names().size(), 1u);
    engine::Node* cream = tool(screen, "cream");
    cream->retain();
    cream->removeFromParent();
    screen->getView()->addChild(cream);
    cream->release();
    frame();
    began(1, kCream);
    ended(1, kCream);
    EXPECT_EQ(began_.names().size(), 2u);
}

} // namespace
} // namespace toolnodes
