// The screen's touch dispatch: the root view hands every touch to its
// controller, which gives it to the top-most registered node under the
// finger and tells its node-touch observers.
#include "TouchTest.h"

#include "framework/touch/NQTouchableNodeManager.h"

#include <algorithm>

namespace {

using engine::Point;

// Two records are kept side by side: touchLog() tells which nodes and observers were called, and
// points holds the positions and ends that the screen posted.
class TouchDispatchTest : public TouchTest {
protected:
    void SetUp() override {
        TouchTest::SetUp();
        screen = openTouchScreen("touch/dispatch.ccbi");
        ASSERT_NE(screen, nullptr);
        points.listen({"touchPointNotification", "touchPointEndedNotification"});
    }
    TouchScreen* screen = nullptr;
    Recorder points;
};

TEST_F(TouchDispatchTest, TheTopMostRegisteredNodeUnderTheFingerTakesTheTouch) {
    // Each case is a tap, a began and an ended at the same point. An empty log means that no
    // recording node was given the touch.
    const struct {
        Point at;
        std::vector<std::string> log;
    } cases[] = {
        {{120, 150}, {"a began", "a ended"}},
        {{170, 150}, {"b began", "b ended"}}, // later sibling above the earlier
        {{410, 110}, {"parent began", "parent ended"}},
        {{460, 160}, {"child began", "child ended"}}, // a child above its parent
        {{720, 120}, {}},                             // tag -1000
        {{720, 220}, {}},                             // ... and its subtree
        {{820, 120}, {}},                             // "ignoreTouch"
        {{820, 220}, {}},                             // ... and its subtree
        {{220, 520}, {"armed began", "armed ended"}}, // hit through a child outside the node
        {{320, 520}, {}},                             // "isTouchEnabled" false: never registered
    };
    for (const auto& c : cases) {
        touchLog().clear();
        tap(c.at);
        EXPECT_EQ(touchLog(), c.log) << c.at.x << "," << c.at.y;
    }
}

TEST_F(TouchDispatchTest, EmptySpaceIsNotTakenButItsPositionIsPosted) {
    began(1, {600, 700});
    EXPECT_TRUE(touchLog().empty());
    ASSERT_EQ(points.names(), std::vector<std::string>{"touchPointNotification"});
    // The position travels in the payload under "point", as a CompatabilityPoint object.
    auto* point = dynamic_cast<CompatabilityPoint*>(points.posts[0].second->objectForKey("point"));
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->getValue().x, 600);
    EXPECT_EQ(point->getValue().y, 700);
    ended(1, {600, 700});
    EXPECT_EQ(points.names().size(), 1u) << "an untaken touch never ends at the screen";
}

TEST_F(TouchDispatchTest, MovesReachTheNodeAndObserversAndPostTheirPosition) {
    RecordingObserver observer;
    screen->registerNodeTouchObserver(&observer);
    began(1, {120, 150});
    moved(1, {130, 150});
    // At each phase the node is told before the observer. The began and the move both post
    // "touchPointNotification"; only the end posts the other name, so three phases give three
    // posts.
    ended(1, {140, 150});
    EXPECT_EQ(touchLog(), (std::vector<std::string>{"a began", "observer began a", "a moved", "observer moved a",
                                                    "a ended", "observer ended a"}));
    EXPECT_EQ(points.names(), (std::vector<std::string>{"touchPointNotification", "touchPointNotification",
                                                        "touchPointEndedNotification"}));
    // The observer lives on the stack, so it has to be unregistered before the test returns.
    screen->unregisterNodeTouchObserver(&observer);
}

TEST_F(TouchDispatchTest, AnObserverMayClaimATouchThatNoNodeTook) {
    RecordingObserver observer;
    observer.claims = true;
    // The node logs its began and then refuses. The observer is asked after that, and its claim
    // alone makes the screen keep the touch.
    find<RecordingNode>(screen, "a")->claims = false;
    screen->registerNodeTouchObserver(&observer);
    began(1, {120, 150});
    ended(1, {120, 150});
    EXPECT_EQ(touchLog(), (std::vector<std::string>{"a began", "observer began a"}))
        << "the node refused, so it hears no end; the screen swallowed the touch";
    EXPECT_EQ(points.names().back(), "touchPointEndedNotification");
    screen->unregisterNodeTouchObserver(&observer);
}

