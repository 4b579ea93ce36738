// The present-catching game through the launcher's row: starts and the
// tutorial, the shots, taps and their effects, the timer and the end.
#include "CatchingTest.h"

#include "core/time/TimeSource.h"
#include "nqs/services/CMService.h"

#include <engine/LabelBMFont.h>
#include <engine/LabelTTF.h>
#include <engine/ProgressTimer.h>
#include <engine/Sprite.h>
#include <engine/Texture.h>
#include <engine/TextureCache.h>

#include <set>
#include <stdexcept>

namespace {

using namespace catchingtest;

// The checks compare texture pointers, which works because the cache hands out one texture for one
// file.
engine::Texture* textureOf(const std::string& file) {
    return engine::TextureCache::instance().addImage(NQS::CMService::lookForFile(file));
}

// The report for a win with another level to follow; a win on the last level says lastLevel
// instead.
const Pairs kWon{{"success", "notLastLevel"}};

// Most tests start a level that fires nothing by itself, place items by hand and then run the
// clock. editLayout is made public because the refused-layout cases call it through a reference to
// this class from inside a derived test, where protected access would not compile.
class CatchingGameTest : public CatchingTest {
public:
    using CatchingTest::editLayout;

protected:
    // A level that fires nothing by itself, with the goal given.
    static Config quiet(int goal = 9, int time = 60) {
        Config config;
        // Both levels are set alike, so a test can start either one with the same configuration.
        for (int level : {1, 2}) {
            // Zero for both bounds of a pair draws exactly zero shots.
            for (const char* key : {"minBallsToShoot", "maxBallsToShoot", "minBombsToShoot", "maxBombsToShoot"})
                config.set(level, key, Config::integer(0));
            config.set(level, "levelGoal", Config::integer(goal));
            config.set(level, "levelTime", Config::integer(time));
        }
        return config;
    }
    // Null when the outlet is missing or its node is not a sprite.
    engine::Sprite* sprite(const std::string& outlet) { return dynamic_cast<engine::Sprite*>(view().outlet(outlet)); }
    engine::LabelTTF* timerLabel() { return dynamic_cast<engine::LabelTTF*>(view().outlet("m_digitalTimer")); }
    // A ball (or bomb) fired at at and tapped there at once.
    CatchingGameItemView* catchOne(bool bomb, const engine::Point& at = {384, 300}) {
        CatchingGameItemView* item = fire(bomb, at);
        tap(at);
        return item;
    }
    // Compares addresses without reading the item, so it may be asked about one the view has
    // already let go.
    static bool hasItem(CatchingGameView& v, CatchingGameItemView* item) {
        return std::find(v.getItems().begin(), v.getItems().end(), item) != v.getItems().end();
    }
};

// Starts ---------------------------------------------------------------------------------------

TEST_F(CatchingGameTest, HowALevelStartsFollowsTheLaunch) {
    struct Case {
        int level;
        const char* tutorial;
        bool tutorialMode;
        bool levelStarted; // the timer counts
    };
    const Case cases[] = {{1, "0", false, true}, {1, "1", true, false}, {2, "1", false, true}};
    for (const Case& c : cases) {
        // A new reader makes the count of starts belong to this launch alone.
        reader = RecordingReader();
        ASSERT_TRUE(start(c.level, Config(), {{"showTutorial", c.tutorial}}));
        EXPECT_EQ(reader.starts, 1) << "the start is announced at once, level " << c.level << " " << c.tutorial;
        EXPECT_EQ(view().getTutorial(), c.tutorialMode);
        // Just over a second lets one tick pass, from 20 to 19, if the level is running.
        run(1.05f);
        EXPECT_EQ(view().getSecondsLeft(), c.levelStarted ? 19 : 20) << c.level << " " << c.tutorial;
    }
}

TEST_F(CatchingGameTest, TheTutorialShotWaitsInTheMiddleAndItsTapStartsTheLevelTwoSecondsOn) {
    ASSERT_TRUE(start(1, quiet(), {{"showTutorial", "1"}}));
    EXPECT_EQ(reader.starts, 1);
    EXPECT_EQ(effectsOf("cannon_shot"), 1u) << "the first cannon fires a ball at once";
    // The ball appears only when the cannon's 0.4 s pre-shot timeline has ended.
    run(0.45f);
    ASSERT_EQ(view().getItems().size(), 1u);
    CatchingGameItemView* item = view().getItems().front();
    EXPECT_FALSE(item->getIsBomb());
    // Two seconds after the start in all, past the 0.4 s timeline and the 1.5 s flight to the
    // middle.
    run(1.55f);
    EXPECT_NEAR(whereIs(item).x, 384, 0.5);
    EXPECT_NEAR(whereIs(item).y, 512, 0.5) << "in the middle after 1.5 s";
    EXPECT_TRUE(sprite("m_pointingHand")->isVisible());
    EXPECT_TRUE(sprite("m_tapToHit")->isVisible());
    run(1);
    EXPECT_NEAR(whereIs(item).y, 512, 0.5) << "it waits there";

    tap(engine::Point{384, 512});
    EXPECT_EQ(controller().getBallsHit(), 0) << "the tutorial's catch counts nothing";
    // A disabled sprite marks the item as caught, so a further tap cannot take it again.
    EXPECT_FALSE(item->getItemSprite()->getEnabled());
    run(0.6f);
    EXPECT_EQ(view().outlet("m_pointingHand"), nullptr) << "the prompts go after 0.5 s";
    EXPECT_FALSE(view().getTutorial());
    // 1.9 s after the tap, still short of the 2 s wait, so neither the narration nor the timer may
    // have begun.
    run(1.3f);
    EXPECT_EQ(effectsOf("narration_start"), 0u);
    EXPECT_EQ(view().getSecondsLeft(), 60);
    run(0.15f);
    EXPECT_EQ(effectsOf("narration_start"), 1u) << "2 s after the tap the level starts";
    // 3.05 s after the tap and 1.05 s into the level, enough for a single tick.
    run(1);
    EXPECT_EQ(view().getSecondsLeft(), 59) << "and its timer";
    EXPECT_TRUE(reader.reports.empty());
}

TEST_F(CatchingGameTest, TheWelcomePopUpWaitsForATouchThenTheTutorialOrTheLevel) {
    for (const char* tutorial : {"1", "0"}) {
        reader = RecordingReader();
        // Both recordings are emptied, as the second round expects counts of its own.
        javatest::clearCalls();
        ASSERT_TRUE(start(1, quiet(), {{"showWelcome", "1"}, {"showTutorial", tutorial}}));
        // With the pop-up up the game is not yet announced, unlike a start without it.
        EXPECT_EQ(reader.starts, 0) << tutorial;
        run(0.55f);
        EXPECT_TRUE(view().isWelcomeShown());
        EXPECT_TRUE(view().outlet("m_startPopup")->isVisible());
        run(2);
        EXPECT_EQ(effectsOf("cannon_shot"), 0u) << "nothing starts under the pop-up";
        // The touch lies away from any item; it only has to close the pop-up.
        tap({700, 100});
        EXPECT_FALSE(view().isWelcomeShown());
        EXPECT_EQ(reader.starts, 1) << "closing it announces the game";
        EXPECT_EQ(effectsOf("click"), 1u);
        // Time for the pop-up to leave; what comes next depends on the tutorial parameter.
        run(0.4f);
        EXPECT_FALSE(view().outlet("m_startPopup")->isVisible());
        if (std::string(tutorial) == "1") {
            EXPECT_EQ(effectsOf("cannon_shot"), 1u) << "then the tutorial's shot";
            EXPECT_TRUE(view().getTutorial());
        } else {
            EXPECT_EQ(effectsOf("narration_start"), 1u) << "without the tutorial, the level itself";
        }
    }
    reader = RecordingReader();
    ASSERT_TRUE(start(2, quiet(), {{"showWelcome", "1"}}));
    EXPECT_EQ(reader.starts, 1) << "level 2 has no welcome";
}

// Shots ----------------------------------------------------------------------------------------

TEST_F(CatchingGameTest, ALevelDrawsItsShotsBelowTheMaximumUnlessBothBoundsAreEqual) {
    Config config;
    config.set(1, "minBallsToShoot", Config::integer(3));
    config.set(1, "maxBallsToShoot", Config::integer(5));
    std::set<int> drawn;
    for (int i = 0; i < 24; ++i) {
        // Each launch sees a different, fixed time instead of the system clock.
        qvzorb::TimeSource::set(1800000000 + i * 7919);
        ASSERT_TRUE(start(1, config));
        drawn.insert(controller().getBallsToShoot());
    }
    EXPECT_EQ(drawn, (std::set<int>{3, 4})) << "never 5";
    config.set(1, "minBallsToShoot", Config::integer(4));
    config.set(1, "maxBallsToShoot", Config::integer(4));
    ASSERT_TRUE(start(1, config));
    EXPECT_EQ(controller().getBallsToShoot(), 4);
    // The time source is shared by the whole program, so the real clock is put back for the tests
    // that follow.
    qvzorb::TimeSource::useSystemClock();
}

TEST_F(CatchingGameTest, TheDrawnShotsAreFiredInRandomOrderThenNone) {
    // A goal of 99 is out of reach, so only the time can end this level. The equal bounds below
    // bring back three balls and two bombs on level 1.
    Config config = quiet(99, 30);
    for (const char* key : {"minBallsToShoot", "maxBallsToShoot"}) config.set(1, key, Config::integer(3));
    for (const char* key : {"minBombsToShoot", "maxBombsToShoot"}) config.set(1, key, Config::integer(2));
    ASSERT_TRUE(start(1, config));
    // Ids are remembered rather than pointers, since a new item may be given the address of one
    // already gone.
    std::set<engine::Object::Id> seen;
    std::string kinds;
    // The run stops at 29 of the 30 s, before the time is out. Six delays of 5 s put the fifth
    // shot at 5 x 5 + 4 x 0.4 = 26.6 s, so its item has time to appear.
    for (int i = 0; i < 60 * 29; ++i) {
        frame();
        for (CatchingGameItemView* item : view().getItems()) {
            // An item stays in the list for many frames; insert reports true only the first time,
            // so each is counted once.
            if (seen.insert(item->objectId()).second) kinds += item->getIsBomb() ? 'B' : 'b';
        }
    }
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), 'b'), 3) << kinds;
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), 'B'), 2) << kinds;
    EXPECT_EQ(controller().getBallsLeft() + controller().getBombsLeft(), 0);
    EXPECT_EQ(effectsOf("cannon_shot"), 5u) << "no sixth shot";
}

