// The game's move and jump actions: every step comes from the start position
// and the elapsed fraction alone.
#include "shell/actions/QVMoveActions.h"

#include <engine/EngineReset.h>
#include <engine/Node.h>
#include <gtest/gtest.h>

namespace {

// Drives the actions by hand, without a scheduler: start() binds an action to the node, at() sets
// the elapsed fraction and finish() stops and releases it. The fixture holds one action at a time,
// so each start() needs its finish() before the next, or the earlier reference is lost. The node
// begins each test at (0, 0) and keeps its position from one action to the next.
class QVMoveActions : public testing::Test {
protected:
    void SetUp() override {
        engine::resetEngineForTests();
        node = new engine::Node;
    }
    // Gives back the reference from new while the engine is still set up, then resets the engine.
    void TearDown() override {
        node->release();
        engine::resetEngineForTests();
    }

    // Starts the action (retained by the caller's scope) and steps it to t.
    void start(engine::IntervalAction* action) {
        action->retain();
        m_action = action;
        action->startWithTarget(node);
    }
    // t is a fraction of the duration, not seconds: at(0.5f) on a two-second jump is one second
    // in.
    void at(float t) { m_action->update(t); }
    void finish() {
        m_action->stop();
        m_action->release();
        m_action = nullptr;
    }
    engine::Point position() const { return node->getPosition(); }

    engine::Node* node = nullptr;

private:
    engine::IntervalAction* m_action = nullptr;
};

// The do-while makes the two checks one statement. p is evaluated twice, so it must have no side
// effects.
#define EXPECT_POINT(p, X, Y)                                                                                          \
    do {                                                                                                               \
        EXPECT_FLOAT_EQ((p).x, X);                                                                                     \
        EXPECT_FLOAT_EQ((p).y, Y);                                                                                     \
    } while (0)

TEST_F(QVMoveActions, MoveToFollowsItsOwnLineWhateverMovesTheTargetBetweenSteps) {
    start(QVMoveTo::create(1.0f, engine::Point{100, 50}));
    at(0.5f);
    EXPECT_POINT(position(), 50, 25);
    node->setPosition(engine::Point{-300, 7}); // an outside move
    at(0.5f);
    // The same fraction gives the same point, (0, 0) plus half of (100, 50), though the node was
    // moved away. An action that added steps to the current position would end elsewhere.
    EXPECT_POINT(position(), 50, 25);
    node->setPosition(engine::Point{-300, 7});
    at(1.0f);
    EXPECT_POINT(position(), 100, 50);
    finish();
}

TEST_F(QVMoveActions, MoveByAndItsReverseReturnToTheStart) {
    node->setPosition(engine::Point{3, 4});
    QVMoveBy* move = QVMoveBy::create(1.0f, engine::Point{10, 0});
    // finish() drops the reference taken by start(). This extra one keeps the move alive for
    // reverse(), and is released at the end.
    move->retain();
    start(move);
    at(1.0f);
    EXPECT_POINT(position(), 13, 4);
    finish();
    start(move->reverse());
    at(1.0f);
    EXPECT_POINT(position(), 3, 4);
    finish();
    move->release();
}

TEST_F(QVMoveActions, JumpsHopAboveTheLineAndLandOnIt) {
    node->setPosition(engine::Point{5, 5});
    // Two hops of height 40 take half the time each: the tops are at 0.25 and 0.75, y = 5 + 40 =
    // 45, and the landings at 0.5 and 1.
    start(QVJumpBy::create(1.0f, engine::Point{0, 0}, 40, 2));
    const struct {
        float t;
        float y;
    } steps[] = {{0.25f, 45}, {0.5f, 5}, {0.75f, 45}, {1.0f, 5}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.t);
        at(step.t);
        EXPECT_POINT(position(), 5, step.y);
    }
    finish();

    // Starts from (5, 5), where the last jump landed. Halfway, x is 5 + 20 / 2 = 15 and y is 5 +
    // 10 = 15, the top of the single hop.
    start(QVJumpTo::create(2.0f, engine::Point{25, 5}, 10, 1));
    at(0.5f);
    EXPECT_POINT(position(), 15, 15);
    at(1.0f);
    EXPECT_POINT(position(), 25, 5);
    finish();
}

TEST_F(QVMoveActions, CopiesKeepClassDurationAndParameters) {
    QVJumpTo* jump = QVJumpTo::actionWithDuration(2.0f, engine::Point{25, 5}, 10, 3);
    // Copied before it was ever started, so the copy takes its start position from its own
    // startWithTarget().
    QVJumpTo* copy = jump->copyWithZone();
    EXPECT_FLOAT_EQ(copy->getDuration(), 2.0f);
    start(copy);
    at(1.0f);
    EXPECT_POINT(position(), 25, 5);
    finish();

    QVMoveTo* move = QVMoveTo::actionWithDuration(0.5f, engine::Point{8, 9})->clone();
    EXPECT_FLOAT_EQ(move->getDuration(), 0.5f);
    start(move);
    at(1.0f);
    EXPECT_POINT(position(), 8, 9);
    finish();
}

TEST_F(QVMoveActions, WithoutATargetNothingMoves) {
    engine::IntervalAction* actions[] = {
        QVMoveTo::create(1.0f, engine::Point{10, 10}),
        QVMoveBy::create(1.0f, engine::Point{10, 10}),
        QVJumpBy::create(1.0f, engine::Point{10, 10}, 5, 1),
        QVJumpTo::create(1.0f, engine::Point{10, 10}, 5, 1),
    };
    for (engine::IntervalAction* action : actions) {
        // The actions never get the node, so the main check is that neither update follows the
        // null target.
        action->startWithTarget(nullptr);
        action->update(0.5f);
        action->update(1.0f);
    }
    EXPECT_POINT(position(), 0, 0);
}

} // namespace
