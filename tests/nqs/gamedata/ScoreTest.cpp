// Scores: clamping, write-through, notifications, percentages, the reach test
// and the table's rules, against an in-memory persistence.
#include "GameDataTest.h"

#include <stdexcept>

namespace gamedatatest {
namespace {

using Scores = GameDataTest;
// As a bound, each of these means no limit on that side; the percentage refuses scores that use
// one.
constexpr int kMin = NQS::ScoreInternal::kUnboundedMin;
constexpr int kMax = NQS::ScoreInternal::kUnboundedMax;

TEST_F(Scores, ValuesAreClampedWrittenThroughAndAnnouncedOnlyWhenTheyChange) {
    NQS::ScoresInternal table(persistency, clock);
    table.createScore("happy", 50, false, 100, 0, false);
    // Creating a score with nothing stored writes its initial value and the save time at once, but
    // announces nothing.
    EXPECT_EQ(persistency.at("Score.happy.Value"), "50");
    EXPECT_EQ(persistency.at("Score.happy.SaveTime"), "2014 3 7 9 5 0");
    NQS::ScoreInterface& score = table.face().getScore("happy");
    EXPECT_EQ(score.getValue(), 50);
    EXPECT_TRUE(posts.empty());

    clearRecords();
    // 9:05:00 plus 61 seconds is 9:06:01, so both the minute and the second of the save time must
    // change.
    qvzorb::TimeSource::advance(61);
    // 150 is clamped to the maximum of 100 before it is stored, and the previous value keeps the
    // 50 from before the change.
    score.setValue(150);
    EXPECT_EQ(score.getValue(), 100);
    EXPECT_EQ(table.getScore("happy").getPreviousValue(), 50);
    EXPECT_EQ(persistency.at("Score.happy.Value"), "100");
    EXPECT_EQ(persistency.at("Score.happy.SaveTime"), "2014 3 7 9 6 1");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].name, "ScoreChanged");
    EXPECT_EQ(posts[0].object, static_cast<void*>(&score));

    // Same clamped value: only the save time is written, nothing is posted.
    clearRecords();
    score.setValue(100);
    score.setValue(150);
    EXPECT_EQ(persistency.writes, (std::vector<std::string>{"save Score.happy.SaveTime", "save Score.happy.SaveTime"}));
    EXPECT_TRUE(posts.empty());

    // 100 - 500 would be -400; increaseValue clamps like setValue, so the score stops at its
    // minimum of 0.
    score.increaseValue(-500);
    EXPECT_EQ(score.getValue(), 0);
    EXPECT_EQ(persistency.at("Score.happy.Value"), "0");

    boost::posix_time::ptime saved;
    // The save time is read back as a date and time and still matches 9:06:01, since the clock has
    // not moved since.
    ASSERT_TRUE(score.getSaveTime(saved));
    EXPECT_EQ(saved,
              boost::posix_time::ptime(boost::gregorian::date(2014, 3, 7), boost::posix_time::time_duration(9, 6, 1)));
}

TEST_F(Scores, AStoredValueWinsAndIsClampedInMemoryOnly) {
    // The stored 120 lies above the maximum of 100. The score reads 100, but creation does not
    // write the correction back, so the store keeps 120.
    persistency.values["Score.happy.Value"] = "120";
    NQS::ScoresInternal table(persistency, clock);
    table.createScore("happy", 50, false, 100, 0, false);
    NQS::ScoreInterface& score = table.face().getScore("happy");
    EXPECT_EQ(score.getValue(), 100);
    EXPECT_EQ(persistency.at("Score.happy.Value"), "120");
    EXPECT_TRUE(persistency.writes.empty());

    // Moving a bound pulls the value along in memory, and nothing else.
    score.setMaxValue(10);
    EXPECT_EQ(score.getValue(), 10);
    // The minimum of 20 is now above the maximum of 10, and the value follows the bound that was
    // moved last.
    score.setMinValue(20);
    EXPECT_EQ(score.getValue(), 20);
    EXPECT_TRUE(persistency.writes.empty());
    EXPECT_TRUE(posts.empty());
}

