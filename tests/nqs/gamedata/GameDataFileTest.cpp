// The game-data file: its sections, score and milestone entries, and the
// exact alert of every kind of bad entry. Files are small property lists
// written next to each case.
#include "GameDataTest.h"

#include "nqs/gamedata/DictionaryReaders.h"
#include "nqs/gamedata/GameDataManager.h"

#include "engine/Dictionary.h"
#include "engine/PropertyList.h"

namespace gamedatatest {
namespace {

// The manager under test is a member, so each test starts with an empty one built on the
// persistency and clock of the base fixture. Tests that try several bad files in a loop build a
// further manager per case instead.
class GameDataFile : public GameDataTest {
protected:
    GameDataFile() : manager(persistency, clock) {}

    // A root dictionary holding the given keys and values.
    static const engine::Dictionary* file(const std::string& body) {
        // The body is only the inside of the root dictionary, so the cases stay short. If it does
        // not parse to a dictionary, the cast gives null and the check prints the body; the null
        // is still returned, and a load with it fails as well.
        engine::Object* root = engine::PropertyList::parse("<plist version=\"1.0\"><dict>" + body + "</dict></plist>");
        auto* dict = dynamic_cast<engine::Dictionary*>(root);
        EXPECT_NE(dict, nullptr) << body;
        return dict;
    }

