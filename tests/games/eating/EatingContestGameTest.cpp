/*
 * Plays whole levels of the eating game through the fixture from EatingTest.h and checks what the
 * player would see and what gets reported. A test starts a level from a Config and launch
 * parameters, moves time on with run(), sends touches or button presses, then reads the view, the
 * controller, the reader's reports and the recorded Java calls. Time moves in these tests by
 * run(), so most durations stop 0.05 s or 0.1 s past the event they wait for. The recorder and the
 * call log add up, so a test that loops over cases renews what it counts and ends one level before
 * it starts the next.
 */
#include "EatingTest.h"

#include "nqs/services/CMService.h"

#include <engine/LabelTTF.h>
#include <engine/ParticleSystem.h>
#include <engine/ProgressTimer.h>
#include <engine/Sprite.h>
#include <engine/Texture.h>
#include <engine/TextureCache.h>

#include <algorithm>

namespace {

using namespace eatingtest;
using namespace EatingContestGame;

const std::string kImages = "miniGames/eating/images/";

// Goes through the same file lookup and texture cache as a cached sprite image, so the tests can
// compare textures by pointer: one file is expected to give one Texture object.
engine::Texture* textureOf(const std::string& file) {
    return engine::TextureCache::instance().addImage(NQS::CMService::lookForFile(file));
}

// Counts the recorded effects whose first argument contains the name, so a bare file name matches
// a full path. The count covers all calls still in the log, which is why a test that wants the
// effect of one step compares before and after.
std::size_t effectsOf(const std::string& sound) {
    std::size_t count = 0;
    for (const javatest::JavaCall& call : javatest::callsTo("EngineSound", "playEffectWithPitch")) {
        if (!call.args.empty() && call.args[0].find(sound) != std::string::npos) ++count;
    }
    return count;
}

// The using-declaration makes editLayout public. The layout cases further down call it from
// lambdas through an EatingContestGameTest reference, and a test class derived from this one could
// not reach a protected member that way.
class EatingContestGameTest : public EatingTest {
public:
    using EatingTest::editLayout;

protected:
    // Gives null for a missing outlet as well as for one that is not a Sprite.
    engine::Sprite* sprite(const std::string& outlet) { return dynamic_cast<engine::Sprite*>(view().outlet(outlet)); }
    engine::Point iconPosition() { return view().outlet("m_progressBarIconPlayer")->getPosition(); }
    // A level without its tutorial, once its stacks have slid in.
    bool startAtPlay(int level, const Config& config) {
        // A refused start returns before any time is run, so ASSERT_TRUE on the result stops the
        // test with the refusal and not with a later symptom.
        if (!start(level, config)) return false;
        run(0.85f);
        return true;
    }
    // Plays on past the level's end.
    void toTheEnd() { run(static_cast<float>(view().getSecondsLeft()) + 0.1f); }
};

// Starts -------------------------------------------------------------------------------

TEST_F(EatingContestGameTest, HowALevelStartsFollowsTheLaunch) {
    struct Case {
        int level;
        std::map<std::string, std::string> parameters;
        // Starts recorded straight after the launch, before any time has run: 0 when the pop-up
        // holds the announcement back until a touch.
        int startsAtOnce;
        int state; // 0.6 s on
    };
    const Case cases[] = {
        {1, {{"showWelcome", "1"}, {"showTutorial", "1"}}, 0, kNotStarted}, // start 0: the pop-up comes
        {1, {{"showWelcome", "<none>"}, {"showTutorial", "1"}}, 0, kNotStarted},
        {1, {{"showTutorial", "1"}}, 1, kTutorialHelp},                  // start 1: the launcher's level 1
        {1, {}, 1, kPlaying},                                            // start 2
        {2, {{"showWelcome", "1"}, {"showTutorial", "1"}}, 1, kPlaying}, // level 2 has no tutorial
    };
    for (const Case& c : cases) {
        // A new recorder sets the starts back to zero; otherwise the second case would also count
        // those of the first.
        reader = RecordingReader();
        ASSERT_TRUE(start(c.level, Config{}, c.parameters));
        EXPECT_EQ(reader.starts, c.startsAtOnce) << c.level;
        run(0.6f);
        EXPECT_EQ(view().getGameState(), c.state) << c.level;
        endLevel();
    }
}

TEST_F(EatingContestGameTest, ThePopUpAnnouncesTheGameWhenTouched) {
    ASSERT_TRUE(start(1, Config{}, {{"showWelcome", "1"}, {"showTutorial", "1"}}));
    run(0.6f);
    EXPECT_TRUE(view().outlet("m_tutorialText")->isVisible());
    tap(engine::Point{384, 700}); // not yet waiting for a touch
    EXPECT_EQ(reader.starts, 0);
    // Now 1.6 s in, the pop-up has reached kTutorialPopup, the state in which a touch counts. The
    // same tap at 0.6 s met kNotStarted and announced nothing.
    run(1);
    EXPECT_EQ(view().getGameState(), kTutorialPopup);
    EXPECT_EQ(view().outlet("m_tutorialBackground")->getOpacity(), 130);
    tap(engine::Point{384, 700});
    EXPECT_EQ(reader.starts, 1);
    EXPECT_EQ(view().getGameState(), kTutorialHelp);
    run(0.6f);
    EXPECT_EQ(view().outlet("m_tutorialText")->getScale(), 0);
}

TEST_F(EatingContestGameTest, TheTutorialItemDoesNotCountAndPlayBeginsWhenItIsEaten) {
    ASSERT_TRUE(start(1, Config{}, {{"showTutorial", "1"}}));
    run(0.6f);
    EXPECT_TRUE(view().outlet("m_tutorialHand")->isVisible());
    // The hand only shows what to do; the item still has to be dragged like any other, and placing
    // it moves the state from kTutorialHelp to kTutorialTap.
    dragToPlate();
    ASSERT_NE(view().getPlayerItem(), nullptr);
    // Behind the hand, in its parent.
    EXPECT_EQ(view().getPlayerItem()->getParent(), view().outlet("m_tutorialHand")->getParent());
    EXPECT_EQ(view().getGameState(), kTutorialTap);
    EXPECT_TRUE(view().outlet("m_tapToEatText")->isVisible());
    // Three seconds would take an 8 s level down to 5 if the timer were running; it has to wait
    // until the tutorial item is eaten.
    run(3);
    EXPECT_EQ(view().getSecondsLeft(), 8) << "no timer yet";
    tap(plate);
    EXPECT_FALSE(view().outlet("m_tapToEatText")->isVisible());
    // The item takes three bites. The first tap has already hidden the text, and the third one
    // both removes the item and begins play, with the finished count left at 0.
    tap(plate);
    tap(plate);
    EXPECT_EQ(view().getGameState(), kPlaying);
    EXPECT_EQ(view().getPlayerItem(), nullptr);
    EXPECT_EQ(controller().getFinishedItemsPlayer(), 0);
    // The timer starts from the last bite: one tick at 1 s takes 8 to 7, and 0.05 s is the margin
    // after it.
    run(1.05f);
    EXPECT_EQ(view().getSecondsLeft(), 7);
    eatOne();
    EXPECT_EQ(controller().getFinishedItemsPlayer(), 1);
}

// Picking up and biting -----------------------------------------------------------------

TEST_F(EatingContestGameTest, AThreeBiteItemShowsItsStepsThenGoesWithCrumbsStarsAndTheBar) {
    ASSERT_TRUE(startAtPlay(1, Config{}));
    dragToPlate();
    ServingGame::QvBaseSprite* item = view().getPlayerItem();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(view().isPlaced());
    EXPECT_EQ(item->getPosition(), plate);
    // The number in the image name is the count of bites taken: hotdog0 when placed, hotdog1 and
    // hotdog2 after the first two taps. The third bite has no image, since it removes the item.
    EXPECT_EQ(item->getTexture(), textureOf(kImages + "items/hotdog0.png"));
    tap(plate);
    EXPECT_EQ(item->getTexture(), textureOf(kImages + "items/hotdog1.png"));
    tap(plate);
    EXPECT_EQ(item->getTexture(), textureOf(kImages + "items/hotdog2.png"));
    // Taken before the last bite, because the bar moves for a finished item and not for a single
    // bite.
    const engine::Point before = iconPosition();
    tap(plate);
    EXPECT_EQ(view().getPlayerItem(), nullptr);
    EXPECT_EQ(controller().getFinishedItemsPlayer(), 1);
    // Looks at direct children only, so the particle systems must be attached to the plate and to
    // the holder themselves.
    const auto hasParticles = [](engine::Node* node) {
        const auto& children = node->getChildren();
        return std::any_of(children.begin(), children.end(),
                           [](engine::Node* child) { return dynamic_cast<engine::ParticleSystem*>(child) != nullptr; });
    };
    EXPECT_TRUE(hasParticles(view().outlet("m_playerEmptyPlate"))) << "crumbs";
    EXPECT_TRUE(hasParticles(view().outlet("m_progressBarParticlesHolder"))) << "stars";
    // The icon slides to its new place, so its position is read once the move is over. One item of
    // ten moves it 300 / 10 = 30 points along x.
    run(0.55f);
    EXPECT_NEAR(iconPosition().x, before.x + 30, 0.01) << "a tenth of the 300-point bar";
    EXPECT_EQ(iconPosition().y, before.y);
    EXPECT_NEAR(view().getPlayerBar()->getPercentage(), 10, 0.01);
}

TEST_F(EatingContestGameTest, AStackTouchWhileAnItemIsHeldDoesNothing) {
    ASSERT_TRUE(startAtPlay(1, Config{}));
    dragToPlate();
    ServingGame::QvBaseSprite* item = view().getPlayerItem();
    // The drag before this belongs to the same log, so the sound is compared with its count at
    // this moment and not with zero.
    const std::size_t pickUps = effectsOf("pick_up_hotdog.mp3");
    touch(engine::TouchPhase::Began, stack);
    touch(engine::TouchPhase::Ended, stack);
    EXPECT_EQ(view().getPlayerItem(), item);
    EXPECT_EQ(effectsOf("pick_up_hotdog.mp3"), pickUps);
}

TEST_F(EatingContestGameTest, AnItemDroppedBesideThePlateSlidesBackAndGoes) {
    ASSERT_TRUE(startAtPlay(1, Config{}));
    touch(engine::TouchPhase::Began, stack);
    touch(engine::TouchPhase::Moved, engine::Point{440, 600});
    touch(engine::TouchPhase::Ended, engine::Point{440, 600});
    // After the release the view still holds the item, disabled, while it slides back. That is
    // what blocks both a bite and a second pick-up until the slide ends.
    ServingGame::QvBaseSprite* item = view().getPlayerItem();
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->getEnabled());
    EXPECT_FALSE(view().isPlaced());
    // The slide is still under way after 0.15 s and has ended by 0.35 s, when the view lets go of
    // the item.
    run(0.15f);
    EXPECT_NE(item->getPosition(), stack);
    tap(engine::Point{440, 600}); // still held: no bite, no new item
    EXPECT_EQ(controller().getBiteCount(), 0);
    run(0.2f);
    EXPECT_EQ(view().getPlayerItem(), nullptr);
    dragToPlate(); // the next touch on the stack gives a new item
    EXPECT_NE(view().getPlayerItem(), nullptr);
}

