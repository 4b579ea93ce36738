// The base listener's reactions on a small node tree: a parent scaled by 2
// with a 100 x 100 box and the gesture node inside it.
#include "shell/gestures/GestureTest.h"

#include <engine/MoveActions.h>

#include <gmock/gmock.h>

#include <cmath>

namespace {

using qvServices::CCGestureListener;

// Calls CCGestureListener's handlers directly and checks what they do to an engine node and to the
// listener's static flags. The fixture aims two listeners at one node: one has a gesture object
// and places the node inside its parent's box, the other has none and moves the node by the change
// since the last call, passed through calculatePos. A start method comes before the pan and
// rotation steps because it fixes what they are measured from. The GestureHelpers tests need no
// node and feed plain numbers to two calculations.
constexpr float kHalfPi = 1.5707963267948966f;

// Node mode with the x coordinate kept within [-50, 30] and y free.
class ClampingListener : public RecordingListener {
public:
    // The null journal turns recording off, since these tests look at the node and not at the
    // order of events.
    ClampingListener() : RecordingListener("clamp", nullptr) {}
    using CCGestureListener::calculatePos;
    // The float overload does the clamping with 40 and 10, which gives the bounds 40 - 10 = 30 and
    // -(40 + 10) = -50. Without the using declaration above, this override would hide that
    // overload and the call would not compile.
    engine::Point calculatePos(engine::Node*, float x, float y, float& out) override {
        return {calculatePos(x, 40, 10, out), y};
    }
};

// Both listeners answer the same node, so a test picks the mode by picking the listener. Only
// object also has a gesture object; for canvas it stays null, which is what selects node mode.
class GestureMaths : public GestureTest {
protected:
    void SetUp() override {
        GestureTest::SetUp();
        parent = engine::Node::create();
        // The fixture's own reference keeps the parent, and the node added to it, alive until
        // TearDown gives it back.
        parent->retain();
        parent->setContentSize(engine::Size(100, 100));
        parent->setScale(2);
        node = engine::Node::create();
        parent->addChild(node);
        node->setPosition(10, 20);
        object.node = node;
        object.object = node;
        canvas.node = node;
    }
    void TearDown() override {
        parent->release();
        GestureTest::TearDown();
    }
    engine::Node* parent = nullptr;
    engine::Node* node = nullptr;
    RecordingListener object{"object", nullptr};
    ClampingListener canvas;
};

TEST_F(GestureMaths, PanInObjectModeFollowsTheFingersWithinTheParentsBox) {
    object.panGestureStarted();
    EXPECT_EQ(object.m_startPosition, engine::Point(20, 40)); // position times the parent's scale

    // Offsets count from the start position and not from the previous call. The fingers' y runs
    // against the node's y, so it is subtracted, and the result is divided by the parent's scale
    // to get back to the parent's coordinates.
    object.onPan(3, 30, 10, 0, 0);
    EXPECT_EQ(node->getPosition(), engine::Point(25, 15)); // ((30 + 20) / 2, (40 - 10) / 2)
    object.onPan(3, 1000, 0, 0, 0);                        // (510, 20) is outside (0, 0, 200, 200)
    EXPECT_EQ(node->getPosition(), engine::Point(25, 15));
    // An offset of zero is ignored. Taken as a move it would put the node back at (20 / 2, 40 / 2)
    // = (10, 20).
    object.onPan(3, 0, 0, 0, 0);
    EXPECT_EQ(node->getPosition(), engine::Point(25, 15));

    // With a y scale of 0 the parent's box has no height and the scale cannot be divided out
    // again, so the node must keep its last position.
    parent->setScaleY(0);
    object.onPan(3, 2, 2, 0, 0);
    EXPECT_EQ(node->getPosition(), engine::Point(25, 15));
}

TEST_F(GestureMaths, PanInNodeModeMovesByTheChangeAndIsClamped) {
    node->setPosition(0, 0);
    canvas.panGestureStarted();
    canvas.onPan(3, 10, 5, 0, 0);
    EXPECT_EQ(node->getPosition(), engine::Point(10, -5));
    canvas.onPan(3, 25, 5, 0, 0); // cumulative: only the 15 more count
    EXPECT_EQ(node->getPosition(), engine::Point(25, -5));
    // The x change is 60 - 25 = 35, which would reach 60. The y change is 8 - 5 = 3, so y goes
    // from -5 to -8 and is not clamped.
    canvas.onPan(3, 60, 8, 0, 0); // x 60 is clamped to 30
    EXPECT_EQ(node->getPosition(), engine::Point(30, -8));

    // A new gesture starts counting afresh.
    canvas.panGestureStarted();
    // The change is -10 from the clamped 30, giving 20. Had the count run on from the last pan, it
    // would be -10 - 60 = -70 and x would end at -40.
    canvas.onPan(3, -10, 0, 0, 0);
    EXPECT_EQ(node->getPosition(), engine::Point(20, -8));

    // The base's own clamp answers the origin.
    RecordingListener plain("plain", nullptr);
    plain.node = node;
    plain.panGestureStarted();
    // The change alone would lead to (25, -13). A listener in node mode therefore has to override
    // calculatePos if its node is to follow the fingers.
    plain.onPan(3, 5, 5, 0, 0);
    EXPECT_EQ(node->getPosition(), engine::Point(0, 0));
}

TEST_F(GestureMaths, PinchStepsAreAcceptedStrictlyWithinThirtyPercentAndTheLimits) {
    // The field current is the node's scale just before the pinch, and pinch is the factor since
    // the gesture's start. A refused step leaves current as the expected value.
    struct Case {
        const char* what;
        bool objectMode;
        float current, pinch, expected;
    };
    // The step is judged against the current scale and the limits themselves are out of reach.
    // From 2.5 to 3.0 is a step of 20 %, but 3.0 equals the maximum; from 0.6 to 0.5 is about 17
    // %, but 0.5 equals the minimum. From 1.2 to 1.6 is about 33 % and refused although both lie
    // within the limits.
    const Case cases[] = {
        {"a small step", true, 1.0f, 1.2f, 1.2f},
        {"a step of exactly 30 %", true, 1.0f, 1.3f, 1.0f},
        {"a shrink of exactly 30 %", true, 1.0f, 0.7f, 1.0f},
        {"a jump from the current scale", true, 1.2f, 1.6f, 1.2f},
        {"a small shrink", true, 1.0f, 0.8f, 0.8f},
        {"at the maximum", true, 2.5f, 3.0f, 2.5f},
        {"at the minimum", true, 0.6f, 0.5f, 0.6f},
        {"a negative scale", true, 1.0f, -1.0f, 1.0f},
        {"a current scale of 0", true, 0.0f, 1.0f, 0.0f},
        {"node mode never below 1.0", false, 1.1f, 0.9f, 1.0f},
        {"node mode grows", false, 1.0f, 1.2f, 1.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingListener& listener = c.objectMode ? object : canvas;
        listener.m_minScale = 0.5f;
        listener.m_maxScale = 3.0f;
        // With a start scale of 1 the pinch factor is itself the wanted scale, while the node can
        // already stand at another one, as in the middle of a gesture.
        listener.m_startScaleX = listener.m_startScaleY = 1.0f;
        node->setScale(c.current);
        listener.onPinch(1, 0, c.pinch, 0, 0);
        EXPECT_FLOAT_EQ(node->getScaleX(), c.expected);
        EXPECT_FLOAT_EQ(node->getScaleY(), c.expected);
    }
}

// Both limits are 1 after construction and a new scale must lie strictly between them, so no scale
// qualifies. A listener has to set its limits before pinching works.
TEST_F(GestureMaths, TheDefaultLimitsStopEveryPinch) {
    object.pinchGestureStarted();
    object.onPinch(1, 0, 1.1f, 0, 0);
    EXPECT_FLOAT_EQ(node->getScale(), 1.0f);
}

TEST_F(GestureMaths, NodeModeZoomsAroundTheFingersAndMovesOnlyAboveScaleOne) {
    // Outside the scaled parent, the focus point needs no conversion by a parent's scale, which
    // keeps the numbers below simple.
    node->removeFromParent();
    node = engine::Node::create(); // at the window's origin, unscaled
    // No parent holds this node, so the test keeps its own reference until the release at the end.
    node->retain();
    canvas.node = node;
    canvas.m_activeRect = engine::Rect(0, 0, 100, 100);
    canvas.m_minScale = 0.5f;
    canvas.m_maxScale = 3.0f;
    canvas.pinchGestureStarted();

    // p = focus (80, 70) - half the rectangle = (30, 20); before = p, after = 1.2 p.
    canvas.onPinch(1, 0, 1.2f, 80, 70);
    EXPECT_FLOAT_EQ(node->getScale(), 1.2f);
    // The node moves by before - after: 30 - 36 = -6 and 20 - 24 = -4. That keeps the point under
    // the fingers in place while the node grows.
    EXPECT_NEAR(node->getPosition().x, -6, 1e-4);
    EXPECT_NEAR(node->getPosition().y, -4, 1e-4);

    // Back to 1.0 (the floor): scaled, but not moved.
    const engine::Point before = node->getPosition();
    // From 1.2 to 0.95 is a shrink of about 21 %, so the step is accepted first and then raised to
    // the floor of 1.0.
    canvas.onPinch(1, 0, 0.95f, 80, 70);
    EXPECT_FLOAT_EQ(node->getScale(), 1.0f);
    EXPECT_EQ(node->getPosition(), before);
    node->release();
}

TEST_F(GestureMaths, RotationTurnsFromTheStartOnlyWithAGestureObject) {
    node->setRotation(30);
    object.rotateGestureStarted();
    // The angle arrives in radians and the node turns in degrees: 30 + 90 = 120.
    object.onRotation(4, kHalfPi, 0);
    EXPECT_FLOAT_EQ(node->getRotation(), 120.0f);

    canvas.rotateGestureStarted();
    canvas.onRotation(4, 1.0f, 0); // node mode: no gesture object
    EXPECT_FLOAT_EQ(node->getRotation(), 120.0f);

    RecordingListener objectWithoutNode("bare", nullptr);
    // A gesture object alone is not enough. The listener's node is null here, and the handler must
    // not turn the object in its place.
    objectWithoutNode.object = node;
    objectWithoutNode.onRotation(4, 1.0f, 0);
    EXPECT_FLOAT_EQ(node->getRotation(), 120.0f);
}

TEST_F(GestureMaths, IgnoringGesturesStopsPanPinchAndRotation) {
    // Wider limits are needed for the pinch check to mean something, as the default ones would
    // refuse a factor of 1.1 even without the flag.
    object.m_maxScale = 3;
    object.m_minScale = 0.5f;
    object.panGestureStarted();
    // The flag is static and so shared by the listeners. It is raised after the start, which shows
    // that the handlers look at it themselves.
    CCGestureListener::m_ignoreGestures = true;
    object.onPan(3, 4, 4, 0, 0);
    object.onPinch(1, 0, 1.1f, 0, 0);
    object.onRotation(4, 1, 0);
    EXPECT_EQ(node->getPosition(), engine::Point(10, 20));
    EXPECT_FLOAT_EQ(node->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(node->getRotation(), 0.0f);
}

TEST_F(GestureMaths, AStartStopsTheGlideAndSetsTheFlagsThatItsEndClears) {
    // Two running actions tell a stop by tag from a stop of everything: the glide has to go and
    // the action tagged 7 has to stay.
    engine::Action* glide = engine::MoveBy::create(5, engine::Point(100, 0));
    glide->setTag(CCGestureListener::kGestureActionTag);
    node->runAction(glide);
    engine::Action* other = engine::MoveBy::create(5, engine::Point(0, 100));
    other->setTag(7);
    node->runAction(other);

    object.pinchGestureStarted();
    EXPECT_EQ(node->getActionByTag(CCGestureListener::kGestureActionTag), nullptr);
    EXPECT_NE(node->getActionByTag(7), nullptr);
    EXPECT_TRUE(CCGestureListener::m_analyticsPinchSended);
    EXPECT_TRUE(CCGestureListener::m_gestureStarted);
    EXPECT_TRUE(CCGestureListener::m_isNewGestureStarted);
    // All three kinds are now marked, so ending the pinch can show that it clears its own mark and
    // leaves the other two.
    object.panGestureStarted();
    object.rotateGestureStarted();

    object.gestureEnded(CCGestureListener::Pinch);
    EXPECT_FALSE(CCGestureListener::m_analyticsPinchSended);
    EXPECT_TRUE(CCGestureListener::m_analyticsPanSended);
    EXPECT_FALSE(CCGestureListener::m_gestureStarted);
    object.gestureEnded(static_cast<CCGestureListener::GestureType>(9)); // clears no kind
    EXPECT_TRUE(CCGestureListener::m_analyticsPanSended);
    EXPECT_TRUE(CCGestureListener::m_analyticsRotateSended);
    // Cancelling names no kind and clears the marks that are still set.
    object.gestureCancelled();
    EXPECT_FALSE(CCGestureListener::m_analyticsPanSended);
    EXPECT_FALSE(CCGestureListener::m_analyticsRotateSended);

    // Without a gesture node the start is reported but no gesture runs.
    RecordingListener bare("bare", nullptr);
    bare.panGestureStarted();
    EXPECT_TRUE(CCGestureListener::m_analyticsPanSended);
    EXPECT_FALSE(CCGestureListener::m_gestureStarted);

    // A swipe's end leaves a newly started gesture running.
    CCGestureListener::m_gestureStarted = true;
    // m_isNewGestureStarted is still true from the starts above, and that holds the swipe's end
    // back from clearing m_gestureStarted. Once it is false, the same call clears it.
    object.m_swipeHandler.gestureEnd(node);
    EXPECT_TRUE(CCGestureListener::m_gestureStarted);
    CCGestureListener::m_isNewGestureStarted = false;
    object.m_swipeHandler.gestureEnd(node);
    EXPECT_FALSE(CCGestureListener::m_gestureStarted);
}

TEST_F(GestureMaths, TheConstructorTakesTheWindowAndScaleLimitsOfOne) {
    const engine::Size window = engine::Director::instance().getWinSize();
    RecordingListener fresh("fresh", nullptr);
    EXPECT_EQ(fresh.m_activeRect, engine::Rect(0, 0, window.width, window.height));
    EXPECT_FLOAT_EQ(fresh.m_minScale, 1.0f);
    EXPECT_FLOAT_EQ(fresh.m_maxScale, 1.0f);
    // The sum checks four identifiers in one go: 0 means that construction asks for no recognizer.
    EXPECT_EQ(fresh.m_tapRecognizer + fresh.m_panRecognizer + fresh.m_pinchRecognizer + fresh.m_rotationRecognizer, 0u);
}

TEST(GestureHelpers, CalculatePosClampsOneCoordinate) {
    struct Case {
        float value, a, b, result, out;
    };
    // a - b = 30 and -(a + b) = -50; out starts at 7 (unchanged inside).
    const Case cases[] = {
        {50, 40, 10, 30, -1}, {30, 40, 10, 30, 7}, {-50, 40, 10, -50, 7}, {-60, 40, 10, -50, 1}, {0, 40, 10, 0, 7},
    };
    RecordingListener listener("l", nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The helper writes -1 above the upper bound and 1 below the lower one, so a 7 found
        // afterwards proves that out was not touched. A value exactly on a bound counts as inside.
        float out = 7;
        EXPECT_FLOAT_EQ(listener.calculatePos(c.value, c.a, c.b, out), c.result);
        EXPECT_FLOAT_EQ(out, c.out);
    }
}

TEST(GestureHelpers, CalculateMovingByScalesTheSwipeByItsSpeed) {
    struct Case {
        float vx, vy, x1, y1, x2, y2;
        engine::Point expected;
    };
    // The answer is the swipe's vector times m. In the first row m = 50 / 6, so (3, 4) becomes
    // (25, 33.3). In the second, 3000 is 3 thousands and 3 squared is 9, so m = 9 * 50 / 6 = 75
    // and (3, 4) becomes (225, 300). Squaring drops the speed's sign.
    const Case cases[] = {
        {1000, 0, 0, 0, 3, 4, {25, 100.0f / 3}}, // d = 6, m = 50 / 6
        {-3000, 1000, 1, 1, 4, 5, {225, 300}},   // the larger squared speed: 9
        {0, 2000, 5, 5, 5, 5, {0, 0}},           // no distance
        {0, 0, 0, 0, 10, 0, {0, 0}},             // no speed
    };
    RecordingListener listener("l", nullptr);
    for (const Case& c : cases) {
        const engine::Point moved = listener.calculateMovingBy(c.vx, c.vy, c.x1, c.y1, c.x2, c.y2);
        EXPECT_NEAR(moved.x, c.expected.x, 1e-3);
        EXPECT_NEAR(moved.y, c.expected.y, 1e-3);
    }
}

} // namespace