TEST_F(TouchDispatchTest, SingleTouchRefusesEveryNewFingerWhileOneIsHeld) {
    began(1, {120, 150});
    began(2, {460, 160});
    began(3, {410, 110});
    // The end of a refused finger must not free the hold of finger 1. If it did, finger 4 would be
    // taken and "parent began" would show up in the log.
    ended(2, {460, 160});
    began(4, {410, 110});
    EXPECT_EQ(touchLog(), std::vector<std::string>{"a began"}) << "fingers 2, 3 and 4 are refused while 1 is held";
    ended(1, {120, 150});
    began(5, {460, 160});
    EXPECT_EQ(touchLog().back(), "child began") << "after the release the next finger is taken";
}

TEST_F(TouchDispatchTest, AScreenThatLeavesTheStageWithAFingerDownLetsGoOfItsHold) {
    // Finger 1 is held when another scene covers the screen: its root view
    // leaves the stage and the finger's end never reaches it.
    NQLayer* view = screen->getView();
    began(1, {120, 150});
    engine::Scene* covering = engine::Scene::create();
    engine::Director::instance().pushScene(covering);
    // Running a frame lets the director carry out the scene change, which takes the first screen's
    // view off the stage.
    frame(0);
    ASSERT_FALSE(view->isRunning());
    // A second screen from the same layout, so its nodes have the same ids. The log is cleared
    // afterwards, which leaves only touches taken by this one.
    auto* next = new TouchScreen();
    RecordingNode::registerCcbNodeLoader(next->getLibrary());
    ASSERT_TRUE(next->initWithCcbNamed("touch/dispatch.ccbi"));
    covering->addChild(next->getView());
    next->release();
    touchLog().clear();

    tap({460, 160}, 2);
    EXPECT_EQ(touchLog(), (std::vector<std::string>{"child began", "child ended"})) << "the next screen takes a touch";
    // Finger 1 lifts while the first screen is covered, so that screen can't rely on this end to
    // free its hold; leaving the stage has to do it.
    ended(1, {120, 150});

    // Back on the stage, the first screen takes new fingers again.
    engine::Director::instance().popScene();
    frame(0);
    ASSERT_TRUE(view->isRunning());
    touchLog().clear();
    tap({460, 160}, 3);
    // A second tap with yet another finger shows that the hold is taken and released normally
    // again, not just skipped once.
    tap({120, 150}, 4);
    EXPECT_EQ(touchLog(), (std::vector<std::string>{"child began", "child ended", "a began", "a ended"}));
}

TEST_F(TouchDispatchTest, MultiTouchTakesEveryFinger) {
    auto* multi = openTouchScreen("touch/multi.ccbi");
    ASSERT_NE(multi, nullptr);
    ASSERT_TRUE(multi->isMultiTouchEnabled());
    began(1, {120, 650});
    // The second finger goes down while the first is still held, which a single-touch screen would
    // refuse.
    began(2, {320, 650});
    EXPECT_EQ(touchLog(), (std::vector<std::string>{"m1 began", "m2 began"}));
}

TEST_F(TouchDispatchTest, DisabledTouchRefusesNewTouchesButAHeldOneStillEnds) {
    began(1, {120, 150});
    screen->setTouchEnabled(false);
    // Taken after the first began, so its own post is included and the comparison shows only what
    // the disabled screen adds.
    const std::size_t posted = points.posts.size();
    moved(1, {130, 150});
    began(2, {460, 160});
    EXPECT_EQ(points.posts.size(), posted) << "nothing is posted while touch is disabled";
    // The end has to pass although touch is disabled. Otherwise the node would stay pressed and
    // the single-touch hold would never be released.
    ended(1, {130, 150});
    EXPECT_EQ(touchLog(), (std::vector<std::string>{"a began", "a ended"}));
    screen->setTouchEnabled(true);
    began(3, {460, 160});
    EXPECT_EQ(touchLog().back(), "child began") << "the end released the single-touch hold";
}

TEST_F(TouchDispatchTest, CancelAllTouchesCancelsEachHeldTouchOnceAMomentLater) {
    auto* multi = openTouchScreen("touch/multi.ccbi");
    ASSERT_NE(multi, nullptr);
    began(1, {120, 650});
    began(2, {320, 650});
    touchLog().clear();
    multi->cancelAllTouches();
    // The second call falls into the wait of the first and must not cancel the touches twice.
    multi->cancelAllTouches();
    frame(0.005f);
    EXPECT_TRUE(touchLog().empty()) << "not before 0.01 s";
    // The two frames add up to 0.015 s, which is past the delay of 0.01 s.
    frame(0.01f);
    // The order in which the held touches are cancelled is not part of the rule, so the log is
    // sorted before it is compared.
    std::sort(touchLog().begin(), touchLog().end());
    EXPECT_EQ(touchLog(), (std::vector<std::string>{"m1 cancelled", "m2 cancelled"}));
    frames(3);
    ended(1, {120, 650});
    EXPECT_EQ(touchLog().size(), 2u) << "once per node; a cancelled touch has no end";
}