// The opponent ----------------------------------------------------------------------------

TEST_F(EatingContestGameTest, TheOpponentGrabsEatsAndFinishesOnItsSchedule) {
    Config config;
    // Twelve seconds, two opponent items with equal bounds so that the number is not left to
    // chance, all the weight on the first item type, and a bar of ten items.
    config.levels[0] = {12, 2, 2, "100,0", 10};
    ASSERT_TRUE(start(1, config));
    const float action = EatingContestModel::sharedModel()->getOpponentActionTimes()[0];
    // An action time is made up of a wait of 0.2 x step, 0.4 s for the grab, and 0.8 x step of
    // eating. If the two items shared the 11 s equally, the action would take 5.5 s and the step
    // 5.1 s: grab at 1.02 s, eating from 1.42 s, done at 5.5 s.
    const float step = action - 0.4f;
    EXPECT_NEAR(controller().getOpponentStep(), step, 1e-5);
    engine::Sprite* hand = sprite("m_opponentHand");
    run(0.2f * step - 0.05f);
    EXPECT_EQ(view().getOpponentItem(), nullptr);
    EXPECT_EQ(hand->getTexture(), textureOf(kImages + "opponent/handNormal.png"));
    run(0.1f);
    ASSERT_NE(view().getOpponentItem(), nullptr) << "grabbing after 0.2 x step";
    EXPECT_EQ(hand->getTexture(), textureOf(kImages + "opponent/handGrabbing.png"));
    run(0.4f);
    engine::Sprite* item = view().getOpponentItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(hand->getTexture(), textureOf(kImages + "opponent/handEating.png"));
    EXPECT_EQ(item->getRotation(), 10);
    // The eating time is split over the three bites of the item. The checks fall in the middle of
    // a bite, at 0.5 and 1.5 bites, far from the moments when the image changes.
    const float bite = 0.8f * step / 3;
    run(0.5f * bite);
    EXPECT_EQ(item->getTexture(), textureOf(kImages + "items/hotdog0.png"));
    run(bite);
    EXPECT_EQ(item->getTexture(), textureOf(kImages + "items/hotdog1.png")) << "one image every step / b";
    EXPECT_NE(controller().getOpponentSoundId(), 0);
    EXPECT_EQ(opponentItems(), 0);
    // One and a half bites are already spent, so this runs the rest of the 0.8 x step and a little
    // more; the item is then counted and the bite sound has ended.
    run(0.8f * step - 1.5f * bite + 0.05f);
    EXPECT_EQ(opponentItems(), 1);
    EXPECT_EQ(view().getOpponentItem(), nullptr);
    EXPECT_EQ(controller().getOpponentSoundId(), 0);
    EXPECT_NEAR(view().getOpponentPercentage(), 10, 0.01);
}

