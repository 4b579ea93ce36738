/*
 * Feeds small property lists to the shared model and checks how it reads, fills in, draws and
 * refuses level data. A test builds its text with plist(), then either load() runs init() and
 * loadLevelData() for the first level, or init() alone is followed by unplayable(). The model is
 * one object for all tests, so each teardown clears its configuration, and the alerts raised on
 * the way are collected by the capture.
 */
#include "AlertCapture.h"
#include "core/qvzorb/QVDictionary.h"
#include "core/qvzorb/QVDictionaryUtils.h"
#include "games/eating/EatingContestModel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

using EatingContestGame::EatingContestModel;

// A configuration of one level dictionary and common keys around it.
std::string plist(const std::string& level,
                  const std::string& common = "<key>itemsImages</key><array><array><string>a0</string><string>a1"
                                              "</string></array><array><string>b0</string></array></array>"
                                              "<key>bitesPerItemType</key><string>2,1</string>"
                                              "<key>progressBarPlayer</key><string>p.png</string>"
                                              "<key>progressBarOpponent</key><string>o.png</string>") {
    // The default common keys describe two item types: the first has two images and two bites, the
    // second one image and one bite. Passing an empty string for them leaves a dictionary with
    // levels only.
    return "<plist version=\"1.0\"><dict><key>levels</key><array><dict>" + level + "</dict></array>" + common +
           "</dict></plist>";
}

// Both the model and what it was last given outlive a single test, so TearDown() sets the
// configuration to null to let go of the dictionary.
class EatingContestModelTest : public testing::Test {
protected:
    void TearDown() override { model->setConfiguration(nullptr); }
    void load(const std::string& text) {
        // init() has to come first, as loadLevelData() reads from the dictionary it sets. The
        // level index starts at 0.
        model->init(QVDictUtils::xmlToDictionary(text));
        model->loadLevelData(0);
    }
    EatingContestModel* model = EatingContestModel::sharedModel();
    testsupport::AlertCapture capture;
};

TEST_F(EatingContestModelTest, TheOpponentsTimesShareTheLevelLessASecondThenTen) {
    load(plist("<key>timeForLevel</key><integer>31</integer><key>minNumOfItemsForOpponent</key><integer>3</integer>"
               "<key>maxNumOfItemsForOpponent</key><integer>3</integer>"));
    ASSERT_EQ(model->getNumOfItemsForOpponent(), 3);
    const std::vector<float>& drawn = model->getOpponentActionTimes();
    ASSERT_EQ(drawn.size(), 4u);
    // The level's 31 s less one second are shared out completely, whatever was drawn. The list
    // then holds one more entry of 10, so it is one longer than the number of items.
    EXPECT_NEAR(drawn[0] + drawn[1] + drawn[2], 30, 1e-4);
    EXPECT_EQ(drawn[3], 10);
    EXPECT_EQ(model->getTimeForOpponentActionOnItem(3), 10);

    // Fixed draws make the shares checkable: they sum to 3500, so the first item gets 1000 / 3500
    // x 30 = 8.571 s, the second 1200 / 3500 x 30 = 10.286 s and the third 11.143 s.
    const std::vector<float> times = EatingContestModel::shareOfLevel({1000, 1200, 1300}, 31);
    ASSERT_EQ(times.size(), 4u);
    EXPECT_NEAR(times[0], 8.571, 1e-3);
    EXPECT_NEAR(times[1], 10.286, 1e-3);
    EXPECT_NEAR(times[2], 11.143, 1e-3);
    EXPECT_EQ(times[3], 10);
    for (int i = 0; i < 200; ++i) {
        // The lower bound can be drawn and the upper one cannot.
        const int draw = EatingContestModel::getRandomIntInRange(1000, 1500);
        EXPECT_GE(draw, 1000);
        EXPECT_LT(draw, 1500);
    }
}

