/*
 * Plays the toss game from the launcher's side and checks what it reports back. Settings produces
 * the level's property list, start creates the game through the mini-game table and adds its view
 * to the scene, and run and frames move time on. Swipes go through the engine's touch dispatcher,
 * and their results arrive in RecordingReader in the order they were sent. Timing matters
 * throughout: the first ball appears after 1 s, a flight takes 1.2 s, and the closing report of a
 * level follows the last landing after a short delay.
 */
#include "TossTest.h"

#include "AlertCapture.h"
#include "JvmHarness.h"
#include "SourcePath.h"
#include "core/log/qvLog.h"
#include "core/qvzorb/QVDictionary.h"
#include "core/qvzorb/QVDictionaryUtils.h"
#include "core/time/TimeSource.h"
#include "games/toss/TargetSprite.h"
#include "games/toss/TossBallToTargetViewController.h"
#include "games/toss/TossableSprite.h"
#include "screens/minigames/MiniGameTable.h"

#include <android/log_sink.h>
#include <engine/FileUtils.h>
#include <engine/LabelBMFont.h>
#include <engine/Touch.h>
#include <engine/TouchDispatcher.h>

#include <climits>
#include <cmath>
#include <ctime>

namespace {

// The launcher's side: every report and start, in order.
struct RecordingReader : IExternalLayerCallback {
    // Copies the results and ignores which layer sent them; tests compare the whole list, so order
    // and repeats count.
    void notify(const ExternalLayerResults& results, IExternalLayer*) override { reports.push_back(results); }
    void notifyGameStart() override { ++starts; }
    std::vector<ExternalLayerResults> reports;
    int starts = 0;
};

using Pairs = ExternalLayerResults;

const std::string kMiss = "miss";

// Level data of the test layout: three targets, three balls (two in the
// inventory), levels 1 to 4 without wind, goal 10.
struct Settings {
    // The values are strings because they are pasted unchanged into the property list, which also
    // lets a test give numbers beyond the int range. The defaults fit the test layout: a fourth
    // ball or a fourth entry in the points makes create refuse the game.
    std::string balls = "3";
    std::string mass = "1";
    std::string maxWind = "4";
    std::string points = "<string>5</string><string>5</string><string>5</string>";
    std::string level = "<key>LevelUpPoints</key><string>10</string>";
    // Further keys placed beside PointsPerHit, for example a whole Particles dictionary.
    std::string extra;
    bool levels = true;

    std::string text() const {
        std::string body = "<key>NumberOfBalls</key><string>" + balls + "</string><key>BallMass</key><string>" + mass +
                           "</string><key>MaxWind</key><string>" + maxWind + "</string><key>PointsPerHit</key><array>" +
                           points + "</array>" + extra;
        if (levels) {
            // Entry 0 stays empty because play starts at level 1. Entries 1 to 4 are copies of the
            // same level text, which makes level 4 the last one.
            body += "<key>Levels</key><array><dict/>";
            for (int i = 1; i <= 4; ++i) body += "<dict>" + level + "</dict>";
            body += "</array>";
        }
        return "<plist version=\"1.0\"><dict><key>tossBallTarget</key><dict>" + body + "</dict></dict></plist>";
    }
};

class TossBallGameTest : public tosstest::SceneTest {
protected:
    void SetUp() override {
        // Some tests look for refusals in the log, so logging is switched on here and its former
        // state put back in TearDown.
        m_logWasEnabled = QVLOG_ENABLED;
        qvLogEnable(true);
        const std::string fixtures = testsupport::sourceFolder(__FILE__) + "/fixtures";
        // Both the Java side's assets folder and the engine's content root point at the fixtures,
        // before a game looks up its layout or particle files.
        javatest::setState("RepositoryService.assetsDir", fixtures);
        engine::FileUtils::instance().setContentRoot(fixtures);
        startScene(768, 1024);
    }
    void TearDown() override {
        if (m_touch != nullptr) m_touch->release();
        // The game was given the address of reader, so it is dropped while that member still
        // exists.
        game.reset();
        qvLogEnable(m_logWasEnabled);
    }

