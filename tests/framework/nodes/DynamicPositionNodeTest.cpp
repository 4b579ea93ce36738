// The dynamic position node: world points kept in its parent's space, and
// handed to timelines that run with dynamic points.
#include "../touch/TouchTest.h"

#include "framework/nodes/NQDynamicPositionNode.h"

namespace {

using engine::Point;

class DynamicPositionNodeTest : public TouchTest {
protected:
    void SetUp() override {
        TouchTest::SetUp();
        screen = openTouchScreen("nodes/dynamic.ccbi");
        ASSERT_NE(screen, nullptr);
        node = NQLayer::getFirstChildOfType<NQDynamicPositionNode>(screen->getView());
        ASSERT_NE(node, nullptr);
    }
    TouchScreen* screen = nullptr;
    NQDynamicPositionNode* node = nullptr;
};

TEST_F(DynamicPositionNodeTest, WorldPointsAreKeptInTheParentsSpaceAndReplacedAsAWhole) {
    // The parent's (100, 50) is taken off each point: (200, 100) becomes (100, 50) and (300, 150)
    // becomes (200, 100).
    node->setWorldPoints({{200, 100}, {300, 150}});
    EXPECT_EQ(node->getDynamicPoint(0).x, 100); // the parent sits at (100, 50)
    EXPECT_EQ(node->getDynamicPoint(0).y, 50);
    EXPECT_EQ(node->getDynamicPoint(1).x, 200);
    EXPECT_EQ(node->getDynamicPoint(1).y, 100);
    // The second list is shorter, so index 1, filled a moment ago, must now be refused. Merging
    // the two lists would fail here.
    node->setWorldPoints({{110, 60}});
    EXPECT_EQ(node->getPoints().size(), 1u);
    EXPECT_EQ(node->getDynamicPoint(0).x, 10);
    Point out;
    EXPECT_FALSE(node->findDynamicPoint(1, out)) << "outside the list";
    EXPECT_FALSE(node->findDynamicPoint(-1, out));
}

TEST_F(DynamicPositionNodeTest, ATimelineTakesThePointsAndKeepsItsValueWhereThereIsNone) {
    node->setWorldPoints({{200, 100}});
    // No frame runs between this call and the two checks, so the first key has to take effect
    // inside runAnimation itself.
    screen->runAnimation("help", node, true);
    EXPECT_EQ(node->getPosition().x, 100) << "key 0 takes point 0 at the start";
    EXPECT_EQ(node->getPosition().y, 50);
    // Three frames of 0.5 s carry the timeline to its key for point 7; the node holds point 0
    // alone.
    frames(3, 0.5f);
    EXPECT_EQ(node->getPosition().x, 5) << "point 7 does not exist: the written value";
    EXPECT_EQ(node->getPosition().y, 5);
}

TEST(DynamicPositionNodeAloneTest, WithoutAParentThereAreNoPoints) {
    NQDynamicPositionNode* alone = NQDynamicPositionNode::create();
    alone->setWorldPoints({{1, 2}});
    Point out;
    // With no parent there is no space to convert into: the search fails, and getDynamicPoint
    // falls back to 0.
    EXPECT_FALSE(alone->findDynamicPoint(0, out));
    EXPECT_EQ(alone->getDynamicPoint(0).x, 0);
}

} // namespace
