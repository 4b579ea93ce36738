/*
 * Feeds property-list text to TossBallConfiguration and checks the fields it fills, the alerts it
 * raises and the answers of build and unplayable. The fixture wraps a body in a dictionary, sets
 * the level on the configuration and then builds, while a capture collects the alerts. Refusal
 * comes in two stages: build answers false for text it cannot read, and unplayable names the
 * reason why settings that were read still cannot be played. Tests that loop over a table share
 * one configuration, so they replace it before each row.
 */
#include "AlertCapture.h"

#include "core/qvzorb/QVDictionary.h"
#include "core/qvzorb/QVDictionaryUtils.h"
#include "games/toss/TossBallConfiguration.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// Property-list text of a configuration holding body under "tossBallTarget".
std::string configuration(const std::string& body) {
    // The body sits one level down, so the key "tossBallTarget" reaches it and "tossBallTarget/x"
    // reaches an entry x inside it.
    return "<plist version=\"1.0\"><dict><key>tossBallTarget</key><dict>" + body + "</dict></dict></plist>";
}

// TossDuration is left out on purpose: the first test expects its default of 1.2.
const std::string kScalars = "<key>NumberOfBalls</key><string>3</string>"
                             "<key>BallMass</key><string>1.5</string>"
                             "<key>MaxWind</key><string>5</string>";
const std::string kPoints = "<key>PointsPerHit</key><array><string>10</string><string>5</string></array>";
// Entry 0 is never played.
const std::string kLevels = "<key>Levels</key><array><dict/>"
                            "<dict><key>LevelUpPoints</key><string>10</string></dict>"
                            "<dict><key>LevelUpPoints</key><string>20</string><key>MaxWind</key><string>3</string>"
                            "<key>MinWind</key><string>1</string></dict></array>";

class TossBallConfigurationTest : public testing::Test {
protected:
    // The level has to be set before build runs, because build picks the matching entry of Levels:
    // with kLevels, level 1 gives LevelUpPoints 10 and level 2 gives 20.
    bool build(const std::string& body, int level = 1, const std::string& key = "tossBallTarget") {
        qvzorb::QVDictionary* dictionary = QVDictUtils::xmlToDictionary(configuration(body));
        config.level = level;
        return config.build(dictionary, key);
    }
    // With no alert or several, the count comes back as text, such as "0 alerts", so a failed
    // comparison explains itself and alerts[0] is not read from an empty list.
    std::string onlyAlert() const {
        return capture.alerts.size() == 1 ? capture.alerts[0] : std::to_string(capture.alerts.size()) + " alerts";
    }

    // Declared before the configuration, so it is constructed first and destroyed last.
    testsupport::AlertCapture capture;
    TossBallConfiguration config;
};

TEST_F(TossBallConfigurationTest, ReadsAGameWithItsDefaults) {
    ASSERT_TRUE(build(kScalars + kPoints + kLevels));
    EXPECT_TRUE(capture.alerts.empty());
    EXPECT_EQ(config.ballsNum, 3);
    EXPECT_FLOAT_EQ(config.ballMass, 1.5f);
    EXPECT_EQ(config.maxWind, 5);
    EXPECT_FLOAT_EQ(config.tossDuration, 1.2f);
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(config.pointsPerHit, (std::vector<int>{10, 5}));
    EXPECT_FLOAT_EQ(config.hitHeightBottom, 0);
    EXPECT_FLOAT_EQ(config.hitHeightTop, 100);
    // Three array entries make the last level 2, because entry 0 is not counted.
    EXPECT_EQ(config.lastLevel, 2);
    EXPECT_EQ(config.levelUpPoints, 10);
    EXPECT_EQ(config.levelMaxWind, 0); // a level without wind keys has none
    EXPECT_EQ(config.levelMinWind, 0);
    EXPECT_TRUE(config.backgroundMusic.empty());
    // An empty reason means the game can be played.
    EXPECT_EQ(config.unplayable(), "");
}