TEST_F(EatingContestGameTest, HavingEatenItsPlannedItemsTheOpponentEatsNothingMore) {
    Config config;
    // The level less one second leaves 5 s for two items, so both are eaten by 5.2 s whatever the
    // random shares are. The entry after them in the list of times is 10 s, longer than what is
    // left of the level.
    config.levels[0] = {6, 2, 2, "100,0", 10};
    ASSERT_TRUE(start(1, config));
    run(5.2f);
    EXPECT_EQ(opponentItems(), 2);
    run(1);
    ASSERT_EQ(reader.reports.size(), 1u);
    EXPECT_EQ(opponentItems(), 2);
    // The reported score is the player's own, hence 0 although the opponent has eaten two items.
    EXPECT_EQ(reader.reports[0], (Pairs{{"failure", ""}, {"score", "0"}}));
    EXPECT_EQ(view().getGameState(), kLevelOver);
}

TEST_F(EatingContestGameTest, PausedTheOpponentEatsNothingAndTheTimerStands) {
    Config config;
    config.levels[0] = {12, 3, 3, "100,0", 10};
    ASSERT_TRUE(start(1, config));
    const float step = controller().getOpponentStep();
    // Biting begins at 0.2 x step + 0.4 s, so this lands 0.1 s into the first bite, with its sound
    // playing.
    run(0.2f * step + 0.5f); // eating
    ASSERT_NE(controller().getOpponentSoundId(), 0);
    const int seconds = view().getSecondsLeft();
    game->pause();
    EXPECT_EQ(controller().getOpponentSoundId(), 0) << "the bite sound stops";
    // Without the pause 8 s would be enough to finish an item: three shares of 11 s drawn from
    // 1000 to 1500 give at most about 4.7 s for one.
    run(8);
    EXPECT_EQ(opponentItems(), 0);
    EXPECT_EQ(view().getSecondsLeft(), seconds);
    touch(engine::TouchPhase::Began, stack);
    touch(engine::TouchPhase::Ended, stack);
    EXPECT_EQ(view().getPlayerItem(), nullptr) << "touches are refused";
    EXPECT_TRUE(reader.reports.empty());
    game->resume();
    // Together with the time before the pause this makes 1.2 x step + 0.5 s, past the end of the
    // first item at step + 0.4 s but well short of the second.
    run(step);
    EXPECT_EQ(opponentItems(), 1);
    EXPECT_LT(view().getSecondsLeft(), seconds);
}