TEST_F(Scores, ResetGoesBackToTheClampedInitialValue) {
    struct Case {
        int initial, min, max, expected;
    };
    // The initial value is clamped when the score is created: 200 becomes 100, -5 becomes 0, and
    // 50 is kept.
    for (const Case& c : {Case{200, 0, 100, 100}, Case{-5, 0, 100, 0}, Case{50, 0, 100, 50}}) {
        SCOPED_TRACE(c.initial);
        // Each case needs a store of its own. They share the id s, and a value stored by an
        // earlier case would take precedence over the next initial value.
        MemoryPersistency store;
        NQS::ScoresInternal table(store, clock);
        table.createScore("s", c.initial, false, c.max, c.min, false);
        NQS::ScoreInterface& score = table.face().getScore("s");
        EXPECT_EQ(score.getInitialValue(), c.expected);
        // Picks a value that differs from the expected one, so that the reset has something to
        // undo: 7 when 0 is expected, otherwise 1.
        score.setValue(c.expected == 0 ? 7 : 1);
        score.reset();
        EXPECT_EQ(score.getValue(), c.expected);
        // Reset also overwrites the previous value, so the 1 or 7 set just before is not left
        // behind as a past state.
        EXPECT_EQ(table.getScore("s").getPreviousValue(), c.expected);
    }
}

TEST_F(Scores, PercentageIsAWholeNumberAndRefusesUnboundedScores) {
    struct Case {
        int min, max, value;
        float percent;
        const char* alertText; // null: no alert
    };
    // 3 of 7 is 42.857 percent and is expected as 42: the fraction is cut off, not rounded. With
    // an open bound there is no range to measure against, so the result is 0 together with an
    // alert.
    const Case cases[] = {
        {0, 7, 3, 42.0f, nullptr},
        {0, 7, 7, 100.0f, nullptr},
        {-10, 10, -10, 0.0f, nullptr},
        {kMin, 100, 3, 0.0f, "Cannot get % value of score s. min value is MIN_INT"},
        {0, kMax, 3, 0.0f, "Cannot get % value of score s. max value is MAX_INT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
        // The alerts belong to the fixture and would otherwise carry over from the case before.
        alerts.clear();
        MemoryPersistency store;
        NQS::ScoresInternal table(store, clock);
        table.createScore("s", c.value, false, c.max, c.min, false);
        EXPECT_EQ(table.face().getScore("s").getPercentValue(), c.percent);
        if (c.alertText == nullptr) {
            EXPECT_TRUE(alerts.empty());
        } else {
            EXPECT_EQ(alerts, std::vector<std::string>{alert(c.alertText)});
        }
    }
}

TEST_F(Scores, AChangeReachesATargetWhenItArrivesAtOrCrossesIt) {
    struct Case {
        bool diminishing;
        int target, previous, value;
        bool reached;
    };
    // An ascending score reaches the target when previous <= target <= value, a diminishing one
    // when previous >= target >= value. Leaving the target counts, as in 10 to 12 for target 10,
    // but coming back to it from the wrong side does not, as in 12 to 10.
    const Case cases[] = {
        {false, 10, 8, 10, true},   {false, 10, 10, 12, true}, {false, 10, 11, 12, false}, {false, 10, 8, 9, false},
        {false, 10, 12, 10, false}, {false, 10, 5, 20, true},  {true, 0, 2, 0, true},      {true, 0, 0, -1, true},
        {true, 0, -1, -2, false},   {true, 0, 3, 1, false},    {true, 0, -3, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.diminishing ? "diminishing " : "ascending ") + std::to_string(c.previous) + " -> " +
                     std::to_string(c.value));
        MemoryPersistency store;
        NQS::ScoresInternal table(store, clock);
        // Open bounds keep the negative values of the cases from being clamped, and 1000 differs
        // from each of them, so the first setValue is a real change.
        table.createScore("s", 1000, c.diminishing, kMax, kMin, false);
        NQS::ScoreInternal& score = table.getScore("s");
        // The first call sets up the previous value; the second is the change that didReachValue
        // judges.
        score.setValue(c.previous);
        score.setValue(c.value);
        EXPECT_EQ(score.didReachValue(c.target), c.reached);
    }
}