TEST_F(CatchingGameTest, EachCannonShowsItsOwnTypesImageAndFiresFromItsMuzzle) {
    ASSERT_TRUE(start(1, quiet()));
    const auto& cannons = controller().getOpponents();
    ASSERT_EQ(cannons.size(), 2u);
    const char* images[] = {"miniGames/catching/images/cannonRed.png", "miniGames/catching/images/cannonBlue.png"};
    for (std::size_t i = 0; i < 2; ++i) {
        auto* barrel = NQLayer::getFirstChildOfType<CatchingGameOpponentSprite>(cannons[i]->getRootNode());
        ASSERT_NE(barrel, nullptr);
        // The resource name alone cannot tell the cannons apart; the image comes from looking that
        // name up under the cannon's own type.
        EXPECT_EQ(barrel->getResourceName(), "cannon") << "both layouts name the same resource";
        EXPECT_EQ(barrel->getTexture(), textureOf(images[i])) << "cannon " << i;
        EXPECT_EQ(cannons[i]->getOpponentIndex(), static_cast<int>(i));
        EXPECT_EQ(cannons[i]->getRootNode()->getParent(), view().getOpponentNode());
    }
    EXPECT_NEAR(cannons[0]->getRootNode()->getPosition().x, 192, 0.5);
    EXPECT_NEAR(cannons[0]->getCannonPosition().y, 532 + 122, 1) << "the muzzle is the barrel's top";
}