TEST_F(TossBallConfigurationTest, ReadsEverySection) {
    ASSERT_TRUE(build(kScalars + kPoints + kLevels +
                          "<key>TossDuration</key><string>2</string>"
                          "<key>HitHeight</key><dict><key>Max</key><string>80</string><key>Min</key><string>20</string>"
                          "</dict><key>Particles</key><dict><key>MaxWindSpeed</key><string>300</string>"
                          "<key>Wind</key><string>wind.plist</string><key>Success</key><string>star.plist</string>"
                          "</dict><key>Sounds</key><dict><key>BackgroudMusic</key><string>music.ogg</string>"
                          "<key>Fan</key><string>fan.ogg</string><key>Miss</key><string>miss.ogg</string></dict>",
                      2));
    EXPECT_FLOAT_EQ(config.tossDuration, 2);
    EXPECT_FLOAT_EQ(config.hitHeightTop, 80);
    EXPECT_FLOAT_EQ(config.hitHeightBottom, 20);
    EXPECT_FLOAT_EQ(config.maxWindParticleSpeed, 300);
    EXPECT_EQ(config.windParticles, "wind.plist");
    EXPECT_EQ(config.successParticles, "star.plist");
    // The key in the text is BackgroudMusic; a lookup under another spelling would leave this
    // field empty.
    EXPECT_EQ(config.backgroundMusic, "music.ogg");
    EXPECT_EQ(config.fanSound, "fan.ogg");
    EXPECT_EQ(config.missSound, "miss.ogg");
    EXPECT_EQ(config.levelUpPoints, 20);
    // MaxWind occurs at two depths: 5 for the game in kScalars and 3 in this level's entry. Each
    // has its own field.
    EXPECT_EQ(config.levelMaxWind, 3);
    EXPECT_EQ(config.levelMinWind, 1);
}

// A slash in the key descends one dictionary. This test calls build directly, so the level keeps
// the value the configuration was constructed with.
TEST_F(TossBallConfigurationTest, KeyPathWalksNestedDictionaries) {
    const std::string text = "<plist version=\"1.0\"><dict><key>a</key><dict><key>b</key><dict>" + kScalars + kPoints +
                             kLevels + "</dict></dict></dict></plist>";
    EXPECT_TRUE(config.build(QVDictUtils::xmlToDictionary(text), "a/b"));
    EXPECT_EQ(config.ballsNum, 3);
    EXPECT_TRUE(capture.alerts.empty());
}

