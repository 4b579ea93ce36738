#include "framework/common2d/GameClock.h"

#include "../FrameworkTest.h"
#include "core/qvzorb/QVDictionary.h"

#include <engine/Dictionary.h>
#include <engine/String.h>

#include <cmath>
#include <cstdlib>

namespace {

using Qv2dCommon::GameClock;
using Qv2dCommon::GameClockModel;
using Qv2dCommon::GameEventInfo;

struct Heard : Qv2dCommon::GameClockObserver {
    std::vector<int> seconds;
    std::vector<double> secondTimes;
    std::vector<std::string> events;
    std::vector<double> eventTimes;
    double overAt = -1;
    static double now() { return engine::Director::instance().getTotalTime(); }
    void notifyTimeIsChanged(int remaining) override {
        seconds.push_back(remaining);
        secondTimes.push_back(now());
    }
    void notiftyTimeIsOver() override { overAt = now(); }
    void notifyEvent(const std::string& name) override {
        events.push_back(name);
        eventTimes.push_back(now());
    }
};

class GameClockTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        srand48(7);
    }
    void TearDown() override {
        for (GameClock* clock : m_clocks) clock->release();
        FrameworkTest::TearDown();
    }
    // The clock kept past the frames' pool drains, as its game keeps it.
    GameClock* make(GameClockModel* m) {
        GameClock* clock = GameClock::create(m);
        if (clock != nullptr) {
            clock->retain();
            m_clocks.push_back(clock);
        }
        return clock;
    }
    std::vector<GameClock*> m_clocks;
    static GameClockModel* model(int gameTime, float endQuiet, float activity, float quiet) {
        GameClockModel* m = GameClockModel::create(static_cast<const engine::Dictionary*>(nullptr));
        m->setGameTime(gameTime);
        m->setEndQuietTime(endQuiet);
        m->setMinActivityLength(activity);
        m->setMaxActivityLength(activity);
        m->setMinQuietLength(quiet);
        m->setMaxQuietLength(quiet);
        return m;
    }
    static void run(float seconds) { frames(static_cast<int>(std::lround(seconds / 0.25f)), 0.25f); }
    static std::vector<std::string> names(const GameClock* clock) {
        std::vector<std::string> list;
        for (const auto& event : clock->getEventQueue()) list.push_back(event.name);
        return list;
    }
};

} // namespace

TEST_F(GameClockTest, CountsTheSecondsDown) {
    GameClock* clock = make(model(3, 0.5f, 1, 1));
    ASSERT_NE(clock, nullptr);
    Heard heard;
    clock->registerObserver(&heard);
    clock->start();
    clock->start(); // only once
    run(5);
    EXPECT_EQ(heard.seconds, (std::vector<int>{2, 1, 0}));
    ASSERT_EQ(heard.secondTimes.size(), 3u);
    EXPECT_NEAR(heard.secondTimes[1] - heard.secondTimes[0], 1.0, 1e-4);
    EXPECT_NEAR(heard.secondTimes[2] - heard.secondTimes[0], 2.0, 1e-4);
    EXPECT_NEAR(heard.overAt - heard.secondTimes[0], 3.0, 1e-4);
    EXPECT_NEAR(clock->getSecondsElapsedFromStart(), 3.0f, 1e-4);
    EXPECT_EQ(clock->getElapsedTimeFromEvent("never"), -1.0f);
}

// Each second is told in the frame that covers it, whatever the frame rate:
// what a frame runs past a second is not lost, so a level lasts its time.
// Without game events nothing but the seconds and the time over is told.
TEST_F(GameClockTest, KeepsTheSecondsAtEveryFrameRate) {
    struct Case {
        int gameTime;
        float frame; // seconds
    };
    for (const Case& c :
         {Case{3, 0.25f}, Case{3, 1.0f / 60}, Case{60, 1.0f / 60}, Case{60, 1.0f / 30}, Case{60, 0.25f}}) {
        SCOPED_TRACE(std::to_string(c.gameTime) + " s at " + std::to_string(1 / c.frame) + " frames a second");
        GameClock* clock = make(model(c.gameTime, 0.5f, 1, 1));
        Heard heard;
        clock->registerObserver(&heard);
        const double start = Heard::now();
        clock->start();
        frames(static_cast<int>(std::ceil((c.gameTime + 2) / c.frame)), c.frame);
        clock->unregisterObserver(&heard);
        ASSERT_EQ(heard.seconds.size(), static_cast<std::size_t>(c.gameTime));
        for (int i = 0; i < c.gameTime; ++i) {
            EXPECT_EQ(heard.seconds[static_cast<std::size_t>(i)], c.gameTime - 1 - i);
            EXPECT_NEAR(heard.secondTimes[static_cast<std::size_t>(i)] - start, i, c.frame + 1e-4) << i;
        }
        EXPECT_NEAR(heard.overAt - start, c.gameTime, c.frame + 1e-4);
        EXPECT_TRUE(heard.events.empty());
    }
}

