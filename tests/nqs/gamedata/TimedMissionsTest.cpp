// Timed missions: drawing, the period boundaries in universal time, restarts
// and the repair of a restored set that no longer fits the configuration.
#include "GameDataTest.h"

#include "nqs/gamedata/TimedMissions.h"

#include <cstdlib>
#include <ctime>
#include <memory>
#include <set>

namespace gamedatatest {
namespace {

using boost::posix_time::hours;
using boost::posix_time::ptime;

// What one run of the app holds: the score "s" and a daily set whose pool
// missions m1..mN all watch it.
struct AppRun {
    // The set is built on the scores, so scores must stay the first member. Destruction runs the
    // other way round, and the set goes before the scores it watches.
    AppRun(MemoryPersistency& persistency, NQS::Clock& clock)
        : scores(persistency, clock), set(hours(24), scores, persistency, clock) {}
    NQS::ScoresInternal scores;
    NQS::TimedMissionsInternal set;
};

class TimedMissions : public GameDataTest {
protected:
    // The fixed seed makes numbers drawn from the drand48 family repeat from run to run. The base
    // SetUp has to run as well, since the tests rely on its starting state.
    void SetUp() override {
        GameDataTest::SetUp();
        srand48(11);
    }

    // A start of the app over this test's persistence: the pool (the ids in
    // hiddenIds hidden), then the restore of the stored period.
    std::unique_ptr<AppRun> start(unsigned poolSize, unsigned activeCount, std::set<std::string> hiddenIds = {}) {
        // Returned by pointer so that a test can end a run with reset() and start another over the
        // same persistence, as a restart of the app would.
        auto run = std::make_unique<AppRun>(persistency, clock);
        run->scores.createScore("s", 0, false, 1000, 0, false);
        run->set.setActiveMissionsCount(activeCount);
        for (unsigned i = 1; i <= poolSize; ++i) {
            // Targets follow the number in the id, m1 at 101 and m5 at 105, all within the score's
            // maximum of 1000.
            NQS::MilestoneCommonConfigParams p = params("m" + std::to_string(i));
            p.isHidden = hiddenIds.count(p.id) != 0;
            run->set.pool().createSimpleMilestone(p, "s", 100 + static_cast<int>(i), false);
        }
        // Comes last because a restore can bring back only missions that are already in the pool,
        // and it needs the active count to be set.
        run->set.restoreActiveMissions();
        return run;
    }

    // Ids of the pool's active missions with their stored activation texts.
    std::map<std::string, std::string> active(AppRun& run) {
        // Goes through the pool by index rather than through the face, so hidden missions are
        // found too.
        NQS::TimedMissionsInternal& set = run.set;
        std::map<std::string, std::string> found;
        for (unsigned i = 0; i < set.getPoolSize(); ++i) {
            NQS::MilestoneInternal& mission = set.pool().getMilestone(i);
            if (mission.isActive()) {
                found[mission.getID()] = persistency.at("Milestone." + mission.getID() + ".Activation");
            }
        }
        return found;
    }

    // The visible active missions, as the screens walk them.
    static std::vector<std::string> walk(NQS::TimedMissions& set) {
        std::vector<std::string> ids;
        for (NQS::Milestone* m = set.getFirstActiveMilestone(); m != nullptr; m = set.getNextActiveMilestone(m)) {
            ids.push_back(m->getID());
        }
        return ids;
    }
};

TEST_F(TimedMissions, ADailySetDrawsOncePerUniversalDay) {
    auto daily = start(5, 2);
    // The count is the configured one; it is 2 before anything has been drawn. Missions become
    // active only with the first updateMissions.
    EXPECT_EQ(daily->set.face().getActiveMissionsCount(), 2u);
    EXPECT_TRUE(active(*daily).empty());

    daily->set.updateMissions();
    std::map<std::string, std::string> first = active(*daily);
    ASSERT_EQ(first.size(), 2u);
    for (const auto& entry : first) {
        EXPECT_EQ(entry.second, "2014 3 7 9 5 0") << entry.first;
    }
    EXPECT_EQ(walk(daily->set.face()).size(), 2u);

    qvzorb::TimeSource::set(utc(2014, 3, 7, 23, 59, 59));
    // Empties the record of writes, so that the check below proves an update within the period
    // stores nothing.
    persistency.writes.clear();
    daily->set.updateMissions();
    EXPECT_EQ(active(*daily), first);
    EXPECT_TRUE(persistency.writes.empty());

    qvzorb::TimeSource::set(utc(2014, 3, 8, 0, 0, 0));
    daily->set.updateMissions();
    std::map<std::string, std::string> second = active(*daily);
    ASSERT_EQ(second.size(), 2u);
    for (const auto& entry : second) {
        EXPECT_EQ(entry.second, "2014 3 8 0 0 0") << entry.first;
    }
    // The second draw may pick a mission of the first again, so only those left out must have lost
    // their activation time.
    for (const auto& entry : first) {
        if (second.count(entry.first) == 0) {
            EXPECT_FALSE(persistency.has("Milestone." + entry.first + ".Activation")) << entry.first;
        }
    }
}

TEST_F(TimedMissions, PeriodsEndAtMidnightSundayAndTheTurnOfTheMonth) {
    struct Case {
        const char* name;
        int durationHours;
        std::time_t drawn, lastActive, firstExpired;
    };
    // Day, week and month follow the calendar, not the hours passed: the monthly set drawn at noon
    // on 31 January ends 12 hours later, not after 744. A span of any other length counts from the
    // draw and still holds at its exact end, so 10:00 plus 2 hours is active at 12:00:00 and
    // expired at 12:00:01.
    const Case cases[] = {
        {"daily", 24, utc(2014, 3, 7, 23, 59), utc(2014, 3, 7, 23, 59, 59), utc(2014, 3, 8)},
        // 2 March 2014 is a Sunday.
        {"weekly", 168, utc(2014, 3, 2, 0, 0, 1), utc(2014, 3, 8, 23, 59, 59), utc(2014, 3, 9)},
        {"monthly", 744, utc(2014, 1, 31, 12), utc(2014, 1, 31, 23, 59, 59), utc(2014, 2, 1)},
        {"other span", 2, utc(2014, 3, 7, 10), utc(2014, 3, 7, 12), utc(2014, 3, 7, 12, 0, 1)},
    };
    // The edges are universal time whatever the device's zone (10 hours
    // behind, 9 hours ahead).
    for (const char* zone : {"UTC0", "XST10", "YST-9"}) {
        // The C library takes up a changed TZ for certain only after tzset.
        setenv("TZ", zone, 1);
        tzset();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " in " + zone);
            // Nothing is drawn here: isMissionExpired gets the time of the draw as its argument
            // and compares it with the clock, so an empty pool is enough.
            NQS::ScoresInternal scores(persistency, clock);
            NQS::TimedMissionsInternal set(hours(c.durationHours), scores, persistency, clock);
            ptime drawn = boost::posix_time::from_time_t(c.drawn);
            qvzorb::TimeSource::set(c.lastActive);
            EXPECT_FALSE(set.isMissionExpired(drawn));
            qvzorb::TimeSource::set(c.firstExpired);
            EXPECT_TRUE(set.isMissionExpired(drawn));
        }
    }
    // Leaves a zone of UTC for the tests that run after this one in the same process.
    setenv("TZ", "UTC", 1);
    tzset();
}

