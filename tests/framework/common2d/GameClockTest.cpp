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