// The end-time event is told only when the level runs on past its window.
TEST_F(GameClockTest, TellsTheEndTimeEventOnlyBeforeTheEndQuiet) {
    GameClock* clock = make(model(3, 0.5f, 1, 1));
    Heard heard;
    clock->registerObserver(&heard);
    const double start = Heard::now();
    clock->start();
    run(1);
    clock->addTime(2); // the first window now ends 2.5 s before the time is over
    run(6);
    clock->unregisterObserver(&heard);
    ASSERT_EQ(heard.events, (std::vector<std::string>{GameClock::kEndTimeEvent}));
    EXPECT_NEAR(heard.eventTimes[0] - start, 2.5, 0.25 + 1e-4);
    EXPECT_NEAR(heard.overAt - start, 5, 1e-4);
}

// Once an observer stops the clock, nothing more is told to anyone.
TEST_F(GameClockTest, NothingIsToldAfterStop) {
    struct Stopper : Qv2dCommon::GameClockObserver {
        GameClock* clock = nullptr;
        bool onEvent = false;
        std::vector<const Heard*> others;
        std::vector<std::size_t> toldAtStop; // seconds and events each other observer had heard
        void stop() {
            if (!toldAtStop.empty()) return;
            for (const Heard* heard : others) toldAtStop.push_back(heard->seconds.size() + heard->events.size());
            clock->stop();
        }
        void notifyTimeIsChanged(int remaining) override {
            if (!onEvent && remaining == 7) stop();
        }
        void notiftyTimeIsOver() override {}
        void notifyEvent(const std::string&) override {
            if (onEvent) stop();
        }
    };
    for (bool onEvent : {true, false}) {
        SCOPED_TRACE(onEvent ? "stopped by an event" : "stopped by a second");
        GameClockModel* m = model(10, 0.5f, 1, 0.5f);
        m->setGameEvent("star", GameEventInfo{-1, 6, false});
        GameClock* clock = make(m);
        Heard before;
        Heard after;
        Stopper stopper;
        stopper.clock = clock;
        stopper.onEvent = onEvent;
        stopper.others = {&before, &after};
        clock->registerObserver(&before);
        clock->registerObserver(&stopper);
        clock->registerObserver(&after);
        clock->start();
        run(2.5f);
        ASSERT_EQ(stopper.toldAtStop.size(), 2u);
        const float remaining = clock->getSecondsRemaining();
        clock->pause(); // ignored once stopped
        clock->resume();
        clock->start();
        run(12);
        clock->unregisterObserver(&before);
        clock->unregisterObserver(&after);
        EXPECT_EQ(before.seconds.size() + before.events.size(), stopper.toldAtStop[0]);
        EXPECT_EQ(after.seconds.size() + after.events.size(), stopper.toldAtStop[1]);
        EXPECT_FALSE(after.seconds.empty());
        if (!onEvent) {
            EXPECT_EQ(before.seconds.back(), 7);
        }
        EXPECT_LT(before.overAt, 0);
        EXPECT_FLOAT_EQ(clock->getSecondsRemaining(), remaining); // the clock holds still
    }
}

// Pausing right after an event (its successor armed inside the frame that
// told it) leaves every later event at its planned time, moved only by the
// pauses before it.
TEST_F(GameClockTest, PausesLeaveTheLaterEventsOnTime) {
    srand48(3);
    GameClockModel* m = model(20, 1, 1, 0.5f);
    m->setMaxActivityLength(2);
    m->setMaxQuietLength(1);
    m->setEventsVariance(50);
    m->setGameEvent("coin", GameEventInfo{-1, 12, false});
    GameClock* clock = make(m);
    std::vector<double> due;
    double at = 0;
    for (const auto& event : clock->getEventQueue()) due.push_back(at += event.delay);
    due.pop_back(); // the end-time event
    const float dt = 1.0f / 60;
    Heard heard;
    clock->registerObserver(&heard);
    const double start = Heard::now();
    clock->start();
    std::vector<double> pausedBefore; // seconds of pause before each event
    double paused = 0;
    while (heard.overAt < 0 && Heard::now() - start < 40) {
        const std::size_t told = heard.events.size();
        frame(dt);
        if (heard.events.size() == told) continue;
        for (std::size_t i = told; i < heard.events.size(); ++i) pausedBefore.push_back(paused);
        clock->pause();
        frames(20, dt);
        clock->resume();
        paused += 20 * static_cast<double>(dt);
    }
    clock->unregisterObserver(&heard);
    ASSERT_EQ(heard.eventTimes.size(), due.size());
    for (std::size_t i = 0; i < due.size(); ++i) {
        EXPECT_NEAR(heard.eventTimes[i] - start - pausedBefore[i], due[i] - dt / 2, dt / 2 + 1e-3) << i;
    }
    EXPECT_NEAR(heard.overAt - start, 20 + paused, dt + 1e-3);
}