TEST_F(TossBallConfigurationTest, ErrorsAreShownUnderTheGamesTitle) {
    struct Case {
        std::string body;
        std::string key;
        std::string message;
    };
    const std::string title = "TossBallToTarget Configuration Error: ";
    // Each row breaks one thing and expects exactly one alert. A Levels array holding only entry 0
    // counts as zero levels, and the index in Levels[1] is the position in the array, entry 0
    // included.
    const Case cases[] = {
        {kScalars + kPoints, "tossBallTarget/x", "Can't find object forkey"},
        {kScalars + kPoints + "<key>x</key><string>1</string>", "tossBallTarget/x",
         "Object for key x is not a dicitionary"},
        {kScalars + kPoints + "<key>Levels</key><string>1</string>", "tossBallTarget",
         "Object for key Levels is not an array"},
        {kScalars + kPoints + "<key>Levels</key><array><dict/></array>", "tossBallTarget",
         "Object Levels has zero levels"},
        {kScalars + kPoints + "<key>Levels</key><array><dict/><string>1</string></array>", "tossBallTarget",
         "Object for key Levels[1] is not a dictionary"},
        {kScalars + kPoints +
             "<key>Levels</key><array><dict/><dict><key>LevelUpPoints</key><string>5</string>"
             "<key>MaxWind</key><string>2</string><key>MinWind</key><string>3</string></dict></array>",
         "tossBallTarget", "MaxWind should not be smaller than MinWind"},
        {kScalars + kPoints + kLevels + "<key>Sounds</key><string>1</string>", "tossBallTarget",
         "Object for key Sounds is not a dicitionary"},
        {kScalars + kPoints + kLevels + "<key>Particles</key><array/>", "tossBallTarget",
         "Object for key Particles is not a dicitionary"},
        {kScalars + kPoints + kLevels + "<key>HitHeight</key><string>1</string>", "tossBallTarget",
         "Object for key HitHeight is not a dicitionary"},
        {kScalars + kLevels, "tossBallTarget", "Can't find object for keyPointsPerHit"},
        {kScalars + kLevels + "<key>PointsPerHit</key><dict/>", "tossBallTarget",
         "Object for key PointsPerHit is not an array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Without clearing, the alerts of earlier rows would add up and onlyAlert would answer
        // with a count.
        capture.alerts.clear();
        config = TossBallConfiguration();
        EXPECT_FALSE(build(c.body, 1, c.key));
        // The first row's message is a shortened label for the trace. Here it is replaced by the
        // real text, which ends in the missing key's name: "Can't find object for keyx". The other
        // rows are compared as written, between the title and a line break.
        EXPECT_EQ(onlyAlert(),
                  title + (c.message == "Can't find object forkey" ? "Can't find object for keyx" : c.message) + "\n");
    }
}

TEST_F(TossBallConfigurationTest, RefusesEmptyInputAndMissingScalars) {
    // A null dictionary, an empty one and an empty key are refused silently: build answers false
    // and no alert appears.
    EXPECT_FALSE(config.build(nullptr, "tossBallTarget"));
    EXPECT_FALSE(
        config.build(QVDictUtils::xmlToDictionary("<plist version=\"1.0\"><dict/></plist>"), "tossBallTarget"));
    EXPECT_FALSE(build(kScalars + kPoints + kLevels, 1, ""));
    EXPECT_TRUE(capture.alerts.empty());
    // A missing required scalar is QVDictUtils' to report; the rest is read.
    EXPECT_FALSE(
        build("<key>NumberOfBalls</key><string>3</string><key>MaxWind</key><string>5</string>" + kPoints + kLevels));
    // BallMass is missing, yet both points were read: a missing scalar makes the answer false
    // without stopping the reading.
    EXPECT_EQ(config.pointsPerHit.size(), 2u);
    // Reports about scalars are collected in consoleAlerts, apart from the alerts the other tests
    // compare.
    EXPECT_FALSE(capture.consoleAlerts.empty());
}

// A wrong type inside the points array throws, while a wrong type for the array itself only raises
// an alert and makes build answer false.
TEST_F(TossBallConfigurationTest, PointThatIsNotAStringIsABrokenInvariant) {
    EXPECT_THROW(build(kScalars + kLevels + "<key>PointsPerHit</key><array><dict/></array>"), std::logic_error);
}

TEST_F(TossBallConfigurationTest, SettingsThatCouldNotEndOrWouldDivideByZeroAreUnplayable) {
    struct Case {
        std::string body;
        int level;
        std::string why;
    };
    // Split up so that a row can give its own mass or wind without the same key appearing twice in
    // the dictionary.
    const std::string ball = "<key>NumberOfBalls</key><string>3</string>";
    const std::string mass = "<key>BallMass</key><string>1</string>";
    const std::string wind = "<key>MaxWind</key><string>5</string>";
    // The same MaxWind of 0 is refused at level 2, whose wind runs from 1 to 3, and accepted at
    // level 1. Level 3 is one past the last entry of kLevels.
    const Case cases[] = {
        {kScalars + kPoints + kLevels, 2, ""},
        {kScalars + kPoints + kLevels, 3, "Levels has no entry for level 3: the levels would never end"},
        {kScalars + kPoints, 1, "no Levels: the levels would never end"},
        {ball + wind + "<key>BallMass</key><string>0</string>" + kPoints + kLevels, 1,
         "BallMass is 0: no swipe could throw"},
        {kScalars + "<key>TossDuration</key><string>0</string>" + kPoints + kLevels, 1, "TossDuration must be above 0"},
        {kScalars + kPoints +
             "<key>Levels</key><array><dict/><dict><key>LevelUpPoints</key><string>0</string></dict>"
             "</array>",
         1, "LevelUpPoints of level 1 must be at least 1"},
        {ball + mass + "<key>MaxWind</key><string>0</string>" + kPoints + kLevels, 2,
         "MaxWind must be above 0 when a level has wind"},
        {ball + mass + "<key>MaxWind</key><string>0</string>" + kPoints + kLevels, 1, ""}, // no wind in level 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        config = TossBallConfiguration();
        // Every row must build, since unplayable judges settings that were read. ASSERT ends the
        // test at the first row that does not.
        ASSERT_TRUE(build(c.body, c.level));
        EXPECT_EQ(config.unplayable(), c.why);
    }
}

} // namespace