    // Creates a level through the launcher's table row and shows it. False
    // when create answered null.
    bool start(const Settings& settings, int level, std::map<std::string, std::string> extra = {}) {
        MiniGameEntry* row = MiniGameTable::instance().find(MiniGameNames::kTossBall);
        EXPECT_NE(row, nullptr);
        EXPECT_TRUE(row->makeGame);
        game = row->makeGame();
        ExternalLayerConfig config;
        config.configuration = QVDictUtils::xmlToDictionary(settings.text());
        // Welcome and tutorial are off by default, so the first ball comes without a tap on a
        // button.
        config.parameters = {{"initLevel", std::to_string(level)},
                             {"showWelcome", "0"},
                             {"showTutorial", "0"},
                             {"miniGameKey", "tossBallTarget"},
                             {"ccbiFile", "toss.ccbi"}};
        for (const auto& [key, value] : extra) config.parameters[key] = value;
        for (auto it = config.parameters.begin(); it != config.parameters.end();) {
            it = it->second == "<none>" ? config.parameters.erase(it) : std::next(it);
        }
        root = game->create(config, &reader);
        if (root == nullptr) return false;
        scene->addChild(root);
        frame();
        return true;
    }
    // A level with the given points per target and goal, its first ball
    // waited for.
    bool startPlaying(int level, const std::string& points, const std::string& goal, const std::string& balls = "3") {
        Settings settings;
        // Empty points keep the default of 5 for each of the three targets.
        if (!points.empty()) settings.points = points;
        settings.level = "<key>LevelUpPoints</key><string>" + goal + "</string>";
        settings.balls = balls;
        if (!start(settings, level)) return false;
        // Slightly more than the 1 s wait, so the first ball is there on return.
        run(1.05f);
        return true;
    }
    // The cast is unchecked: it holds because the table row for this game makes this class, and it
    // needs a start that succeeded.
    TossBallToTargetViewController& controller() { return *static_cast<TossBallToTargetViewController*>(game.get()); }

    void touch(engine::TouchPhase phase, const engine::Point& at) {
        // One touch object serves the whole test, so Began and Ended belong to the same finger.
        // The fixture holds a reference to it until TearDown.
        if (m_touch == nullptr) m_touch = new engine::Touch(1);
        // The second location is the same point measured from the top edge of the 1024 point high
        // window: y 100 becomes 924.
        m_touch->setLocations(at, engine::Point{at.x, 1024 - at.y});
        engine::Director::instance().getTouchDispatcher()->dispatch(phase, {m_touch});
    }
    // A swipe up from the ball that lands it at landing (window points),
    // without wind: 0.2 s long, so its speed picks the landing height.
    void tossTo(const engine::Point& landing) {
        const engine::Point from{384, 100};
        const float seconds = 0.2f;
        // Works back from the landing height to the swipe: a speed of 3000 points per second lands
        // at 1024. For a landing at y 400 the rise is 400 / 1024 * 6000 * 0.2 / 2 = 234.4 points,
        // a speed of about 1172, and 1172 / 3000 * 1024 gives 400 again.
        const float rise = landing.y / 1024 * 6000 * seconds / 2;
        // The sideways speed carries on for the 1.2 s of flight. For x 200 the swipe moves (200 -
        // 384) / 1.2 * 0.2 = -30.7 points, and that speed covers -184 points by the landing.
        // Another TossDuration would make the ball land beside the wanted point.
        const float dx = (landing.x - from.x) / 1.2f * seconds;
        touch(engine::TouchPhase::Began, from);
        // Twelve frames are the 0.2 s used above; the two must change together.
        frames(12);
        touch(engine::TouchPhase::Ended, engine::Point{from.x + dx, from.y + rise});
    }
    // Tosses and lets the ball land.
    void land(const engine::Point& at) {
        tossTo(at);
        // The flight takes 1.2 s, so on return the landing is 0.05 s old and its report has
        // arrived.
        run(1.25f);
    }
    static bool logged(const std::string& fragment) { return androidlog::contains("QV", fragment); }
    static Pairs hit(int points) { return {{"hit", "yes"}, {"score", std::to_string(points)}}; }
    static Pairs miss() { return {{"hit", "no"}, {"score", "0"}}; }

