// Timer rules: when callbacks come, how often, and what stops them.
#include "EngineTestSupport.h"

#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

using namespace engine;

namespace {

// The helpers work as a pair: run numbers the frames in a member, and the callback from recorder
// stores that number with the dt it was given. Tests that compare frame numbers must therefore
// advance time through run, not through the director directly.
class SchedulerRules : public enginetest::EngineTest {
protected:
    Scheduler& scheduler() { return *Director::instance().getScheduler(); }
    // Runs `frames` frames of dt and returns, per call, the frame number
    // (from 1) and the dt the callback got.
    std::vector<std::pair<int, float>> run(int frames, float dt) {
        // The loop counts in the member, not in a local, because the callbacks read it. The
        // returned list holds all calls since the test last cleared it, not just those of this
        // run.
        for (frame = 1; frame <= frames; ++frame) Director::instance().mainLoop(dt);
        return calls;
    }
    Scheduler::Callback recorder() {
        return [this](float dt) { calls.emplace_back(frame, dt); };
    }
    int frame = 0;
    std::vector<std::pair<int, float>> calls;
    // Only the address matters: it identifies the owner of a timer, and the value is not read.
    int target = 0; // any address serves as a target
};

std::vector<int> framesOf(const std::vector<std::pair<int, float>>& calls) {
    std::vector<int> f;
    for (const auto& c : calls) f.push_back(c.first);
    return f;
}

} // namespace