// Taps -------------------------------------------------------------------------------------------

TEST_F(CatchingGameTest, OfTwoOverlappingItemsTheNewerIsCaughtOnce) {
    ASSERT_TRUE(start(1, quiet()));
    // The order of firing matters: the second item is the one the first tap has to find.
    CatchingGameItemView* older = fire(false, {300, 300});
    CatchingGameItemView* newer = fire(false, {300, 300});
    tap({300, 300});
    EXPECT_FALSE(newer->getItemSprite()->getEnabled());
    EXPECT_TRUE(older->getItemSprite()->getEnabled());
    EXPECT_EQ(controller().getBallsHit(), 1);
    tap({300, 300});
    EXPECT_EQ(controller().getBallsHit(), 2) << "the second tap takes the older one";
    // Both items are disabled by now although they may still be shown, so the count has to stay at
    // 2.
    tap({300, 300});
    EXPECT_EQ(controller().getBallsHit(), 2) << "neither is caught again";
    tap({700, 100});
    EXPECT_EQ(controller().getBallsHit(), 2) << "a tap beside them catches nothing";
}

TEST_F(CatchingGameTest, TheBarFollowsBallsAndBombsWithItsSounds) {
    // With a goal of 4 each ball is worth 25 percent, and the three balls held at most in this
    // test never end the level.
    ASSERT_TRUE(start(1, quiet(4)));
    catchOne(true);
    EXPECT_EQ(controller().getBallsHit(), 0) << "a bomb at 0 stays 0";
    EXPECT_FLOAT_EQ(view().getShownPercent(), 0);
    EXPECT_EQ(effectsOf("score_up") + effectsOf("score_down"), 0u) << "and the bar is silent";
    EXPECT_EQ(effectsOf("bomb_hit"), 1u);
    catchOne(false);
    EXPECT_FLOAT_EQ(view().getShownPercent(), 25);
    catchOne(false);
    EXPECT_FLOAT_EQ(view().getShownPercent(), 50);
    EXPECT_EQ(effectsOf("score_up"), 2u);
    // The two catches come with no run between them, yet the bar sets out from 25: half of the 0.5
    // s gives 25 + 25 / 2 = 37.5.
    run(0.25f);
    EXPECT_NEAR(view().getProgressBar()->getPercentage(), 37.5, 1) << "25 to 50 over 0.5 s";
    run(0.3f);
    EXPECT_FLOAT_EQ(view().getProgressBar()->getPercentage(), 50);
    // A bomb takes one ball back, from 2 to 1, and the bar goes down the same way it went up.
    catchOne(true);
    EXPECT_EQ(controller().getBallsHit(), 1);
    EXPECT_FLOAT_EQ(view().getShownPercent(), 25);
    EXPECT_EQ(effectsOf("score_down"), 1u);
    run(0.6f);
    EXPECT_FLOAT_EQ(view().getProgressBar()->getPercentage(), 25);
    catchOne(false);
    catchOne(false);
    catchOne(true);
    EXPECT_EQ(controller().getBallsHit(), 2) << "a bomb at 3 leaves 2";
}