TEST_F(GameClockTest, PlansTheLevelsEvents) {
    // Without events only the end-time event is planned, at the window's end.
    GameClock* empty = make(model(10, 2, 1, 1));
    ASSERT_EQ(empty->getEventQueue().size(), 1u);
    EXPECT_EQ(empty->getEventQueue()[0].name, GameClock::kEndTimeEvent);
    EXPECT_FLOAT_EQ(empty->getEventQueue()[0].delay, 8);

    auto* config = engine::Dictionary::create();
    auto* events = engine::Dictionary::create();
    auto* fixed = engine::Dictionary::create();
    fixed->setObject(engine::String::create("2"), "minNumberOfTimes");
    fixed->setObject(engine::String::create("2"), "maxNumberOfTimes");
    auto* plain = engine::Dictionary::create();
    plain->setObject(engine::String::create("3"), "maxNumberOfTimes");
    plain->setObject(engine::String::create("true"), "addInExtraTime");
    events->setObject(fixed, "fixed");
    events->setObject(plain, "plain");
    config->setObject(events, "gameEvents");
    config->setObject(engine::String::create("1"), "minActivityLength");
    config->setObject(engine::String::create("1"), "maxActivityLength");
    GameClockModel* m = GameClockModel::create(config);
    EXPECT_FLOAT_EQ(m->getEndQuietTime(), 0.5f);
    EXPECT_EQ(m->getGameEvents().at("plain").minNumberOfTimes, -1);
    EXPECT_TRUE(m->getGameEvents().at("plain").addInExtraTime);
    m->setGameTime(10);
    GameClock* clock = make(m);
    std::vector<std::string> planned = names(clock);
    EXPECT_EQ(std::count(planned.begin(), planned.end(), "fixed"), 2); // equal minimum and maximum
    EXPECT_EQ(std::count(planned.begin(), planned.end(), "plain"), 3);
    EXPECT_EQ(planned.back(), GameClock::kEndTimeEvent);
    float total = 0;
    for (const auto& event : clock->getEventQueue()) total += event.delay;
    EXPECT_NEAR(total, 9.5f, 1e-4); // the whole window, quiet time included

    // Extra time plans only the extra-time events, in proportion.
    clock->addTime(10);
    planned = names(clock);
    EXPECT_EQ(std::count(planned.begin(), planned.end(), "plain"), 6);
    EXPECT_EQ(std::count(planned.begin(), planned.end(), "fixed"), 2);
}

// A level's configuration read by the core's property-list reader gives the
// same model as the engine's dictionary.
TEST_F(GameClockTest, TheModelReadsTheCoresDictionaryToo) {
    const std::string text = "<plist><dict>"
                             "<key>eventsVariance</key><integer>7</integer>"
                             "<key>minActivityLength</key><real>1.5</real><key>maxActivityLength</key><real>2.5</real>"
                             "<key>minQuietLength</key><real>0.5</real><key>maxQuietLength</key><real>1</real>"
                             "<key>gameEvents</key><dict>"
                             "<key>star</key><dict><key>maxNumberOfTimes</key><integer>4</integer>"
                             "<key>addInExtraTime</key><true/></dict>"
                             "<key>bomb</key><dict><key>minNumberOfTimes</key><integer>1</integer>"
                             "<key>maxNumberOfTimes</key><integer>3</integer></dict>"
                             "</dict></dict></plist>";
    auto* config = qvzorb::QVDictionary::createWithContentsOfFile(text.c_str(), static_cast<unsigned>(text.size()));
    ASSERT_NE(config, nullptr);
    GameClockModel* m = GameClockModel::create(config);
    EXPECT_EQ(m->getEventsVariance(), 7);
    EXPECT_FLOAT_EQ(m->getMinActivityLength(), 1.5f);
    EXPECT_FLOAT_EQ(m->getMaxActivityLength(), 2.5f);
    EXPECT_FLOAT_EQ(m->getMinQuietLength(), 0.5f);
    EXPECT_FLOAT_EQ(m->getMaxQuietLength(), 1.0f);
    EXPECT_FLOAT_EQ(m->getEndQuietTime(), 0.5f); // the default
    EXPECT_EQ(m->getGameTime(), 0);              // set by the user, never read
    ASSERT_EQ(m->getGameEvents().size(), 2u);
    const GameEventInfo& star = m->getGameEvents().at("star");
    EXPECT_EQ(star.minNumberOfTimes, -1);
    EXPECT_EQ(star.maxNumberOfTimes, 4);
    EXPECT_TRUE(star.addInExtraTime);
    const GameEventInfo& bomb = m->getGameEvents().at("bomb");
    EXPECT_EQ(bomb.minNumberOfTimes, 1);
    EXPECT_EQ(bomb.maxNumberOfTimes, 3);
    EXPECT_FALSE(bomb.addInExtraTime);
}

