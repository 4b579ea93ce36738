// Milestones: progress, achievement, rewards, compound milestones and the
// table, against an in-memory persistence.
#include "GameDataTest.h"

#include <limits>
#include <stdexcept>

namespace gamedatatest {
namespace {

// Passed as a bound, these leave that side of a score open.
constexpr int kMin = NQS::ScoreInternal::kUnboundedMin;
constexpr int kMax = NQS::ScoreInternal::kUnboundedMax;

class Milestones : public GameDataTest {
protected:
    // Members initialise in declaration order, not in the order written here, so scores must stay
    // declared above table, which is built from it.
    Milestones() : scores(persistency, clock), table(scores, persistency, true) {}

    // Goes through the table's public face and returns a reference, so tests can compare addresses
    // with what was posted.
    NQS::ScoreInterface& score(const std::string& id) { return scores.face().getScore(id); }
    NQS::Milestone& milestone(const std::string& id) { return table.face().getMilestone(id); }

    struct Progress {
        int current, target;
        float percent;
    };
    // getProgress hands back its three results through reference arguments; this wraps them so
    // that a test can read them as one value.
    Progress progress(const std::string& id) {
        Progress p{};
        milestone(id).getProgress(p.current, p.target, p.percent);
        return p;
    }

    NQS::ScoresInternal scores;
    NQS::MilestonesInternal table;
};

TEST_F(Milestones, ASimpleMilestoneProgressesThenIsAchievedOnce) {
    // The argument order is id, initial value, diminishing flag, maximum, minimum: the upper bound
    // comes before the lower one. Here the score starts at 0, cannot fall below 0 and is open
    // upwards.
    scores.createScore("xp", 0, false, kMax, 0, false);
    table.createSimpleMilestone(params("first"), "xp", 100, false);
    clearRecords();

    score("xp").setValue(60);
    // The milestone handles the change before the score announces it, so MilestoneProgress
    // precedes ScoreChanged. The comparison is on the whole sequence, so an extra or reordered
    // post fails too.
    EXPECT_EQ(postedNames(), (std::vector<std::string>{"MilestoneProgress", "ScoreChanged"}));
    EXPECT_EQ(posts[0].object, static_cast<void*>(&milestone("first")));
    Progress p = progress("first");
    EXPECT_EQ(p.current, 60);
    EXPECT_EQ(p.target, 100);
    EXPECT_FLOAT_EQ(p.percent, 60.0f);

    posts.clear();
    // 130 overshoots the target of 100. Progress is capped there, so current reads 100 and not
    // 130, and the percentage stops at 100.
    score("xp").setValue(130);
    EXPECT_EQ(postedNames(), (std::vector<std::string>{"MilestoneProgress", "MilestoneAchieved", "ScoreChanged"}));
    p = progress("first");
    EXPECT_EQ(p.current, 100);
    EXPECT_EQ(p.target, 100);
    EXPECT_FLOAT_EQ(p.percent, 100.0f);
    EXPECT_TRUE(milestone("first").isPermanentlyAchieved());
    EXPECT_EQ(persistency.at("Milestone.first.Achieved"), "YES");

    posts.clear();
    // Falling to 50 and climbing back to 100 reaches the target a second time, yet the milestone
    // posts nothing: once permanently achieved it no longer reacts.
    score("xp").setValue(50);
    score("xp").setValue(100);
    EXPECT_EQ(postedNames(), (std::vector<std::string>{"ScoreChanged", "ScoreChanged"}));
}

TEST_F(Milestones, AScoreAlreadyPastTheTargetMustComeBackBeforeItCanReachIt) {
    // The stored value takes precedence over the initial 0, so the score is already at 130 when
    // the milestone with target 100 is created.
    persistency.values["Score.xp.Value"] = "130";
    scores.createScore("xp", 0, false, kMax, 0, false);
    table.createSimpleMilestone(params("late"), "xp", 100, false);
    clearRecords();

    // Moving from 130 to 150 stays above 100 throughout. Being past the target is not enough; a
    // change has to arrive at it or cross it from below, so there is no achievement and not even a
    // progress post.
    score("xp").setValue(150);
    EXPECT_EQ(postedNames(), std::vector<std::string>{"ScoreChanged"});
    EXPECT_FALSE(milestone("late").isPermanentlyAchieved());

    // Dropping to 90 puts the score back under the target, and the step from 90 to 100 then
    // arrives at it.
    score("xp").setValue(90);
    score("xp").setValue(100);
    EXPECT_TRUE(milestone("late").isPermanentlyAchieved());
}

// A score with no minimum can be set to the lowest int (the Java side does);
// the distance from the initial value no longer fits in an int.
TEST_F(Milestones, ProgressOfAScoreAtTheLowestIntIsFarBelowZero) {
    scores.createScore("up", 10, false, kMax, kMin, false);
    // The maximum is one below kMax so that setting kMax below has to be clamped, which the
    // expected current of kMax - 1 shows.
    scores.createScore("down", -10, true, kMax - 1, kMin, false);
    table.createSimpleMilestone(params("rise"), "up", 100, false);
    table.createSimpleMilestone(params("fall"), "down", -100, false);

    // Progress runs from the initial 10 to the target 100, a distance of 90. The lowest int lies
    // about 2147483658 below the start, so the result is near -2.39e9 percent. The difference has
    // to be taken in a type wider than int, or it would wrap round and come out positive.
    score("up").setValue(std::numeric_limits<int>::min());
    score("down").setValue(kMax);
    Progress rise = progress("rise");
    EXPECT_EQ(rise.current, kMin);
    EXPECT_LT(rise.percent, -1e9f);
    // The mirrored case: the score should fall from -10 to -100 but sits near the highest int,
    // again about 2.1e9 in the wrong direction over a distance of 90.
    Progress fall = progress("fall");
    EXPECT_EQ(fall.current, kMax - 1);
    EXPECT_LT(fall.percent, -1e9f);
}

TEST_F(Milestones, ARepeatableMilestoneWithScoreResetPaysOnEveryCycle) {
    scores.createScore("Currency", 0, false, kMax, kMin, false);
    scores.createScore("taps", 0, false, 100, 0, false);
    // A reward is a score id, an amount and a flag; with the flag true it is paid on achievement
    // without a call to applyRewards.
    NQS::MilestoneCommonConfigParams p = params("cycle", {{"Currency", 10, true}});
    p.isRepeatable = true;
    // The last argument asks for the bound score to be reset on achievement. Without it taps would
    // stay at 5 and the next cycle could not reach the target again from below.
    table.createSimpleMilestone(p, "taps", 5, true);

    for (int cycle = 1; cycle <= 3; ++cycle) {
        SCOPED_TRACE(cycle);
        for (int tap = 0; tap < 5; ++tap) {
            // The fifth tap reaches 5, which pays the reward and puts taps back to its initial 0
            // before increaseValue returns. After three cycles Currency holds 10 + 10 + 10 = 30.
            score("taps").increaseValue(1);
        }
        EXPECT_EQ(score("taps").getValue(), 0);
        EXPECT_EQ(score("Currency").getValue(), 10 * cycle);
        EXPECT_FALSE(milestone("cycle").isPermanentlyAchieved());
    }
    // A repeatable milestone must not store the achieved flag, since a stored flag would make it
    // count as finished in the next run.
    EXPECT_FALSE(persistency.has("Milestone.cycle.Achieved"));
}

TEST_F(Milestones, NonAutomaticRewardsArePaidOnceAfterAchievement) {
    scores.createScore("xp", 0, false, kMax, 0, false);
    scores.createScore("Currency", 0, false, kMax, kMin, false);
    scores.createScore("gems", 0, false, kMax, kMin, false);
    // One reward of each kind: Currency waits for applyRewards, gems is paid automatically.
    table.createSimpleMilestone(params("m", {{"Currency", 25, false}, {"gems", 3, true}}), "xp", 10, false);

    // Before the achievement applyRewards does nothing, so it cannot be used to collect early.
    milestone("m").applyRewards();
    EXPECT_EQ(score("Currency").getValue(), 0);

    // Arriving at 10 pays the 3 gems at once. The milestone does not count as rewarded while the
    // Currency part is outstanding.
    score("xp").setValue(10);
    EXPECT_EQ(score("gems").getValue(), 3);
    EXPECT_EQ(score("Currency").getValue(), 0);
    EXPECT_FALSE(milestone("m").wasRewarded());

    milestone("m").applyRewards();
    // The second call must change nothing: Currency stays at 25 instead of 50, and the gems
    // already paid are not paid again by either call.
    milestone("m").applyRewards();
    EXPECT_EQ(score("Currency").getValue(), 25);
    EXPECT_EQ(score("gems").getValue(), 3);
    EXPECT_TRUE(milestone("m").wasRewarded());
    EXPECT_EQ(persistency.at("Milestone.m.Rewarded"), "YES");
}

TEST_F(Milestones, RewardValueIsTheFirstPositiveRewardForTheScore) {
    scores.createScore("a", 0, false, kMax, kMin, false);
    scores.createScore("b", 0, false, kMax, kMin, false);
    scores.createScore("c", 0, false, kMax, kMin, false);
    scores.createScore("xp", 0, false, kMax, 0, false);
    // The rewards are held in a std::set, so they are visited in the set's order and not in the
    // order written here.
    table.createSimpleMilestone(params("m", {{"a", 5, true}, {"b", -2, true}, {"c", -7, true}}), "xp", 10, false);
    EXPECT_EQ(milestone("m").getRewardValue("a"), 5);
    // The negative amount for b is not reported, because the entry for c is looked at after it. A
    // negative amount comes back just when its entry is the last.
    EXPECT_EQ(milestone("m").getRewardValue("b"), 0);
    EXPECT_EQ(milestone("m").getRewardValue("c"), -7); // the last one looked at
    EXPECT_EQ(milestone("m").getRewardValue("xp"), 0);
}

TEST_F(Milestones, ACompoundMilestoneFollowsItsChildrenInOrder) {
    // One score per child, so each change moves exactly one child.
    for (const char* id : {"sa", "sb", "sc"}) {
        scores.createScore(id, 0, false, kMax, 0, false);
    }
    // Seeding the flag before creation makes a count as achieved from the start, so the compound
    // begins at 1 of 3, or 33.333 percent.
    persistency.values["Milestone.a.Achieved"] = "YES";
    table.createSimpleMilestone(params("a"), "sa", 1, false);
    table.createSimpleMilestone(params("b"), "sb", 1, false);
    table.createSimpleMilestone(params("c"), "sc", 2, false);
    // The children have to exist before the compound that names them, and their order in this list
    // is the order getChildMilestones returns.
    table.createCompoundMilestone(params("abc"), {"a", "b", "c"});

    Progress p = progress("abc");
    EXPECT_EQ(p.current, 1);
    EXPECT_EQ(p.target, 3);
    EXPECT_NEAR(p.percent, 33.333f, 0.001f);
    std::vector<NQS::Milestone*> children = milestone("abc").getChildMilestones();
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[1], &milestone("b"));
    // A compound milestone moves through its children and has no score of its own, so callers must
    // expect a null pointer here.
    EXPECT_EQ(milestone("abc").getBoundScore(), nullptr);
    EXPECT_EQ(milestone("b").getBoundScore(), &score("sb"));

