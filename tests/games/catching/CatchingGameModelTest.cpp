// The catching model's reading of a configuration and the controller's
// shot timetable.
#include "CatchingTest.h"

#include <engine/Rect.h>

#include <cmath>
#include <numeric>

namespace {

using namespace catchingtest;

CatchingGameModel* model() { return CatchingGameModel::sharedModel(); }

class CatchingGameModelTest : public CatchingTest {
protected:
    // The model set up from config on a window of width x height points.
    void read(const Config& config, float width = 1024, float height = 768) {
        // The size has to be in place before init, because positions given in percent become
        // points of this window: 10 percent of 1024 is 102.4.
        engine::Director::instance().setOpenGLView(engine::GLView::create(engine::Size{width, height}));
        model()->init(QVDictUtils::xmlToDictionary(config.text()));
    }
};

// Level 1 leaves out the activity and quiet keys to show their defaults, and level 2 sets one
// bound of each pair to show that the bounds default separately.
TEST_F(CatchingGameModelTest, LevelValuesWithDefaultsAndPercentsInPoints) {
    Config config;
    config.set(1, "targetOriginX", Config::integer(10));
    config.set(1, "targetWidth", Config::integer(80));
    // This list replaces level 1's cannons alone; level 2 keeps those the fixture's configuration
    // gives it.
    config.set(1, "opponents",
               "<array><dict><key>opponentIndex</key><integer>1</integer><key>scaleX</key><real>0.5</real>"
               "<key>scaleY</key><real>2</real><key>xPosition</key><integer>50</integer><key>yPosition</key>"
               "<integer>75</integer></dict></array>");
    config.set(2, "levelTime", Config::integer(30));
    config.set(2, "minActivityLength", Config::real(4));
    config.set(2, "maxQuietLength", Config::real(2.5));
    read(config);
    EXPECT_EQ(model()->getNumOfLevels(), 2);
    EXPECT_EQ(model()->getCurrentLevel(), 1) << "init reads level 1";
    EXPECT_EQ(model()->getTargetOriginX(), 102) << "cut from 102.4";
    EXPECT_EQ(model()->getTargetWidth(), 819) << "cut from 819.2";
    EXPECT_FLOAT_EQ(model()->getMinActivityLength(), 20) << "no activity keys: the level time";
    EXPECT_FLOAT_EQ(model()->getMaxActivityLength(), 20);
    EXPECT_FLOAT_EQ(model()->getMinQuietLength(), 0);
    EXPECT_FLOAT_EQ(model()->getMaxQuietLength(), 0);
    // Unlike the target's origin and width, the area keeps its fractions: 409.6 is 40 percent of
    // 1024 and 76.8 is 10 percent of 768.
    const engine::Rect area = model()->getBallAfterSuccessTargetArea();
    EXPECT_FLOAT_EQ(area.origin.x, 409.6f);
    EXPECT_FLOAT_EQ(area.size.height, 76.8f);
    const std::vector<OpponentLevelData> cannons = model()->getLevelOpponents();
    // The size is asserted because the lines below read element 0.
    ASSERT_EQ(cannons.size(), 1u);
    EXPECT_EQ(cannons[0].opponentIndex, 1);
    EXPECT_FLOAT_EQ(cannons[0].scaleX, 0.5f);
    EXPECT_FLOAT_EQ(cannons[0].scaleY, 2);
    // 50 percent of 1024 across and 75 percent of 768 up.
    EXPECT_FLOAT_EQ(cannons[0].position.x, 512);
    EXPECT_FLOAT_EQ(cannons[0].position.y, 576);

    // Another level is read from the configuration init was given, with no second init.
    model()->loadLevelData(2);
    EXPECT_EQ(model()->getCurrentLevel(), 2);
    EXPECT_EQ(model()->getLevelTime(), 30);
    EXPECT_FLOAT_EQ(model()->getMinActivityLength(), 4);
    EXPECT_FLOAT_EQ(model()->getMaxActivityLength(), 30) << "the missing bound alone takes the level time";
    EXPECT_FLOAT_EQ(model()->getMaxQuietLength(), 2.5f);
    EXPECT_EQ(model()->getLevelOpponents().size(), 2u);
}

TEST_F(CatchingGameModelTest, ResourcesLayoutsAndOpponentTypes) {
    Config config;
    config.top["ballsCcbiFiles"] =
        "<array><string>miniGames/catching/ball.ccbi</string><string>miniGames/catching/bomb.ccbi</string></array>";
    read(config);
    EXPECT_EQ(model()->getBallCcbiFile(), "miniGames/catching/ball.ccbi") << "only the first is used";
    EXPECT_EQ(model()->getBombCcbiFile(), "miniGames/catching/bomb.ccbi");
    // With false the getter returns the text as configured; with true it returns what that name
    // resolves to among the content, or an empty string.
    EXPECT_EQ(model()->getResourcePath("startNarrationPrefix", false), "miniGames/catching/sounds/narration_start_");
    EXPECT_EQ(model()->getResourcePath("noSuchKey", true), "") << "a missing key: no file, no error";
    EXPECT_EQ(model()->getOpponentResourcePath(1, "cannon"), "miniGames/catching/images/cannonBlue.png");
    EXPECT_EQ(model()->getOpponentResourcePath(0, "barrel"), "");
    // The two types have the indices 0 and 1, so 2 lies just past the end and has to give an empty
    // path rather than read beyond the list.
    EXPECT_EQ(model()->getOpponentResourcePath(2, "cannon"), "") << "no such type";
    ASSERT_EQ(model()->getOpponents().size(), 2u);
    EXPECT_EQ(model()->getOpponentDataByIndex(0).ccbiFilePath, "miniGames/catching/cannon.ccbi");
    EXPECT_FALSE(model()->getFadeAfterSuccess());
    EXPECT_TRUE(model()->getScalePlayerHitAnimation());
    EXPECT_EQ(model()->getPlayerHitPlist(), "miniGames/catching/particles/playerHit.plist") << "resolved";

    // Names that climb out of the content or are absolute resolve to nothing.
    config.top["Resources"] = "<dict><key>hitSound</key><string>../secret.wav</string><key>alarmSound</key>"
                              "<string>/etc/passwd</string></dict>";
    // The second read replaces the whole Resources dictionary, so both names now come from the
    // text above.
    read(config);
    EXPECT_EQ(model()->getResourcePath("hitSound", true), "");
    EXPECT_EQ(model()->getResourcePath("alarmSound", true), "");
    EXPECT_EQ(model()->getResourcePath("hitSound", false), "../secret.wav") << "the raw value stays";
}

TEST_F(CatchingGameModelTest, TheConfigurationIsKeptUntilReleased) {
    qvzorb::QVDictionary* dictionary = QVDictUtils::xmlToDictionary(Config().text());
    // The test's own reference keeps the dictionary alive after the model gives its one up, so the
    // count can still be read.
    dictionary->retain();
    model()->init(dictionary);
    // Only differences from this count are compared, since its absolute value may include
    // references held elsewhere.
    const unsigned held = dictionary->retainCount();
    // Setting the dictionary already held must neither add a reference nor drop the last one
    // before taking it again.
    model()->setConfiguration(dictionary);
    EXPECT_EQ(dictionary->retainCount(), held) << "the same dictionary changes nothing";
    model()->setConfiguration(nullptr);
    EXPECT_EQ(dictionary->retainCount(), held - 1);
    EXPECT_EQ(model()->getLevelTime(), 20) << "the values read stay";
    dictionary->release();
}

// The timetable ------------------------------------------------------------------------------

class CatchingTimetableTest : public CatchingTest {
protected:
    // The delays of a timetable for balls and bombs on level 1 of config.
    std::vector<float> plan(const Config& config, int balls, int bombs) {
        // The level starts first, and its shots and timetable are then replaced by the ones asked
        // for. The check is an EXPECT because a gtest ASSERT cannot stand in a function that
        // returns a value.
        EXPECT_TRUE(start(1, config));
        controller().setShotsForTests(balls, bombs);
        controller().initShootingTimes();
        return controller().getShootingTimes();
    }
};

// There is one delay more than there are shots, the last being the wait after the final shot. The
// firing seconds are divided evenly among the delays, and a delay that crosses a quiet gets that
// quiet added.
TEST_F(CatchingTimetableTest, DelaysShareTheFiringPeriodsAndQuietsLengthenThem) {
    struct Case {
        const char* what;
        int time;
        std::map<std::string, double> lengths;
        int balls, bombs;
        std::vector<float> delays;
    };
    const float seventh = 60.0f / 7;
    // In the second case 30 s hold two rounds of 10 + 5, so 20 firing seconds over four delays
    // give 5 each. The second shot falls at 10, the end of the first firing period, so the third
    // delay becomes 5 + 5 = 10. The third case shares 10 s between two delays.
    const Case cases[] = {
        {"no activity keys: the level shared", 60, {}, 5, 1, std::vector<float>(7, seventh)},
        {"firing 10, quiet 5",
         30,
         {{"minActivityLength", 10}, {"maxActivityLength", 10}, {"minQuietLength", 5}, {"maxQuietLength", 5}},
         2,
         1,
         {5, 5, 10, 5}},
        {"all bounds 0: one period as long as the level",
         10,
         {{"minActivityLength", 0}, {"maxActivityLength", 0}, {"minQuietLength", 0}, {"maxQuietLength", 0}},
         1,
         0,
         {5, 5}},
    };
    for (const Case& c : cases) {
        // A fresh configuration for each case keeps one case's bounds from reaching the next.
        Config config;
        config.set(1, "levelTime", Config::integer(c.time));
        for (const auto& [key, value] : c.lengths) config.set(1, key, Config::real(value));
        const std::vector<float> delays = plan(config, c.balls, c.bombs);
        ASSERT_EQ(delays.size(), c.delays.size()) << c.what;
        for (std::size_t i = 0; i < delays.size(); ++i) EXPECT_NEAR(delays[i], c.delays[i], 1e-4) << c.what << " " << i;
    }
}

TEST_F(CatchingTimetableTest, TheVarianceSpreadsTheRawDelays) {
    Config config;
    config.set(1, "shootingVariance", Config::integer(5));
    ASSERT_TRUE(start(1, config));
    // 300 shots give 301 delays, enough draws that equal smallest and largest values would mean
    // there is no spread.
    controller().setShotsForTests(300, 0);
    // This step alone leaves the raw, unscaled delays in the timetable and returns their sum.
    const int sum = controller().initializeRandomShootingTimes();
    const std::vector<float> raw = controller().getShootingTimes();
    ASSERT_EQ(raw.size(), 301u);
    for (float delay : raw) {
        // A variance of 5 allows 50 whole values, from 1000 up to and including 1049.
        EXPECT_GE(delay, 1000);
        EXPECT_LE(delay, 1049);
        EXPECT_EQ(delay, std::floor(delay));
    }
    EXPECT_GT(*std::max_element(raw.begin(), raw.end()), *std::min_element(raw.begin(), raw.end()));
    // Starting from 0.0 adds in double; the total stays below 301 x 1049 = 315749, so the cast to
    // int loses nothing.
    EXPECT_EQ(sum, static_cast<int>(std::accumulate(raw.begin(), raw.end(), 0.0)));
}

TEST_F(CatchingTimetableTest, ShotsComeAtTheTimetablesMoments) {
    // 30 s, firing 10, quiet 5, two balls and a bomb: shots 5, 10 and 20 s
    // after the start, each delay counted from the end of the cannon's
    // 0.4 s pre-shot timeline.
    Config config;
    config.set(1, "levelTime", Config::integer(30));
    // Equal bounds fix the number drawn, so the timetable always has three shots and four delays.
    config.set(1, "minBallsToShoot", Config::integer(2));
    config.set(1, "maxBallsToShoot", Config::integer(2));
    config.set(1, "minBombsToShoot", Config::integer(1));
    config.set(1, "maxBombsToShoot", Config::integer(1));
    config.set(1, "levelGoal", Config::integer(9));
    for (const char* key : {"minActivityLength", "maxActivityLength"}) config.set(1, key, Config::real(10));
    for (const char* key : {"minQuietLength", "maxQuietLength"}) config.set(1, key, Config::real(5));
    ASSERT_TRUE(start(1, config));
    std::vector<float> shots;
    float now = 0;
    // Effects already recorded by the start are left out of the count.
    const std::size_t before = effectsOf("cannon_shot");
    // 26 s of frames at 60 a second, well past the third shot, which is due at 20.8 s.
    for (int i = 0; i < 60 * 26; ++i) {
        frame();
        now += 1.0f / 60;
        // The count of effects has grown beyond the moments noted, so a shot was fired in this
        // frame.
        if (effectsOf("cannon_shot") - before > shots.size()) shots.push_back(now);
    }
    ASSERT_EQ(shots.size(), 3u);
    // The tolerance grows from shot to shot because each delay and each timeline ends on a whole
    // frame, and the lateness adds up.
    EXPECT_NEAR(shots[0], 5, 0.05);
    EXPECT_NEAR(shots[1], 5 + 0.4 + 5, 0.1);
    EXPECT_NEAR(shots[2], 10.4 + 0.4 + 10, 0.15);
}

} // namespace
