/*
 * Plays whole levels of the conveyor game in a real scene and checks what the player and the
 * launcher would notice: states, nodes, sounds, lives and reports. A test writes its level as
 * Settings, calls start, and then moves time on with frame or run, since the game advances only
 * when the director is stepped. Touches go either through the dispatcher with touch, which needs
 * the object inside the window, or straight to the controller's touchBegan by tag. Lives are a
 * static of the controller, so a test that needs a certain number sets it before start. Long rides
 * and rare spawns in the configurations keep misses from disturbing what a test measures.
 */
#include "ConveyorTest.h"

#include <engine/LabelTTF.h>
#include <engine/ProgressTimer.h>
#include <engine/Sprite.h>
#include <engine/TextureCache.h>

#include <cmath>

namespace {

using conveyortest::ConveyorTest;
using conveyortest::Pairs;
using conveyortest::Settings;
using Game = ConvertBeltsTapGameController;

// Weights that bring only objects of one kind (1 to 5 taps; 0 bombs).
std::string only(int kind, const std::string& more = "") {
    // The result is a level body without its enclosing dictionary, so more can add further keys
    // behind the weights. only(1) gives tap1 the weight 100 and tap2 to tap5 and bomb the weight
    // 0.
    std::string weights;
    for (int k = 1; k <= 5; ++k)
        weights += "<key>tap" + std::to_string(k) + "</key><string>" + (k == kind ? "100" : "0") + "</string>";
    weights += std::string("<key>bomb</key><string>") + (kind == 0 ? "100" : "0") + "</string>";
    return weights + more;
}

// Tests name objects by tag: the first tap object of a level is 5601, the first two bombs are 5700
// and 5701.
class ConveyorGameTest : public ConveyorTest {
protected:
    // Runs until a new object with tag is on the belts (at most 5 s).
    bool waitFor(int tag) {
        // Looks before it steps, so an object that is already there costs no time. 300 frames of
        // 1/60 s make the 5 s.
        for (int i = 0; i < 300; ++i) {
            if (controller().getObjects().count(tag) != 0) return true;
            frame();
        }
        return false;
    }
    // The lookup throws for a tag that is not in the map, so call it only after waitFor succeeded
    // and before the object is removed.
    int tapsOf(int tag) { return controller().getObjects().at(tag).taps; }
};

// The intro ---------------------------------------------------------------------------

TEST_F(ConveyorGameTest, TheWelcomeDropsInAndItsButtonStartsTheTutorial) {
    // The long timer leaves the clock enough time for the whole intro and the first spawn.
    Settings settings;
    settings.level(1, only(1, "<key>timer</key><string>30</string>"));
    ASSERT_TRUE(start(settings, 1, {{"showWelcome", "1"}, {"showTutorial", "1"}}));
    EXPECT_EQ(controller().getState(), Game::welcomeShown);
    engine::Node* ok = root->getChildByTag(Game::kWelcomeButtonTag);
    ASSERT_NE(ok, nullptr);
    // The button's place is 50 percent of 1024, which is 512; one window height more gives 1536.
    EXPECT_FLOAT_EQ(ok->getPosition().y, 1024 * 1.5f); // a window above its place
    // The drop is bracketed from both sides: after 0.9 s nothing has moved or sounded, and after
    // 1.6 s the button is at rest.
    run(0.9f);
    EXPECT_FLOAT_EQ(ok->getPosition().y, 1024 * 1.5f);
    EXPECT_EQ(count(sounds(), "popupSound.wav"), 0);
    run(0.7f);
    EXPECT_EQ(count(sounds(), "popupSound.wav"), 1);
    EXPECT_NEAR(ok->getPosition().y, 512, 0.5f);
    // The launcher hears of the start only when the welcome is dismissed, not when the level is
    // created.
    EXPECT_EQ(reader.starts, 0);

    EXPECT_TRUE(controller().touchBegan(Game::kWelcomeButtonTag));
    EXPECT_EQ(reader.starts, 1);
    EXPECT_EQ(controller().getState(), Game::tutorialShown);
    EXPECT_EQ(root->getChildByTag(Game::kWelcomeButtonTag), nullptr) << "the pop-up went";
    EXPECT_EQ(count(sounds(), "buttonClicked.wav"), 1);
    ASSERT_NE(root->getChildByTag(Game::kTutorialTag), nullptr);
    run(3.1f);
    EXPECT_TRUE(controller().getObjects().empty()) << "nothing spawns during the tutorial";
    EXPECT_NEAR(root->getChildByTag(Game::kTutorialTag)->getPosition().y, 512, 0.5f);

    // The toy hangs directly on the root, so its position serves as the window point without
    // conversion.
    touch(root->getChildByTag(Game::kTutorialTag)->getPosition());
    EXPECT_EQ(count(sounds(), "tap5Sound.wav"), 1);
    // Calls the controller directly while the toy is on its way out, so the refusal has to come
    // from the controller and not from a missed hit test.
    controller().touchBegan(Game::kTutorialTag);
    EXPECT_EQ(count(sounds(), "tap5Sound.wav"), 1) << "the tutorial toy sounds once";
    // The toy leaves first and the state changes with it; the first object then follows within
    // another 0.15 s.
    run(0.35f);
    EXPECT_EQ(controller().getState(), Game::playing);
    EXPECT_EQ(root->getChildByTag(Game::kTutorialTag), nullptr);
    run(0.15f);
    EXPECT_EQ(controller().getObjects().size(), 1u) << "play started";
}

TEST_F(ConveyorGameTest, WithoutTheWelcomeLevelOneStartsAtOnceWithTheTutorial) {
    ASSERT_TRUE(start(Settings{}, 1, {{"showWelcome", "0"}, {"showTutorial", "<none>"}}));
    EXPECT_EQ(reader.starts, 1);
    EXPECT_EQ(controller().getState(), Game::tutorialShown);
    EXPECT_NE(root->getChildByTag(Game::kTutorialTag), nullptr);
}

TEST_F(ConveyorGameTest, LaterLevelsSkipTheWelcomeAndTheTutorial) {
    // Both switches are on, yet level 2 shows neither pop-up; the level number outranks the
    // parameters.
    ASSERT_TRUE(start(Settings{}, 2, {{"showWelcome", "1"}, {"showTutorial", "1"}}));
    EXPECT_EQ(reader.starts, 1);
    EXPECT_EQ(controller().getState(), Game::playing);
    EXPECT_EQ(root->getChildByTag(Game::kTutorialTag), nullptr);
    EXPECT_EQ(root->getChildByTag(Game::kWelcomeImageTag), nullptr);
}

TEST_F(ConveyorGameTest, WithoutAOneTapObjectThereIsNoTutorial) {
    Settings settings;
    // A list holds the untouched picture and one more for each tap, so these three pictures make a
    // two-tap object. The tutorial needs a list of two.
    settings.tapObjects = {{"toy2_0.png", "toy2_1.png", "toy2_2.png"}};
    settings.level(1, only(2));
    ASSERT_TRUE(start(settings, 1, {{"showTutorial", "1"}}));
    EXPECT_EQ(controller().getState(), Game::playing);
}

// Spawns and taps ------------------------------------------------------------------------

TEST_F(ConveyorGameTest, SpawnIntervalsStayWithinTheRate) {
    // A ride of 30 s keeps each object on the belts while the spawns are timed, and the timer of
    // 60 s keeps the clock from ending the level. Twelve spawns at most 1.4 s apart fit into the
    // loop's 30 s.
    Settings settings;
    settings.level(2, only(1, "<key>emissionRate</key><string>1</string><key>emissionRateDiff</key><string>30</string>"
                              "<key>speed</key><string>30</string><key>timer</key><string>60</string>"));
    ASSERT_TRUE(start(settings, 2));
    std::vector<float> times;
    float now = 0;
    std::size_t seen = 0;
    while (times.size() < 12 && now < 30) {
        frame();
        now += 1.0f / 60;
        // Since no object leaves in this time, growth of the map is a sign of a spawn, and the
        // time of the frame that shows it is recorded.
        if (controller().getObjects().size() > seen) {
            seen = controller().getObjects().size();
            times.push_back(now);
        }
    }
    ASSERT_EQ(times.size(), 12u);
    // Begins with the gap between the second and the third spawn; the one before it is not judged.
    for (std::size_t i = 2; i < times.size(); ++i) {
        // 0.71 to 1.29 s, taken on the 0.1 s ticks.
        EXPECT_GE(times[i] - times[i - 1], 0.7f - 0.02f) << i;
        // 1.29 s rounds up to the tick at 1.3 s, and 1.4 leaves one tick to spare. The 0.02 s
        // covers the frame of about 0.017 s by which a spawn may be seen late.
        EXPECT_LE(times[i] - times[i - 1], 1.4f + 0.02f) << i;
    }
}

TEST_F(ConveyorGameTest, OneTapObjectsSoundTheLastTap) {
    Settings settings;
    settings.level(2, only(1, "<key>speed</key><string>10</string>"));
    ASSERT_TRUE(start(settings, 2));
    ASSERT_TRUE(waitFor(5601));
    // One picture before the tap and one after it.
    EXPECT_EQ(controller().getObjects().at(5601).images.images.size(), 2u);
    // The object enters from outside the window, so it must ride in before a touch can hit it.
    run(1);
    touch(pictureOf(5601));
    EXPECT_TRUE(controller().getObjects().at(5601).finished);
    // The finished object is hidden at once, but its node and its map entry stay until the end of
    // the tap's effect, as the checks after the next run show.
    EXPECT_EQ(root->getChildByTag(5601)->getZOrder(), 4);
    EXPECT_FALSE(root->getChildByTag(5601)->isVisible());
    EXPECT_EQ(count(sounds(), "tap5Sound.wav"), 1);
    EXPECT_EQ(controller().getProgress(), 1);
    // A finished object is refused, by the board's second pass too.
    EXPECT_FALSE(controller().touchBegan(5601));
    // The progress sound comes with the removal, not with the tap, although getProgress has
    // already counted the object. The bar moves last.
    run(0.55f);
    EXPECT_EQ(controller().getObjects().count(5601), 0u);
    EXPECT_EQ(root->getChildByTag(5601), nullptr);
    EXPECT_EQ(count(sounds(), "progressSound.wav"), 1);
    run(0.4f);
    // One object fills a tenth here because the level names no numberOfItems; with a goal of 1 the
    // same tap would fill the bar.
    EXPECT_NEAR(view().getProgressBar()->getPercentage(), 10, 0.01f);
}

TEST_F(ConveyorGameTest, AFiveTapObjectPlaysEveryTapSoundInTurn) {
    Settings settings;
    settings.level(2, only(5, "<key>speed</key><string>20</string>"));
    ASSERT_TRUE(start(settings, 2));
    ASSERT_TRUE(waitFor(5601));
    run(1.5f);
    // The same sprite is kept through all taps and only its texture changes, so one pointer serves
    // the whole loop.
    auto* image = static_cast<engine::Sprite*>(root->getChildByTag(5601)->getChildByTag(Game::kImageTag));
    for (int tap = 1; tap <= 5; ++tap) {
        touch(pictureOf(5601));
        EXPECT_EQ(tapsOf(5601), tap);
        // The fifth tap finishes the object, so only the pictures after taps 1 to 4 are compared.
        if (tap < 5) {
            EXPECT_EQ(image->getTexture(),
                      engine::TextureCache::instance().addImage("toy5_" + std::to_string(tap) + ".png"));
        }
    }
    std::vector<std::string> taps;
    // The sound of a miss also begins with "tap" and has to be left out by name; other sounds,
    // such as the belt's, fail the prefix test.
    for (const std::string& s : sounds())
        if (s.rfind("tap", 0) == 0 && s != "tapMissedSound.wav") taps.push_back(s);
    EXPECT_EQ(taps, (std::vector<std::string>{"tap1Sound.wav", "tap2Sound.wav", "tap3Sound.wav", "tap4Sound.wav",
                                              "tap5Sound.wav"}));
    EXPECT_TRUE(controller().getObjects().at(5601).finished);
}

TEST_F(ConveyorGameTest, CoversShieldTheObjectsOnlyWithTheirSwitch) {
    // Plays the same level twice within one test, with the switch and without it, to show that the
    // cover alone does not stop a touch.
    for (bool shield : {true, false}) {
        SCOPED_TRACE(shield);
        Settings settings;
        // The picture is 60 points high and its middle lies at 20 percent of 1024, about 204,
        // which gives the range of y used below.
        settings.resources["convertBeltCoverButtom"] = {"welcomeBackground.png", 50, 20};
        if (shield) settings.gameType["blockTouchOnBottomCover"] = "1";
        settings.level(2, only(1, "<key>speed</key><string>10</string>"));
        ASSERT_TRUE(start(settings, 2));
        ASSERT_TRUE(waitFor(5601));
        // Riding up under the cover (y 174 to 234).
        while (pictureOf(5601).y < 204) frame();
        touch(pictureOf(5601));
        EXPECT_EQ(tapsOf(5601), shield ? 0 : 1);
        // TearDown runs only after the whole test, so the first level is taken down here. The
        // controller's static state must be reset as well, or it would reach the second pass. The
        // scene stays and start uses it again.
        game.reset();
        root->removeFromParent();
        ConvertBeltsTapGameController::resetForTests();
    }
}

// Lives ----------------------------------------------------------------------------------

TEST_F(ConveyorGameTest, LivesCarryToTheNextLevelAndANewRunFillsThem) {
    // Set before start, because the icons are made from this number when the level is created.
    ConvertBeltsTapGameController::mNumberOfLives = 3;
    ASSERT_TRUE(start(Settings{}, 2));
    EXPECT_EQ(view().getLifeIcons().size(), 3u);
    const std::vector<engine::Sprite*> icons = view().getLifeIcons();
    // The icons run from right to left, each one picture width (40 points) from the last, so the
    // highest index is furthest left.
    EXPECT_FLOAT_EQ(icons[1]->getPosition().x, icons[0]->getPosition().x - 40);
    game.reset();
    root->removeFromParent();
    // Level 1 counts as a new run and fills the lives to 5, whatever the level before it left.
    ASSERT_TRUE(start(Settings{}, 1));
    EXPECT_EQ(ConvertBeltsTapGameController::mNumberOfLives, 5);
    EXPECT_EQ(view().getLifeIcons().size(), 5u);
}

// A bomb costs three lives, so 4 - 3 = 1 is the smallest rest with which play continues.
TEST_F(ConveyorGameTest, ABombAtFourLivesLeavesOneAndPlayGoesOn) {
    ConvertBeltsTapGameController::mNumberOfLives = 4;
    Settings settings;
    settings.level(2, only(0, "<key>speed</key><string>10</string>"));
    ASSERT_TRUE(start(settings, 2));
    ASSERT_TRUE(waitFor(Game::kBombTag));
    EXPECT_EQ(count(sounds(), "bombThreadSound.wav"), 1);
    // Copied before the touch, because the view's own list shrinks to one at once while the lost
    // icons are still fading and have to be looked at.
    const std::vector<engine::Sprite*> icons = view().getLifeIcons();
    EXPECT_TRUE(controller().touchBegan(Game::kBombTag));
    EXPECT_EQ(ConvertBeltsTapGameController::mNumberOfLives, 1);
    EXPECT_EQ(view().getLifeIcons().size(), 1u);
    run(0.85f);
    EXPECT_EQ(icons[3]->getOpacity(), 0) << "the icon furthest left faded";
    EXPECT_EQ(icons[0]->getOpacity(), 255);
    EXPECT_EQ(count(sounds(), "bombSound.wav"), 1);
    EXPECT_EQ(controller().getState(), Game::playing);
    EXPECT_TRUE(reader.reports.empty());
}

// With three lives the bomb takes the last one: the belts are cleared at once, the touched bomb
// explodes for 0.8 s, and the report follows 0.4 s after that.
TEST_F(ConveyorGameTest, ABombAtThreeLivesClearsTheBeltsAndFailsAfterItsExplosion) {
    ConvertBeltsTapGameController::mNumberOfLives = 3;
    Settings settings;
    // Half the spawns are bombs, and a spawn about each 0.3 s against a ride of 20 s soon fills
    // the belts with both kinds.
    settings.level(2, "<key>tap1</key><string>50</string><key>bomb</key><string>50</string>"
                      "<key>speed</key><string>20</string><key>emissionRate</key><string>0.3</string>");
    ASSERT_TRUE(start(settings, 2));
    // Until both bombs and some objects ride.
    for (int i = 0;
         i < 600 && !(view().isNodeLive(5700) && view().isNodeLive(5701) && controller().getObjects().size() > 3); ++i)
        frame();
    ASSERT_TRUE(view().isNodeLive(5701));
    EXPECT_TRUE(controller().touchBegan(5701));
    EXPECT_EQ(ConvertBeltsTapGameController::mNumberOfLives, 0);
    EXPECT_EQ(controller().getState(), Game::finished);
    EXPECT_FALSE(view().isNodeLive(5700)) << "the other bomb went";
    // Goes over a whole range of tap-object tags, so the test need not know how many had spawned.
    for (int tag = 5600; tag < 5690; ++tag) EXPECT_FALSE(view().isNodeLive(tag)) << tag;
    EXPECT_FALSE(controller().touchBegan(5700)) << "a second bomb changes nothing";
    run(0.85f); // the explosion: 0.5 + 0.3 s
    EXPECT_FALSE(view().isNodeLive(5701));
    // The bomb's node has gone but the report is still pending; the next 0.45 s cover its delay.
    EXPECT_TRUE(reader.reports.empty());
    run(0.45f);
    EXPECT_EQ(reader.reports, (std::vector<Pairs>{{{"fail", "bomb"}}}));
}

// Five lives less three leave two. A second bomb counted during the explosion would take those as
// well and fail the level.
TEST_F(ConveyorGameTest, ASecondBombDuringAnExplosionChangesNothing) {
    ConvertBeltsTapGameController::mNumberOfLives = 5;
    Settings settings;
    settings.level(2, only(0, "<key>speed</key><string>20</string><key>emissionRate</key><string>0.3</string>"));
    ASSERT_TRUE(start(settings, 2));
    // Waits for the second bomb, which implies that the first has spawned and can be touched.
    for (int i = 0; i < 300 && !view().isNodeLive(5701); ++i) frame();
    ASSERT_TRUE(view().isNodeLive(5701));
    EXPECT_TRUE(controller().touchBegan(5700));
    EXPECT_EQ(ConvertBeltsTapGameController::mNumberOfLives, 2);
    controller().touchBegan(5701);
    EXPECT_EQ(ConvertBeltsTapGameController::mNumberOfLives, 2);
    run(1);
    EXPECT_TRUE(reader.reports.empty());
}

TEST_F(ConveyorGameTest, AMissAtTheLastLifeEndsTheRun) {
    ConvertBeltsTapGameController::mNumberOfLives = 1;
    Settings settings;
    settings.level(2, only(1, "<key>speed</key><string>0.5</string>"));
    ASSERT_TRUE(start(settings, 2));
    ASSERT_TRUE(waitFor(5601));
    // 0.8 s outlasts the slowest ride but not the report's delay after it, so the state can be
    // checked before the launcher hears of it.
    run(0.8f); // a ride of 0.5 s and up to a fifth more
    EXPECT_EQ(ConvertBeltsTapGameController::mNumberOfLives, 0);
    EXPECT_EQ(controller().getState(), Game::finished);
    EXPECT_TRUE(view().isNodeLive(5601)) << "it stays for the end's fade-out";
    run(0.45f);
    // Running out of lives by a miss is reported under the key "failed", while a bomb and the
    // clock use "fail". The launcher's side sees these texts as they are.
    EXPECT_EQ(reader.reports, (std::vector<Pairs>{{{"failed", "noLives"}}}));
}

TEST_F(ConveyorGameTest, AMissCostsALife) {
    Settings settings;
    settings.level(2, only(1, "<key>speed</key><string>0.5</string>"));
    ASSERT_TRUE(start(settings, 2));
    ASSERT_TRUE(waitFor(5601));
    run(0.8f);
    EXPECT_EQ(ConvertBeltsTapGameController::mNumberOfLives, 4);
    // While lives remain, a missed object leaves the map; at the last life it stays on the belts
    // instead.
    EXPECT_EQ(controller().getObjects().count(5601), 0u);
    EXPECT_GE(count(sounds(), "tapMissedSound.wav"), 1);
}

// The clock ------------------------------------------------------------------------------

TEST_F(ConveyorGameTest, TheClockCountsDownWarnsAtFiveAndFailsOnTime) {
    Settings settings;
    // One object that rides for 30 s and no second one for 100 s: nothing can be missed, so only
    // the clock can end this level. The level names no timer, and its count begins at 10.
    settings.level(2, only(1, "<key>speed</key><string>30</string><key>emissionRate</key><string>100</string>"));
    ASSERT_TRUE(start(settings, 2));
    auto* label = dynamic_cast<engine::LabelTTF*>(root->getChildByTag(Game::kCountDownTag));
    ASSERT_NE(label, nullptr);
    // Each playing tick of the clock shows the next number.
    const auto nextTick = [&] {
        // Steps until the text changes, so the checks do not depend on the exact frame of a tick.
        // 70 frames are a little more than one second, and a finished level ends the wait because
        // its label changes no more.
        const std::string before = label->getString();
        for (int i = 0; i < 70 && label->getString() == before && controller().getState() != Game::finished; ++i)
            frame();
    };
    for (int shown = 10; shown >= 1; --shown) {
        nextTick();
        EXPECT_EQ(label->getString(), std::to_string(shown));
        // The warning comes with the tick that shows 6 and is not repeated: the count is 0 for 10
        // to 7 and stays 1 from 6 down.
        EXPECT_EQ(count(sounds(), "noTimeSound.wav"), shown <= 6 ? 1 : 0) << shown;
    }
    EXPECT_TRUE(reader.reports.empty());
    // The dial runs ahead of the number: it is already empty while the label still reads 1.
    run(0.5f);
    EXPECT_NEAR(view().getClockDial()->getPercentage(), 0, 0.01f);
    nextTick();
    EXPECT_EQ(label->getString(), "0");
    EXPECT_EQ(controller().getState(), Game::finished);
    run(0.45f);
    EXPECT_EQ(reader.reports, (std::vector<Pairs>{{{"fail", "time"}}}));
}

TEST_F(ConveyorGameTest, AGameOnLivesNeverRunsOutOfTime) {
    Settings settings;
    settings.gameType["playOnLives"] = "1";
    settings.level(2, only(1, "<key>speed</key><string>30</string><key>emissionRate</key><string>100</string>"));
    ASSERT_TRUE(start(settings, 2));
    // Twice the ten seconds after which the same level without the switch would have failed.
    run(20);
    EXPECT_EQ(controller().getState(), Game::playing);
    EXPECT_TRUE(reader.reports.empty());
}

TEST_F(ConveyorGameTest, TheGoalReportsTheNumberOfLevelsOnce) {
    Settings settings;
    // With a goal of one item a single tap wins, which leaves the rest of the test to the timing
    // of the end.
    settings.level(3, only(1, "<key>numberOfItems</key><string>1</string><key>speed</key><string>10</string>"));
    ASSERT_TRUE(start(settings, 3));
    ASSERT_TRUE(waitFor(5601));
    run(1);
    touch(pictureOf(5601));
    EXPECT_EQ(controller().getProgress(), 1);
    // Judged on the next second's tick; reported 0.4 s later.
    for (int i = 0; i < 70 && controller().getState() != Game::finished; ++i) frame();
    ASSERT_EQ(controller().getState(), Game::finished);
    EXPECT_EQ(count(sounds(), "successSound.wav"), 1);
    EXPECT_NEAR(view().getProgressBar()->getPercentage(), 100, 0.01f);
    // A touch in the 0.4 s does nothing.
    const std::size_t objects = controller().getObjects().size();
    for (const auto& [tag, info] : controller().getObjects()) EXPECT_FALSE(controller().touchBegan(tag)) << tag;
    EXPECT_EQ(controller().getObjects().size(), objects);
    // 0.3 s is still short of the delay and the next 0.15 s pass it, which pins the report between
    // 0.3 and 0.45 s.
    run(0.3f);
    EXPECT_TRUE(reader.reports.empty());
    run(0.15f);
    EXPECT_EQ(reader.reports, (std::vector<Pairs>{{{"success", "3"}}}));
    // Long enough for several more ticks of the clock; one that still ran would judge the reached
    // goal again and report twice.
    run(3);
    EXPECT_EQ(reader.reports.size(), 1u) << "both ticks stopped";
}

// The board ------------------------------------------------------------------------------

TEST_F(ConveyorGameTest, PortraitBeltTilesCoverTheWindowFromTheTop) {
    // Written before start, since the tiles take their number and spacing from this picture when
    // the level is built.
    picture("belt.png", 72, 200);
    ASSERT_TRUE(start(Settings{}, 2));
    const std::vector<engine::Sprite*>& tiles = view().getBeltTiles();
    // Tiles overlap by half: 2 * 1024 / 200 gives 10, each 100 points below the last. The first
    // has its middle at 1024 - 100 = 924 and the tenth at 924 - 900 = 24, so it reaches past the
    // bottom edge.
    ASSERT_EQ(tiles.size(), 10u);
    EXPECT_FLOAT_EQ(tiles.front()->getPosition().y, 924);
    EXPECT_FLOAT_EQ(tiles.back()->getPosition().y, 24);
    EXPECT_FLOAT_EQ(tiles[1]->getPosition().y, 824);
    EXPECT_FLOAT_EQ(tiles.front()->getPosition().x, 384);
}

TEST_F(ConveyorGameTest, LandscapeObjectsEnterOnTheBelt) {
    // The orientation and the window must be set before start; otherwise start would open its
    // usual portrait window.
    javatest::setState("ConfigurationService.orientation", "landscape");
    startScene(1024, 768);
    picture("belt.png", 200, 120);
    Settings settings;
    settings.level(2, only(1, "<key>speed</key><string>4</string>"));
    ASSERT_TRUE(start(settings, 2));
    ASSERT_TRUE(view().isLandscape());
    ASSERT_EQ(view().getBeltTiles().size(), 10u); // (int)(2048 / 200)
    EXPECT_FLOAT_EQ(view().getBeltTiles().front()->getPosition().x, 924);
    float low = 1e9f, high = -1e9f;
    // The belt is 120 high and the object 80, which leaves 40 points of play: offsets from -20 to
    // 19 around the middle at 384. The many draws also have to come within five points of both
    // ends, so a value that never varies fails.
    for (int i = 0; i < 400; ++i) {
        const engine::Point at = view().entryPoint(engine::Size{80, 80});
        EXPECT_FLOAT_EQ(at.x, -40);
        low = std::min(low, at.y);
        high = std::max(high, at.y);
    }
    EXPECT_GE(low, 384 - 20);
    EXPECT_LE(high, 384 + 19);
    EXPECT_LT(low, 384 - 15);
    EXPECT_GT(high, 384 + 14);
}

TEST_F(ConveyorGameTest, AnObjectAsHighAsTheBeltRidesOnItsMiddle) {
    javatest::setState("ConfigurationService.orientation", "landscape");
    startScene(1024, 768);
    picture("belt.png", 200, 80);
    ASSERT_TRUE(start(Settings{}, 2));
    // Without play between belt and object there is nothing to draw, and the entry is exactly the
    // middle.
    EXPECT_FLOAT_EQ(view().entryPoint(engine::Size{80, 80}).y, 384);
}

TEST_F(ConveyorGameTest, LandscapeRideTakesSpeedTimesTheWayOverTheWidth) {
    javatest::setState("ConfigurationService.orientation", "landscape");
    startScene(1024, 768);
    // An object 100 wide travels from -50 to 1074, that is 1124 points, in 4 * 1124 / 1024 = 4.39
    // s. After 4.3 s it should be near 1051.
    picture("toy1_0.png", 100, 80);
    Settings settings;
    settings.level(2, only(1, "<key>speed</key><string>4</string><key>emissionRate</key><string>100</string>"));
    ASSERT_TRUE(start(settings, 2));
    ASSERT_TRUE(waitFor(5601));
    const float startX = root->getChildByTag(5601)->getPosition().x;
    EXPECT_FLOAT_EQ(startX, -50);
    run(4.3f);
    ASSERT_TRUE(view().isNodeLive(5601));
    EXPECT_NEAR(root->getChildByTag(5601)->getPosition().x, -50 + 1124 * 4.3f / (4 * 1124.0f / 1024), 3);
    run(0.15f);
    EXPECT_FALSE(view().isNodeLive(5601)) << "gone after 4.39 s";
}

TEST_F(ConveyorGameTest, TapObjectsTurnWithTheirDirectionAndBombsDoNot) {
    Settings settings;
    settings.gameType["rotateAccordingToDirection"] = "1";
    settings.level(2, "<key>tap1</key><string>50</string><key>bomb</key><string>50</string>"
                      "<key>direction</key><string>left</string><key>speed</key><string>20</string>"
                      "<key>emissionRate</key><string>0.2</string>");
    ASSERT_TRUE(start(settings, 2));
    // Both kinds must ride at the same moment to be compared; the wait gives up after 10 s.
    for (int i = 0; i < 600 && !(view().isNodeLive(5700) && view().isNodeLive(5601)); ++i) frame();
    ASSERT_TRUE(view().isNodeLive(5700) && view().isNodeLive(5601));
    EXPECT_FLOAT_EQ(root->getChildByTag(5601)->getChildByTag(Game::kImageTag)->getRotation(), 90);
    EXPECT_FLOAT_EQ(root->getChildByTag(5700)->getChildByTag(Game::kImageTag)->getRotation(), 0);
    EXPECT_FLOAT_EQ(view().entryPoint(engine::Size{80, 80}).x, -40) << "\"left\" enters at the left edge";
}

TEST_F(ConveyorGameTest, DownRidesUpAlongTheBeltWhenTheObjectIsWider) {
    Settings settings;
    // "down" names the edge of entry, as "left" does: the object starts half its height below the
    // window and climbs. The belt is 72 wide and the object 80, so x stays on the middle.
    settings.level(2, only(1, "<key>direction</key><string>down</string><key>speed</key><string>10</string>"));
    ASSERT_TRUE(start(settings, 2));
    ASSERT_TRUE(waitFor(5601));
    engine::Node* object = root->getChildByTag(5601);
    EXPECT_FLOAT_EQ(object->getPosition().x, 384);
    EXPECT_FLOAT_EQ(object->getPosition().y, -40);
    run(1);
    EXPECT_FLOAT_EQ(object->getPosition().x, 384);
    EXPECT_GT(object->getPosition().y, 0);
}

TEST_F(ConveyorGameTest, TheBoardAndItsHitsAreTheSameAtContentScaleTwo) {
    // The window stays 768 x 1024 points but has 1536 x 2048 pixels. A size taken in pixels
    // anywhere would change the number of tiles, the entry or the hit.
    startScene(768, 1024, 2);
    // Pictures of twice the pixels, the same size in points.
    picture("belt.png", 144, 400);
    picture("toy1_0.png", 160, 160);
    picture("toy1_1.png", 160, 160);
    Settings settings;
    settings.level(2, only(1, "<key>speed</key><string>10</string>"));
    ASSERT_TRUE(start(settings, 2));
    ASSERT_EQ(view().getBeltTiles().size(), 10u);
    EXPECT_FLOAT_EQ(view().getBeltTiles().front()->getPosition().y, 924);
    ASSERT_TRUE(waitFor(5601));
    run(1);
    EXPECT_FLOAT_EQ(root->getChildByTag(5601)->getPosition().x, 384);
    touch(pictureOf(5601));
    EXPECT_EQ(tapsOf(5601), 1);
}

// The end, pause, the launcher ----------------------------------------------------------------

TEST_F(ConveyorGameTest, PauseFreezesTheLevelAndRefusesTouches) {
    Settings settings;
    // A two-tap object survives the one tap that counts, so its number of taps can still be read
    // afterwards.
    settings.level(2, only(2, "<key>speed</key><string>10</string>"));
    ASSERT_TRUE(start(settings, 2));
    ASSERT_TRUE(waitFor(5601));
    run(1);
    game->pause();
    // Position and clock are read after the pause began; any difference after the 3 s therefore
    // means that something still ran.
    const engine::Point at = pictureOf(5601);
    const int clock = controller().getClock();
    touch(at);
    EXPECT_EQ(tapsOf(5601), 0);
    run(3);
    EXPECT_EQ(controller().getClock(), clock);
    EXPECT_FLOAT_EQ(pictureOf(5601).y, at.y);
    game->resume();
    // The same point hits now only because the object has not moved during the pause.
    touch(at);
    EXPECT_EQ(tapsOf(5601), 1);
    // Just over a second holds one tick of the clock, so the count goes on where it stopped.
    run(1.05f);
    EXPECT_EQ(controller().getClock(), clock - 1);
    EXPECT_GT(pictureOf(5601).y, at.y);
}

TEST_F(ConveyorGameTest, TheLauncherEndingALevelMidwayLeavesNothingRunning) {
    Settings settings;
    settings.level(2, "<key>tap1</key><string>50</string><key>bomb</key><string>50</string>"
                      "<key>emissionRate</key><string>0.2</string>");
    ASSERT_TRUE(start(settings, 2));
    run(1.5f);
    // Where a bomb is riding, this leaves an explosion under way for destroy to cut off.
    controller().touchBegan(5700);
    game->destroy();
    // A second destroy must do nothing, which the number of unloaded sounds below would reveal.
    game->destroy();
    // Every preloaded sound but the win's is unloaded, once.
    std::vector<std::string> unloaded;
    for (const auto& call : javatest::callsTo("EngineSound", "unloadEffect")) unloaded.push_back(call.args.at(0));
    EXPECT_EQ(unloaded.size(), 12u);
    EXPECT_EQ(std::count(unloaded.begin(), unloaded.end(), "successSound.wav"), 0);
    root->removeFromParent();
    game.reset();
    // Frames go on without the level; a timer or an action left behind would act now and could
    // still send a report.
    run(3);
    EXPECT_TRUE(reader.reports.empty());
}

TEST_F(ConveyorGameTest, GetRandWithDiffDeviatesByAtMostDiffPercent) {
    startScene();
    // A difference of zero or less returns the base value itself, without any deviation.
    EXPECT_FLOAT_EQ(ConvertBeltsTapGameView::getRandWithDiff(10, -1), 10);
    EXPECT_FLOAT_EQ(ConvertBeltsTapGameView::getRandWithDiff(10, 0), 10);
    // 20 percent of 10 is 2, so each draw must lie from 8 to 12.
    for (int i = 0; i < 200; ++i) {
        const float value = ConvertBeltsTapGameView::getRandWithDiff(10, 20);
        EXPECT_GE(value, 8);
        EXPECT_LE(value, 12);
    }
}

} // namespace
