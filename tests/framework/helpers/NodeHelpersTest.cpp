/*
 * Exercises free functions that work on nodes and random numbers, using engine nodes whose
 * positions and sizes are chosen so that the results can be worked out by hand. The random tests
 * draw many values and compare them with the exact range expected. Tests that depend on screen
 * placement, parents or running time attach their nodes to the fixture's m_scene, and the pause
 * test steps time with frame() and frames(). Beside the ordinary results, the tests pin down edge
 * cases such as a null node, a node without a parent, an empty node and a particle file that
 * cannot be loaded.
 */
#include "../FrameworkTest.h"
#include "framework/helpers/NodeHelpers.h"

#include <engine/GLView.h>
#include <engine/MoveActions.h>
#include <engine/ParticleSystem.h>
#include <engine/Sprite.h>

#include <cstdlib>
#include <set>

namespace {

class NodeHelpers : public FrameworkTest {};

// With the anchor at (0, 0) the position is the sprite's lower-left corner, so the arguments
// describe its box directly: (10, 10, 20, 10) covers (10, 10) to (30, 20).
engine::Sprite* spriteSpanning(float x, float y, float width, float height) {
    engine::Sprite* sprite = engine::Sprite::create();
    sprite->setContentSize(engine::Size{width, height});
    sprite->setAnchorPoint(engine::Point{0, 0});
    sprite->setPosition(engine::Point{x, y});
    return sprite;
}

TEST_F(NodeHelpers, RandomIntegersStayInTheirRange) {
    struct Case {
        int low, high;
        // Serves two purposes: the values a draw may give, and the complete set that 300 draws
        // must have produced.
        std::set<int> allowed;
    };
    // The high bound is excluded, so 0 and 3 give 0, 1 and 2. Equal bounds still have to give a
    // value, which is low itself, and 5 and 4 likewise leave just 5.
    const Case cases[] = {
        {5, 5, {5}},
        {5, 4, {5}},
        {0, 3, {0, 1, 2}},
        {-2, 1, {-2, -1, 0}},
        // Swapped bounds stay between them, counting down from low.
        {5, 2, {5, 4, 3}},
    };
    // Restarts the drand48 family from a fixed seed, so values drawn from it repeat from run to
    // run.
    srand48(7);
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 300; ++i) {
            // The two integer functions are drawn in turn and held to the same range: this one is
            // checked value by value, getRandomInt through the set it fills.
            const int value = getRandomIntInRange(c.low, c.high);
            EXPECT_TRUE(c.allowed.count(value)) << c.low << ".." << c.high << " gave " << value;
            seen.insert(getRandomInt(c.low, c.high));
        }
        // Equality checks both directions: nothing outside the range came up, and nothing inside
        // it is out of reach. With three possible values, missing one in 300 fair draws is
        // practically impossible.
        EXPECT_EQ(seen, c.allowed) << c.low << ".." << c.high;
    }
}

TEST_F(NodeHelpers, RandomFloatsAndPoints) {
    srand48(11);
    // A range of zero width has to return its bound exactly, with no rounding.
    EXPECT_EQ(getRandomFloatInRange(2.5f, 2.5f), 2.5f);
    for (int i = 0; i < 200; ++i) {
        const float value = getRandomFloat(1, 3);
        EXPECT_GE(value, 1.0f);
        EXPECT_LE(value, 3.0f);
        // Points come out on whole coordinates: the left edge 10.7 is cut to 10 and a width of 3
        // allows 10, 11 and 12. The zero height leaves y at 20.
        const engine::Point point = getRandomPointInRect(engine::Rect{10.7f, 20, 3, 0});
        EXPECT_TRUE(point.x == 10 || point.x == 11 || point.x == 12) << point.x;
        EXPECT_EQ(point.y, 20);
    }
}