TEST_F(EatingContestModelTest, OpponentItemsAreDrawnBelowAnUpperBoundThatDiffers) {
    struct Case {
        int min, max;
        std::set<int> allowed;
    };
    // Different bounds leave out the upper one, so 5 to 8 gives 5, 6 or 7. Equal bounds would
    // leave nothing to draw from, and give the bound itself.
    for (const Case& c : {Case{5, 5, {5}}, Case{5, 8, {5, 6, 7}}}) {
        std::set<int> seen;
        // The number is drawn on each load, so the loop loads again and again. With three equally
        // likely values, the chance that one stays unseen in 300 draws is negligible, which lets
        // the test demand the whole set.
        for (int i = 0; i < 300; ++i) {
            load(plist("<key>minNumOfItemsForOpponent</key><integer>" + std::to_string(c.min) +
                       "</integer><key>maxNumOfItemsForOpponent</key><integer>" + std::to_string(c.max) +
                       "</integer><key>timeForLevel</key><integer>20</integer>"));
            seen.insert(model->getNumOfItemsForOpponent());
        }
        EXPECT_EQ(seen, c.allowed) << c.min << " to " << c.max;
    }
}

TEST_F(EatingContestModelTest, MissingKeysAreAlertedAndTakeTheirDefaults) {
    // An empty level dictionary still loads: each missing key takes a default instead of stopping
    // the load. The defaults differ in form, so they are checked one by one.
    load(plist(""));
    EXPECT_EQ(model->getTimeForLevel(), 999);
    EXPECT_EQ(model->getNumOfItemsForOpponent(), 100);
    EXPECT_EQ(model->getProgressBarMaxItems(), 10);
    EXPECT_EQ(model->getItemsTypesProbability(), (std::vector<int>{90, 10}));
    EXPECT_EQ(model->getOpponentImageBody(), "opponentBody.png");
    EXPECT_EQ(model->getOpponentEyesOpen(), "OPPONENT_IMAGE_EYES_OPEN");
    EXPECT_EQ(model->getOpponentEyesClose(), "opponentEyesClose");
    EXPECT_EQ(model->getOpponentMouthEndLevel(), "WrongValueAtPlist.png");
    EXPECT_EQ(model->getParticlesConfig(), "WrongValueAtPlist.png");
    ASSERT_FALSE(capture.alerts.empty());
    // timeForLevel is the first missing key to be alerted, so its message must stand at the front.
    EXPECT_EQ(capture.alerts.front(), "eatingContests plist: timeForLevel key is missing !\n");
    for (const char* key : {"itemTypeProbabilty", "opponentBiteSound", "playerBiteSound", "particlesConfig"}) {
        EXPECT_NE(std::find(capture.alerts.begin(), capture.alerts.end(),
                            std::string("eatingContests plist: ") + key + " key is missing !\n"),
                  capture.alerts.end())
            << key;
    }
    // The default of 100 items plus the closing entry of 10 s.
    EXPECT_EQ(model->getOpponentActionTimes().size(), 101u);
}

TEST_F(EatingContestModelTest, BitesAndWeightsAreReadUpToTheFirstNonNumber) {
    struct Case {
        const char* text;
        std::vector<int> values;
    };
    for (const Case& c :
         {Case{"3,5", {3, 5}}, Case{"3,x", {3}}, Case{" 4, 6,7", {4, 6, 7}}, Case{"", {}}, Case{"x,3", {}}}) {
        // Starts with a value already in it to show that stringToVector() appends and does not
        // clear. "3,x" therefore gives 1, 3, and "x,3" leaves just the 1, since reading stops at
        // the first part that is not a number.
        std::vector<int> out{1};
        EatingContestModel::stringToVector(c.text, out);
        std::vector<int> expected{1};
        expected.insert(expected.end(), c.values.begin(), c.values.end());
        EXPECT_EQ(out, expected) << c.text;
    }
    load(plist("<key>timeForLevel</key><integer>20</integer>"));
    // Types and images are both counted from 0: type 0 takes the first number of "2,1", and image
    // 1 of that type is "a1".
    EXPECT_EQ(model->getItemTypeNeededTapping(0), 2);
    EXPECT_EQ(model->getItemTypeNeededTapping(1), 1);
    EXPECT_EQ(model->getItemSpecificImage(0, 1), "a1");
    EXPECT_EQ(model->getItemTypeAllImages(1), std::vector<std::string>{"b0"});
    EXPECT_EQ(model->getNumOfLevels(), 1);
    EXPECT_EQ(model->getProgressBarPlayer(), "p.png");
}