// Bars and timer ------------------------------------------------------------------------------

TEST_F(EatingContestGameTest, TheEleventhItemScoresButLeavesTheIconAtTheEnd) {
    Config config;
    // A list of one level makes level 1 the last one, which is why the report below says
    // "lastLevel".
    config.levels = {Config::Level{}};
    ASSERT_TRUE(startAtPlay(1, config));
    for (int i = 0; i < 10; ++i) eatOne();
    run(0.6f);
    const engine::Point end = view().outlet("m_endPointProgressBarPlayer")->getPosition();
    EXPECT_NEAR(iconPosition().x, end.x, 0.01);
    // Ten items have used up the whole length of the bar. The eleventh still raises the percentage
    // to 110, and that uncapped value is what gets reported.
    eatOne();
    run(0.6f);
    EXPECT_NEAR(iconPosition().x, end.x, 0.01);
    EXPECT_NEAR(view().getPlayerPercentage(), 110, 0.01);
    toTheEnd();
    ASSERT_EQ(reader.reports.size(), 1u);
    EXPECT_EQ(reader.reports[0], (Pairs{{"success", "lastLevel"}, {"score", "110"}}));
}

TEST_F(EatingContestGameTest, TheTimerShowsMinutesAndTurnsRedInTheLastTenSecondsWhileNotAhead) {
    // Minutes are not padded and seconds are, and minutes do not roll over into hours: 999 = 16 x
    // 60 + 39 gives "16:39".
    for (const auto& [seconds, text] : std::vector<std::pair<int, std::string>>{
             {75, "1:15"}, {5, "0:05"}, {600, "10:00"}, {0, "0:00"}, {999, "16:39"}})
        EXPECT_EQ(EatingContestView::timeText(seconds), text);

    Config config;
    config.levels[0].time = 12;
    ASSERT_TRUE(start(1, config));
    EXPECT_EQ(view().getDigitalTimer()->getString(), "0:12");
    // The colour from the layout, read before the timer can turn red, so that the return to it can
    // be checked.
    const engine::Color3B own = view().getDigitalTimer()->getColor();
    run(1.05f);
    EXPECT_EQ(view().getDigitalTimer()->getString(), "0:11");
    EXPECT_EQ(effectsOf("clock_1_sec.mp3"), 0u);
    EXPECT_NEAR(view().getTimerDial()->getPercentage(), 11 * 100.0f / 12, 0.01);
    // The timer now reads 10 with both sides at zero. Being level counts as not ahead, so it turns
    // red and the clock is heard once.
    run(1);
    EXPECT_EQ(view().getDigitalTimer()->getColor(), (engine::Color3B{255, 0, 0})) << "level: red";
    EXPECT_EQ(effectsOf("clock_1_sec.mp3"), 1u);
    // One item puts the player ahead: the next tick restores the colour and plays no further clock
    // sound.
    eatOne();
    run(1);
    EXPECT_EQ(view().getDigitalTimer()->getColor(), own) << "ahead: its own colour";
    EXPECT_EQ(effectsOf("clock_1_sec.mp3"), 1u);
}