TEST_F(NodeHelpers, WindowPercentages) {
    // Frame and design resolution are made equal, so no view scaling enters the numbers: half of
    // 1024 is 512 and a quarter of 768 is 192.
    engine::Director::instance().getOpenGLView()->setFrameSize(engine::Size{1024, 768});
    engine::Director::instance().getOpenGLView()->setDesignResolutionSize(1024, 768);
    EXPECT_FLOAT_EQ(xPercentageToPoint(50, true), 512);
    EXPECT_FLOAT_EQ(yPercentageToPoint(25, true), 192);
    EXPECT_EQ(xPercentageToPoint(50, false), 0);
    EXPECT_EQ(yPercentageToPoint(50, false), 0);
}

TEST_F(NodeHelpers, FrontAndBackZOrders) {
    engine::Node* parent = engine::Node::create();
    engine::Node* node = engine::Node::create();
    // The z orders 0, -3 and 2 belong to siblings: the helpers are handed one child and look
    // through its parent. Going to the front takes the highest, 2, plus one.
    parent->addChild(node, 0);
    parent->addChild(engine::Node::create(), -3);
    parent->addChild(engine::Node::create(), 2);
    EXPECT_EQ(getMaxZOrder(node), 2);
    EXPECT_EQ(getMinZOrder(node), -3);
    bringNodeToFront(node);
    EXPECT_EQ(node->getZOrder(), 3);

    // These z orders are all above zero (4, 7 and 5), yet back lands on -1 and not on 3. The
    // minimum used is therefore no higher than 0.
    engine::Node* other = engine::Node::create();
    engine::Node* back = engine::Node::create();
    other->addChild(engine::Node::create(), 4);
    other->addChild(engine::Node::create(), 7);
    other->addChild(back, 5);
    bringNodeToBack(back);
    EXPECT_EQ(back->getZOrder(), -1);

    // Without a parent there are no siblings to compare with, so both limits read 0 and the z
    // order stays as it was.
    engine::Node* orphan = engine::Node::create();
    EXPECT_EQ(getMaxZOrder(orphan), 0);
    EXPECT_EQ(getMinZOrder(orphan), 0);
    bringNodeToFront(orphan);
    bringNodeToBack(nullptr);
    EXPECT_EQ(orphan->getZOrder(), 0);
}

TEST_F(NodeHelpers, BoundingBoxesHitsAndCollisions) {
    engine::Node* node = engine::Node::create();
    EXPECT_EQ(getNodeBoundingBox(node), engine::Rect());
    engine::Node* plain = engine::Node::create();
    plain->setContentSize(engine::Size{500, 500});
    node->addChild(plain);
    EXPECT_EQ(getNodeBoundingBox(node), engine::Rect()) << "only sprites count";
    node->addChild(spriteSpanning(10, 10, 20, 10));
    // The box includes the node's own origin: the sprite covers (10, 10) to (30, 20), but the
    // result starts at (0, 0).
    EXPECT_EQ(getNodeBoundingBox(node), (engine::Rect{0, 0, 30, 20}));
    // This sprite reaches from (-5, 4) to (-3, 6), so it moves just the left edge: the width grows
    // from 30 to 35 and the height stays 20.
    node->addChild(spriteSpanning(-5, 4, 2, 2));
    EXPECT_EQ(getNodeBoundingBox(node), (engine::Rect{-5, 0, 35, 20}));

    m_scene->addChild(node);
    // Moved by (100, 100), the box covers x 95 to 130 and y 100 to 120, so x 125 is inside and x
    // 140 is past the right edge.
    node->setPosition(engine::Point{100, 100});
    EXPECT_TRUE(isNodeTouched(node, engine::Point{125, 115}));
    EXPECT_FALSE(isNodeTouched(node, engine::Point{140, 115}));

    // Boxes are compared where they are on screen: through each node's own
    // position and its parents', siblings or not.
    node->setPosition(engine::Point{0, 0}); // its box spans (-5, 0) to (30, 20)
    engine::Node* sibling = engine::Node::create();
    sibling->addChild(spriteSpanning(0, 0, 10, 10));
    m_scene->addChild(sibling);
    // far sits one level deeper than node, so its place on screen also depends on the position and
    // scale of holder.
    engine::Node* holder = engine::Node::create();
    engine::Node* far = engine::Node::create();
    far->addChild(spriteSpanning(0, 0, 10, 10));
    holder->addChild(far);
    m_scene->addChild(holder);
    struct Case {
        engine::Point sibling, holder, far; // positions
        float holderScale;
        bool siblingHits, farHits;
    };
    const Case cases[] = {
        {{25, 15}, {20, 10}, {0, 0}, 1, true, true},
        {{300, 300}, {200, 0}, {0, 0}, 1, false, false},       // apart: their own-space boxes alone would still overlap
        {{29, 19}, {100, 100}, {-90, -90}, 1, true, true},     // the node's position and its parent's both count
        {{-16, 0}, {100, 100}, {-120, -100}, 1, false, false}, // just left of the box (right edge at -6)
        {{0, 0}, {-100, -100}, {50, 50}, 2, true, true},       // the parent's scale takes far to (0, 0)..(20, 20)
        {{0, 0}, {-100, -100}, {20, 20}, 2, true, false},      // scaled, far spans (-60, -60)..(-40, -40)
    };
    for (const Case& c : cases) {
        sibling->setPosition(c.sibling);
        holder->setPosition(c.holder);
        holder->setScale(c.holderScale);
        far->setPosition(c.far);
        EXPECT_EQ(checkNodesCollision(node, sibling), c.siblingHits) << c.sibling.x << "," << c.sibling.y;
        // Swapping the arguments must not change the answer.
        EXPECT_EQ(checkNodesCollision(sibling, node), c.siblingHits);
        EXPECT_EQ(checkNodesCollision(node, far), c.farHits) << c.far.x << "," << c.far.y;
    }
    EXPECT_FALSE(checkNodesCollision(node, nullptr));
    EXPECT_FALSE(checkCollisionUsingBoundingBoxes(engine::Rect{0, 0, 1, 1}, engine::Rect{5, 5, 1, 1}));
}

