// Actions over time: progress, composition, stopping, and the ease curves.
#include "EngineTestSupport.h"

#include "engine/ActionManager.h"
#include "engine/AppearanceActions.h"
#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/EaseActions.h"
#include "engine/InstantActions.h"
#include "engine/MoveActions.h"
#include "engine/Scene.h"
#include "engine/TransformActions.h"

#include <cmath>
#include <functional>

using namespace engine;

namespace {

// Records every update(t) it gets.
class Probe : public IntervalAction {
public:
    // The action is autoreleased, so callers do not delete it. The log is borrowed and must
    // outlive the action and its clones.
    static Probe* create(float seconds, std::vector<float>* log) {
        auto* p = new Probe;
        p->initWithDuration(seconds);
        p->m_log = log;
        p->autorelease();
        return p;
    }
    void update(float t) override { m_log->push_back(t); }
    // A clone writes to the same log as its source, so updates of a copied action are recorded
    // too.
    Probe* clone() const override { return create(m_duration, m_log); }

private:
    std::vector<float>* m_log = nullptr;
};

class Actions : public enginetest::EngineTest {
protected:
    // The base class sets up first, since the scene and the director are used right after it. The
    // frame of zero length runs before a test adds an action, so it takes nothing from that
    // action's time.
    void SetUp() override {
        EngineTest::SetUp();
        Scene* scene = Scene::create();
        Director::instance().runWithScene(scene);
        node = Node::create();
        scene->addChild(node);
        Director::instance().mainLoop(0);
    }
    void frame(float dt) { Director::instance().mainLoop(dt); }
    Node* node = nullptr; // owned by the running scene
};

} // namespace

TEST_F(Actions, ZeroDurationFinishesOnItsFirstStepWithUpdateOne) {
    std::vector<float> log;
    node->runAction(Probe::create(0, &log));
    // Elapsed time divided by a duration of 0 has no usable value, so the action has to report 1
    // directly and finish.
    frame(0.016f);
    EXPECT_EQ(log, (std::vector<float>{1}));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(Actions, ProgressCountsEveryStepAndEndsExactlyAtOne) {
    std::vector<float> log;
    node->runAction(Probe::create(1, &log));
    // Three steps of 0.4 add up to 1.2 seconds, so the last update must be held at 1 and not
    // passed on as 1.2.
    for (int i = 0; i < 3; ++i) frame(0.4f);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_FLOAT_EQ(log[0], 0.4f);
    EXPECT_FLOAT_EQ(log[1], 0.8f);
    EXPECT_FLOAT_EQ(log[2], 1.0f);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);

    node->runAction(MoveBy::create(1, Point{10, -4}));
    frame(0.5f);
    EXPECT_EQ(node->getPosition(), Point(5, -2));
    frame(0.5f);
    EXPECT_EQ(node->getPosition(), Point(10, -4));
}