TEST_F(CatchingGameTest, TheCatchThatReachesTheGoalEndsTheLevelAtOnce) {
    ASSERT_TRUE(start(1, quiet(1)));
    CatchingGameItemView* item = catchOne(false);
    // The report has arrived before another frame is run, so it is made inside the tap itself.
    ASSERT_EQ(reader.reports.size(), 1u);
    EXPECT_EQ(reader.reports[0], kWon);
    EXPECT_TRUE(view().getPaused());
    EXPECT_FLOAT_EQ(view().getShownPercent(), 0) << "the bar does not move";
    EXPECT_EQ(effectsOf("hit.wav"), 0u) << "no catch animation";
    // An ordinary catch would later move the item to another node; the winning one leaves it in
    // place.
    EXPECT_EQ(item->getRootNode()->getParent(), view().outlet("m_itemsSpawnNode")) << "it stays where it was";
    // Longer than the 0.25 s in which items fade once the level has ended.
    run(0.3f);
    EXPECT_EQ(item->getItemSprite()->getOpacity(), 0) << "it fades with the end";
}

TEST_F(CatchingGameTest, NothingIsCaughtWhilePaused) {
    ASSERT_TRUE(start(1, quiet()));
    CatchingGameItemView* item = fire(false, {300, 300});
    loader().pause();
    // Read after the pause, so the place stays true for both taps below.
    const engine::Point at = whereIs(item);
    run(1);
    EXPECT_EQ(whereIs(item).y, at.y) << "the flight stands";
    tap(at);
    EXPECT_TRUE(item->getItemSprite()->getEnabled());
    EXPECT_EQ(controller().getBallsHit(), 0);
    EXPECT_EQ(view().getSecondsLeft(), 60) << "the timer stands";
    loader().resume();
    // No frame runs between resume and this tap, so the item is still where it stood; the same tap
    // that was refused now counts.
    tap(at);
    EXPECT_EQ(controller().getBallsHit(), 1);
}

