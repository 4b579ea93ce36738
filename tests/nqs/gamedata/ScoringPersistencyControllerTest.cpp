// The game data's keys and texts in the Java side's key/value store, and the
// whole path from a score change to the store.
#include "GameDataTest.h"
#include "JvmHarness.h"

#include "nqs/gamedata/GameDataManager.h"
#include "nqs/gamedata/ScoringPersistencyController.h"
#include "nqs/jni/KeyValueStorage.h"
#include "core/log/qvLog.h"

#include <android/log_sink.h>

#include "engine/Dictionary.h"
#include "engine/PropertyList.h"

namespace gamedatatest {
namespace {

using boost::posix_time::ptime;
using boost::posix_time::time_duration;

// The controller writes through a KeyValueStorage into the state kept by the test's Java side,
// while the two helpers reach the same state directly. A test can therefore check the raw text a
// save leaves behind, or plant raw text for a load to read.
class KeyValuePersistence : public GameDataTest {
protected:
    // Tests give the key as the controller knows it: "Score.xp.Value" is looked up under
    // "KeyValueStorage.Pet.1.DefaultUser.Score.xp.Value". An empty optional means the key is
    // absent, which is not the same as a stored empty text.
    static std::optional<std::string> stored(const std::string& key) {
        return javatest::state("KeyValueStorage.Pet.1.DefaultUser." + key);
    }
    // Bypasses the controller, so that its loads can meet texts such as "12abc" that saving an int
    // would not produce.
    static void store(const std::string& key, const std::string& text) {
        javatest::setState("KeyValueStorage.Pet.1.DefaultUser." + key, text);
    }