TEST_F(Actions, ASequenceJumpedOverInOneStepRunsEveryPartInOrder) {
    std::vector<std::string> order;
    // The first call records x at the moment it runs, which shows that the move before it was
    // completed and not skipped.
    node->runAction(Sequence::create({
        MoveBy::create(0.5f, Point{10, 0}),
        Call::create([&] { order.push_back("call at " + std::to_string(int(node->getPosition().x))); }),
        Delay::create(0.25f),
        MoveTo::create(0.5f, Point{0, 20}),
        Call::createWithNode([&](Node* n) { order.push_back(n == node ? "end with node" : "wrong node"); }),
    }));
    // The parts last 0.5 + 0.25 + 0.5 = 1.25 seconds in total, so this single step passes over the
    // whole sequence.
    frame(5);
    EXPECT_EQ(order, (std::vector<std::string>{"call at 10", "end with node"}));
    EXPECT_EQ(node->getPosition(), Point(0, 20));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(Actions, ATaggedSequenceCanBeFoundAndStoppedByTag) {
    // The sequence lasts 2 seconds, so it is still in its first move when it is stopped after half
    // a second, at x = 5.
    Sequence* seq = Sequence::create({MoveBy::create(1, Point{10, 0}), MoveBy::create(1, Point{0, 10})});
    seq->setTag(7);
    node->runAction(seq);
    node->runAction(RotateBy::create(2, 90));
    frame(0.5f);
    EXPECT_EQ(node->getActionByTag(7), seq);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    // The rotation was not stopped: after 1 of its 2 seconds it has turned half of 90 degrees.
    frame(0.5f);
    EXPECT_EQ(node->getPosition(), Point(5, 0)); // the sequence moves no more
    EXPECT_FLOAT_EQ(node->getRotation(), 45);
}

TEST_F(Actions, RepeatsSpawnsAndReverses) {
    node->runAction(Repeat::create(MoveBy::create(0.5f, Point{1, 0}), 3));
    // The spawned actions run side by side with different lengths: at 0.5 seconds the fade has
    // ended at 55 while the scale is halfway from 1 to 3.
    node->runAction(Spawn::create({ScaleTo::create(1, 3), FadeTo::create(0.5f, 55)}));
    frame(0.5f);
    EXPECT_EQ(node->getOpacity(), 55);
    EXPECT_FLOAT_EQ(node->getScale(), 2);
    // The repeat needs 3 * 0.5 = 1.5 seconds, so the long step must run its remaining rounds, each
    // adding 1 to x.
    frame(10);
    EXPECT_FLOAT_EQ(node->getPosition().x, 3);
    EXPECT_FLOAT_EQ(node->getScale(), 3);

    // Forever: the time past each round's end carries into the next.
    std::vector<float> log;
    // Two steps of 0.75 make 1.5 seconds, which is halfway through the second round. Restarting at
    // zero would lose that quarter second and log 0.75 instead.
    Action* forever = node->runAction(RepeatForever::create(Probe::create(1, &log)));
    frame(0.75f);
    frame(0.75f);
    EXPECT_FLOAT_EQ(log.back(), 0.5f);
    // This action never ends by itself, and it writes to a local log, so it has to be stopped
    // before the test returns.
    node->stopAction(forever);

    Sequence* there = Sequence::create({MoveBy::create(1, Point{2, 0}), ScaleBy::create(1, 2)});
    // The reversed sequence undoes its parts last to first: the scale is halved, then x moves back
    // by 2. Both end at the 3 they had before.
    node->runAction(Sequence::create({there, there->reverse()}));
    frame(10);
    EXPECT_FLOAT_EQ(node->getPosition().x, 3);
    EXPECT_FLOAT_EQ(node->getScale(), 3);
    // An absolute move does not say where it began, so it has no reverse and callers must expect
    // null.
    EXPECT_EQ(MoveTo::create(1, Point{})->reverse(), nullptr);
}

TEST_F(Actions, PropertyActionsGoFromTheStartValueToTheirEnd) {
    using Values = std::vector<float>;
    // Each row sets a start value, builds a fresh action and reads the property back as a list of
    // floats, so properties with one, two or three parts share one comparison.
    struct Case {
        const char* name;
        std::function<void(Node*)> start;
        std::function<FiniteTimeAction*()> action;
        std::function<Values(Node*)> read;
        Values half, end;
    };
    auto rotation = [](Node* n) { return Values{n->getRotation()}; };
    auto opacity = [](Node* n) { return Values{float(n->getOpacity())}; };
    auto color = [](Node* n) { return Values{float(n->getColor().r), float(n->getColor().g), float(n->getColor().b)}; };
    auto skew = [](Node* n) { return Values{n->getSkewX(), n->getSkewY()}; };
    // Rotating from 350 to 10 goes 20 degrees forward instead of 340 back, and the angle is not
    // wrapped, so it ends at 370. The fades in and out ignore the opacity set beforehand. Halfway
    // between 0 and 255 is 127.5, which is expected as 128.
    const Case cases[] = {
        {"rotate to turns the shorter way",
         [](Node* n) { n->setRotation(350); },
         [] { return RotateTo::create(1, 10); },
         rotation,
         {360},
         {370}},
        {"rotate by adds to the start",
         [](Node* n) { n->setRotation(30); },
         [] { return RotateBy::create(1, -60); },
         rotation,
         {0},
         {-30}},
        {"fade in starts from transparent",
         [](Node* n) { n->setOpacity(200); },
         [] { return FadeIn::create(1); },
         opacity,
         {128},
         {255}},
        {"fade out starts from opaque",
         [](Node* n) { n->setOpacity(10); },
         [] { return FadeOut::create(1); },
         opacity,
         {128},
         {0}},
        {"fade to starts where the node is",
         [](Node* n) { n->setOpacity(100); },
         [] { return FadeTo::create(1, 200); },
         opacity,
         {150},
         {200}},
        {"tint to",
         [](Node* n) {
             n->setColor(Color3B{0, 100, 200});
         },
         [] {
             return TintTo::create(1, Color3B{200, 100, 0});
         },
         color,
         {100, 100, 100},
         {200, 100, 0}},
        {"tint by clamps each channel",
         [](Node* n) {
             // Red goes from 200 to 250 and would reach 300, so it is held at 255. Blue goes from
             // 20 to 0 and would reach -20, so it stays at 0.
             n->setColor(Color3B{200, 100, 20});
         },
         [] { return TintBy::create(1, 100, -50, -40); },
         color,
         {250, 75, 0},
         {255, 50, 0}},
        {"skew to",
         [](Node* n) { n->setSkewX(10); },
         [] { return SkewTo::create(1, 30, -20); },
         skew,
         {20, -10},
         {30, -20}},
        {"skew by", [](Node* n) { n->setSkewY(5); }, [] { return SkewBy::create(1, 10, 10); }, skew, {5, 10}, {10, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new child for each row keeps the values left by one action out of the next row.
        Node* n = Node::create();
        node->addChild(n);
        // The start value has to be in place before the action runs, since the relative actions
        // and the "to" actions interpolate from it.
        c.start(n);
        n->runAction(c.action());
        frame(0.5f);
        EXPECT_EQ(c.read(n), c.half);
        frame(0.5f);
        EXPECT_EQ(c.read(n), c.end);
        EXPECT_EQ(n->numberOfRunningActions(), 0u);
    }
}

TEST_F(Actions, StoppingAndRemovingFromInsideAStepIsSafe) {
    Node* child = Node::create();
    node->addChild(child);
    bool after = false;
    // The node is removed from within its own running sequence, so the call placed after the
    // removal must not happen.
    child->runAction(
        Sequence::create({Delay::create(0.1f), RemoveSelf::create(), Call::create([&] { after = true; })}));
    // The first part stops the very sequence it belongs to, so the move behind it must never
    // begin.
    node->runAction(
        Sequence::create({Call::create([this] { node->stopAllActions(); }), MoveBy::create(1, Point{9, 9})}));
    // One step of a second goes past the 0.1 second delay, so the removal and the stop both happen
    // while actions are being stepped.
    frame(1);
    EXPECT_EQ(node->getChildrenCount(), 0u); // removed with cleanup: its own sequence ended there
    EXPECT_FALSE(after);
    EXPECT_EQ(node->getPosition(), Point(0, 0));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(Actions, BlinkAndJumpEndWhereTheyStarted) {
    node->runAction(Blink::create(1, 3));
    // Two hops in one second take 0.5 seconds each, so the first one peaks at 0.25. The height
    // returns to 0 at the end while x keeps its offset of 4.
    node->runAction(JumpBy::create(1, Point{4, 0}, 10, 2));
    frame(0.25f); // the top of the first hop
    EXPECT_FLOAT_EQ(node->getPosition().y, 10);
    // The total of 1.25 seconds passes the end of both actions; the blink must leave the node
    // visible whatever phase it was in.
    frame(1);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getPosition(), Point(4, 0));
}

TEST(Eases, ValuesAtFixedProgress) {
    // The curve is a plain function pointer. Lambdas without captures convert to it, which lets a
    // row fix the rate of a curve that takes two arguments.
    struct Case {
        const char* name;
        float (*curve)(float);
        float t;
        float expected;
    };
    // With rate r, "in" is t to the power r and "out" is t to the power 1/r: 0.5 squared is 0.25,
    // and the square root of 0.25 is 0.5. The in-out curve joins two halves: at 0.25 it is half of
    // 0.5 squared, 0.125, and at 0.75 it is 1 - 0.125. The two back rows mirror each other: 1 +
    // 0.04645056 at 0.8 matches -0.04645056 at 0.2.
    const Case cases[] = {
        {"in rate 2", [](float t) { return ease::in(t, 2); }, 0.5f, 0.25f},
        {"out rate 2", [](float t) { return ease::out(t, 2); }, 0.25f, 0.5f},
        {"in-out rate 2, first half", [](float t) { return ease::inOut(t, 2); }, 0.25f, 0.125f},
        {"in-out rate 2, second half", [](float t) { return ease::inOut(t, 2); }, 0.75f, 0.875f},
        {"in-out rate 2, middle", [](float t) { return ease::inOut(t, 2); }, 0.5f, 0.5f},
        {"in rate 3", [](float t) { return ease::in(t, 3); }, 0.5f, 0.125f},
        {"out rate 3", [](float t) { return ease::out(t, 3); }, 0.125f, 0.5f},
        {"in-out rate 3", [](float t) { return ease::inOut(t, 3); }, 0.25f, 0.0625f},
        {"back in dips below 0", ease::backIn, 0.2f, -0.04645056f},
        {"back out overshoots 1", ease::backOut, 0.8f, 1.04645056f},
        {"elastic out ends at 1", [](float t) { return ease::elasticOut(t); }, 1, 1},
        {"elastic out overshoots", [](float t) { return ease::elasticOut(t); }, 0.1f, 1.25f},
        {"elastic out swings back below 1", [](float t) { return ease::elasticOut(t); }, 0.3f, 0.875f},
        {"sine in", ease::sineIn, 0.5f, 1 - std::sqrt(0.5f)},
        {"sine out", ease::sineOut, 0.5f, std::sqrt(0.5f)},
        {"sine in-out, middle", ease::sineInOut, 0.5f, 0.5f},
    };
    // The small tolerance absorbs float rounding in the powers and sines.
    for (const Case& c : cases) EXPECT_NEAR(c.curve(c.t), c.expected, 1e-5) << c.name;
}

TEST(Eases, EveryCurveStartsAtZeroAndEndsAtOne) {
    const std::pair<const char*, float (*)(float)> curves[] = {
        {"in", [](float t) { return ease::in(t, 2); }},
        {"out", [](float t) { return ease::out(t, 2); }},
        {"in-out", [](float t) { return ease::inOut(t, 2); }},
        {"back in", ease::backIn},
        {"back out", ease::backOut},
        {"elastic out", [](float t) { return ease::elasticOut(t); }},
        {"sine in", ease::sineIn},
        {"sine out", ease::sineOut},
        {"sine in-out", ease::sineInOut},
    };
    // A curve that missed 0 or 1 would make an eased action jump at its start or stop short of its
    // target.
    for (const auto& [name, curve] : curves) {
        EXPECT_NEAR(curve(0), 0, 1e-6) << name;
        EXPECT_NEAR(curve(1), 1, 1e-6) << name;
    }
}

TEST_F(Actions, AnEasedActionFollowsItsCurveAndLandsExactly) {
    // Halfway through, the curve gives 0.5 squared = 0.25, so x is 25 of 100.
    node->runAction(EaseIn::create(MoveBy::create(1, Point{100, 0}), 2));
    frame(0.5f);
    EXPECT_FLOAT_EQ(node->getPosition().x, 25);
    frame(0.5f);
    EXPECT_FLOAT_EQ(node->getPosition().x, 100);
    node->runAction(EaseBackOut::create(MoveTo::create(1, Point{0, 0})));
    // The move runs from 100 to 0 and the curve is about 1.046 here, so x is about -4.6. An eased
    // action must therefore accept progress above 1.
    frame(0.8f);
    EXPECT_LT(node->getPosition().x, 0); // overshot past the target
    frame(0.2f);
    EXPECT_FLOAT_EQ(node->getPosition().x, 0);
}