// After a catch -------------------------------------------------------------------------------------

TEST_F(CatchingGameTest, ACaughtBallFadesOrFliesToTheTarget) {
    Config config = quiet();
    config.top["fadeAfterSuccess"] = "<true/>";
    ASSERT_TRUE(start(1, config));
    CatchingGameItemView* fading = catchOne(false);
    EXPECT_EQ(effectsOf("hit.wav"), 1u);
    run(0.5f);
    // The item may be freed by now, so it is looked up by address only.
    EXPECT_FALSE(hasItem(view(), fading)) << "gone after \"playerHit\"";

    ASSERT_TRUE(start(1, quiet()));
    CatchingGameItemView* flying = catchOne(false);
    // A reference of the test's own keeps the item readable during the runs, even should the view
    // drop it early. It is given back at the end of the test.
    flying->retain();
    EXPECT_EQ(flying->getItemSprite()->getTexture(), textureOf("miniGames/catching/images/presentOpened.png"));
    run(1.05f); // half a flight of 2 s to the sack
    EXPECT_EQ(flying->getRootNode()->getParent(), view().outlet("m_afterHitBGNode"));
    EXPECT_EQ(effectsOf("hit_background"), 1u);
    run(0.3f);
    engine::Node* target = view().outlet("m_target");
    // The target's position is relative to its parent and has to be turned into world space to
    // compare with the item's.
    const engine::Point goal = target->getParent()->convertToWorldSpace(target->getPosition());
    EXPECT_NEAR(whereIs(flying).x, goal.x, 1);
    EXPECT_NEAR(whereIs(flying).y, goal.y, 1) << "then to the target";
    EXPECT_TRUE(hasItem(view(), flying));
    run(0.35f);
    EXPECT_FALSE(hasItem(view(), flying)) << "\"hitScreen\" there, then gone";
    flying->release();
}

TEST_F(CatchingGameTest, AMissedItemLandsRunsHitScreenAndGoes) {
    ASSERT_TRUE(start(1, quiet()));
    CatchingGameItemView* item = fire(true, {384, 600});
    // The flight lasts 2 s; the extra 0.05 s lets it land but leaves the hitScreen timeline
    // running, so the item is still listed.
    run(2.05f);
    EXPECT_FLOAT_EQ(whereIs(item).y, -100) << "below the bottom edge";
    EXPECT_TRUE(hasItem(view(), item));
    run(0.35f);
    EXPECT_TRUE(view().getItems().empty());
    // A bomb that is missed has no bearing on the result.
    EXPECT_TRUE(reader.reports.empty());
}

// An idle timeline restarts itself when it finishes, which must stop once the level has ended. The
// level lasts 1 s, so the timelines checked run out after its end.
TEST_F(CatchingGameTest, AfterTheEndNoIdleTimelineRestarts) {
    ASSERT_TRUE(start(1, quiet(9, 1)));
    CatchingGameItemView* item = fire(false, {384, 600});
    run(1.1f);
    ASSERT_EQ(reader.reports.size(), 1u);
    // 1.9 s after the item was fired, just short of its 2 s flight.
    run(0.8f); // past the item's idle timeline, before it lands
    ASSERT_TRUE(hasItem(view(), item));
    EXPECT_FALSE(item->getAnimationManager()->isAnimationRunning("automatic"));
    run(0.6f); // past the view's and the cannons'
    EXPECT_FALSE(view().getAnimationManager()->isAnimationRunning("automatic"));
    for (CatchingGameOpponentView* cannon : controller().getOpponents())
        EXPECT_FALSE(cannon->getAnimationManager()->isAnimationRunning("automatic"));
}

// The timer ---------------------------------------------------------------------------------------------