TEST_F(TimedMissions, ARestartBringsBackTheSameSetAndItsProgress) {
    auto before = start(5, 2);
    before->set.updateMissions();
    std::map<std::string, std::string> drawn = active(*before);
    before.reset();

    // 10:05 on the same day, so the period still runs. The activation texts must keep saying 9:05,
    // which a new draw would change.
    qvzorb::TimeSource::advance(3600);
    auto after = start(5, 2);
    persistency.writes.clear();
    after->set.updateMissions();
    EXPECT_EQ(active(*after), drawn);

    // Still watched by their score: reaching every target achieves both.
    after->scores.getScore("s").setValue(1000);
    for (const auto& entry : drawn) {
        EXPECT_TRUE(after->set.pool().getMilestone(entry.first).isAchieved()) << entry.first;
    }
}

TEST_F(TimedMissions, ARestoredSetThatNoLongerFitsIsDrawnAnew) {
    struct Case {
        const char* name;
        unsigned poolSize, countBefore, countAfter;
        size_t activeAfter;
    };
    // The number expected after the restart is the smaller of the new count and the pool size: a
    // count of 9 over 4 missions gives 4. In the last case the first run draws nothing, so there
    // is no stored set to repair.
    const Case cases[] = {
        {"count raised", 5, 2, 3, 3},
        {"count lowered", 5, 3, 1, 1},
        {"count beyond the pool", 4, 2, 9, 4},
        {"first draw beyond the pool", 3, 0, 5, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        persistency.values.clear();
        qvzorb::TimeSource::set(utc(2014, 3, 7, 9, 5, 0));
        auto before = start(c.poolSize, c.countBefore);
        before->set.updateMissions();
        before.reset();

        // Still the same day, so expiry cannot explain a new draw. The 10:00 activation time tells
        // the new set from the one drawn at 9:05.
        qvzorb::TimeSource::set(utc(2014, 3, 7, 10, 0, 0));
        auto after = start(c.poolSize, c.countAfter);
        after->set.updateMissions();
        std::map<std::string, std::string> now = active(*after);
        EXPECT_EQ(now.size(), c.activeAfter);
        for (const auto& entry : now) {
            EXPECT_EQ(entry.second, "2014 3 7 10 0 0") << entry.first;
        }
        // Only the new set keeps activation times.
        size_t stored = 0;
        // Counts the keys of the whole store, which also catches leftovers of missions no longer
        // active: lowering the count from 3 to 1 must leave a single activation time.
        for (const auto& value : persistency.values) {
            stored += value.first.find(".Activation") != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(stored, c.activeAfter);
    }
}

TEST_F(TimedMissions, HiddenMissionsCountButAreNotWalked) {
    // Drawing 3 out of 3 takes the whole pool, so the result does not depend on chance.
    auto run = start(3, 3, {"m2"});
    run->set.updateMissions();
    EXPECT_EQ(active(*run).size(), 3u);
    EXPECT_EQ(walk(run->set.face()), (std::vector<std::string>{"m1", "m3"}));

    // A restart keeps the hidden one in the period too.
    std::map<std::string, std::string> drawn = active(*run);
    run.reset();
    qvzorb::TimeSource::advance(60);
    auto again = start(3, 3, {"m2"});
    again->set.updateMissions();
    EXPECT_EQ(active(*again), drawn);
}

// With nothing active the walk has to begin with null, which ends a screen's loop at once. The
// pool itself keeps its size.
TEST_F(TimedMissions, ACountOfZeroDrawsNothing) {
    auto run = start(3, 0);
    run->set.updateMissions();
    EXPECT_TRUE(active(*run).empty());
    EXPECT_EQ(run->set.face().getFirstActiveMilestone(), nullptr);
    EXPECT_EQ(run->set.face().getPoolSize(), 3u);
}

} // namespace
} // namespace gamedatatest