TEST_F(GameClockTest, DropsEventsThatComeInTheEndQuietTime) {
    GameClockModel* m = model(4, 2, 1, 0);
    m->setGameEvent("star", GameEventInfo{-1, 3, false});
    GameClock* clock = make(m); // stars after 2/3, 4/3 and 2 s
    Heard heard;
    clock->registerObserver(&heard);
    clock->start();
    const std::size_t planned = clock->getEventQueue().size();
    clock->setSpeed(0.5f, 100);                        // at half speed: 4/3, 8/3 and 4 s
    EXPECT_EQ(clock->getEventQueue().size(), planned); // nothing planned for a slow-down
    run(6);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"star"}));
    // The other two are not lost without a word.
    EXPECT_TRUE(
        logged("GameClock: event star dropped: it came with 1.333 s left, within the end quiet time of 2.000 s"));
    EXPECT_TRUE(logged("GameClock: event star dropped: it came with 0.000 s left"));
    EXPECT_NEAR(clock->getElapsedTimeFromEvent("star"), 4.0f / 3, 0.26f);
    EXPECT_GE(heard.overAt, 0);
}

TEST_F(GameClockTest, ALongPauseShiftsNothing) {
    GameClock* clock = make(model(5, 0.5f, 1, 1));
    Heard heard;
    clock->registerObserver(&heard);
    clock->pause(); // not running: nothing
    EXPECT_EQ(clock->getState(), GameClock::idle);
    clock->start();
    run(1.5f);
    EXPECT_NEAR(clock->getSecondsRemaining(), 3.5f, 1e-4);
    clock->pause();
    clock->resume();
    clock->pause();
    run(100);
    EXPECT_NEAR(clock->getSecondsRemaining(), 3.5f, 1e-4);
    EXPECT_NEAR(clock->getSecondsElapsedFromStart(), 1.5f, 1e-4);
    EXPECT_EQ(heard.seconds, (std::vector<int>{4, 3}));
    clock->resume();
    run(0.75f);
    EXPECT_EQ(heard.seconds, (std::vector<int>{4, 3, 2}));
    run(5);
    EXPECT_EQ(heard.seconds, (std::vector<int>{4, 3, 2, 1, 0}));
    EXPECT_GE(heard.overAt, 0);
}

TEST_F(GameClockTest, ZeroPeriodLengthsStillFinish) {
    GameClockModel* m = model(4, 1, 0, 0);
    m->setGameEvent("e", GameEventInfo{-1, 2, false});
    GameClock* clock = make(m); // one activity period over the window
    ASSERT_NE(clock, nullptr);
    EXPECT_FLOAT_EQ(clock->getEventQueue()[0].delay, 1.5f);
    Heard heard;
    clock->registerObserver(&heard);
    clock->start();
    run(6);
    ASSERT_FALSE(heard.events.empty());
    EXPECT_EQ(heard.events[0], "e");
    EXPECT_GE(heard.overAt, 0);
    clock->unregisterObserver(&heard);
}

TEST_F(GameClockTest, SpeedsEventsUpForAWhile) {
    GameClockModel* m = model(20, 0.5f, 1, 1);
    m->setGameEvent("bonus", GameEventInfo{-1, 4, true});
    GameClock* clock = make(m);
    clock->start();
    const std::size_t planned = clock->getEventQueue().size();
    clock->setSpeed(2, 5); // 5 s at double speed uses 5 s more of the plan
    EXPECT_GT(clock->getEventQueue().size(), planned);
    clock->setSpeed(0, 1); // refused
    EXPECT_TRUE(logged("is not above 0"));
}