TEST_F(NodeHelpers, ParticlesFromFile) {
    engine::ParticleSystem* system = addParticles("spark.plist", m_scene, engine::Point{40, 50});
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getParent(), m_scene);
    EXPECT_EQ(system->getPosition(), (engine::Point{40, 50}));
    EXPECT_TRUE(system->isAutoRemoveOnFinish());

    // Counted before the failing call, to show that a file that cannot be loaded leaves no
    // half-made child in the scene.
    const std::size_t children = m_scene->getChildrenCount();
    EXPECT_EQ(addParticles("no_such_effect.plist", m_scene, engine::Point{}), nullptr);
    EXPECT_EQ(m_scene->getChildrenCount(), children);
    EXPECT_TRUE(logged("no_such_effect.plist"));
}

TEST_F(NodeHelpers, PausingATreeStopsTimersAndActionsBelow) {
    engine::Node* root = engine::Node::create();
    engine::Node* child = engine::Node::create();
    engine::Node* grandchild = engine::Node::create();
    root->addChild(child);
    child->addChild(grandchild);
    m_scene->addChild(root);
    int ticks = 0;
    // The timer sits on the child and the action on the grandchild, so the pause has to reach both
    // kinds of work and both levels below root.
    child->schedule("tick", [&ticks](float) { ++ticks; });
    grandchild->runAction(engine::MoveBy::create(1, engine::Point{60, 0}));
    // One frame gets the timer and the move going, so the values saved next come from a tree
    // already at work.
    frame();
    const int ticksBefore = ticks;
    const engine::Point before = grandchild->getPosition();

    pauseActions(root);
    // At sixty frames a second, ten frames would carry the grandchild about 10 of its 60 points,
    // so an action that was not paused would show.
    frames(10);
    EXPECT_EQ(ticks, ticksBefore);
    EXPECT_EQ(grandchild->getPosition(), before);

    resumeActions(root);
    frames(10);
    EXPECT_GT(ticks, ticksBefore);
    EXPECT_GT(grandchild->getPosition().x, before.x);

    pauseActions(nullptr);
    resumeActions(nullptr);
}

} // namespace