TEST_F(CatchingGameTest, TheTimerCountsDownTurnsRedAtTenAndPulsesWithTheAlarm) {
    ASSERT_TRUE(start(1, quiet(9, 15)));
    const engine::Color3B plain = timerLabel()->getColor();
    engine::Texture* calm = sprite("m_timerFrame")->getTexture();
    EXPECT_EQ(timerLabel()->getString(), "15");
    // The checks then fall half a second away from each tick, where a frame more or less cannot
    // change the number shown.
    run(0.5f); // half-way between ticks from here on
    // The loop stops at 11, the last second with the plain colour and no alarm.
    for (int shown = 14; shown >= 11; --shown) {
        run(1);
        EXPECT_EQ(timerLabel()->getString(), std::to_string(shown));
        EXPECT_EQ(timerLabel()->getColor(), plain);
    }
    EXPECT_EQ(effectsOf("alarm"), 0u);
    EXPECT_EQ(sprite("m_timerFrame")->getTexture(), calm);
    run(1);
    EXPECT_EQ(timerLabel()->getString(), "10");
    EXPECT_EQ(timerLabel()->getColor(), (engine::Color3B{255, 0, 0}));
    EXPECT_EQ(sprite("m_timerFrame")->getTexture(), textureOf("miniGames/catching/images/UI/timerAlarm.png"));
    EXPECT_EQ(effectsOf("alarm"), 1u);
    // Half-way between ticks the pulse is under way, so neither scale has returned to 1.
    EXPECT_NE(timerLabel()->getScaleX(), 1) << "the pulse";
    EXPECT_NE(sprite("m_timerFrame")->getScaleX(), 1);
    run(0.5f);
    // 10 of 15 s left is 66.7 percent of the dial.
    EXPECT_NEAR(view().getRadialTimer()->getPercentage(), 100.0 * 10 / 15, 0.5) << "the dial follows";
    // 14.5 s have now gone, so the ball fired next is still in the air when the time runs out.
    run(8.5f);
    CatchingGameItemView* item = fire(false, {384, 700});
    // 15.15 s in all: the level has ended, but the 0.25 s fade has not.
    run(0.65f);
    EXPECT_EQ(reader.reports.size(), 1u);
    EXPECT_EQ(timerLabel()->getString(), "0");
    EXPECT_GE(effectsOf("alarm"), 10u) << "every second from 10 on";
    EXPECT_GT(item->getItemSprite()->getOpacity(), 0);
    run(0.3f);
    EXPECT_EQ(item->getItemSprite()->getOpacity(), 0) << "items fade in 0.25 s";
}