TEST_F(EatingContestModelTest, ConfigurationsThatCannotBePlayedAreNamed) {
    const std::string good = "<key>timeForLevel</key><integer>20</integer><key>itemTypeProbabilty</key>"
                             "<string>50,50</string>";
    struct Case {
        std::string text;
        int level;
        const char* why; // empty: playable
    };
    // The level is passed from 0 but named from 1, so index 1 gives "no level 2". A time of 1 s is
    // refused because the second taken off would leave nothing to share. "5,0,1" gives weight to a
    // third type, index 2, while only two have bites. The huge item count matters because the list
    // of times has an entry for each item.
    const Case cases[] = {
        {plist(good), 0, ""},
        {plist(good), 1, "no level 2"},
        {plist(good, ""), 0, "no \"itemsImages\""},
        {"<plist version=\"1.0\"><dict/></plist>", 0, "no \"levels\""},
        {plist("<key>timeForLevel</key><integer>1</integer>"), 0, "\"timeForLevel\" below 2"},
        {plist(good + "<key>progressBarMaxItems</key><integer>0</integer>"), 0, "\"progressBarMaxItems\" below 1"},
        {plist("<key>itemTypeProbabilty</key><string>0,0</string>"), 0, "sum to 0"},
        {plist("<key>itemTypeProbabilty</key><string>5,-1</string>"), 0, "a negative weight"},
        {plist("<key>itemTypeProbabilty</key><string>5,0,1</string>"), 0, "item type 2 has no bite"},
        {plist("<key>itemTypeProbabilty</key><string>5</string>",
               "<key>itemsImages</key><array><array><string>a0</string></array></array>"
               "<key>bitesPerItemType</key><string>2</string><key>progressBarPlayer</key><string>p</string>"
               "<key>progressBarOpponent</key><string>o</string>"),
         0, "fewer images than bites"},
        {plist("<key>maxNumOfItemsForOpponent</key><integer>2000000000</integer>"), 0, "too large"},
    };
    for (const Case& c : cases) {
        // Only init() is run here: unplayable() has to judge a configuration before its level is
        // loaded.
        model->init(QVDictUtils::xmlToDictionary(c.text));
        const std::string why = model->unplayable(c.level);
        // A playable case must give exactly an empty reason. For the others a part of the message
        // is enough, so the rest of its wording may change.
        if (std::string(c.why).empty()) {
            EXPECT_EQ(why, "") << c.text;
        } else {
            EXPECT_NE(why.find(c.why), std::string::npos) << why << " for " << c.text;
        }
    }
}

TEST_F(EatingContestModelTest, TheConfigurationIsRetainedUntilReleased) {
    qvzorb::QVDictionary* dictionary = QVDictUtils::xmlToDictionary(plist(""));
    // The test's own hold keeps the dictionary alive when the model lets go, so its count can
    // still be read at the end.
    dictionary->retain();
    const unsigned before = dictionary->retainCount();
    model->setConfiguration(dictionary);
    // Setting the same dictionary again must leave a single retain, not two, and must not free it
    // in between; hence before + 1.
    model->setConfiguration(dictionary);
    EXPECT_EQ(dictionary->retainCount(), before + 1);
    EXPECT_EQ(model->getConfiguration(), dictionary);
    model->setConfiguration(nullptr);
    EXPECT_EQ(dictionary->retainCount(), before);
    dictionary->release();
}

} // namespace