TEST_F(SchedulerRules, CallTimesFollowIntervalRepeatAndDelay) {
    struct Case {
        const char* what;
        float interval;
        unsigned repeat;
        float delay;
        float dt;
        int frames;
        std::vector<int> expected;
    };
    const unsigned forever = Scheduler::kRepeatForever;
    // Repeat counts the calls after the first, so 2 means three calls. With interval 0.25 and
    // frames of 0.1 the time reaches 0.3 on frame 3 and starts again from there, giving 3, 6, 9. A
    // delay takes the place of the first interval: with delay 0.2 and interval 0.1 the calls come
    // on frames 2 and 3.
    const Case cases[] = {
        {"interval 0 runs every frame", 0, forever, 0, 0.1f, 3, {1, 2, 3}},
        {"repeat 2 gives 3 calls", 0.25f, 2, 0, 0.1f, 12, {3, 6, 9}},
        {"repeat 0 gives one call", 0.1f, 0, 0, 0.1f, 4, {1}},
        {"repeat 2 at interval 0 gives 3 calls, one a frame", 0, 2, 0, 0.1f, 6, {1, 2, 3}},
        {"repeat 1 after a delay: the delay, then one interval", 0.1f, 1, 0.2f, 0.1f, 6, {2, 3}},
        {"delay first, then interval", 0.1f, forever, 0.35f, 0.1f, 6, {4, 5, 6}},
        {"one long frame gives one call, no burst", 0.1f, forever, 0, 1.0f, 3, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        calls.clear();
        scheduler().schedule(&target, "t", recorder(), c.interval, c.repeat, c.delay);
        EXPECT_EQ(framesOf(run(c.frames, c.dt)), c.expected) << c.what;
        // The cases share one target and one key, so a timer that runs forever has to go before
        // the next case starts.
        scheduler().unscheduleAllForTarget(&target);
    }
    EXPECT_EQ(scheduler().timerCount(), 0u);
}

TEST_F(SchedulerRules, CallbackGetsTheTimeSinceItsLastCall) {
    scheduler().schedule(&target, "t", recorder(), 0.25f);
    auto got = run(6, 0.1f);
    ASSERT_EQ(got.size(), 2u);
    // The callback gets the whole time gathered over three frames, 0.3, and neither the interval
    // of 0.25 nor the last frame's 0.1.
    EXPECT_NEAR(got[0].second, 0.3f, 1e-5);
    EXPECT_NEAR(got[1].second, 0.3f, 1e-5);
    scheduler().scheduleOnce(&target, "once", recorder(), 0);
    calls.clear();
    Director::instance().mainLoop(2.0f);
    // A one-shot with no delay still gets the full length of the frame it fires in. Using at makes
    // a missing call fail the test instead of reading past the end.
    EXPECT_FLOAT_EQ(calls.at(0).second, 2.0f); // the one-shot
}

TEST_F(SchedulerRules, WhatIsScheduledDuringAFrameWaitsForTheNextOne) {
    // From inside a timer: the one-shot waits, even with no delay.
    scheduler().scheduleOnce(
        &target, "outer",
        [this](float) {
            calls.emplace_back(frame, 0);
            scheduler().scheduleOnce(&target, "inner", recorder(), 0);
            scheduler().schedule(&target, "every", recorder(), 0);
        },
        0);
    // Frame 1 holds the outer entry alone. Frame 2 has both the inner one-shot and the repeating
    // timer, and frame 3 only the repeating one.
    EXPECT_EQ(framesOf(run(3, 0.1f)), (std::vector<int>{1, 2, 2, 3}));

    // From a per-frame update and from an action's step: the same.
    scheduler().unscheduleAllForTarget(&target);
    calls.clear();
    scheduler().scheduleUpdate(&target, 0, [this](float) {
        // The update runs on each frame, so it first checks that its one-shot is not already
        // waiting.
        if (!scheduler().isScheduled(&target, "fromUpdate"))
            scheduler().scheduleOnce(&target, "fromUpdate", recorder(), 0);
    });
    run(1, 0.1f);
    // Updates run ahead of timers within a frame, so a one-shot added by an update is the
    // likeliest to slip into the same frame. It must not.
    EXPECT_TRUE(calls.empty());
    // With the update gone nothing adds another one-shot, so the next frame can show exactly one
    // call.
    scheduler().unscheduleUpdate(&target);
    run(1, 0.1f);
    EXPECT_EQ(calls.size(), 1u);

    Scene* stage = Scene::create();
    Node* actor = Node::create();
    stage->addChild(actor);
    Director::instance().runWithScene(stage);
    // Puts the actor on stage before it gets its action; the action's first step then falls in the
    // next run.
    Director::instance().mainLoop(0);
    calls.clear();
    actor->runAction(Call::create([this] { scheduler().scheduleOnce(&target, "fromAction", recorder(), 0); }));
    run(1, 0.1f);
    EXPECT_TRUE(calls.empty());
    run(1, 0.1f);
    EXPECT_EQ(calls.size(), 1u);
    resetEngineForTests();

    // From a node entering the stage during the scene change.
    struct Eager : Node {
        // Set by the test before the scene runs, because the timer started on entering writes
        // through it.
        int* fired;
        void onEnter() override {
            Node::onEnter();
            scheduleOnce(
                "now", [this](float) { ++*fired; }, 0);
        }
    };
    int fired = 0;
    auto* eager = new Eager;
    eager->fired = &fired;
    Scene* scene = Scene::create();
    scene->addChild(eager);
    // The scene took its own reference when the node was added, so the one from new is given back
    // here.
    eager->release();
    Director::instance().runWithScene(scene);
    Director::instance().mainLoop(0.1f);
    // This frame performs the scene change, and the node enters and schedules during it. The
    // one-shot has to wait for the following frame like those above.
    EXPECT_EQ(fired, 0);
    Director::instance().mainLoop(0.1f);
    EXPECT_EQ(fired, 1);
}

TEST_F(SchedulerRules, UnscheduleFromInsideTheCallbackAndFromAnother) {
    int first = 0, second = 0;
    scheduler().schedule(
        &target, "first",
        [&](float) {
            ++first;
            // Removing the timer that is being called must be allowed. Both timers run every
            // frame, so without these two lines each would be called three times.
            scheduler().unschedule(&target, "first");
            scheduler().unschedule(&target, "second"); // later in this very frame: not called
        },
        0);
    scheduler().schedule(
        &target, "second", [&](float) { ++second; }, 0);
    run(3, 0.1f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(scheduler().isScheduled(&target, "first"));
}

TEST_F(SchedulerRules, NothingFiresWhileTheDirectorIsPausedOrTheTargetIs) {
    scheduler().schedule(&target, "t", recorder(), 0.1f);
    Director::instance().pause();
    EXPECT_TRUE(run(5, 0.1f).empty());
    Director::instance().resume();
    EXPECT_EQ(run(1, 0.1f).size(), 1u); // paused frames did not count time either

    // Per-frame updates and one-shots wait as well.
    calls.clear();
    int updates = 0;
    scheduler().scheduleUpdate(&target, 0, [&](float) { ++updates; });
    scheduler().scheduleOnce(&target, "once", recorder(), 0);
    Director::instance().pause();
    run(3, 0.1f);
    EXPECT_EQ(updates, 0);
    EXPECT_TRUE(calls.empty());
    Director::instance().resume();
    run(1, 0.1f);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(calls.size(), 2u); // the timer and the one-shot
    // Only the timer "t" should remain for the last part, so that the single call after resuming
    // is known to be its own.
    scheduler().unscheduleUpdate(&target);
    scheduler().unschedule(&target, "once");

    calls.clear();
    // Holds back this one target while the director keeps running frames.
    scheduler().pauseTarget(&target);
    EXPECT_TRUE(run(3, 0.1f).empty());
    scheduler().resumeTarget(&target);
    EXPECT_EQ(run(1, 0.1f).size(), 1u);
}

TEST_F(SchedulerRules, UpdatesRunByPriorityBeforeTimers) {
    std::vector<std::string> order;
    int a = 0, b = 0, c = 0;
    scheduler().schedule(
        &a, "timer", [&](float) { order.push_back("timer"); }, 0);
    scheduler().scheduleUpdate(&a, 5, [&](float) { order.push_back("a5"); });
    scheduler().scheduleUpdate(&b, -1, [&](float) { order.push_back("b-1"); });
    scheduler().scheduleUpdate(&c, 5, [&](float) { order.push_back("c5"); });
    Director::instance().mainLoop(0.1f);
    // Lower priorities run first, and a5 precedes c5 because equal priorities keep the order of
    // adding. The timer comes last although it was scheduled first.
    EXPECT_EQ(order, (std::vector<std::string>{"b-1", "a5", "c5", "timer"}));
    // Drops what belongs to this target and leaves the updates of others alone.
    scheduler().forgetTarget(&a);
    EXPECT_FALSE(scheduler().hasUpdate(&a));
    EXPECT_TRUE(scheduler().hasUpdate(&b));
}
