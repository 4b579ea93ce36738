// The slicing game in play: waves and throws, the blade's hits and cuts,
// combos and effects, and how a level ends and reports.
#include "SlicingTest.h"

#include "games/slicing/NQLabelBMFont.h"

#include <engine/LabelBMFont.h>

#include <cmath>

namespace {

using slicing::GameController;
using slicingtest::Config;
using slicingtest::dict;
using slicingtest::str;

// Extends the shared fixture with helpers for finding items, combo labels and sounds. A test edits
// a Config, hands it to start(), launches a wave by name, steps frames with run(), and strokes at
// positions read from the nodes. No frame passes inside a stroke, so positions taken just before
// it still hold.
class SlicingGame : public slicingtest::SlicingTest {
protected:
    // Launches a wave and lets it rise near the top of its flight (about
    // 0.45 s), then holds the scene still so the blade finds the items
    // where they are.
    std::vector<slicing::SlicingItem*> rise(const std::string& emitter) {
        // 0.45 s is 27 frames of 1/60 s. The scene is left frozen on return: a test that wants its
        // items to fall, or its pieces to leave, has to call unfreezeRealTime() itself.
        controller().launchEmitter(emitter, false);
        run(0.45f);
        controller().freezeRealTime();
        return launched();
    }
    std::vector<engine::Point> positions(const std::vector<slicing::SlicingItem*>& items) {
        std::vector<engine::Point> points;
        for (slicing::SlicingItem* item : items) points.push_back(at(item));
        // Sorted from left to right because stroke() starts 60 units left of the first point.
        // Every move then goes rightwards and the whole row is cut in one run; a change of
        // direction would end the run and split the combo.
        std::sort(points.begin(), points.end(),
                  [](const engine::Point& a, const engine::Point& b) { return a.x < b.x; });
        return points;
    }
    // The combo view on the game view whose shown label is label; null when none.
    slicing::ComboView* comboShowing(const std::function<engine::Node*(slicing::ComboView*)>& label) {
        // The view holds other children too, so the cast picks out the combo views. The caller
        // passes a getter because the label differs with the count: one for a run of 3, another
        // for 12.
        for (engine::Node* child : view().getChildren()) {
            auto* combo = dynamic_cast<slicing::ComboView*>(child);
            if (combo != nullptr && label(combo) != nullptr && label(combo)->isVisible()) return combo;
        }
        return nullptr;
    }
    // Sounds played from the file (the stand-in's record).
    static int played(const std::string& file) {
        int count = 0;
        // Each match adds 1. The argument list is tested for emptiness before its first entry is
        // read, and a substring is enough, so the file may be recorded with a folder in front.
        // Counts are running totals: the second hit of a test reads 2, not 1.
        for (const auto& call : javatest::callsTo("EngineSound", "playEffectWithPitch"))
            count += !call.args.empty() && call.args[0].find(file) != std::string::npos;
        return count;
    }
    std::string labelText(slicing::SlicingItem* node) {
        frame(); // the step writes the label
        // Looked up after the frame, so it reflects what the step did. An item no longer in play
        // has no record and yields a readable text instead of a null access.
        const slicing::EmitterSpecificItem* r = controller().recordOf(node);
        return r != nullptr && r->label != nullptr ? r->label->getString() : "(no label)";
    }
};

// Waves ------------------------------------------------------------------------------------------

TEST_F(SlicingGame, AWaveStartsWhereItsEmitterStandsAndScattersItsThrows) {
    Config config;
    config.emitter("side", {"two"}, 1, "110", "50");
    // Single fields are set after emitter(), which replaces the whole entry and would wipe them
    // out if it came later.
    config.emitters["side"]["itemsPadding"] = str("10");
    config.emitters["side"]["angleScatterAmmount"] = str("30");
    config.emitters["side"]["forceScatterAmmount"] = str("2");
    config.emitter("away", {"two"}, 1, "120", "50");
    config.emitters["away"]["emitterTarget"] = dict({{"x", str("300")}, {"y", str("60")}});
    config.emitter("five", {"two"}, 5);
    config.emitters["five"]["angleScatterAmmount"] = str("10");
    config.emitters["five"]["forceScatterAmmount"] = str("0.5");
    config.emitters["five"]["rotationScatterAmmount"] = str("30");
    ASSERT_TRUE(start(config)) << controller().getRefusal();

    controller().launchEmitter("side", false);
    ASSERT_EQ(controller().getItemsInPlay().size(), 1u);
    const slicing::EmitterSpecificItem side = controller().getItemsInPlay().begin()->second;
    // Positions are percentages of the window: 110 gives 844.8 on a width of 768. Beside the
    // screen the padding spreads the start along y, 10 either side of 50, so between 409.6 and
    // 614.4.
    EXPECT_FLOAT_EQ(side.startPosition.x, 1.1f * 768);
    EXPECT_GE(side.startPosition.y, 0.4f * 1024);
    EXPECT_LT(side.startPosition.y, 0.6f * 1024);
    // The lowest possible start, 409.6, is already above a third of 1024 (about 341), so the
    // scatter values of 30 and 2 set above have no effect here.
    EXPECT_EQ(side.throwAngle, 0) << "no scatter above a third of the screen";
    EXPECT_EQ(side.throwForce, 0);
    // The target shares the emitter's x of 110, so this item flies up and down beside the screen
    // and has left play within 3 s.
    run(3);
    ASSERT_TRUE(controller().getItemsInPlay().empty());

    // Thrown from outside and away from the screen, it never comes in: it
    // is dropped without cost and its wave ends.
    controller().launchEmitter("away", false);
    ASSERT_EQ(controller().getItemsInPlay().size(), 1u);
    run(0.2f);
    EXPECT_TRUE(controller().getItemsInPlay().empty());
    EXPECT_EQ(controller().getOnScreenCount(), 0);
    EXPECT_TRUE(controller().getActiveEmitters().empty());

    controller().launchEmitter("five", false);
    // Multisets, since the records are keyed by node and come in no useful order. The angle is
    // paired with its force to prove that both follow the same position in the wave.
    std::multiset<std::pair<int, float>> throws;
    std::multiset<int> spins;
    for (const auto& [node, record] : controller().getItemsInPlay()) {
        throws.insert({record.throwAngle, record.throwForce});
        spins.insert(record.spin);
        EXPECT_FLOAT_EQ(record.startPosition.x, 384) << "no padding";
    }
    // For the item at position i from 0 to 4 the angle is (i - 2) * 10 and the force i * 0.5. The
    // first gets -20 and 0, the middle one 0 and 1, the last 20 and 2. All these forces are exact
    // in binary, so comparing floats for equality works.
    EXPECT_EQ(throws, (std::multiset<std::pair<int, float>>{{-20, 0}, {-10, 0.5f}, {0, 1}, {10, 1.5f}, {20, 2}}));
    // The spin is centred in the same way, (i - 2) * 30, so the middle item does not turn.
    EXPECT_EQ(spins, (std::multiset<int>{-60, -30, 0, 30, 60}));
    // No frame has run since the launch: items count as soon as the wave is launched, before their
    // delays have passed.
    EXPECT_EQ(controller().getOnScreenCount(), 5);
}

TEST_F(SlicingGame, AFullScreenCutsTheWaveAndAnEmittersStepSpeedsTheWorldWhileItsItemsFly) {
    Config config;
    // Room for 3, so a wave of 5 loses 2 of its items at launch. The active emitter then counts
    // down from 3, not from 5; otherwise the wave would wait for items that never come and stay
    // active.
    config.level["maxScreenItems"] = str("3");
    config.emitter("five", {"two"}, 5);
    config.emitter("fast", {"two"}, 1);
    // A step of 200 is read as a percentage and gives a time scale of 2.
    config.emitters["fast"]["emitterTimeStep"] = str("200");
    ASSERT_TRUE(start(config));

    controller().launchEmitter("five", false);
    EXPECT_EQ(controller().getItemsInPlay().size(), 3u);
    EXPECT_EQ(controller().getOnScreenCount(), 3);
    ASSERT_EQ(controller().getActiveEmitters().size(), 1u);
    EXPECT_EQ(controller().getActiveEmitters().begin()->second, 3);
    run(3);
    EXPECT_EQ(controller().getOnScreenCount(), 0);
    EXPECT_TRUE(controller().getActiveEmitters().empty());

    EXPECT_FLOAT_EQ(controller().getTimeScale(), 1);
    controller().launchEmitter("fast", false);
    EXPECT_FLOAT_EQ(controller().getTimeScale(), 2);
    // The second launch overlaps the first. Applying the step again would give 4, and the scale
    // has to survive the first item's end and return to 1 only after the last.
    controller().launchEmitter("fast", false);
    EXPECT_FLOAT_EQ(controller().getTimeScale(), 2) << "once however often it relaunches";
    run(0.1f);
    const float height = at(launched().front()).y;
    run(0.1f);
    EXPECT_GT(at(launched().front()).y - height, 0) << "it flies";
    run(3);
    EXPECT_TRUE(controller().getItemsInPlay().empty());
    EXPECT_FLOAT_EQ(controller().getTimeScale(), 1) << "the speed returns with its last item";
}

TEST_F(SlicingGame, AFallenPointsItemCostsALifeWhenTheLevelSaysSoAndNothingElseDoes) {
    Config config;
    // Overrides the default of 0. The harmless cases come first and each expects the full 3 lives,
    // so the single loss at the end can only come from the points item.
    config.root["loseLivesOnUnslicedItem"] = str("1");
    config.emitter("points", {"two"}, 1);
    config.emitter("clock", {"clock"}, 1);
    config.emitter("pieces", {"three"}, 1);
    ASSERT_TRUE(start(config));
    controller().launchEmitter("clock", false);
    run(3);
    EXPECT_EQ(model().getCurrentLives(), 3) << "a time item";
    std::vector<slicing::SlicingItem*> three = rise("pieces");
    stroke({at(three.front())});
    // rise() left the scene frozen. Without this the pieces would hang in place and the check for
    // an empty screen would fail.
    controller().unfreezeRealTime();
    run(3);
    EXPECT_TRUE(controller().getItemsInPlay().empty());
    EXPECT_EQ(model().getCurrentLives(), 3) << "the pieces of a cut item";
    controller().launchEmitter("points", false);
    run(3);
    EXPECT_EQ(model().getCurrentLives(), 2);
    EXPECT_EQ(view().getLivesBar() != nullptr, true);
}

// The blade ---------------------------------------------------------------------------------------

TEST_F(SlicingGame, AnItemOfThreeSlicesCountsDownAndIsHitOncePerRun) {
    Config config;
    config.emitter("nuts", {"one"}, 1);
    config.items["one"]["beatSounds"] = "<array>" + str("piece.png") + "</array>";
    ASSERT_TRUE(start(config));
    slicing::SlicingItem* nut = rise("nuts").front();
    EXPECT_EQ(labelText(nut), "3");
    const engine::Point p = at(nut);

    // One run over the item twice, the same way: one hit.
    controller().handleTouches(engine::Point{p.x - 60, p.y});
    controller().handleMoved(engine::Point{p.x - 10, p.y});
    controller().handleMoved(engine::Point{p.x + 10, p.y});
    EXPECT_EQ(labelText(nut), "2");
    EXPECT_EQ(played("piece.png"), 1) << "a beat sound";
    // A move shorter than the threshold hits nothing, but the blade follows.
    controller().handleMoved(engine::Point{p.x + 14, p.y});
    EXPECT_EQ(labelText(nut), "2");
    engine::Node* streak = view().getChildByTag(GameController::kStreakTag);
    ASSERT_NE(streak, nullptr);
    EXPECT_EQ(streak->getPosition(), (engine::Point{p.x + 14, p.y}));
    // A turn ends the run; the next move of the new run hits again.
    controller().handleMoved(engine::Point{p.x + 60, p.y + 200});
    controller().handleMoved(engine::Point{p.x, p.y});
    EXPECT_EQ(labelText(nut), "1");
    EXPECT_EQ(played("piece.png"), 2);
    controller().handleEnded(p);

    // The last hit knocks the shell off: the part flies on with its body.
    b2Body* body = bodyOf(nut);
    ASSERT_EQ(nut->getParts().size(), 1u);
    slicing::SlicingItem* kernel = nut->getParts().front();
    stroke({p});
    ASSERT_EQ(controller().getItemsInPlay().count(nut), 0u) << "the shell is gone";
    EXPECT_EQ(bodyOf(kernel), body);
    const slicing::EmitterSpecificItem* part = controller().recordOf(kernel);
    ASSERT_NE(part, nullptr);
    // A freed part has a record but was never launched by an emitter, so launched() leaves it out.
    EXPECT_FALSE(part->launched);
    EXPECT_EQ(controller().getOnScreenCount(), 0) << "the part is not counted";
    EXPECT_EQ(controller().getScore(), 1) << "its points (the default 1) on lift";
}

TEST_F(SlicingGame, ThreePartsCutRightwardsRecoilOutwardsAndAlongTheStroke) {
    Config config;
    config.emitter("pieces", {"three"}, 1);
    ASSERT_TRUE(start(config));
    slicing::SlicingItem* item = rise("pieces").front();
    // Copied before the cut, so the parts can still be looked up once the whole item has left
    // play.
    const std::vector<slicing::SlicingItem*> parts = item->getParts();
    ASSERT_EQ(parts.size(), 3u);
    stroke({at(item)});
    ASSERT_EQ(controller().getItemsInPlay().count(item), 0u);
    std::map<std::string, b2Vec2> velocity;
    // No frame runs between the cut and these reads, so the velocities are those given by the cut,
    // before gravity has changed them.
    for (slicing::SlicingItem* part : parts) {
        b2Body* body = bodyOf(part);
        ASSERT_NE(body, nullptr);
        ASSERT_NE(controller().recordOf(part), nullptr);
        const engine::Point home = part->getHomePosition();
        // Names each part by its place in the whole: above the centre is the top one, the others
        // go by the sign of x.
        velocity[home.y > 0 ? "top" : home.x < 0 ? "left" : "right"] = body->GetLinearVelocity();
        // Holds for the left part too: the push along the stroke is stronger than its outward push
        // to the left.
        EXPECT_GT(body->GetLinearVelocity().x, 0) << "along the stroke";
    }
    EXPECT_GT(velocity["top"].y, velocity["left"].y) << "outwards";
    EXPECT_GT(velocity["right"].x, velocity["left"].x) << "outwards";
}

// Combos and effects -----------------------------------------------------------------------------

TEST_F(SlicingGame, ARunOfThreeOrMoreMultipliesItsPointsAndShowsItsLabel) {
    // An empty label function marks a run that must show no combo label at all.
    struct Case {
        int items;
        int score;
        std::function<engine::Node*(slicing::ComboView*)> label;
        std::string text;
    };
    // Each item is worth 10. From 3 on, the sum is multiplied by the count: 3 * 10 * 3 = 90 and 12
    // * 10 * 12 = 1440. Two items stay at 2 * 10 = 20.
    const std::vector<Case> cases = {
        {3, 90, [](slicing::ComboView* v) { return v->getComboLabel(3); }, "x3"},
        {2, 20, nullptr, ""},
        {12, 1440, [](slicing::ComboView* v) { return v->getComboLabelDefault(); }, "x12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        Config config;
        config.emitter("row", {"two"}, c.items);
        config.emitters["row"]["itemsPadding"] = str(c.items > 3 ? "7" : "15");
        ASSERT_TRUE(start(config));
        const std::vector<engine::Point> points = positions(rise("row"));
        ASSERT_EQ(points.size(), static_cast<std::size_t>(c.items));
        // The blade stays down, so the run is still open and the count can be read before any
        // points are given. The lift below closes it.
        stroke(points, false);
        EXPECT_EQ(controller().getScore(), 0) << "points come when the run ends";
        EXPECT_EQ(controller().getComboCount(), c.items);
        controller().handleEnded(points.back());
        EXPECT_EQ(controller().getScore(), c.score);
        if (c.label) {
            slicing::ComboView* combo = comboShowing(c.label);
            ASSERT_NE(combo, nullptr);
            EXPECT_EQ(static_cast<slicing::NQLabelBMFont*>(c.label(combo))->getString(), c.text);
            run(1.1f);
            // The assignment drops the old pointer, whose view is gone, and tests the fresh lookup
            // in one step.
            EXPECT_EQ(combo = comboShowing(c.label), nullptr) << "gone with its timeline";
        } else {
            for (engine::Node* child : view().getChildren()) {
                auto* combo = dynamic_cast<slicing::ComboView*>(child);
                // Freeze cubes are combo views as well, and rise() has just frozen the scene.
                // Those with a cube are therefore allowed; any other would be a combo shown for
                // only two items.
                EXPECT_TRUE(combo == nullptr || combo->getFreezeCube() != nullptr) << "no combo label";
            }
        }
        // Takes down this case's scene and game before the next start(). The framework calls it
        // once more after the test, which does nothing further because root is null by then.
        TearDown();
    }
}

TEST_F(SlicingGame, LivesAreHeldToTheirRangeAndAnAttackTakesOne) {
    Config config;
    config.emitter("attackers", {"attack"}, 1);
    ASSERT_TRUE(start(config));
    // Lives start at 3 with a maximum of 3. Adding 2 leaves 3, taking 7 gives 0 instead of -4, and
    // adding 3 restores 3. No frame runs while they stand at 0, so no step sees a lost level.
    controller().handleEffectType(slicing::kEffectLives, "2");
    EXPECT_EQ(model().getCurrentLives(), 3) << "held at the maximum";
    controller().handleEffectType(slicing::kEffectLives, "-7");
    EXPECT_EQ(model().getCurrentLives(), 0) << "held at 0";
    controller().handleEffectType(slicing::kEffectLives, "3");
    controller().launchEmitter("attackers", false);
    // Half a second brings the attacker in from below the screen. It is never touched: coming in
    // is what costs the life, here 3 to 2.
    run(0.5f);
    EXPECT_EQ(model().getCurrentLives(), 2) << "the attack's default amount";
}

TEST_F(SlicingGame, SlowMotionAndAFreezeInsideItKeepTheirTimes) {
    ASSERT_TRUE(start(Config()));
    // Five steps of 1.25 down from normal speed, or 0.8 to the fifth power: 0.32768.
    const float slowed = std::pow(1.25f, -5.0f);
    controller().handleEffectType(slicing::kEffectTime, "3");
    run(0.45f);
    EXPECT_NEAR(controller().getTimeScale(), slowed, 1e-5);
    // 2.85 s in, still slow; at 3.45 s the speed is back. The effect is timed by real frames:
    // counted in slowed time, 3 s would take about 9 s.
    run(2.4f);
    EXPECT_NEAR(controller().getTimeScale(), slowed, 1e-5) << "3 s of slow motion";
    run(0.6f);
    EXPECT_FLOAT_EQ(controller().getTimeScale(), 1);

    controller().handleEffectType(slicing::kEffectTime, "3");
    run(0.5f);
    // The freeze starts 0.5 s into 3 s of slow motion and outlasts it. After about 4.82 s it still
    // holds, after 5.12 s it is over. The scale must then be 1 and not 0.32768, so the slow motion
    // has to run out while the world stands still.
    controller().handleEffectType(slicing::kEffectFreeze, "5");
    frame();
    EXPECT_EQ(controller().getTimeScale(), 0);
    EXPECT_EQ(controller().getGameClock()->getState(), Qv2dCommon::GameClock::paused);
    run(4.8f);
    EXPECT_EQ(controller().getTimeScale(), 0) << "held through the freeze";
    run(0.3f);
    EXPECT_FLOAT_EQ(controller().getTimeScale(), 1) << "the slow motion ended as timed, inside the freeze";
    EXPECT_EQ(controller().getGameClock()->getState(), Qv2dCommon::GameClock::running);
}

TEST_F(SlicingGame, AFreezePutsACubeOnEachItemUntilItEnds) {
    Config config;
    config.emitter("row", {"two"}, 2);
    config.emitters["row"]["itemsPadding"] = str("20");
    ASSERT_TRUE(start(config));
    controller().launchEmitter("row", false);
    run(0.3f);
    controller().handleEffectType(slicing::kEffectFreeze, "2");
    frame();
    // Taken after the frame in which the freeze took hold. The comparison one second later is
    // exact, so even the smallest drift would fail.
    const std::vector<engine::Point> before = positions(launched());
    ASSERT_EQ(controller().getFreezeCubes().size(), 2u);
    run(1);
    EXPECT_EQ(positions(launched())[0], before[0]) << "the items hang in the air";
    // Brings the total to just over 2.1 s, past the 2 s of the freeze.
    run(1.1f);
    EXPECT_TRUE(controller().getFreezeCubes().empty());
    EXPECT_GT(controller().getTimeScale(), 0);
}

// Flow --------------------------------------------------------------------------------------------

TEST_F(SlicingGame, TheFinalWaveFollowsTheLastRegularItemAndWinsWhenAllOfItIsCut) {
    for (const bool cutIt : {true, false}) {
        SCOPED_TRACE(cutIt ? "cut" : "escaped");
        Config config;
        config.level["levelGoal"] = str("30");
        config.level["finalEmitter"] = str("finale");
        config.emitter("finale", {"two"}, 2);
        config.emitters["finale"]["itemsPadding"] = str("20");
        ASSERT_TRUE(start(config));
        controller().launchEmitter("bottom", false);
        run(0.2f);
        // 40 against a goal of 30: past the goal while a regular item is in the air. With a final
        // emitter set, that opens the final stage instead of winning.
        controller().onPointsItemTaken(40);
        frame();
        EXPECT_EQ(controller().getGameState(), slicing::kFinalStage) << "no win at 100 %";
        // Later used only as a key to see whether it is still in play, never dereferenced, so it
        // does not matter when the node is destroyed.
        slicing::SlicingItem* regular = launched().front();
        while (controller().getItemsInPlay().count(regular) != 0) {
            EXPECT_FALSE(controller().isFinalLaunched()) << "not while a regular item flies";
            frame();
        }
        // The launch waits for a tick of the game clock. 120 frames allow 2 s for it, and the
        // bound ends the loop if it never comes.
        for (int i = 0; i < 120 && !controller().isFinalLaunched(); ++i) frame();
        ASSERT_TRUE(controller().isFinalLaunched()) << "at the next clock tick";
        run(0.45f);
        ASSERT_EQ(launched().size(), 2u);
        for (slicing::SlicingItem* item : launched()) EXPECT_TRUE(record(item).final);
        EXPECT_TRUE(reader.reports.empty());
        // Both branches run the same 3 s: the cut wave must win, and the same wave left to fall
        // must lose although the goal was reached.
        if (cutIt) {
            controller().freezeRealTime();
            stroke(positions(launched()));
            controller().unfreezeRealTime();
        }
        run(3);
        ASSERT_EQ(reader.reports.size(), 1u);
        EXPECT_EQ(reader.reports[0], (ExternalLayerResults{{"result", cutIt ? "win" : "lose"}}));
        TearDown();
        // The reader belongs to the fixture and outlives each game, so TearDown() leaves its
        // reports. Without clearing them the second pass would count two.
        reader.reports.clear();
    }
}

TEST_F(SlicingGame, APauseBeforeTheFinalWaveResumesIntoItAndTheWaveComes) {
    Config config;
    config.level["levelGoal"] = str("30");
    config.level["finalEmitter"] = str("finale");
    config.emitter("finale", {"two"}, 1);
    ASSERT_TRUE(start(config));
    controller().pause();
    // Exactly the goal is enough. The state changes in the paused game, but the wave itself has to
    // wait for resume().
    controller().onPointsItemTaken(30);
    frame();
    EXPECT_EQ(controller().getGameState(), slicing::kFinalStage) << "the status test runs while paused";
    EXPECT_EQ(controller().getGameClock()->getState(), Qv2dCommon::GameClock::paused) << "the scene stays paused";
    // As long as the 120 frames allowed after the resume, so a wave that ignored the pause would
    // have shown up here.
    run(2);
    EXPECT_FALSE(controller().isFinalLaunched());
    controller().resume();
    EXPECT_EQ(controller().getGameClock()->getState(), Qv2dCommon::GameClock::running);
    for (int i = 0; i < 120 && !controller().isFinalLaunched(); ++i) frame();
    EXPECT_TRUE(controller().isFinalLaunched());
}

TEST_F(SlicingGame, WithoutAFinalWaveTheGoalStopsTheClockAndTheLastItemsEndWins) {
    Config config;
    config.level["levelGoal"] = str("30");
    ASSERT_TRUE(start(config));
    controller().launchEmitter("bottom", false);
    run(0.2f);
    controller().onPointsItemTaken(30);
    frame();
    // Read after the frame that noticed the goal. An exact match 0.3 s later means the clock did
    // not advance at all.
    const float remaining = controller().getGameClock()->getSecondsRemaining();
    run(0.3f);
    EXPECT_EQ(controller().getGameClock()->getSecondsRemaining(), remaining) << "the clock stopped";
    EXPECT_EQ(controller().getGameState(), slicing::kPlaying) << "an item still flies";
    // At most 600 frames, 10 s, for the item to fall. If it never leaves, the loop still ends and
    // the state check below reports it.
    int steps = 0;
    while (!controller().getItemsInPlay().empty() && steps++ < 600) frame();
    EXPECT_EQ(controller().getGameState(), slicing::kOver);
    // 0.95 s and then 0.1 s more bracket the one-second delay of the report from both sides.
    run(0.95f);
    EXPECT_TRUE(reader.reports.empty()) << "one second after the end";
    run(0.1f);
    EXPECT_EQ(reader.reports, (std::vector<ExternalLayerResults>{{{"result", "win"}}}));
}

TEST_F(SlicingGame, TheReportComesOnceOneSecondAfterTheEndAlsoAcrossAPause) {
    ASSERT_TRUE(start(Config()));
    controller().finishLevel(false);
    // The first result stands: this later win is ignored, and the report below still says lose.
    controller().finishLevel(true);
    run(0.5f);
    controller().pause();
    // Pausing twice must not need two resumes; the single resume() below is enough.
    controller().pause();
    run(2);
    EXPECT_TRUE(reader.reports.empty());
    EXPECT_EQ(controller().getGameState(), slicing::kOver) << "once over, a level stays over";
    controller().resume();
    // 0.5 s before the pause and 0.45 s after make 0.95 s, and the next 0.1 s passes the full
    // second. The 2 s spent paused do not count.
    run(0.45f);
    EXPECT_TRUE(reader.reports.empty());
    run(0.1f);
    EXPECT_EQ(reader.reports, (std::vector<ExternalLayerResults>{{{"result", "lose"}}}));
    run(2);
    EXPECT_EQ(reader.reports.size(), 1u);
}

TEST_F(SlicingGame, ThePauseFreezesTheSceneAndTheClock) {
    ASSERT_TRUE(start(Config()));
    controller().launchEmitter("bottom", false);
    run(0.2f);
    const engine::Point where = at(launched().front());
    controller().pause();
    EXPECT_EQ(controller().getGameState(), slicing::kPaused);
    EXPECT_EQ(controller().getGameClock()->getState(), Qv2dCommon::GameClock::paused);
    run(1);
    EXPECT_EQ(at(launched().front()), where);
    controller().resume();
    EXPECT_EQ(controller().getGameState(), slicing::kPlaying);
    EXPECT_EQ(controller().getGameClock()->getState(), Qv2dCommon::GameClock::running);
    run(0.1f);
    EXPECT_NE(at(launched().front()), where);
}

TEST_F(SlicingGame, TheTutorialTeachesTheItemThenTheBombAndStartsWhenTheBombFalls) {
    Config config;
    config.root["tutorialItem"] = str("two");
    config.root["tutorialBomb"] = str("bomb");
    // The map given here replaces the default parameters, so the level has to be named again.
    ASSERT_TRUE(start(config, {{"level", "1"}, {"showTutorial", "1"}}));
    EXPECT_EQ(controller().getGameState(), slicing::kTutorial);
    // The game clock is created only when the tutorial is over, so nothing may use it before then.
    EXPECT_EQ(controller().getGameClock(), nullptr);
    run(0.45f);
    slicing::SlicingItem* apple = launched().front();
    stroke({at(apple)});
    EXPECT_EQ(controller().getScore(), 0) << "no points in the tutorial";
    // The cut item makes way for the bomb at once, without a frame between.
    ASSERT_EQ(launched().size(), 1u);
    EXPECT_EQ(record(launched().front()).kind->name, "bomb");
    run(0.5f);
    // Cutting the bomb, worth -1 life in play, costs nothing here but repeats the lesson. Only
    // letting it fall, in the 3 s below, starts the level.
    stroke({at(launched().front())});
    EXPECT_EQ(model().getCurrentLives(), 3) << "no lives in the tutorial";
    ASSERT_EQ(launched().size(), 1u) << "the bomb's lesson again";
    run(3);
    EXPECT_EQ(controller().getGameState(), slicing::kPlaying);
    ASSERT_NE(controller().getGameClock(), nullptr);
    EXPECT_EQ(controller().getGameClock()->getState(), Qv2dCommon::GameClock::running);
}

TEST_F(SlicingGame, AnAttackInTheTutorialTakesNoLife) {
    Config config;
    config.root["tutorialItem"] = str("attack");
    ASSERT_TRUE(start(config, {{"level", "1"}, {"showTutorial", "1"}}));
    run(0.5f);
    ASSERT_EQ(controller().getGameState(), slicing::kTutorial);
    ASSERT_EQ(launched().size(), 1u);
    // Keeps the test meaningful: coming into the screen is the moment that costs a life in normal
    // play, so it must have happened before the 3 lives prove anything.
    EXPECT_TRUE(record(launched().front()).enteredScreen);
    EXPECT_EQ(model().getCurrentLives(), 3);
}

TEST_F(SlicingGame, EndingWithItemsInFlightAndFreezeCubesUpLeavesNothingBehind) {
    Config config;
    config.emitter("row", {"two", "three", "one"}, 4);
    ASSERT_TRUE(start(config));
    rise("row");
    // The freeze at the end of rise() is what put the cubes up. With the slow motion started next,
    // items, cubes and a running effect are all alive when the game is torn down.
    ASSERT_FALSE(controller().getFreezeCubes().empty());
    controller().handleEffectType(slicing::kEffectTime, "2");
    root->removeFromParent(true);
    // Cleared so that TearDown() does not remove the node a second time.
    root = nullptr;
    game->destroy();
    // A repeated destroy() has to be harmless, and so does the reset() that follows it.
    game->destroy();
    game.reset();
    // There is nothing to compare: these 3 s give any callback left scheduled the time to fire on
    // objects that are gone, which would crash the test.
    run(3);
}

// A whole level through the game clock, a player cutting every item that
// came into the screen, at 60 and at 30 frames a second.
TEST_F(SlicingGame, AWholeLevelIsPlayedThroughTheClockAtSixtyAndThirtyFramesASecond) {
    for (const float dt : {1.0f / 60, 1.0f / 30}) {
        SCOPED_TRACE(dt);
        Config config;
        config.level["levelGoal"] = str("50");
        config.level["levelDuration"] = str("10");
        config.level["minActivityLength"] = str("2");
        config.level["maxActivityLength"] = str("3");
        config.level["minQuietLength"] = str("0.5");
        config.level["maxQuietLength"] = str("1");
        // The emitter throws one item worth 10 at a time, and single cuts are not multiplied. Five
        // cuts reach the goal of 50, and six launches leave one to spare.
        config.level["gameEvents"] =
            dict({{"bottom", dict({{"maxNumberOfTimes", str("6")}, {"addInExtraTime", str("1")}})}});
        ASSERT_TRUE(start(config));
        int cut = 0;
        // Up to 40 s of game time at either rate, against a level of 10 s. The loop stops early at
        // the first report.
        for (int i = 0; i < static_cast<int>(40 / dt) && reader.reports.empty(); ++i) {
            frame(dt);
            // launched() returns its own list, so cutting items while looping does not disturb the
            // iteration.
            for (slicing::SlicingItem* item : launched()) {
                // Mimics a player: the item must have come in, still be slicable and be higher
                // than 300 of the 1024 units.
                if (record(item).enteredScreen && item->isSlicable() && at(item).y > 300) {
                    stroke({at(item)});
                    ++cut;
                }
            }
        }
        EXPECT_EQ(reader.reports, (std::vector<ExternalLayerResults>{{{"result", "win"}}})) << cut << " cut";
        EXPECT_GE(controller().getScore(), 50);
        TearDown();
        reader.reports.clear();
    }
}

} // namespace