// Whole levels run through the frame loop: every planned event is told, in
// order, in the frame that covers its moment, and the last one closes its
// activity period, even where the sums round a hair past its end.
TEST_F(GameClockTest, TellsEveryPlannedEventOfAWindow) {
    struct Level {
        int gameTime;
        float endQuiet;
        float activity[2]; // min, max seconds
        float quiet[2];    // min, max seconds
        int variance;
        std::vector<std::pair<std::string, GameEventInfo>> events;
    };
    const Level twoStars{8, 1, {1, 1.5f}, {0.5f, 1}, 0, {{"star", {2, 2, false}}}};
    // Window 9.5 s: five pairs of 2 s, the last quiet cut to 0.5 s.
    const Level cutShort{10, 0.5f, {1, 1}, {1, 1}, 50, {{"star", {-1, 3, false}}, {"bomb", {1, 4, false}}}};
    // Window 18 s: nine whole pairs of 2 s.
    const Level wholePairs{20, 2, {1.5f, 1.5f}, {0.5f, 0.5f}, 100, {{"coin", {-1, 7, false}}}};
    // Window 11 s: four pairs of 3 s, the last quiet cut to 0.
    const Level noLastQuiet{12, 1, {2, 2}, {1, 1}, 20, {{"gem", {2, 6, false}}}};
    // Window 7 s: five pairs of 1.5 s, the last quiet cut to 0.
    const Level shortPairs{8, 1, {1, 1}, {0.5f, 0.5f}, 0, {{"star", {2, 2, false}}}};
    const Level busy{60, 3, {2, 4}, {1, 3}, 200, {{"apple", {-1, 20, false}}, {"pear", {5, 15, false}}}};
    struct Window {
        const char* what;
        const Level& level;
        long firstSeed;
        int seeds;
        float frame;           // seconds
        float lastActivityEnd; // seconds from the start; -1 when the draws decide it
    };
    const float sixty = 1.0f / 60;
    const std::vector<Window> windows = {
        {"two stars, the second closing the last period", twoStars, 7, 1, sixty, 6.8746f},
        {"the same at 4 frames a second", twoStars, 7, 1, 0.25f, 6.8746f},
        {"the same level, other draws", twoStars, 1, 40, sixty, -1},
        {"the last quiet cut short", cutShort, 1, 40, sixty, 9},
        {"whole periods fill the window", wholePairs, 1, 40, 1.0f / 30, 17.5f},
        {"the last activity ends with the window", noLastQuiet, 1, 40, sixty, 11},
        {"the same at 4 frames a second", shortPairs, 1, 40, 0.25f, 7},
        {"a long level with many events", busy, 1, 20, sixty, -1},
    };
    for (const Window& w : windows) {
        for (long seed = w.firstSeed; seed < w.firstSeed + w.seeds; ++seed) {
            SCOPED_TRACE(std::string(w.what) + ", seed " + std::to_string(seed));
            srand48(seed);
            const Level& level = w.level;
            GameClockModel* m = model(level.gameTime, level.endQuiet, level.activity[0], level.quiet[0]);
            m->setMaxActivityLength(level.activity[1]);
            m->setMaxQuietLength(level.quiet[1]);
            m->setEventsVariance(level.variance);
            for (const auto& [name, info] : level.events) m->setGameEvent(name, info);
            GameClock* clock = make(m);
            std::vector<std::string> planned;
            std::vector<double> due; // seconds from the start
            double at = 0;
            for (const auto& event : clock->getEventQueue()) {
                planned.push_back(event.name);
                due.push_back(at += event.delay);
            }
            ASSERT_GE(planned.size(), 2u);
            ASSERT_EQ(planned.back(), GameClock::kEndTimeEvent);
            EXPECT_NEAR(due.back(), level.gameTime - level.endQuiet, 1e-4);
            const double lastEvent = due[due.size() - 2];
            if (w.lastActivityEnd >= 0) {
                EXPECT_NEAR(lastEvent, w.lastActivityEnd, 1e-3);
            }
            EXPECT_LE(lastEvent, level.gameTime - level.endQuiet + 1e-4);

            Heard heard;
            clock->registerObserver(&heard);
            const double start = Heard::now();
            clock->start();
            frames(static_cast<int>(std::ceil(level.gameTime / w.frame)), w.frame);
            clock->unregisterObserver(&heard);
            // The end-time event closes the window where the end quiet
            // begins: it is not told.
            EXPECT_EQ(heard.events, std::vector<std::string>(planned.begin(), planned.end() - 1));
            for (std::size_t i = 0; i < heard.eventTimes.size() && i < due.size(); ++i) {
                // Callbacks see the time of their frame's start.
                EXPECT_NEAR(heard.eventTimes[i] - start, due[i] - w.frame / 2, w.frame / 2 + 1e-3) << planned[i];
            }
        }
    }
    EXPECT_FALSE(logged("dropped"));
}