    // A hit on target 0 is the direct hit that gives the ball back, so tests that want a ball to
    // be spent aim at another target.
    const engine::Point target0{384, 900};
    const engine::Point target1{200, 700};
    const engine::Point target2{568, 700}; // by its box
    const engine::Point nowhere{384, 400};
    const engine::Point backButton{60, 980};

    testsupport::AlertCapture capture;
    RecordingReader reader;
    // Holds no layer until start fills it, and the deleter given here does nothing. Being declared
    // after reader, it is destroyed before it.
    ExternalLayerOwner game{nullptr, [](IExternalLayer*) {}};
    engine::Node* root = nullptr;

private:
    engine::Touch* m_touch = nullptr;
    bool m_logWasEnabled = false;
};

TEST_F(TossBallGameTest, SecondHitReachesTheGoalAndLevelsUp) {
    // Level 3 of 4 with a goal of 10: two hits of 5 reach it, and a next level exists.
    ASSERT_TRUE(start({}, 3));
    EXPECT_EQ(controller().getCurrentBall(), nullptr);
    run(1.05f); // the first ball comes after 1 s
    ASSERT_NE(controller().getCurrentBall(), nullptr);
    EXPECT_EQ(reader.starts, 0); // only level 1 announces its start

    land(target1);
    ASSERT_EQ(reader.reports, std::vector<Pairs>{hit(5)});
    EXPECT_EQ(controller().getInventory()[0], nullptr); // spent
    land(target2);
    // 5 + 5 reaches the goal of 10 on this landing, so no further ball follows.
    EXPECT_EQ(reader.reports, (std::vector<Pairs>{hit(5), hit(5)}));
    EXPECT_NE(controller().getInventory()[1], nullptr); // the winning toss spends none
    EXPECT_EQ(controller().getCurrentBall(), nullptr);

    touch(engine::TouchPhase::Began, backButton); // the level's report is due: no back report
    touch(engine::TouchPhase::Ended, backButton);
    // The landing was 0.05 s ago. At 0.55 s the level's report must still be pending, and by 0.75
    // s it must have arrived.
    run(0.5f);
    EXPECT_EQ(reader.reports.size(), 2u);
    run(0.2f);
    EXPECT_EQ(reader.reports.back(), (Pairs{{"levelUp", "yes"}, {"score", "10"}}));
    EXPECT_EQ(reader.reports.size(), 3u);
    // The level's report is sent once, however long the view stays.
    run(2);
    EXPECT_EQ(reader.reports.size(), 3u);
}

TEST_F(TossBallGameTest, LastLevelsGoalEndsTheGame) {
    Settings settings;
    // Target 1 alone is worth the goal of 10, so one toss decides the level. Level 4 is the last
    // entry, hence "success" instead of "levelUp".
    settings.points = "<string>5</string><string>10</string><string>5</string>";
    ASSERT_TRUE(start(settings, 4));
    run(1.05f);
    land(target1);
    run(0.75f);
    EXPECT_EQ(reader.reports, (std::vector<Pairs>{hit(10), {{"success", "yes"}, {"score", "10"}}}));
}

// Points from the configuration add up to a level score held at the int
// range: the level is passed, not lost to a sum wrapped negative.
TEST_F(TossBallGameTest, TheLevelScoreHoldsAtTheIntRange) {
    ASSERT_TRUE(
        startPlaying(2, "<string>5</string><string>2147483647</string><string>99999999999</string>", "2147483647"));
    // The first 5 points are needed for the overflow: 5 + 2147483647 does not fit an int, so the
    // sum has to stop at INT_MAX, which also equals the goal. The third target's value is beyond
    // the range as well and must not keep the level from starting.
    land(target0);
    land(target1);
    EXPECT_EQ(controller().getLevelScore(), INT_MAX);
    run(0.75f);
    EXPECT_EQ(reader.reports,
              (std::vector<Pairs>{hit(5), hit(INT_MAX), {{"levelUp", "yes"}, {"score", "2147483647"}}}));
}

TEST_F(TossBallGameTest, MissesSpendTheInventoryThenEndTheGame) {
    ASSERT_TRUE(start({}, 1));
    EXPECT_EQ(reader.starts, 1);
    run(1.05f);
    // Taken before the first toss, because a spent ball's slot in the inventory becomes null while
    // its sprite still plays its timeline in the view.
    engine::Sprite* inventory0 = controller().getInventory()[0];
    engine::Sprite* inventory1 = controller().getInventory()[1];
    land(nowhere);
    run(0.3f);
    EXPECT_EQ(inventory0->getOpacity(), 0); // its timeline played
    EXPECT_EQ(inventory1->getOpacity(), 255);
    land(nowhere);
    run(0.3f);
    EXPECT_EQ(inventory1->getOpacity(), 0);
    // The third ball has no sprite in the inventory: three balls are the one in play plus two in
    // reserve.
    land(nowhere);
    EXPECT_EQ(reader.reports, (std::vector<Pairs>{miss(), miss(), miss()}));
    EXPECT_EQ(controller().getCurrentBall(), nullptr);
    run(0.5f);
    EXPECT_EQ(reader.reports.size(), 3u);
    run(0.2f);
    // Running out of balls ends the game with success "yes" even at score 0; success "no" is what
    // the back button reports.
    EXPECT_EQ(reader.reports.back(), (Pairs{{"success", "yes"}, {"score", "0"}}));
    EXPECT_EQ(reader.reports.size(), 4u);
}

TEST_F(TossBallGameTest, DirectHitGivesTheBallBack) {
    // With a single ball and a goal of 100, the level can go on after the first landing only if
    // that ball is given back.
    ASSERT_TRUE(startPlaying(2, "", "100", "1"));
    TossableSprite* first = controller().getCurrentBall();
    land(target0);
    EXPECT_EQ(reader.reports, std::vector<Pairs>{hit(5)});
    ASSERT_NE(controller().getCurrentBall(), nullptr);
    // The returned ball is a new sprite, and the toss is taken off the count again.
    EXPECT_NE(controller().getCurrentBall(), first);
    EXPECT_EQ(controller().getBallsTossed(), 0);
    land(target1); // the one ball counts now
    EXPECT_EQ(controller().getCurrentBall(), nullptr);
    run(0.75f);
    // Both hits count towards the score of 10, although the first cost no ball.
    EXPECT_EQ(reader.reports.back(), (Pairs{{"success", "yes"}, {"score", "10"}}));
}

TEST_F(TossBallGameTest, BackReportsOnceAndSilencesTheLevel) {
    ASSERT_TRUE(start({}, 1));
    run(1.05f);
    // Leaves a ball in the air, so that the back report and a later landing compete.
    tossTo(nowhere);
    touch(engine::TouchPhase::Began, backButton);
    touch(engine::TouchPhase::Ended, backButton);
    touch(engine::TouchPhase::Began, backButton);
    touch(engine::TouchPhase::Ended, backButton);
    // Longer than the 1.2 s flight: the landing would have added a miss if the level still
    // reported.
    run(1.3f); // the ball in flight lands after the level's report
    EXPECT_EQ(reader.reports, (std::vector<Pairs>{{{"success", "no"}, {"score", "0"}}}));
}

TEST_F(TossBallGameTest, PauseHoldsTheBallAndRefusesTouches) {
    ASSERT_TRUE(start({}, 1));
    run(1.05f);
    TossableSprite* ball = controller().getCurrentBall();
    tossTo(nowhere);
    run(0.5f);
    game->pause();
    // A copy of the position, to compare with after 3 s of pause.
    const engine::Point held = ball->getPosition();
    touch(engine::TouchPhase::Began, backButton);
    touch(engine::TouchPhase::Ended, backButton);
    run(3);
    EXPECT_TRUE(reader.reports.empty());
    EXPECT_EQ(ball->getPosition().y, held.y);
    game->resume();
    // 0.5 s of the flight passed before the pause, so 0.6 s more makes 1.1 s and the ball is still
    // flying. The next 0.2 s pass the 1.2 s mark and bring the one miss. Had the pause counted, or
    // the flight restarted, one of these two checks would fail.
    run(0.6f);
    EXPECT_TRUE(reader.reports.empty());
    run(0.2f);
    EXPECT_EQ(reader.reports, std::vector<Pairs>{miss()});
}

TEST_F(TossBallGameTest, SwipeInFlightOrTooSlowThrowsNothing) {
    ASSERT_TRUE(start({}, 1));
    run(1.05f);
    tossTo(nowhere);
    frames(5);
    // Aimed at a target, so an accepted second swipe would show up as a hit instead of the single
    // miss.
    tossTo(target0); // on the flying ball: refused by the engine
    run(1.25f);
    EXPECT_EQ(reader.reports, std::vector<Pairs>{miss()});
    // A swipe of 0.6 s is too slow: the ball stays.
    TossableSprite* ball = controller().getCurrentBall();
    touch(engine::TouchPhase::Began, engine::Point{384, 100});
    // 36 frames are 0.6 s, three times as long as the swipe tossTo makes.
    frames(36);
    touch(engine::TouchPhase::Ended, engine::Point{384, 600});
    // Longer than a whole flight, so a ball thrown by mistake would have landed and reported.
    run(1.5f);
    EXPECT_EQ(reader.reports.size(), 1u);
    EXPECT_EQ(ball->getPosition().y, 100);
}

TEST_F(TossBallGameTest, WindMovesTheFanTheLabelAndTheBall) {
    struct Case {
        std::string minWind, maxWind;
        std::time_t clock; // seeds the wind's draws: an odd first draw blows left
        float wind;
    };
    // Equal minimum and maximum fix the strength, which leaves only the direction to the draw. The
    // clocks ending in 0 and 2 give strength 2 opposite signs.
    const Case cases[] = {
        {"0", "0", 1799055000, 0}, {"2", "2", 1799055000, 2}, {"2", "2", 1799055002, -2}, {"3", "3", 1799055003, -3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxWind + " at " + std::to_string(c.clock));
        // Set before start, because the draws made during the level depend on it.
        qvzorb::TimeSource::set(c.clock);
        Settings settings;
        settings.level = "<key>LevelUpPoints</key><string>100</string><key>MinWind</key><string>" + c.minWind +
                         "</string><key>MaxWind</key><string>" + c.maxWind + "</string>";
        reader = RecordingReader();
        ASSERT_TRUE(start(settings, 2));
        run(1.05f);
        const float wind = controller().getWind();
        EXPECT_EQ(wind, c.wind);
        engine::Node* fanNode = nullptr;
        engine::Node* label = nullptr;
        // The nodes are recognised by their height in the test layout, 950 for the label and 500
        // for the fan. Wind changes the fan's x but not its height, so the search works for both
        // directions.
        for (engine::Node* child : root->getChildren()) {
            if (dynamic_cast<engine::LabelBMFont*>(child) && child->getPosition().y == 950) label = child;
            if (child->getPosition().y == 500) fanNode = child;
        }
        ASSERT_NE(fanNode, nullptr);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(fanNode->isVisible(), c.wind != 0);
        EXPECT_EQ(label->isVisible(), c.wind != 0);
        if (c.wind != 0) {
            EXPECT_EQ(static_cast<engine::LabelBMFont*>(label)->getString(),
                      TossBallToTargetViewController::windLabelText(wind));
            // Negative wind puts the fan (laid out on the right) on the left, mirrored.
            EXPECT_FLOAT_EQ(fanNode->getPosition().x, wind < 0 ? 68 : 700);
            EXPECT_FLOAT_EQ(fanNode->getScaleX(), wind < 0 ? -1 : 1);
        }
        TossableSprite* ball = controller().getCurrentBall();
        land(nowhere);
        // The wind pushes against its sign: force -w, mass 1.
        EXPECT_NEAR(ball->getPosition().x, 384 + (-wind * 300) * 1.2f * 1.2f / 2, 1.0);
        // The old view leaves the scene before the next case starts, so it no longer takes part in
        // that case's touches and frames.
        scene->removeChild(root, true);
        frame();
    }
    // The label uses a comma and two decimals and drops the sign; the side of the fan shows the
    // direction.
    EXPECT_EQ(TossBallToTargetViewController::windLabelText(2), "2,00");
    EXPECT_EQ(TossBallToTargetViewController::windLabelText(-2.5f), "2,50");
}

TEST_F(TossBallGameTest, StrongWindTurnsTheFanAtLeastEveryQuarterSecond) {
    struct Case {
        std::string wind;
        float period; // seconds per turn
    };
    // All winds are measured against a game maximum of 10. Both 5 and 8 expect 0.25 s, the
    // shortest turn allowed.
    const Case cases[] = {{"2", 1.0f}, {"5", 0.25f}, {"8", 0.25f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wind);
        Settings settings;
        settings.maxWind = "10";
        settings.extra = "<key>Particles</key><dict><key>MaxWindSpeed</key><string>100</string>"
                         "<key>Wind</key><string>wind.plist</string></dict>";
        settings.level = "<key>LevelUpPoints</key><string>100</string><key>MinWind</key><string>" + c.wind +
                         "</string><key>MaxWind</key><string>" + c.wind + "</string>";
        ASSERT_TRUE(start(settings, 2));
        run(1.0f);
        frame(); // the first ball and its wind
        engine::Node* blades = nullptr;
        for (engine::Node* child : root->getChildren()) {
            // The blades are a separate child of the root, 10 points above the fan's own node.
            if (child->getPosition().y == 510) blades = child;
        }
        ASSERT_NE(blades, nullptr);
        const float before = blades->getRotation();
        frames(6); // 0.1 s
        // In 0.1 s a period of 1 s turns 36 degrees and one of 0.25 s turns 144. Adding 360 before
        // the remainder keeps the difference positive when the angle starts over between the
        // readings. The tolerance of 12 degrees is half a frame's turn at the fastest speed.
        EXPECT_NEAR(std::fmod(blades->getRotation() - before + 360, 360), 0.1f / c.period * 360, 12);
        scene->removeChild(root, true);
        frame();
    }
}

TEST_F(TossBallGameTest, TargetsHitByRadiusOrBoxFirstByIndex) {
    ASSERT_TRUE(start({}, 1));
    const std::vector<TargetSprite*>& targets = controller().getTargets();
    ASSERT_EQ(targets.size(), 3u);
    EXPECT_FLOAT_EQ(targets[0]->getRadiusInPoints(), 51.2f);
    // A radius of 0 makes the target use its box.
    EXPECT_FLOAT_EQ(targets[2]->getRadius(), 0);
    struct Case {
        int target;
        engine::Point at;
        bool hit;
    };
    // Target 0 reaches 51.2 points: 51 to the side is inside, while 37 both ways is 52.3 away. The
    // box of target 2 reaches 48 to each side, so its corner at 47, 47 counts although it is 66.5
    // from the centre.
    const Case cases[] = {
        {0, {384 + 51, 900}, true},
        {0, {384 + 37, 900 + 37}, false}, // distance 52.3
        {2, {568 + 47, 700 + 47}, true},
        {2, {568 + 49, 700}, false}, // box of 96 points
    };
    for (const Case& c : cases) EXPECT_EQ(targets[c.target]->isHit(c.at), c.hit) << c.target << " " << c.at.x;
    // Overlapping targets: the first by index wins.
    targets[1]->setPosition(target0);
    run(1.05f);
    land(target0);
    // Both targets are worth 5, so this report cannot tell them apart; the count of tossed balls
    // below does.
    EXPECT_EQ(reader.reports, std::vector<Pairs>{hit(5)});
    EXPECT_EQ(controller().getBallsTossed(), 0); // target 0's direct hit
}

TEST_F(TossBallGameTest, ConfigurationsThatCannotBePlayedAreRefused) {
    struct Case {
        const char* what;
        Settings settings;
        std::map<std::string, std::string> parameters;
        std::string alert; // "" for none
        std::string log;
    };
    Settings wind;
    wind.level = "<key>LevelUpPoints</key><string>5</string><key>MinWind</key><string>3</string>"
                 "<key>MaxWind</key><string>2</string>";
    Settings massless;
    massless.mass = "0";
    Settings instant;
    instant.extra = "<key>TossDuration</key><string>0</string>";
    Settings stillFans;
    // The game's maximum is 0 while the level asks for wind up to 2. The two values come from
    // different MaxWind keys.
    stillFans.maxWind = "0";
    stillFans.level = "<key>LevelUpPoints</key><string>5</string><key>MaxWind</key><string>2</string>";
    Settings noLevels;
    noLevels.levels = false;
    Settings freeWin;
    freeWin.level = "<key>LevelUpPoints</key><string>0</string>";
    Settings fourPoints;
    fourPoints.points += "<string>5</string>";
    Settings fourBalls;
    fourBalls.balls = "4";
    // Only the first row fails while being read, which raises an alert. The others are refused
    // later and leave just a line in the log. The last three rows keep the default settings and
    // change the parameters alone.
    const Case cases[] = {
        {"max under min",
         wind,
         {},
         "TossBallToTarget Configuration Error: MaxWind should not be smaller than MinWind\n",
         "cannot be read"},
        {"mass 0", massless, {}, "", "BallMass is 0"},
        {"flight 0", instant, {}, "", "TossDuration must be above 0"},
        {"wind without maximum", stillFans, {}, "", "MaxWind must be above 0 when a level has wind"},
        {"no levels", noLevels, {}, "", "no Levels"},
        {"goal 0", freeWin, {}, "", "LevelUpPoints of level 1 must be at least 1"},
        {"points other than targets", fourPoints, {}, "", "m_targetsNum == m_pointsPerHit.size()"},
        {"balls other than inventory + 1", fourBalls, {}, "", "m_ballsNum == ballsInventorySize+1"},
        {"no ball", {}, {{"ccbiFile", "noball.ccbi"}}, "", "(_ball)"},
        {"no level", {}, {{"initLevel", "<none>"}}, "", "no initLevel"},
        {"no key", {}, {{"miniGameKey", "<none>"}}, "", "no miniGameKey"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        capture.alerts.clear();
        // Cleared for each row, so a message logged by an earlier refusal cannot satisfy a later
        // check.
        androidlog::clear();
        EXPECT_FALSE(start(c.settings, 1, c.parameters));
        EXPECT_EQ(capture.alerts, c.alert.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.alert});
        EXPECT_TRUE(logged(c.log));
        frame();
    }
    // Three points for the three targets start.
    EXPECT_TRUE(start({}, 1));
}

TEST_F(TossBallGameTest, WelcomeButtonStartsTheGameOnceAndOnlyWhileTheWelcomeShows) {
    ASSERT_TRUE(start({}, 1, {{"showWelcome", "1"}}));
    // Longer than the 1 s after which the first ball would come without the welcome.
    run(1.5f);
    EXPECT_EQ(reader.starts, 0); // the welcome waits for its button
    EXPECT_EQ(controller().getCurrentBall(), nullptr);
    const engine::Point button{384, 512};
    touch(engine::TouchPhase::Began, button);
    touch(engine::TouchPhase::Ended, button);
    frame();
    EXPECT_EQ(reader.starts, 1);
    TossableSprite* ball = controller().getCurrentBall();
    // The ball is there one frame after the tap, without the usual wait of 1 s.
    ASSERT_NE(ball, nullptr);
    // Hidden now, the button still answers hit tests: it must do nothing.
    run(0.5f);
    touch(engine::TouchPhase::Began, button);
    touch(engine::TouchPhase::Ended, button);
    run(0.5f);
    EXPECT_EQ(reader.starts, 1);
    // Still the same sprite: a second start would have replaced the ball or raised the count of
    // starts.
    EXPECT_EQ(controller().getCurrentBall(), ball);
}

TEST_F(TossBallGameTest, TutorialShowsTheHandUntilTheFirstToss) {
    ASSERT_TRUE(start({}, 1, {{"showTutorial", "1"}}));
    EXPECT_EQ(reader.starts, 1); // at once, with the ball
    ASSERT_NE(controller().getCurrentBall(), nullptr);
    engine::Node* hand = nullptr;
    for (engine::Node* child : root->getChildren()) {
        // The hand is recognised by its x of 420 in the test layout.
        if (child->getPosition().x == 420) hand = child;
    }
    ASSERT_NE(hand, nullptr);
    run(0.5f);
    EXPECT_FLOAT_EQ(hand->getScale(), 1);
    EXPECT_TRUE(hand->isVisible());
    tossTo(nowhere);
    EXPECT_FALSE(hand->isVisible());
    // Hiding is not enough: its animation must have stopped too.
    EXPECT_EQ(hand->numberOfRunningActions(), 0u);
}

TEST_F(TossBallGameTest, LevelDataFileNamesOutsideTheContentAreRefused) {
    struct Case {
        std::string file;
        bool flies;
    };
    const std::string fixtures = testsupport::sourceFolder(__FILE__) + "/fixtures";
    // All three names lead to the same existing file, so the refusals come from the form of the
    // name, a step out of the folder or an absolute path, and not from a file that is absent.
    const Case cases[] = {{"wind.plist", true}, {"../fixtures/wind.plist", false}, {fixtures + "/wind.plist", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Settings settings;
        settings.extra = "<key>Particles</key><dict><key>MaxWindSpeed</key><string>100</string>"
                         "<key>Success</key><string>" +
                         c.file + "</string></dict>";
        ASSERT_TRUE(start(settings, 2));
        run(1.05f);
        // Taken before the landing, since afterwards the controller's current ball is the next
        // one.
        TossableSprite* ball = controller().getCurrentBall();
        land(target1);
        // A refused name costs only the effect: the level still starts and the toss is still
        // played.
        EXPECT_EQ(ball->getChildrenCount() == 1, c.flies); // the success particles ride on the ball
        scene->removeChild(root, true);
        frame();
    }
}

TEST_F(TossBallGameTest, DestroyIsSafeAfterTheViewAndTwice) {
    ASSERT_TRUE(start({}, 1));
    run(1.05f);
    tossTo(nowhere);
    // The view goes first, with a ball still in the air, and the game object outlives it for two
    // calls of destroy.
    scene->removeChild(root, true);
    frames(2);
    game->destroy();
    game->destroy();
    // Well past the 1.2 s flight, so a landing that was still scheduled would have reported by
    // now.
    run(2);
    EXPECT_TRUE(reader.reports.empty());
}

} // namespace