TEST_F(TouchDispatchTest, DelayedCancelAllTouchesCancelsEachHeldTouchOnceOnTheNextFrame) {
    auto* multi = openTouchScreen("touch/multi.ccbi");
    ASSERT_NE(multi, nullptr);
    began(1, {120, 650});
    began(2, {320, 650});
    touchLog().clear();
    multi->delayedCancelAllTouches();
    multi->delayedCancelAllTouches();
    EXPECT_TRUE(touchLog().empty()) << "not before the next frame";
    // The length of the frame does not matter: 0.001 s is enough here, whereas cancelAllTouches
    // waits until 0.01 s has passed.
    frame(0.001f);
    std::sort(touchLog().begin(), touchLog().end());
    EXPECT_EQ(touchLog(), (std::vector<std::string>{"m1 cancelled", "m2 cancelled"}));
    frames(3);
    EXPECT_EQ(touchLog().size(), 2u) << "a second ask before the frame changes nothing";
}

TEST_F(TouchDispatchTest, ANodeThatLeavesTheStageWhileTouchedGetsNoEnd) {
    RecordingObserver observer;
    screen->registerNodeTouchObserver(&observer);
    began(1, {120, 150});
    auto* a = find<RecordingNode>(screen, "a");
    // The extra reference keeps the node alive after its removal, because its registration is
    // looked up below.
    a->retain();
    a->removeFromParent();
    // Neither the node nor the observer hears this end, since leaving the stage has already taken
    // the node out of the registration.
    ended(1, {120, 150});
    EXPECT_EQ(touchLog(), (std::vector<std::string>{"a began", "observer began a"}));
    EXPECT_FALSE(screen->getTouchableNodeManager().isTouchableNodeRegistered(a));
    a->release();
    screen->unregisterNodeTouchObserver(&observer);
}

TEST_F(TouchDispatchTest, ANodeRemovedByItsOwnEndIsSafe) {
    RecordingObserver observer;
    screen->registerNodeTouchObserver(&observer);
    auto* a = find<RecordingNode>(screen, "a");
    // The node leaves the tree inside its own end callback. The observer is told after that and
    // still has to be given the node, so the dispatch must not lose it halfway.
    a->onEnded = [a] { a->removeFromParent(); };
    tap({120, 150});
    EXPECT_EQ(touchLog(), (std::vector<std::string>{"a began", "observer began a", "a ended", "observer ended a"}));
    screen->unregisterNodeTouchObserver(&observer);
}

// An observer that is a node and dies registered is dropped, not called.
class ObserverNode : public engine::Node, public RecordingObserver {};

TEST_F(TouchDispatchTest, AnObserverNodeThatDiedIsDropped) {
    auto* node = new ObserverNode();
    screen->registerNodeTouchObserver(node);
    // This gives up the only reference, so the node is destroyed while it is still registered as
    // an observer. The tap must then reach "a" without calling the dead observer.
    node->release();
    tap({120, 150});
    EXPECT_EQ(touchLog(), (std::vector<std::string>{"a began", "a ended"}));
}

TEST_F(TouchDispatchTest, MissingObserversEndTheProgram) {
    // A null observer fails an assertion, which arrives here as an AssertionFailed exception.
    EXPECT_THROW(screen->registerNodeTouchObserver(nullptr), AssertionFailed);
    EXPECT_THROW(screen->unregisterNodeTouchObserver(nullptr), AssertionFailed);
}