TEST_F(EatingContestGameTest, BarEndsOnNeitherAxisAreALayoutErrorAndTheIconsStay) {
    // The end point is moved to (70,980), the very spot where the bar starts, so there is no
    // distance along either axis. The level still starts, with one alert.
    editLayout({{"<prop name=\"position\" value=\"{370,980}\"/>", "<prop name=\"position\" value=\"{70,980}\"/>"}});
    ASSERT_TRUE(startAtPlay(1, Config{}));
    EXPECT_EQ(std::count(capture.consoleAlerts.begin(), capture.consoleAlerts.end(),
                         "CCB Error: EatingContest ccb - EndPointProgressBarPlayer position must be at the same X "
                         "or Y axis as StartPointProgressBarPlayer"),
              1);
    const engine::Point before = iconPosition();
    eatOne();
    run(0.6f);
    EXPECT_EQ(iconPosition(), before);
    // Eating counts in full even though the icon has no way to go.
    EXPECT_NEAR(view().getPlayerPercentage(), 10, 0.01);
}

TEST_F(EatingContestGameTest, BarsRunUpWhenTheirEndsDifferInHeight) {
    // Start and end now share x = 70 and differ in height, 980 to 1010, which makes the bar
    // vertical.
    editLayout({{"<prop name=\"position\" value=\"{370,980}\"/>", "<prop name=\"position\" value=\"{70,1010}\"/>"}});
    ASSERT_TRUE(startAtPlay(1, Config{}));
    EXPECT_FALSE(view().isHorizontal());
    eatOne();
    run(0.6f);
    // One item of ten covers a tenth of the 30 points: 980 + 3 = 983.
    EXPECT_NEAR(iconPosition().y, 983, 0.01);
    EXPECT_EQ(iconPosition().x, 70);
}

// The end ---------------------------------------------------------------------------------------