TEST_F(Scores, TheTableRefusesDuplicatesAndCrossedBoundsAndAssertsOnUnknownIds) {
    NQS::ScoresInternal table(persistency, clock);
    table.createScore("Currency", 5, false, 100, 0, false);
    table.face().getScore("Currency").setValue(40);
    // The refused duplicate carries a maximum of 10. Had it replaced the score or its bounds, the
    // value of 40 or the maximum of 100 would be lost.
    table.createScore("Currency", 7, false, 10, 0, false);
    EXPECT_EQ(alerts, std::vector<std::string>{alert("Cannot add again score Currency. Already exists.")});
    EXPECT_EQ(table.face().getScore("Currency").getValue(), 40);
    EXPECT_EQ(table.face().getScore("Currency").getMaxValue(), 100);

    alerts.clear();
    // The maximum comes before the minimum in the arguments, so this is maximum 0 and minimum 100.
    // The crossed bounds are alerted, yet the score is still created and keeps its 500 unclamped.
    table.createScore("odd", 500, false, 0, 100, false);
    EXPECT_EQ(alerts, std::vector<std::string>{alert("Min value is bigger then Max value for score odd")});
    EXPECT_EQ(table.face().getScore("odd").getValue(), 500);

    // Currency and odd; the duplicate added nothing.
    EXPECT_EQ(table.size(), 2u);
    EXPECT_FALSE(table.exists("never"));
    try {
        table.face().getScore("never");
        FAIL() << "no assertion";
    } catch (const std::logic_error& e) {
        // The exception text holds the failed condition, so renaming the variables in that lookup
        // breaks this test.
        EXPECT_NE(std::string(e.what()).find("(itr != m_scores.end())"), std::string::npos) << e.what();
    }
}

TEST_F(Scores, TableResetRunsInIdOrder) {
    NQS::ScoresInternal table(persistency, clock);
    // Created as b, then a, so that id order and creation order differ.
    table.createScore("b", 1, false, 100, 0, false);
    table.createScore("a", 2, false, 100, 0, false);
    table.face().getScore("a").setValue(50);
    table.face().getScore("b").setValue(50);
    // Setting both scores to 50 has already posted twice; those posts must not be counted with the
    // two from the reset.
    posts.clear();
    table.face().reset();
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[0].object, static_cast<void*>(&table.face().getScore("a")));
    EXPECT_EQ(posts[1].object, static_cast<void*>(&table.face().getScore("b")));
    EXPECT_EQ(persistency.at("Score.a.Value"), "2");
    EXPECT_EQ(persistency.at("Score.b.Value"), "1");
}

TEST_F(Scores, ChangeCallbacksRunPerOwnerAfterTheNotificationOnlyOnAChange) {
    NQS::ScoresInternal table(persistency, clock);
    table.createScore("happy", 50, false, 100, 0, false);
    NQS::Scores& scores = table.face();
    // The addresses of the elements serve as owner keys. Within one array they have a defined
    // order, so the order of the calls can be predicted.
    int owners[2] = {};
    std::vector<std::string> calls;
    // Makes a callback that notes who was called and with which value. It expects exactly one post
    // so far, so posts must be cleared before each change that should call it.
    auto record = [&](const char* who) {
        return [&calls, &scores, this, who](NQS::ScoreInterface& score) {
            EXPECT_EQ(&score, &scores.getScore("happy"));
            // The notification went out first.
            EXPECT_EQ(posts.size(), 1u);
            calls.push_back(std::string(who) + " " + std::to_string(score.getValue()));
        };
    };
    // The higher address is registered first, so the expected order, first and then second, shows
    // that calls go by owner and not by time of registration.
    EXPECT_TRUE(scores.addScoresChangeObserver(&owners[1], record("second")));
    EXPECT_TRUE(scores.addScoresChangeObserver(&owners[0], record("first")));
    // Refused: the same owner again, no owner, no callback.
    EXPECT_FALSE(scores.addScoresChangeObserver(&owners[0], record("again")));
    EXPECT_FALSE(scores.addScoresChangeObserver(nullptr, record("none")));
    EXPECT_FALSE(scores.addScoresChangeObserver(&owners[1], NQS::ScoreChangeCallback()));

    posts.clear();
    scores.getScore("happy").setValue(60);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 60", "second 60"}));

    // No change, no call; a removed owner is not called again.
    calls.clear();
    posts.clear();
    scores.getScore("happy").setValue(60);
    scores.removeScoresChangeObserver(&owners[0]);
    // Removing an owner that is no longer registered has no effect.
    scores.removeScoresChangeObserver(&owners[0]);
    scores.getScore("happy").setValue(70);
    EXPECT_EQ(calls, (std::vector<std::string>{"second 70"}));
}

} // namespace
} // namespace gamedatatest