TEST(TouchableNodeManagerTest, TheHigherOfTwoNodes) {
    engine::Node* root = engine::Node::create();
    engine::Node* low = engine::Node::create();
    engine::Node* high = engine::Node::create();
    engine::Node* inner = engine::Node::create();
    engine::Node* stranger = engine::Node::create();
    // The higher node is added first, so that the order of adding can't pass for the z-order.
    root->addChild(high, 2);
    root->addChild(low, 1);
    low->addChild(inner);
    using M = NQTouchableNodeManager;
    // Nodes at different depths are compared through their ancestors under the common parent. For
    // inner that is low with z-order 1, against high with 2, so high wins in either order of the
    // arguments.
    EXPECT_EQ(M::nodeWithHigherZOrder(inner, high), high);
    EXPECT_EQ(M::nodeWithHigherZOrder(high, inner), high);
    // When one node contains the other, the inner one is higher, as a child is drawn above its
    // parent.
    EXPECT_EQ(M::nodeWithHigherZOrder(low, inner), inner);
    EXPECT_EQ(M::nodeWithHigherZOrder(inner, low), inner);
    EXPECT_EQ(M::nodeWithHigherZOrder(nullptr, low), low);
    EXPECT_EQ(M::nodeWithHigherZOrder(low, nullptr), low);
    // Nodes without a common ancestor cannot be ordered, so the answer is null and a caller has to
    // be ready for it.
    EXPECT_EQ(M::nodeWithHigherZOrder(low, stranger), nullptr);
    // The path runs from the node up to the root, both included.
    EXPECT_EQ(M::getNodePath(inner), (std::vector<engine::Node*>{inner, low, root}));
}

TEST_F(TouchDispatchTest, TheSearchRegistersEveryNodeOfTheSubtreeThatAsksForTouches) {
    // The parameter enabled has three states: 1 and 0 set "isTouchEnabled" to true or false, and
    // -1 leaves the property unset, which must count as not asking.
    auto make = [](engine::Node* parent, const char* id, int enabled) {
        RecordingNode* node = RecordingNode::create();
        node->setProperty("toolId", id);
        if (enabled >= 0) node->setProperty("isTouchEnabled", enabled == 1);
        if (parent != nullptr) parent->addChild(node);
        return node;
    };
    RecordingNode* root = make(nullptr, "root", 1);
    RecordingNode* off = make(root, "off", 0);
    // The search has to go on below a node that does not ask for touches itself; if it stopped at
    // "off", this one would be missed.
    RecordingNode* below = make(off, "below", 1); // below a node that does not ask
    RecordingNode* silent = make(root, "silent", -1);
    engine::Node* plain = engine::Node::create();
    root->addChild(plain);
    // A manager of its own, so that nothing the screen has registered can affect the result.
    NQTouchableNodeManager manager;
    manager.searchForTouchEnabledNodes(root);
    const std::pair<engine::Node*, bool> expected[] = {
        {root, true}, {off, false}, {below, true}, {silent, false}, {plain, false}};
    for (const auto& [node, registered] : expected) {
        EXPECT_EQ(manager.isTouchableNodeRegistered(node), registered);
    }
}

TEST_F(TouchDispatchTest, CandidatesInSeparateTreesKeepTheFirstFound) {
    // A registered node outside the screen's tree (a stray registration)
    // must not wipe out the real candidate.
    RecordingNode* stray = RecordingNode::create();
    // Large enough to cover the finger at (120, 150), so both the stray and the screen's own node
    // are candidates.
    stray->setContentSize({2000, 2000});
    stray->setProperty("toolId", "stray");
    screen->registerTouchableNode(stray);
    engine::Node* found = nullptr;
    engine::Touch finger(9);
    finger.setLocations({120, 150}, {120, 618});
    // Comparing the two candidates gives null, as they share no root. Taking that null as the new
    // best candidate would leave the touch without any node.
    found = screen->getTouchableNodeManager().findTouchedNode(&finger, nullptr);
    EXPECT_NE(found, nullptr);
    // The stray node was registered by hand and is on no stage whose exit could unregister it.
    screen->unregisterTouchableNode(stray);
}

TEST_F(TouchDispatchTest, WhetherANodeShows) {
    engine::Node* parent = engine::Node::create();
    EXPECT_TRUE(screen->isNodeSeen(parent)) << "a node without children";
    // With a child in place, the parent's answer depends on that child. An opacity of 0 hides it,
    // and 1, the smallest step above, is enough to show it again.
    engine::Sprite* faded = engine::Sprite::create();
    faded->setOpacity(0);
    parent->addChild(faded);
    EXPECT_FALSE(screen->isNodeSeen(parent)) << "its only child shows nothing";
    faded->setOpacity(1);
    EXPECT_TRUE(screen->isNodeSeen(parent));
    // A scale of 0 on one axis alone leaves nothing to see, whatever the children show.
    parent->setScaleY(0);
    EXPECT_FALSE(screen->isNodeSeen(parent));
    EXPECT_FALSE(screen->isNodeSeen(nullptr));
}

} // namespace
