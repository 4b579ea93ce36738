// The node tree: drawing order, stage events, transforms and the pausing of
// a node's timers and actions while it is off the stage.
#include "EngineTestSupport.h"

#include "engine/Director.h"
#include "engine/MoveActions.h"
#include "engine/Scene.h"

using namespace engine;
using enginetest::JournalNode;

namespace {

// Journal nodes made by a test write their stage events into the one journal here, so its order
// shows how events pass between nodes. Tests clear it to look at a single step.
class NodeTree : public enginetest::EngineTest {
protected:
    // A running scene to hang nodes on.
    Scene* stage() {
        Scene* scene = Scene::create();
        Director::instance().runWithScene(scene);
        // A frame of zero length carries out the scene change, so the scene is running on return
        // while no timer or action has gained any time.
        Director::instance().mainLoop(0);
        return scene;
    }
    std::vector<std::string> journal;
};

std::vector<int> tagsOf(const Node* parent) {
    std::vector<int> tags;
    for (const Node* c : parent->getChildren()) tags.push_back(c->getTag());
    return tags;
}

} // namespace

TEST_F(NodeTree, ChildrenAreOrderedByZThenArrivalAndReorderArrivesAnew) {
    Node* parent = Node::create();
    parent->addChild(Node::create(), 1, 10);
    parent->addChild(Node::create(), 0, 20);
    parent->addChild(Node::create(), 1, 30);
    parent->addChild(Node::create(), -1, 40);
    parent->addChild(Node::create(), 0, 50);
    // Sorted by z first: 40 at -1, then 20 and 50 at 0, then 10 and 30 at 1. Equal z keeps the
    // order in which the children were added.
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{40, 20, 50, 10, 30}));

    // Same z, new arrival: 10 moves behind 30.
    parent->reorderChild(parent->getChildByTag(10), 1);
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{40, 20, 50, 30, 10}));
    parent->reorderChild(parent->getChildByTag(50), -5);
    // At z -5, node 50 now comes before 40 at -1, while the others keep their places.
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{50, 40, 20, 30, 10}));
    EXPECT_EQ(parent->getChildByTag(99), nullptr);

    // A node that has a parent is refused elsewhere.
    Node* other = Node::create();
    other->addChild(parent->getChildByTag(20));
    // A refused add must leave both sides alone: the new parent gains no child and the old link
    // stays.
    EXPECT_EQ(other->getChildrenCount(), 0u);
    EXPECT_EQ(parent->getChildByTag(20)->getParent(), parent);

    // Nor can a node go under itself or its own descendant: that would make a loop.
    Node* grandchild = Node::create();
    parent->getChildByTag(30)->addChild(grandchild);
    // The chain is parent, 30, grandchild, so this add would close a circle that no walk up or
    // down the tree could leave.
    grandchild->addChild(parent);
    parent->addChild(parent);
    EXPECT_EQ(parent->getParent(), nullptr);
    EXPECT_EQ(grandchild->getChildrenCount(), 0u);
}

TEST_F(NodeTree, StageEventsReachTheWholeSubtreeInOrder) {
    // Nodes created before that frame and not yet added to a parent would lose their only
    // reference in it.
    Scene* scene = stage(); // first: its frame drains the pool
    auto* root = JournalNode::create(journal, "root");
    auto* a = JournalNode::create(journal, "a");
    root->addChild(a);
    a->addChild(JournalNode::create(journal, "a1"));
    root->addChild(JournalNode::create(journal, "b"));

    scene->addChild(root); // a running parent: enter, then finished, at once
    // Both events reach children before their parent, and siblings in child order. The finished
    // events start only when the whole subtree has entered, so a node may count on all nodes below
    // the root being on stage by then.
    EXPECT_EQ(journal, (std::vector<std::string>{"a1:enter", "a:enter", "b:enter", "root:enter", "a1:finished",
                                                 "a:finished", "b:finished", "root:finished"}));
    EXPECT_TRUE(a->isRunning());

    journal.clear();
    scene->removeChild(root, true);
    // Exit runs the other way: a parent hears it before its children, so "a" comes ahead of "a1".
    EXPECT_EQ(journal, (std::vector<std::string>{"root:exit", "a:exit", "a1:exit", "b:exit"}));
    EXPECT_FALSE(a->isRunning());
}

TEST_F(NodeTree, RemovalFromARunningParentExitsBeforeUnlinking) {
    Scene* scene = stage();
    auto* root = JournalNode::create(journal, "root");
    auto* child = JournalNode::create(journal, "child");
    // Removal gives up the parent's reference. This one keeps the child alive for the checks that
    // follow and is paired with the release at the end.
    child->retain();
    root->addChild(child);
    child->addChild(JournalNode::create(journal, "grandchild"));
    scene->addChild(root);
    journal.clear();

    root->removeChild(child, true);
    EXPECT_EQ(journal, (std::vector<std::string>{"child:exit", "grandchild:exit"}));
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_FALSE(child->isRunning());
    // The grandchild is still linked to the removed child; it has left the stage together with it.
    EXPECT_FALSE(child->getChildren()[0]->isRunning());
    child->release();
}