TEST_F(EatingContestGameTest, AheadAtTheEndWinsAfterTheAnalytics) {
    ASSERT_TRUE(startAtPlay(1, Config{}));
    for (int i = 0; i < 7; ++i) eatOne();
    toTheEnd();
    ASSERT_EQ(reader.reports.size(), 1u);
    EXPECT_EQ(reader.reports[0], (Pairs{{"success", "notLastLevel"}, {"score", "70"}}));
    const auto events = javatest::callsTo("AnalyticsService", "logEventWithParam");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].args, (std::vector<std::string>{"EatingContestWin", "Level", "1", "false"}));
    // eventsAtReport holds the number of events already logged when a report arrived; 1 shows that
    // the event came first.
    EXPECT_EQ(reader.eventsAtReport[0], 1u) << "logged before the report";
    EXPECT_EQ(effectsOf("win_level.mp3"), 1u);
    EXPECT_EQ(view().getGameState(), kLevelOver);
    // A level that is over must not report again however long time goes on.
    run(10);
    EXPECT_EQ(reader.reports.size(), 1u);
}

TEST_F(EatingContestGameTest, ScoresAndResultsByTheEnd) {
    struct Case {
        int level;
        int levels;
        int maxBarItems;
        int eaten;
        Pairs report;
        const char* event;
    };
    // The score is eaten / maxBarItems x 100: one of three gives 33.3333, two of ten give 20.
    // Whether the level is the last depends on the length of the list, and a tie at zero is a
    // loss.
    const Case cases[] = {
        {1, 2, 3, 1, {{"success", "notLastLevel"}, {"score", "33.3333"}}, "EatingContestWin"},
        {2, 2, 10, 2, {{"success", "lastLevel"}, {"score", "20"}}, "EatingContestWin"},
        {1, 2, 10, 0, {{"failure", ""}, {"score", "0"}}, "EatingContestLose"}, // a tie
    };
    for (const Case& c : cases) {
        reader = RecordingReader();
        // Each case expects exactly one analytics event, so those of the case before have to be
        // cleared.
        javatest::clearCalls();
        Config config;
        config.levels.assign(static_cast<std::size_t>(c.levels), Config::Level{});
        config.levels[static_cast<std::size_t>(c.level - 1)].maxBarItems = c.maxBarItems;
        ASSERT_TRUE(startAtPlay(c.level, config));
        for (int i = 0; i < c.eaten; ++i) eatOne();
        toTheEnd();
        ASSERT_EQ(reader.reports.size(), 1u) << c.level;
        EXPECT_EQ(reader.reports[0], c.report);
        const auto events = javatest::callsTo("AnalyticsService", "logEventWithParam");
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].args, (std::vector<std::string>{c.event, "Level", std::to_string(c.level), "false"}));
        endLevel();
    }
}

TEST_F(EatingContestGameTest, TheStartButtonCountsDownInHalfSecondsAndNeverStartsASecondPlay) {
    ASSERT_TRUE(start(1, Config{}, {{"showTutorial", "1"}}));
    run(0.6f);
    view().buttonPressedGo(nullptr);
    EXPECT_EQ(view().getGameState(), kCountingDown);
    // The first change comes half a second after the press, and the others follow every 0.5 s.
    // Each check falls 0.05 s after a change: 4, 3, 2, 1, and then play.
    run(0.55f);
    EXPECT_TRUE(view().outlet("m_countToStart")->isVisible());
    EXPECT_EQ(view().getCountDown(), 4);
    for (int expected : {3, 2, 1}) {
        run(0.5f);
        EXPECT_EQ(view().getCountDown(), expected);
    }
    EXPECT_EQ(sprite("m_countToStart")->getTexture(), textureOf(kImages + "startlevelpopup/countToStart1.png"));
    EXPECT_EQ(effectsOf("countdown_3.mp3"), 1u);
    run(0.5f);
    EXPECT_EQ(view().getGameState(), kPlaying);
    EXPECT_FALSE(view().outlet("m_countToStart")->isVisible());
    view().buttonPressedGo(nullptr); // during play
    EXPECT_EQ(view().getGameState(), kPlaying);
    run(3);
    // A press that started play again could bring a second timer and with it a second report; the
    // count at the end rules that out.
    view().buttonPressedGo(nullptr);
    toTheEnd();
    EXPECT_EQ(reader.reports.size(), 1u);
}