TEST_F(CatchingGameTest, WithoutTheTextTimerTheBitmapLabelCounts) {
    // The edit swaps the class, the outlet and the font property together, so the text label's
    // outlet stays empty and the bitmap one is filled. It comes before the start, which loads the
    // layout.
    editLayout("presentCatchingGame.ccbi",
               {{"<node class=\"LabelTTF\" id=\"digitalTimer\" member=\"m_digitalTimer\"",
                 "<node class=\"LabelBMFont\" id=\"digitalTimer\" member=\"m_digitalTimerBM\""},
                {"<prop name=\"fontSize\" value=\"40\"/>", "<prop name=\"fntFile\" value=\"fonts/gameDigits.fnt\"/>"}});
    ASSERT_TRUE(start(1, quiet(9, 12)));
    auto* label = dynamic_cast<engine::LabelBMFont*>(view().outlet("m_digitalTimerBM"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(view().outlet("m_digitalTimer"), nullptr);
    EXPECT_EQ(label->getString(), "12");
    // Three ticks take 12 to 9, and the half second keeps clear of the fourth.
    run(3.5f);
    EXPECT_EQ(label->getString(), "9");
    EXPECT_FLOAT_EQ(view().getRadialTimer()->getPercentage(), 100) << "the dial stands";
}

// The end ------------------------------------------------------------------------------------------------

TEST_F(CatchingGameTest, OneReportPerLevelAfterItsAnalytics) {
    struct Case {
        const char* what;
        int level;
        int goal;
        int catches;
        Pairs report;
        const char* event;
    };
    // A level is won by reaching its goal and lost by the time; the lost case catches one ball of
    // the two it needs.
    const Case cases[] = {{"the goal with time left", 1, 2, 2, kWon, "CatchingGameWin"},
                          {"the last level", 2, 1, 1, {{"success", "lastLevel"}}, "CatchingGameWin"},
                          {"the time out", 1, 2, 1, {{"failure", ""}}, "CatchingGameLose"}};
    for (const Case& c : cases) {
        reader = RecordingReader();
        javatest::clearCalls();
        ASSERT_TRUE(start(c.level, quiet(c.goal, 5)));
        // The balls are 100 points apart, at 150 and 250, so each tap finds its own.
        for (int i = 0; i < c.catches; ++i) catchOne(false, {150.0f + 100 * i, 300});
        // Runs past the 5 s level even after a win, so a second report at the time out would be
        // seen.
        run(5.5f);
        ASSERT_EQ(reader.reports.size(), 1u) << c.what;
        EXPECT_EQ(reader.reports[0], c.report) << c.what;
        const auto events = javatest::callsTo("AnalyticsService", "logEventWithParam");
        ASSERT_EQ(events.size(), 1u) << c.what;
        EXPECT_EQ(events[0].args[0], c.event) << c.what;
        EXPECT_EQ(events[0].args[2], std::to_string(c.level)) << c.what;
        // The reader notes how many events had been logged when each report came in; one means the
        // event was already out.
        EXPECT_EQ(reader.eventsAtReport[0], 1u) << c.what << ": the event comes before the report";
    }
}

TEST_F(CatchingGameTest, AWonLevelFiresNothingMoreAndTheNextLevelCanStartInsideTheReport) {
    // The default shots are kept, so a won level has shots still planned that must not be fired.
    Config config;
    config.set(1, "levelGoal", Config::integer(1));
    config.set(1, "levelTime", Config::integer(6));
    ASSERT_TRUE(start(1, config));
    // The launcher sets the next level up inside the report, which takes
    // the old level's node off the screen there and then.
    bool next = false;
    // The next level starts while the old one is still inside its own ending, which therefore
    // cannot rely on its node or on the model's current level afterwards. The flag keeps a later
    // report from starting yet another level.
    reader.onReport = [this, &config, &next] {
        if (next) return;
        next = true;
        EXPECT_TRUE(start(2, config));
    };
    catchOne(false);
    ASSERT_EQ(reader.reports.size(), 1u);
    const auto events = javatest::callsTo("AnalyticsService", "logEventWithParam");
    ASSERT_EQ(events.size(), 1u);
    // The shared model already holds level 2 here, so the level has to be logged before the report
    // goes out.
    EXPECT_EQ(events[0].args[2], "1") << "the level played, not the next one";
    frame();
    EXPECT_EQ(CatchingGameModel::sharedModel()->getCurrentLevel(), 2);

    // A won last level stays on screen under the game-over dialog: no
    // later shot, no second report.
    reader.onReport = nullptr;
    reader = RecordingReader();
    // Only the goal changes: level 2 keeps its shots and its 20 s, so both could still go off
    // after the win.
    config.set(2, "levelGoal", Config::integer(1));
    ASSERT_TRUE(start(2, config));
    catchOne(false);
    ASSERT_EQ(reader.reports.size(), 1u);
    const std::size_t shots = effectsOf("cannon_shot");
    // 25 s go beyond the level's 20, past its planned shots and its time out.
    run(25);
    EXPECT_EQ(reader.reports.size(), 1u);
    EXPECT_EQ(effectsOf("cannon_shot"), shots);
}

// Each case spoils one thing in a configuration or layout that otherwise starts, so a refusal can
// only come from that one. A refused start returns false and neither announces nor reports
// anything.
TEST_F(CatchingGameTest, RefusedConfigurationsAndLayoutsShowNothing) {
    struct Case {
        const char* what;
        std::function<void(CatchingGameTest&, Config&, std::map<std::string, std::string>&)> prepare;
    };
    // The value is captured by copy, because the returned function runs long after this call has
    // ended.
    const auto level = [](const char* key, std::string value) {
        return [key, value](CatchingGameTest&, Config& config, auto&) { config.set(1, key, value); };
    };
    const auto top = [](const char* key, std::string value) {
        return [key, value](CatchingGameTest&, Config& config, auto&) { config.top[key] = value; };
    };
    const auto layout = [](const char* file, std::string from, std::string to) {
        return [file, from, to](CatchingGameTest& test, Config&, auto&) { test.editLayout(file, {{from, to}}); };
    };
    // The limits lie just outside what is accepted: level 3 where there are two, and a cannon of
    // index 2 where the types are 0 and 1.
    const Case cases[] = {
        {"no Resources", top("Resources", "")},
        {"no levels", top("levels", "")},
        {"a level past the list", [](auto&, Config&, auto& parameters) { parameters["initLevel"] = "3"; }},
        {"no initLevel", [](auto&, Config&, auto& parameters) { parameters["initLevel"] = "<none>"; }},
        {"no levelTime", level("levelTime", "")},
        {"no levelGoal", level("levelGoal", "")},
        {"no maxBallSpeed", level("maxBallSpeed", "")},
        {"no ballAfterSuccessPosition", level("ballAfterSuccessPosition", "")},
        {"no cannon", level("opponents", "<array/>")},
        {"a cannon of no type",
         level("opponents", "<array><dict><key>opponentIndex</key><integer>2</integer></dict></array>")},
        {"no ball layout", top("ballsCcbiFiles", "<array/>")},
        {"no bomb layout", top("bombsCcbiFiles", "")},
        {"a level time of 0", level("levelTime", Config::integer(0))},
        {"more balls at least than at most", level("minBallsToShoot", Config::integer(5))},
        {"more bombs at least than at most", level("minBombsToShoot", Config::integer(1))},
        {"a quicker slowest shot", level("minBallSpeed", Config::real(3))},
        {"a shot of no time", level("minBallSpeed", Config::real(0))},
        {"a negative quiet", level("minQuietLength", Config::real(-1))},
        {"a main layout of another class", layout("presentCatchingGame.ccbi", "CatchingGameView", "Layer")},
        {"a main outlet missing", layout("presentCatchingGame.ccbi", " member=\"m_itemsSpawnNode\"", "")},
        {"a cannon without its muzzle", layout("cannon.ccbi", " member=\"m_itemReleasePosition\"", "")},
        {"a ball without its sprite", layout("ball.ccbi", " member=\"m_itemSprite\"", "")},
    };
    for (const Case& c : cases) {
        // An edited layout would otherwise stay broken for the cases that follow.
        restoreLayouts();
        reader = RecordingReader();
        Config config;
        std::map<std::string, std::string> parameters;
        c.prepare(*this, config, parameters);
        EXPECT_FALSE(start(1, config, parameters)) << c.what;
        // Leaves time for anything wrongly started to show itself.
        run(0.5f);
        EXPECT_TRUE(reader.reports.empty()) << c.what;
        EXPECT_EQ(reader.starts, 0) << c.what;
    }
    // Empty settings with a null second argument are a mistake in the calling code, not a bad
    // configuration, so create throws instead of just refusing.
    EXPECT_THROW(
        {
            ExternalLayerOwner made = MiniGameTable::instance().find(MiniGameNames::kCatching)->makeGame();
            made->create(ExternalLayerConfig{}, nullptr);
        },
        std::logic_error);
}

TEST_F(CatchingGameTest, DestroyCutsTheReaderOffOnceAndTheRowReleasesTheModel) {
    ASSERT_TRUE(start(1, quiet(1, 3)));
    fire(false, {300, 300});
    game->destroy();
    // A repeated destroy has to do nothing, as the game may be told to go more than once.
    game->destroy();
    tap({300, 300}); // the view, still shown, ends the level with nobody to tell
    // Past the 3 s level as well, so neither the win nor the time out may reach the reader.
    run(4);
    EXPECT_TRUE(reader.reports.empty());
    root->removeFromParent(true);
    // The pointer is cleared because the node may be gone once it has left its parent.
    root = nullptr;
    // Destroying has to work even after the view's node has been taken away.
    game->destroy();
    // destroy leaves the shared model's configuration alone; only the row's own release below lets
    // it go.
    ASSERT_NE(CatchingGameModel::sharedModel()->getConfiguration(), nullptr);
    MiniGameTable::instance().find(MiniGameNames::kCatching)->releaseModelConfiguration();
    EXPECT_EQ(CatchingGameModel::sharedModel()->getConfiguration(), nullptr);
}

} // namespace