namespace {
// An override that does not call the base keeps the event from its children.
struct Sealed : Node {
    // The enter event stops here, while the finished event is not overridden and still passes
    // through to the child.
    void onEnter() override {}
};
} // namespace

TEST_F(NodeTree, SkippingTheBaseStopsPropagation) {
    Scene* scene = stage();
    auto* sealed = new Sealed;
    // The creation reference goes to the pool, so once the node is added the scene is what keeps
    // it alive.
    sealed->autorelease();
    auto* inner = JournalNode::create(journal, "inner");
    sealed->addChild(inner);
    scene->addChild(sealed);
    EXPECT_EQ(journal, (std::vector<std::string>{"inner:finished"}));
    // A node only counts as running once its own enter event has come; hearing the finished event
    // is not enough.
    EXPECT_FALSE(inner->isRunning());
}

TEST_F(NodeTree, TimersAndActionsWaitWhileTheNodeIsOffStage) {
    Scene* scene = stage();
    Node* node = Node::create();
    // The node spends whole frames without a parent, and each frame drains the pool, so the test
    // needs its own reference.
    node->retain();
    int ticks = 0;
    node->schedule(
        "tick", [&](float) { ++ticks; }, 0);
    node->runAction(MoveBy::create(1, Point{10, 0}));
    Director& d = Director::instance();
    d.mainLoop(0.5f);
    // The timer and the action were accepted before the node had a parent, but this half second
    // does not count for either.
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(node->getPosition(), Point(0, 0));

    scene->addChild(node);
    d.mainLoop(0.5f);
    EXPECT_EQ(ticks, 1);
    // Half of a one-second move by 10 has passed, so x is 5.
    EXPECT_FLOAT_EQ(node->getPosition().x, 5);

    node->removeFromParent(false); // off stage, kept: paused, not cleaned up
    d.mainLoop(0.5f);
    EXPECT_EQ(ticks, 1);
    EXPECT_FLOAT_EQ(node->getPosition().x, 5);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);

    scene->addChild(node);
    d.mainLoop(0.5f);
    EXPECT_EQ(ticks, 2);
    // The second half second on stage completes the move. Had the off-stage frame counted, the
    // move would have been over before the node came back.
    EXPECT_FLOAT_EQ(node->getPosition().x, 10);

    node->removeFromParent(true); // cleanup stops everything
    EXPECT_FALSE(node->isScheduled("tick"));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    node->release();
}

TEST_F(NodeTree, TransformsFollowPositionAnchorScaleAndClockwiseRotation) {
    Node* parent = Node::create();
    parent->setPosition(Point{100, 50});
    Node* node = Node::create();
    node->setContentSize(Size{20, 10});
    node->setAnchorPoint(Point{0.5f, 0.5f});
    node->setScale(2);
    node->setRotation(90); // clockwise
    parent->addChild(node);

    // (0,0) -> anchor-relative (-10,-5) -> scaled (-20,-10) -> turned clockwise (-10,20).
    Point world = node->convertToWorldSpace(Point{0, 0});
    // The parent's position is added last: (100 - 10, 50 + 20) gives (90,70).
    EXPECT_NEAR(world.x, 90, 1e-4);
    EXPECT_NEAR(world.y, 70, 1e-4);
    Point back = node->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, 0, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
    // This variant measures from the anchor point, so its zero lands on the node's own position in
    // the parent, whatever the scale and rotation.
    Point centre = node->convertToWorldSpaceAR(Point{0, 0});
    EXPECT_NEAR(centre.x, 100, 1e-4);
    EXPECT_NEAR(centre.y, 50, 1e-4);

    Rect box = node->boundingBox();
    // The box is in the parent's coordinates. The 20 x 10 content doubles to 40 x 20, a quarter
    // turn makes it 20 x 40, and it is centred on the position (0,0).
    EXPECT_NEAR(box.origin.x, -10, 1e-4);
    EXPECT_NEAR(box.origin.y, -20, 1e-4);
    EXPECT_NEAR(box.size.width, 20, 1e-4);
    EXPECT_NEAR(box.size.height, 40, 1e-4);

    node->ignoreAnchorPointForPosition(true);
    node->setRotation(0);
    node->setScale(1);
    // The position now places the node's lower left corner, so (1,1) is simply added to (100,50).
    // With the anchor still in use the result would be (91,46).
    EXPECT_EQ(node->convertToWorldSpace(Point{1, 1}), Point(101, 51));
}