    // Must stay declared above the controller, which is built from it: members are constructed in
    // the order of their declaration.
    NQS::KeyValueStorage storage;
    NQS::ScoringPersistencyController controller{storage};
};

TEST_F(KeyValuePersistence, ScoreValuesAndTimesUseTheirKeysAndTexts) {
    controller.saveScore("Currency", -5);
    EXPECT_EQ(stored("Score.Currency.Value"), "-5");
    int value = 0;
    EXPECT_TRUE(controller.loadScore("Currency", value));
    EXPECT_EQ(value, -5);

    // The 750 milliseconds are there to be lost: the text holds six unpadded numbers, year to
    // second, so the time read back equals 9:05:00 exactly.
    ptime saved(boost::gregorian::date(2014, 3, 7), time_duration(9, 5, 0) + boost::posix_time::milliseconds(750));
    controller.saveScoreSaveTime("Currency", saved);
    controller.saveRestockTime("Currency", saved);
    EXPECT_EQ(stored("Score.Currency.SaveTime"), "2014 3 7 9 5 0");
    EXPECT_EQ(stored("Score.Currency.RestockTime"), "2014 3 7 9 5 0");
    ptime read;
    ASSERT_TRUE(controller.loadScoreSaveTime("Currency", read));
    EXPECT_EQ(read, ptime(boost::gregorian::date(2014, 3, 7), time_duration(9, 5, 0)));

    // Resetting a score forgets its value only.
    controller.resetScore("Currency");
    // 42 is a marker: a load that returns false must leave the caller's variable as it was, since
    // callers put their default there first.
    value = 42;
    EXPECT_FALSE(controller.loadScore("Currency", value));
    EXPECT_EQ(value, 42);
    EXPECT_TRUE(stored("Score.Currency.SaveTime").has_value());

    controller.deleteRestockTime("Currency");
    EXPECT_FALSE(controller.loadRestockTime("Currency", read));
    EXPECT_FALSE(stored("Score.Currency.RestockTime").has_value());
}

// Boost keeps a ptime as a count of ticks and checks the range of the year only when the count is
// broken into a date. Both times below can thus be computed, and it is the formatting that could
// throw; it has to clamp to the nearest time that has a date.
TEST_F(KeyValuePersistence, ATimeBeyondTheDatesTheGameCanHoldIsStoredAsTheLastOne) {
    // A restock time far after the latest "now" the clock gives.
    ptime late = ptime(boost::gregorian::date(9998, 12, 31)) + boost::posix_time::hours(24 * 365 * 70);
    // 365 days before the first date Boost supports, which gives 1 January 1399.
    ptime early = ptime(boost::gregorian::date(1400, 1, 1)) - boost::posix_time::hours(24 * 365);
    std::string lateText, earlyText;
    EXPECT_NO_THROW(lateText = NQS::ScoringPersistencyController::formatTimeStamp(late));
    EXPECT_NO_THROW(earlyText = NQS::ScoringPersistencyController::formatTimeStamp(early));
    EXPECT_EQ(lateText, "9999 12 31 23 59 59");
    EXPECT_EQ(earlyText, "1400 1 1 0 0 0");
}

TEST_F(KeyValuePersistence, MilestoneFlagsAreYesAndAnythingElseIsNo) {
    controller.saveMilestoneCompletion("m");
    controller.saveMilestoneRewarded("m");
    controller.saveMilestoneActivationTime("m", ptime(boost::gregorian::date(2015, 12, 31), time_duration(23, 0, 9)));
    EXPECT_EQ(stored("Milestone.m.Achieved"), "YES");
    EXPECT_EQ(stored("Milestone.m.Rewarded"), "YES");
    EXPECT_EQ(stored("Milestone.m.Activation"), "2015 12 31 23 0 9");

    // The first three cases start from the opposite of the expected value, so they pass only if
    // the load wrote the flag. With nothing stored, both initial values must survive, so the load
    // has to leave the flag alone.
    struct Case {
        const char* text; // null: nothing stored
        bool initial, expected;
    };
    for (const Case& c : {Case{"YES", false, true}, Case{"yes", true, false}, Case{"", true, false},
                          Case{nullptr, true, true}, Case{nullptr, false, false}}) {
        SCOPED_TRACE(c.text ? c.text : "absent");
        // Without this the null cases, which store nothing, would read the text of the case before
        // them.
        javaside::clearState();
        if (c.text != nullptr) {
            store("Milestone.f.Achieved", c.text);
            store("Milestone.f.Rewarded", c.text);
        }
        bool achieved = c.initial;
        bool rewarded = c.initial;
        controller.loadMilestoneCompletion("f", achieved);
        controller.loadMilestoneRewardStatus("f", rewarded);
        EXPECT_EQ(achieved, c.expected);
        EXPECT_EQ(rewarded, c.expected);
    }

    // The loop's clearing also removed the flags saved for "m" above, so just this one key exists
    // when the reset runs. The reset is still expected to ask for all three deletes, in the order
    // listed below.
    store("Milestone.m.Achieved", "YES");
    // Forgets earlier calls, so that the deletes collected below are those of the reset alone.
    javatest::clearCalls();
    controller.resetMilestone("m");
    std::vector<std::string> deleted;
    for (const javatest::JavaCall& call : javatest::callsTo("KeyValueStorage", "deleteKeyValue")) {
        deleted.push_back(call.args.at(0));
    }
    EXPECT_EQ(deleted, (std::vector<std::string>{"Pet.1.DefaultUser.Milestone.m.Rewarded",
                                                 "Pet.1.DefaultUser.Milestone.m.Achieved",
                                                 "Pet.1.DefaultUser.Milestone.m.Activation"}));
    EXPECT_TRUE(javatest::stateKeysWithPrefix("KeyValueStorage.Pet.1.DefaultUser.Milestone.m.").empty());
}

// The texts cover impossible dates and clock times, too few and too many numbers, trailing
// characters, a negative year and a number too large for an int. One bad field rejects the whole
// text; no partly parsed time may reach the caller.
TEST_F(KeyValuePersistence, StoredTextThatIsNoTimeOrNumberReadsAsAbsent) {
    const ptime untouched(boost::gregorian::date(2000, 1, 1));
    for (const char* text : {"2014 2 30 1 1 1", "2014 13 1 0 0 0", "2014 3 7 24 0 0", "2014 3 7 9 60 0", "2014 3 7 9 5",
                             "2014 3 7 9 5 0 1", "abc", "", "-1 3 7 9 5 0", "2014 3 7 9 5 0x", "2014 3 7 9 5 0.5",
                             "2014 3 7 9 5 99999999999999999999"}) {
        SCOPED_TRACE(text);
        store("Score.s.SaveTime", text);
        store("Milestone.m.Activation", text);
        ptime time = untouched;
        EXPECT_FALSE(controller.loadScoreSaveTime("s", time));
        EXPECT_EQ(time, untouched);
        // This load's result is not looked at here; the unchanged time is what shows that the text
        // was refused.
        controller.loadMilestoneActivationTime("m", time);
        EXPECT_EQ(time, untouched);
    }
    // White space around and between the numbers is no fault.
    store("Score.s.SaveTime", " 2014  3 7\t9 5 0\n");
    ptime spaced;
    ASSERT_TRUE(controller.loadScoreSaveTime("s", spaced));
    EXPECT_EQ(spaced, ptime(boost::gregorian::date(2014, 3, 7), boost::posix_time::time_duration(9, 5, 0)));

    // "12abc" must not pass as 12, and 99999999999 does not fit a 32-bit int, so neither may be
    // cut down to something that fits.
    for (const char* text : {"abc", "12abc", "", "99999999999"}) {
        SCOPED_TRACE(text);
        store("Score.s.Value", text);
        int value = 7;
        EXPECT_FALSE(controller.loadScore("s", value));
        EXPECT_EQ(value, 7);
    }
}

// Progress replaced by the initial value is worth a line in the log even
// while logging is switched off.
TEST_F(KeyValuePersistence, AnUnreadableStoredValueIsLoggedBeforeTheInitialValueReplacesIt) {
    const bool wasEnabled = QVLOG_ENABLED;
    qvLogEnable(false);
    // Drops what was logged before, so the line found at the end comes from this load.
    androidlog::clear();
    store("Score.xp.Value", "12abc");
    NQS::GameDataManager manager(controller, clock);
    auto* root = dynamic_cast<engine::Dictionary*>(engine::PropertyList::parse(R"(<plist version="1.0"><dict>
        <key>Scores</key><dict><key>xp</key><dict><key>InitialValue</key><integer>3</integer></dict></dict>
        </dict></plist>)"));
    ASSERT_TRUE(manager.loadConfiguration(root));
    qvLogEnable(wasEnabled);
    EXPECT_EQ(manager.scores().getScore("xp").getValue(), 3);
    // The initial value has overwritten the bad text in the store, so the log line is the only
    // place here where "12abc" can still be read.
    EXPECT_EQ(stored("Score.xp.Value"), "3");
    EXPECT_TRUE(androidlog::contains("QV", "Score.xp.Value holds no number (12abc)"));
}

TEST_F(KeyValuePersistence, AScoreChangeAndAnAchievementReachTheJavaStore) {
    NQS::GameDataManager manager(controller, clock);
    auto* root = dynamic_cast<engine::Dictionary*>(engine::PropertyList::parse(R"(<plist version="1.0"><dict>
        <key>Scores</key><dict><key>xp</key><dict><key>MinValue</key><integer>0</integer></dict></dict>
        <key>Milestones</key>
        <dict><key>first</key><dict><key>Name</key><string>First</string><key>ScoreID</key><string>xp</string>
                                    <key>TargetScore</key><integer>100</integer></dict></dict>
        </dict></plist>)"));
    ASSERT_TRUE(manager.loadConfiguration(root));
    EXPECT_EQ(stored("Score.xp.Value"), "0");
    // This is the fixture's starting time: loading the configuration already saves a score that
    // had no stored value.
    EXPECT_EQ(stored("Score.xp.SaveTime"), "2014 3 7 9 5 0");

    // 5 hours and 17 seconds after 9:05:00 gives the 14:05:17 expected below.
    qvzorb::TimeSource::advance(3600 * 5 + 17);
    // 130 passes the milestone's target of 100. The one call has to save the value and its time
    // and also mark the milestone achieved, as no update step follows it.
    manager.scores().getScore("xp").increaseValue(130);
    EXPECT_EQ(stored("Score.xp.Value"), "130");
    EXPECT_EQ(stored("Score.xp.SaveTime"), "2014 3 7 14 5 17");
    EXPECT_EQ(stored("Milestone.first.Achieved"), "YES");

    // The next start reads it all back.
    NQS::GameDataManager restarted(controller, clock);
    // The same parsed configuration serves a second manager, so loading must leave it usable. The
    // stored 130 has to win over the 0 that the first load began with.
    ASSERT_TRUE(restarted.loadConfiguration(root));
    EXPECT_EQ(restarted.scores().getScore("xp").getValue(), 130);
    EXPECT_TRUE(restarted.milestones().getMilestone("first").isPermanentlyAchieved());
}

} // namespace
} // namespace gamedatatest