    NQS::GameDataManager manager;
};

// The smallest useful Scores section: one score, xp, with every setting left at its default. It
// gives milestones something to refer to. It is a plain C string, so it has to be turned into a
// std::string before other text can be added with +.
const char* const kXp = "<key>Scores</key><dict><key>xp</key><dict/></dict>";

TEST_F(GameDataFile, AFileWithOnlyEmptyScoresLoads) {
    // Scores is the only section a file must have; an empty one is enough, and the missing
    // sections simply leave their sets empty.
    EXPECT_TRUE(manager.loadConfiguration(file("<key>Scores</key><dict/>")));
    EXPECT_TRUE(alerts.empty());
    EXPECT_EQ(manager.scores().size(), 0u);
    EXPECT_EQ(manager.milestones().size(), 0u);
    for (NQS::TimedMissions* set : {&manager.dailyMissions(), &manager.weeklyMissions(), &manager.monthlyMissions()}) {
        EXPECT_EQ(set->getPoolSize(), 0u);
        EXPECT_EQ(set->getActiveMissionsCount(), 0u);
    }
    // Updating with empty pools is allowed and activates nothing.
    manager.updateAllTimedMissions();
    EXPECT_EQ(manager.dailyMissions().getFirstActiveMilestone(), nullptr);
}

// One file with a good example of each kind of section. Loading only fills the tables; the test
// then sets a score to see a milestone pay out and updates the missions to see one become active.
TEST_F(GameDataFile, ScoresMilestonesAndMissionPoolsAreRead) {
    // ActiveMonthlyMissions is written as a string on purpose: "2" is accepted as the number 2,
    // while an array in such a place is a wrong type. The score xp has no keys, Level sets its
    // range and start, and Currency turns on the leaderboard and also serves as the reward of the
    // milestone.
    ASSERT_TRUE(manager.loadConfiguration(file(R"(
        <key>GlobalParameters</key>
        <dict><key>ActiveDailyMissions</key><integer>1</integer><key>ActiveMonthlyMissions</key><string>2</string></dict>
        <key>Scores</key>
        <dict>
          <key>xp</key><dict/>
          <key>Level</key>
          <dict><key>InitialValue</key><integer>1</integer><key>MaxValue</key><integer>20</integer>
                <key>MinValue</key><integer>1</integer><key>IsDiminishing</key><true/></dict>
          <key>Currency</key><dict><key>useLeaderboard</key><true/></dict>
        </dict>
        <key>Milestones</key>
        <dict>
          <key>first</key>
          <dict><key>Name</key><string>First steps</string><key>Description</key><string>Earn 10 XP</string>
                <key>ScoreID</key><string>xp</string><key>TargetScore</key><integer>10</integer>
                <key>Rewards</key>
                <dict><key>Currency</key><dict><key>RewardValue</key><integer>5</integer></dict></dict></dict>
        </dict>
        <key>DailyMissions</key>
        <dict>
          <key>d1</key><dict><key>Name</key><string>D1</string><key>ScoreID</key><string>xp</string>
                             <key>TargetScore</key><integer>50</integer></dict>
          <key>d2</key><dict><key>Name</key><string>D2</string><key>ScoreID</key><string>xp</string>
                             <key>TargetScore</key><integer>60</integer></dict>
        </dict>
    )")));
    EXPECT_TRUE(alerts.empty()) << alerts.front();

    NQS::ScoreInterface& level = manager.scores().getScore("Level");
    EXPECT_EQ(level.getValue(), 1);
    EXPECT_EQ(level.getMaxValue(), 20);
    EXPECT_TRUE(manager.scores().internal().getScore("Level").isDiminishing());
    EXPECT_TRUE(manager.scores().internal().getScore("Currency").usesLeaderboard());
    // A score without MinValue and MaxValue is not limited to some default range but gets the two
    // unbounded constants.
    EXPECT_EQ(manager.scores().getScore("xp").getMinValue(), NQS::ScoreInternal::kUnboundedMin);
    EXPECT_EQ(manager.scores().getScore("xp").getMaxValue(), NQS::ScoreInternal::kUnboundedMax);

    NQS::Milestone& first = manager.milestones().getMilestone("first");
    EXPECT_EQ(first.getName(), "First steps");
    EXPECT_EQ(first.getDescription(), "Earn 10 XP");
    EXPECT_EQ(first.getRewardValue("Currency"), 5);
    // The target of the milestone is 10, so this one change completes it and adds its reward:
    // Currency goes from 0 to 5.
    manager.scores().getScore("xp").setValue(10);
    // The reward is automatic unless said otherwise.
    EXPECT_EQ(manager.scores().getScore("Currency").getValue(), 5);

    EXPECT_EQ(manager.dailyMissions().getPoolSize(), 2u);
    // The pool holds everything in the section, here d1 and d2, while the active count comes from
    // GlobalParameters. That is why monthly answers 2 without having a section, and weekly, which
    // is not mentioned there, answers 0.
    EXPECT_EQ(manager.dailyMissions().getActiveMissionsCount(), 1u);
    EXPECT_EQ(manager.weeklyMissions().getActiveMissionsCount(), 0u);
    EXPECT_EQ(manager.monthlyMissions().getActiveMissionsCount(), 2u);
    // Loading does not choose missions. None is active until the first update, even though the
    // pool is filled and one is allowed.
    EXPECT_EQ(manager.dailyMissions().getFirstActiveMilestone(), nullptr);
    manager.updateAllTimedMissions();
    ASSERT_NE(manager.dailyMissions().getFirstActiveMilestone(), nullptr);
}

// A section that is missing or of the wrong type ends the load with one alert, whichever section
// it is. The cases cover the required Scores section, the optional ones, and a single value inside
// GlobalParameters.
TEST_F(GameDataFile, SectionsOfTheWrongKindStopTheLoad) {
    struct Case {
        const char* body;
        const char* alertText;
    };
    const Case cases[] = {
        {"<key>Milestones</key><dict/>",
         "Scores node must be present on the top level of the scoring configuration file."},
        {"<key>Scores</key><array/>",
         "Scores node on the top level of the scoring configuration file must be a dictionary."},
        {"<key>GlobalParameters</key><string>x</string><key>Scores</key><dict/>",
         "GlobalParameters node on the top level of the scoring configuration file must be a dictionary."},
        {"<key>GlobalParameters</key><dict><key>ActiveDailyMissions</key><array/></dict><key>Scores</"
         "key><dict/>",
         "ActiveDailyMissions inside GlobalParameters is of a wrong data type."},
        {"<key>Scores</key><dict/><key>Milestones</key><array/>",
         "Milestones node on the top level of the scoring configuration file must be a dictionary."},
        {"<key>Scores</key><dict/><key>WeeklyMissions</key><string>x</string>",
         "Milestones node on the top level of the scoring configuration file must be a dictionary."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        alerts.clear();
        // A new manager and an empty alert list for each case, so nothing loaded or reported
        // earlier can hide a difference.
        NQS::GameDataManager fresh(persistency, clock);
        EXPECT_FALSE(fresh.loadConfiguration(file(c.body)));
        EXPECT_EQ(alerts, std::vector<std::string>{alert(c.alertText)});
    }

    alerts.clear();
    // A null root is treated like a file without Scores: the same alert and a failed load, not a
    // crash.
    EXPECT_FALSE(manager.loadConfiguration(nullptr));
    EXPECT_EQ(alerts, std::vector<std::string>{
                          alert("Scores node must be present on the top level of the scoring configuration file.")});
}

TEST_F(GameDataFile, ABadScoreEntryStopsTheScoresAfterIt) {
    // The entries are read in file order. The first score is created before b fails and is not
    // taken back, c is not reached, and the milestones are not read. Since m refers to a, which
    // does exist, its absence shows that the load stopped and not that its score was unknown.
    EXPECT_FALSE(manager.loadConfiguration(file(R"(
        <key>Scores</key>
        <dict><key>a</key><dict/><key>b</key><array/><key>c</key><dict/></dict>
        <key>Milestones</key>
        <dict><key>m</key><dict><key>Name</key><string>M</string><key>ScoreID</key><string>a</string>
                                <key>TargetScore</key><integer>1</integer></dict></dict>)")));
    EXPECT_EQ(alerts, std::vector<std::string>{alert("All score nodes must be dictionaries, but b isn't")});
    EXPECT_TRUE(manager.scores().exists("a"));
    EXPECT_FALSE(manager.scores().exists("c"));
    EXPECT_EQ(manager.milestones().size(), 0u);
}

// Unlike a milestone, which stops at its first fault, a score has its keys all read before it is
// refused, so both wrong types are reported at once. The valid InitialValue does not save it: s is
// not created.
TEST_F(GameDataFile, EveryKeyOfAScoreIsCheckedBeforeItIsRefused) {
    EXPECT_FALSE(manager.loadConfiguration(file(R"(
        <key>Scores</key>
        <dict><key>s</key>
              <dict><key>MaxValue</key><dict/><key>MinValue</key><array/><key>InitialValue</key><integer>3</integer></dict>
        </dict>)")));
    EXPECT_EQ(alerts, (std::vector<std::string>{alert("MaxValue inside s is of a wrong data type."),
                                                alert("MinValue inside s is of a wrong data type.")}));
    EXPECT_FALSE(manager.scores().exists("s"));
}

TEST_F(GameDataFile, EachBadMilestoneEntryHasItsAlert) {
    struct Case {
        const char* entry; // the value under the key "m"
        const char* alertText;
    };
    // Each case expects exactly one alert, also where more is wrong. The entry with a bad IsHidden
    // has no ScoreID or Milestones either, yet only IsHidden is reported. So the order in which
    // the keys are checked is part of what is tested. A milestone needs a name and either a
    // ScoreID with a TargetScore or a list of other milestones; Rewards maps a score id to a
    // dictionary holding RewardValue.
    const Case cases[] = {
        {"<string>m</string>", "All milestone nodes must be dictionaries, but m isn't"},
        {"<dict><key>ScoreID</key><string>xp</string><key>TargetScore</key><integer>1</integer></dict>",
         "Could not find Name inside m"},
        {"<dict><key>Name</key><string></string><key>ScoreID</key><string>xp</string>"
         "<key>TargetScore</key><integer>1</integer></dict>",
         "Milestone m has an empty name."},
        {"<dict><key>Name</key><string>M</string><key>IsHidden</key><array/></dict>",
         "IsHidden inside m is of a wrong data type."},
        {"<dict><key>Name</key><string>M</string><key>ScoreID</key><dict/></dict>",
         "ScoreID inside m is of a wrong data type."},
        {"<dict><key>Name</key><string>M</string><key>ScoreID</key><string>xp</string></dict>",
         "Could not find TargetScore inside m"},
        {"<dict><key>Name</key><string>M</string></dict>", "m must have either ScoreID or Milestones defined."},
        {"<dict><key>Name</key><string>M</string><key>Milestones</key><string>a</string></dict>",
         "Milestones node inside m is not an array."},
        {"<dict><key>Name</key><string>M</string><key>Milestones</key><array/></dict>",
         "Milestone m has an empty milestones list."},
        {"<dict><key>Name</key><string>M</string><key>Milestones</key><array><string></string></array></"
         "dict>",
         "Milestone m contains empty milestones."},
        {"<dict><key>Name</key><string>M</string><key>Milestones</key><array><dict/></array></dict>",
         "Milestones inside m is of a wrong data type."},
        {"<dict><key>Name</key><string>M</string><key>Rewards</key><array/>"
         "<key>ScoreID</key><string>xp</string><key>TargetScore</key><integer>1</integer></dict>",
         "Milestone m has a rewards node that is not a dictionary."},
        {"<dict><key>Name</key><string>M</string><key>Rewards</key><dict><key>xp</key><integer>5</integer></"
         "dict>"
         "<key>ScoreID</key><string>xp</string><key>TargetScore</key><integer>1</integer></dict>",
         "Each single reward nodes must be a dictionary, but a reward to xp in milestone m isn't"},
        {"<dict><key>Name</key><string>M</string><key>Rewards</key><dict><key>xp</key><dict/></dict>"
         "<key>ScoreID</key><string>xp</string><key>TargetScore</key><integer>1</integer></dict>",
         "Could not find RewardValue inside xp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        alerts.clear();
        NQS::GameDataManager fresh(persistency, clock);
        // kXp comes first so that the score named by most entries exists, which leaves the fault
        // in the entry as the only reason to fail.
        EXPECT_FALSE(fresh.loadConfiguration(
            file(std::string(kXp) + "<key>Milestones</key><dict><key>m</key>" + c.entry + "</dict>")));
        EXPECT_EQ(alerts, std::vector<std::string>{alert(c.alertText)});
        // A refused entry must not leave a half-read milestone behind.
        EXPECT_FALSE(fresh.milestones().exists("m"));
    }
}

// Sub-milestones are looked up while the file is read, so a child has to stand above any compound
// milestone that names it. Here parent comes too early and is dropped, while after, with the same
// list, is accepted because child exists by then. This fault only costs the one entry: the load
// still returns true, whereas a malformed entry makes it fail.
TEST_F(GameDataFile, ACompoundMilestoneBeforeItsChildIsRefusedAndLoadingGoesOn) {
    EXPECT_TRUE(manager.loadConfiguration(file(std::string(kXp) + R"(
        <key>Milestones</key>
        <dict>
          <key>parent</key><dict><key>Name</key><string>P</string>
                                 <key>Milestones</key><array><string>child</string></array></dict>
          <key>child</key><dict><key>Name</key><string>C</string><key>ScoreID</key><string>xp</string>
                                <key>TargetScore</key><integer>1</integer></dict>
          <key>after</key><dict><key>Name</key><string>A</string>
                                <key>Milestones</key><array><string>child</string></array></dict>
        </dict>)")));
    EXPECT_EQ(alerts, std::vector<std::string>{alert(
                          "Coumpound milestone parent defines a sub-milestone child, but child doesn't exist yet.")});
    EXPECT_FALSE(manager.milestones().exists("parent"));
    EXPECT_TRUE(manager.milestones().exists("child"));
    EXPECT_TRUE(manager.milestones().exists("after"));
}

// Covers the reader on its own, without a manager. The fourth argument says whether the key may be
// absent: with true a missing key succeeds silently, with false it is an error with an alert.
TEST_F(GameDataFile, ADictionaryOfIntegersIsReadWhole) {
    const engine::Dictionary* root = file(R"(
        <key>good</key><dict><key>a</key><integer>1</integer><key>b</key><string>-2</string></dict>
        <key>flat</key><integer>3</integer>
        <key>mixed</key><dict><key>a</key><integer>1</integer><key>b</key><array/></dict>)");
    std::map<std::string, int> values;
    EXPECT_TRUE(NQS::readStrToIntDictFromDictionary(root, "owner", "good", false, values));
    // The string "-2" is converted like an integer, sign included.
    EXPECT_EQ(values, (std::map<std::string, int>{{"a", 1}, {"b", -2}}));
    EXPECT_TRUE(NQS::readStrToIntDictFromDictionary(root, "owner", "absent", true, values));
    EXPECT_TRUE(alerts.empty());

    // The same absent key as above, now required. In the three alerts the name after "inside" or
    // "for" is the owner passed in, except for a bad value within the dictionary, where it is the
    // key of that dictionary: b inside mixed.
    EXPECT_FALSE(NQS::readStrToIntDictFromDictionary(root, "owner", "absent", false, values));
    EXPECT_FALSE(NQS::readStrToIntDictFromDictionary(root, "owner", "flat", false, values));
    EXPECT_FALSE(NQS::readStrToIntDictFromDictionary(root, "owner", "mixed", false, values));
    EXPECT_EQ(alerts, (std::vector<std::string>{alert("Could not find absent inside owner"),
                                                alert("flat key for owner is not a dictionary"),
                                                alert("b inside mixed is of a wrong data type.")}));
}

} // namespace
} // namespace gamedatatest
