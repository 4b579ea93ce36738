// The rubbable node: moves summed while it is the top-most node under the
// finger, "rubbed" at the threshold, and no press for that touch.
#include "../touch/TouchTest.h"

#include "framework/nodes/NQRubbableNode.h"

namespace {

class RubbableNodeTest : public TouchTest {
protected:
    void SetUp() override {
        TouchTest::SetUp();
        screen = openTouchScreen("nodes/rub.ccbi");
        ASSERT_NE(screen, nullptr);
        // Rubs and presses go into one recorder, so a test sees their order and also that one of
        // them is missing.
        posts.listen({"belly.rubbed", "tool.rubbed", "big.rubbed", "numb.rubbed", "belly.pressed", "tool.pressed"});
    }
    TouchScreen* screen = nullptr;
    Recorder posts;
};

TEST_F(RubbableNodeTest, FourMovesOfThirtyRubAThresholdOfAHundredAndThePressIsGone) {
    began(1, {110, 150});
    // The move to 140 brings the finger over the node and adds nothing. The next three add 30
    // each, 90 in all, still below 100.
    for (float x : {140.0f, 170.0f, 200.0f, 230.0f}) moved(1, {x, 150});
    EXPECT_TRUE(posts.names().empty()) << "the arrival adds nothing: 90 so far";
    // 90 + 30 = 120 passes the threshold. The sum returns to 0, and the 20 left over are not
    // carried on.
    moved(1, {260, 150});
    EXPECT_EQ(posts.names(), (std::vector<std::string>{"belly.rubbed", "tool.rubbed"}));
    EXPECT_EQ(find<NQRubbableNode>(screen, "belly")->getRubbedDistance(), 0) << "the sum starts again";
    ended(1, {230, 150});
    EXPECT_TRUE(screen->handled.empty()) << "a rub is not a press";
    EXPECT_EQ(posts.names().size(), 2u);
}

TEST_F(RubbableNodeTest, AnExcursionOffTheNodeKeepsTheSum) {
    auto* belly = find<NQRubbableNode>(screen, "belly");
    began(1, {110, 150});
    moved(1, {120, 150}); // the finger comes over the node: nothing added
    moved(1, {150, 150});
    moved(1, {180, 150});
    EXPECT_FLOAT_EQ(belly->getRubbedDistance(), 60);
    // The jump to 400 and back covers 440 units that must not count. Counting resumes with the
    // move after the return: 60 + 30 = 90.
    moved(1, {400, 150}); // off
    moved(1, {180, 150}); // back: nothing added
    EXPECT_FLOAT_EQ(belly->getRubbedDistance(), 60);
    moved(1, {210, 150});
    EXPECT_FLOAT_EQ(belly->getRubbedDistance(), 90);
    ended(1, {210, 150});
    EXPECT_EQ(screen->handled, std::vector<std::string>{"ok"}) << "no rub yet, so the release presses";
    EXPECT_EQ(belly->getRubbedDistance(), 0);
}

TEST_F(RubbableNodeTest, ANodeScaledByTwoNeedsTwiceTheDistance) {
    began(1, {505, 150});
    moved(1, {510, 150});
    // The arrival at 510 adds nothing, then three moves of 50 follow. Distances are measured in
    // the node's own units, so scale 2 halves them.
    for (float x : {560.0f, 610.0f, 660.0f}) moved(1, {x, 150});
    EXPECT_TRUE(posts.names().empty()) << "150 on the screen is 75 in the node";
    // 200 on the screen is 100 in the node, which is enough for a rub.
    moved(1, {710, 150});
    EXPECT_EQ(posts.names(), (std::vector<std::string>{"big.rubbed", "tool.rubbed"}));
}

TEST_F(RubbableNodeTest, RubbingStartedByTheBeganWithInsideCountsFromWhereTheFingerCameDown) {
    auto* belly = find<NQRubbableNode>(screen, "belly");
    engine::Touch touch(9);
    touch.setLocations({150, 150}, {150, 150});
    // Called directly with the inside flag set, so rubbing starts at once at x 150. The first move
    // to 180 therefore already adds 30, while in the tests above the first move over the node is
    // the arrival.
    belly->touchBegan(&touch, nullptr, true);
    EXPECT_TRUE(belly->isRubbing());
    EXPECT_EQ(belly->getRubbedDistance(), 0);
    touch.setLocations({180, 150}, {180, 150});
    belly->touchMoved(&touch, nullptr, true);
    EXPECT_FLOAT_EQ(belly->getRubbedDistance(), 30);
}

TEST_F(RubbableNodeTest, ACancelledTouchNeitherPressesNorRubs) {
    began(1, {110, 150});
    moved(1, {140, 150});
    // A cancel drops the touch and the collected sum together, so the next touch starts from 0.
    screen->cancelAllTouches();
    frames(2, 0.02f);
    EXPECT_TRUE(screen->handled.empty());
    EXPECT_EQ(find<NQRubbableNode>(screen, "belly")->getRubbedDistance(), 0);
}

TEST_F(RubbableNodeTest, WithoutAThresholdTheNodeIsLoggedAndNeverRubs) {
    EXPECT_TRUE(logged("Missing Property: rubbingDistance"));
    EXPECT_TRUE(alerts.empty());
    began(1, {110, 550});
    // The last two moves cover 60 over the node, yet with no threshold to reach there is no rub
    // that could take the press away.
    for (float x : {120.0f, 150.0f, 180.0f}) moved(1, {x, 550});
    ended(1, {180, 550});
    EXPECT_EQ(posts.names(), std::vector<std::string>{"tool.pressed"}) << "no rub, so the touch presses";
}

TEST_F(RubbableNodeTest, ANodeCountsMovesOverItWhoeverTookTheTouch) {
    auto* belly = find<NQRubbableNode>(screen, "belly");
    EXPECT_TRUE(screen->getTouchableNodeManager().isSwipeableNodeRegistered(belly));
    began(1, {110, 550}); // taken by another node
    // The finger arrives from the other node, which adds nothing; the next two moves give 60.
    // Swipes reach the node through the screen's manager and not through the claimed touch.
    moved(1, {150, 150});
    moved(1, {180, 150});
    moved(1, {210, 150});
    EXPECT_FLOAT_EQ(belly->getRubbedDistance(), 60);
    ended(1, {210, 150});
    // Keeps the node valid for the query after its removal; leaving the stage must end the
    // registration.
    belly->retain();
    belly->removeFromParent();
    EXPECT_FALSE(screen->getTouchableNodeManager().isSwipeableNodeRegistered(belly));
    belly->release();
}

} // namespace