    std::vector<int> compoundSteps;
    // The observer is called for every milestone that progresses, so it filters by address.
    // Progress is read inside the callback to show that the compound's count is already updated at
    // that moment.
    table.face().addMilestonesProgressObserver(this, [&](NQS::Milestone& m) {
        if (&m == &milestone("abc")) {
            compoundSteps.push_back(progress("abc").current);
        }
    });
    score("sc").setValue(1); // progress of a later child does not move it
    EXPECT_EQ(progress("abc").current, 1);
    // This achieves b and lifts the compound from 1 to 2. The next change takes sc from 1 to its
    // target 2, which achieves c and completes the compound in the same call.
    score("sb").setValue(1);
    EXPECT_FALSE(milestone("abc").isPermanentlyAchieved());
    score("sc").setValue(2);
    EXPECT_TRUE(milestone("abc").isPermanentlyAchieved());
    EXPECT_EQ(compoundSteps, (std::vector<int>{2, 3}));
    EXPECT_EQ(persistency.at("Milestone.abc.Achieved"), "YES");
    // The callback refers to locals of this test, while the table belongs to the fixture and lives
    // longer, so it must be removed before the locals go.
    table.face().removeMilestonesProgressObserver(this);
}

TEST_F(Milestones, ACompoundMilestoneAchievedInAnEarlierRunReadsComplete) {
    scores.createScore("s", 0, false, kMax, 0, false);
    for (const char* id : {"a", "b", "ab"}) {
        // The flags are stored before the milestones are created. The score itself stays at 0, so
        // the complete reading below can come just from the stored flags.
        persistency.values[std::string("Milestone.") + id + ".Achieved"] = "YES";
    }
    table.createSimpleMilestone(params("a"), "s", 1, false);
    table.createSimpleMilestone(params("b"), "s", 2, false);
    table.createCompoundMilestone(params("ab"), {"a", "b"});
    Progress p = progress("ab");
    EXPECT_EQ(p.current, 2);
    EXPECT_EQ(p.target, 2);
    EXPECT_FLOAT_EQ(p.percent, 100.0f);
}

TEST_F(Milestones, CreationProblemsAreAlertedAndLeaveNoTrace) {
    scores.createScore("s", 0, false, kMax, 0, false);
    table.createSimpleMilestone(params("a"), "s", 5, false);
    clearRecords();

    table.createSimpleMilestone(params("ghost"), "nosuch", 1, false);
    table.createCompoundMilestone(params("empty"), {});
    // One missing child refuses the whole compound, even though a exists.
    table.createCompoundMilestone(params("early"), {"a", "later"});
    table.createSimpleMilestone(params("a"), "s", 1, false);
    // An unknown score in a reward is handled differently from the cases above: it is alerted, but
    // the milestone is still created.
    table.createSimpleMilestone(params("r", {{"nosuch", 4, true}, {"s", 2, true}}), "s", 9, false);
    // Alerts are compared in call order and letter for letter, so a change of wording in the
    // messages has to be made here as well.
    EXPECT_EQ(alerts, (std::vector<std::string>{
                          alert("Trying to create milestone ghost bound to score nosuch, but the score doesn't exist."),
                          alert("Cannot create the milestone empty with empty sub-achievements list"),
                          alert("Coumpound milestone early defines a sub-milestone later, but later doesn't exist "
                                "yet."),
                          alert("Cannot add again milestone a. Already exists."),
                          alert("A reward in milestone r specifes unknown score nosuch."),
                      }));
    EXPECT_FALSE(table.exists("ghost"));
    EXPECT_FALSE(table.exists("empty"));
    EXPECT_FALSE(table.exists("early"));
    EXPECT_TRUE(table.exists("r"));
    EXPECT_EQ(milestone("r").getRewardValue("s"), 0); // the rewards stopped at the unknown score

    // The refused duplicate (target 1) is not bound to the score: reaching 1 achieves nothing.
    score("s").setValue(1);
    EXPECT_FALSE(milestone("a").isPermanentlyAchieved());
    // The first definition of a, with target 5, is still the one in force.
    score("s").setValue(5);
    EXPECT_TRUE(milestone("a").isPermanentlyAchieved());
}

TEST_F(Milestones, ResetClearsEverythingAndTheMainTableStaysInactive) {
    scores.createScore("s", 0, false, kMax, 0, false);
    table.createSimpleMilestone(params("a"), "s", 1, false);
    table.createSimpleMilestone(params("b"), "s", 2, false);
    // One step from 0 to 2 crosses the target of a at 1 and arrives at the target of b at 2, so
    // both are achieved.
    score("s").setValue(2);
    ASSERT_TRUE(milestone("b").isPermanentlyAchieved());

    table.face().reset();
    EXPECT_FALSE(milestone("a").isPermanentlyAchieved());
    // Reset removes the stored keys instead of writing another value to them.
    EXPECT_FALSE(persistency.has("Milestone.a.Achieved"));
    EXPECT_FALSE(persistency.has("Milestone.b.Achieved"));
    // Going to 0 first makes the next change pass both targets again. Nothing is achieved, because
    // after a reset this table's milestones no longer follow their score.
    score("s").setValue(0);
    score("s").setValue(2);
    EXPECT_FALSE(milestone("a").isPermanentlyAchieved());
    EXPECT_FALSE(milestone("b").isPermanentlyAchieved());
}

TEST_F(Milestones, AResetMilestoneWatchesItsScoreAgainOnceReactivated) {
    // Achieved in an earlier run, so not bound to its score at creation.
    persistency.values["Milestone.m.Achieved"] = "YES";
    scores.createScore("s", 0, false, kMax, 0, false);
    // This table is created with the flag false, unlike the fixture's table, and the test
    // activates its milestone by hand.
    NQS::MilestonesInternal pool(scores, persistency, false);
    pool.createSimpleMilestone(params("m"), "s", 3, false);
    NQS::MilestoneInternal& m = pool.getMilestone("m");

    // The order matters: reset clears the achievement loaded from the store, and activate then
    // ties the milestone to its score. The change from 0 to 3 is thereby seen and reaches the
    // target.
    m.reset();
    m.activate(clock.getUniversalTime());
    score("s").setValue(3);
    EXPECT_TRUE(m.isAchieved());
}

TEST_F(Milestones, WalkingSkipsHiddenMilestonesButIndexingDoesNot) {
    scores.createScore("s", 0, false, kMax, 0, false);
    NQS::MilestoneCommonConfigParams hidden = params("b");
    hidden.isHidden = true;
    // Created in the order c, b, a on purpose: walking and indexing both go by id, not by
    // creation.
    table.createSimpleMilestone(params("c"), "s", 1, false);
    table.createSimpleMilestone(hidden, "s", 1, false);
    table.createSimpleMilestone(params("a"), "s", 1, false);

    NQS::Milestone* first = table.face().getFirstMilestone();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getID(), "a");
    NQS::Milestone* second = table.face().getNextMilestone(first);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getID(), "c");
    // The end of the walk is a null pointer, while a null argument, as below, asserts instead of
    // starting over.
    EXPECT_EQ(table.face().getNextMilestone(second), nullptr);
    // Indexes start at 0 and count the hidden milestone: a is 0, b is 1, c is 2, so 3 is the first
    // index out of range.
    EXPECT_EQ(table.getMilestone(1u).getID(), "b");
    EXPECT_THROW(table.getMilestone(3u), std::logic_error);
    EXPECT_THROW(table.face().getMilestone("z"), std::logic_error);
    EXPECT_THROW(table.face().getNextMilestone(nullptr), std::logic_error);
}

} // namespace
} // namespace gamedatatest