// Refusals and the end of a controller -----------------------------------------------------------

TEST_F(EatingContestGameTest, RefusedConfigurationsAndLayoutsShowNothing) {
    struct Case {
        const char* what;
        // Gets the fixture for changes to the layout, the Config for the level data and the map
        // for the launch parameters; a row alters just the part it is about.
        std::function<void(EatingContestGameTest&, Config&, std::map<std::string, std::string>&)> prepare;
    };
    // The default Config has two levels, so 3 lies past the list. In the weights row the second
    // type can be drawn but has no entry in the bites. The last two rows edit the layout text: one
    // unbinds an outlet, the other swaps the view class for a plain Layer.
    const Case cases[] = {
        {"no initLevel", [](auto&, Config&, auto& parameters) { parameters["initLevel"] = "<none>"; }},
        {"no levels", [](auto&, Config& config, auto&) { config.levels.clear(); }},
        {"a level past the list", [](auto&, Config&, auto& parameters) { parameters["initLevel"] = "3"; }},
        {"a level of 1 s", [](auto&, Config& config, auto&) { config.levels[0].time = 1; }},
        {"no bar to fill", [](auto&, Config& config, auto&) { config.levels[0].maxBarItems = 0; }},
        {"weights of 0", [](auto&, Config& config, auto&) { config.levels[0].weights = "0,0"; }},
        {"a weighted type without bites",
         [](auto&, Config& config, auto&) {
             config.levels[0].weights = "50,50";
             config.bites = "3";
         }},
        {"an outlet missing",
         [](auto& test, Config&, auto&) {
             test.editLayout({{" member=\"m_opponentHand\"", ""}});
         }},
        {"no layout",
         [](auto& test, Config&, auto&) {
             test.editLayout({{"EatingContestView", "Layer"}});
         }},
    };
    for (const Case& c : cases) {
        // A layout edit outlasts the case that made it, so the layout is put back before each one;
        // without this a later refusal could have the wrong cause.
        restoreLayout();
        reader = RecordingReader();
        Config config;
        std::map<std::string, std::string> parameters;
        c.prepare(*this, config, parameters);
        EXPECT_FALSE(start(1, config, parameters)) << c.what;
        run(0.5f);
        EXPECT_TRUE(reader.reports.empty()) << c.what;
        EXPECT_EQ(reader.starts, 0) << c.what;
        game->destroy();
    }
    // Bad data makes a start return false, while creating the game with an empty configuration and
    // a null second argument throws.
    EXPECT_THROW(
        {
            ExternalLayerOwner made = MiniGameTable::instance().find(MiniGameNames::kEatingContest)->makeGame();
            made->create(ExternalLayerConfig{}, nullptr);
        },
        std::logic_error);
}

TEST_F(EatingContestGameTest, DestroyEndsTheControllerOnceAndTheRowReleasesTheModel) {
    ASSERT_TRUE(start(1, Config{}));
    run(3);
    endLevel();
    // The level has already been ended, so this checks that a further destroy() does no harm.
    game->destroy();
    EXPECT_EQ(controller().getView(), nullptr);
    // Longer than the 8 s level: a controller still running would reach the end and report.
    run(10);
    EXPECT_TRUE(reader.reports.empty());
    // The model is shared and keeps its configuration after the controller has gone; the table
    // row's release is what drops it.
    EXPECT_NE(EatingContestModel::sharedModel()->getConfiguration(), nullptr);
    MiniGameTable::instance().find(MiniGameNames::kEatingContest)->releaseModelConfiguration();
    EXPECT_EQ(EatingContestModel::sharedModel()->getConfiguration(), nullptr);
}

TEST_F(EatingContestGameTest, AMissingTimeForLevelPlaysNineHundredNinetyNineSeconds) {
    std::string text = Config{}.text();
    // Removes the key from the finished text, since a Config always writes a time for its level.
    replaceAll(text, "<key>timeForLevel</key><integer>8</integer>", "");
    ASSERT_TRUE(start(1, {}, &text));
    EXPECT_EQ(view().getDigitalTimer()->getString(), "16:39");
    EXPECT_NE(std::find(capture.alerts.begin(), capture.alerts.end(),
                        "eatingContests plist: timeForLevel key is missing !\n"),
              capture.alerts.end());
}

} // namespace
