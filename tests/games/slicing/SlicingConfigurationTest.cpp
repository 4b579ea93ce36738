// The slicing game's level data: which entry a level plays, the level's
// overrides of the root, defaults, and what a configuration that cannot be
// played is refused for.
#include "SlicingTest.h"

#include "framework/helpers/NodeHelpers.h"
#include "games/slicing/NQLabelBMFont.h"

namespace {

using slicingtest::Config;
using slicingtest::dict;
using slicingtest::str;

class SlicingConfiguration : public slicingtest::SlicingTest {};

// A level picks the entry one below its number, and a number past the end picks the last entry: 7
// of 5 plays index 4, goal 104. A level of 0 or none plays index 1, goal 101, or index 0 when
// there is just one entry. The label shows the number as it was given, not the entry that was
// chosen.
TEST_F(SlicingConfiguration, TheLevelParameterPicksTheEntryAndTheLabelShowsIt) {
    struct Case {
        std::map<std::string, std::string> parameters;
        int entries;
        int goalPlayed; // each entry's goal is 100 + its index
        std::string label;
        bool tutorial;
    };
    // The tutorial needs both level 1 and a showTutorial of exactly "1": "TRUE" does not start it,
    // nor does "1" on level 0 or 2.
    const std::vector<Case> cases = {
        {{{"level", "7"}}, 5, 104, "Level 7", false},
        {{{"level", "2"}}, 5, 101, "Level 2", false},
        {{}, 5, 101, "Level 0", false},
        {{{"level", "0"}, {"showTutorial", "1"}}, 5, 101, "Level 0", false},
        {{{"level", "1"}, {"showTutorial", "TRUE"}}, 5, 100, "Level 1", false},
        {{{"level", "1"}, {"showTutorial", "1"}}, 5, 100, "Level 1", true},
        {{{"level", "2"}, {"showTutorial", "1"}}, 5, 101, "Level 2", false},
        // A configuration of one level plays it for a level of 0.
        {{{"level", "0"}}, 1, 100, "Level 0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label + " of " + std::to_string(c.entries));
        Config config;
        // Set in every case, so the parameters alone decide whether the tutorial starts.
        config.root["tutorialItem"] = str("two");
        std::string levels = "<array>";
        for (int i = 0; i < c.entries; ++i) {
            // A copy, so that each entry gets its own goal while the rest of the level stays the
            // same.
            auto entry = config.level;
            entry["levelGoal"] = str(std::to_string(100 + i));
            levels += dict(entry);
        }
        // Keeps Config from supplying levels of its own; the array built above takes their place.
        config.levelCount = 0;
        config.root["levels"] = levels + "</array>";
        ASSERT_TRUE(start(config, c.parameters)) << controller().getRefusal();
        EXPECT_EQ(model().getLevelGoal(), c.goalPlayed);
        EXPECT_EQ(view().getLevelLabel()->getString(), c.label);
        EXPECT_EQ(controller().getGameState(), c.tutorial ? slicing::kTutorial : slicing::kPlaying);
        // Ends this level before the next case starts one. The test framework calls TearDown once
        // more after the last case, so it must cope with having nothing left to end.
        TearDown();
    }
}

TEST_F(SlicingConfiguration, LevelValuesOverrideTheRootAndDefaultsFillTheRest) {
    Config config;
    // The duration is given at the root and removed from the level, so the 40 read below can only
    // have come from the root. The game clock has to agree with it.
    config.root["levelDuration"] = str("40");
    config.level.erase("levelDuration");
    // Only x is given, as a percentage that the test converts to points; y is left out and comes
    // back as 1024.
    config.emitters["bottom"]["emitterTarget"] = dict({{"x", str("30")}});
    config.emitters["bottom"]["itemsAmount"] = str("4");
    // The emitter asks for 4 items and this level entry for 2, and the level wins. The entry says
    // nothing about the delay, so that still comes from the emitter.
    config.level["gameEvents"] = dict({{"bottom", dict({{"itemsAmount", str("2")}})}});
    // The effect type "bonus" is not refused: it is read as the points effect. Leaving the key out
    // is refused, as the next test shows.
    config.items["two"]["effectType"] = str("bonus");
    ASSERT_TRUE(start(config)) << controller().getRefusal();
    EXPECT_EQ(model().getLevelDuration(), 40);
    EXPECT_EQ(model().getGameClockModel()->getGameTime(), 40);
    const slicing::EmitterDesc* bottom = model().getEmitterDesc("bottom");
    ASSERT_NE(bottom, nullptr);
    EXPECT_FLOAT_EQ(bottom->target.x, xPercentageToPoint(30, true));
    EXPECT_FLOAT_EQ(bottom->target.y, 1024);
    EXPECT_EQ(bottom->itemsAmount, 2) << "from the level's event entry";
    EXPECT_FLOAT_EQ(bottom->itemDelay, 0.01f) << "from the emitter";
    EXPECT_EQ(bottom->timeStep, 100) << "the level's step";
    EXPECT_EQ(model().getItemDesc("two")->effectType, slicing::kEffectPoints);
    // The amount is kept as text, so the comparison is with the string and not with a number.
    EXPECT_EQ(model().getItemDesc("two")->attackAmount, "-1");
    EXPECT_EQ(model().getItemDesc("one")->slicesNeeded, 3);
    EXPECT_EQ(model().getSwordSize(), 10);
    // No separate sound value is set here, so the general ignore percentage is used for sounds
    // too.
    EXPECT_FLOAT_EQ(model().getSoundIgnorePercentage(), model().getIgnorePercentage());
    EXPECT_EQ(model().getPointsProgressModel()->getMaxValue(), 100);
    // An unknown name gives null, and the count that follows checks that asking did not insert an
    // empty entry into the items.
    EXPECT_EQ(model().getItemDesc("nothing"), nullptr);
    EXPECT_EQ(model().getItems().count("nothing"), 0u) << "a lookup adds nothing";
}

// A refused level: null, nothing started, nothing reported, the reason kept.
TEST_F(SlicingConfiguration, AConfigurationThatCannotBePlayedIsRefusedAtCreate) {
    // The reason is a part of the refusal text, not all of it, so "position" or "finalEmitter" is
    // enough to tell which check refused the level.
    struct Case {
        std::string what;
        std::function<void(Config&)> change;
        std::string reason;
    };
    // Each change spoils one thing in a Config that otherwise plays. The number cases sit just
    // outside their limits: a duration of 1 where 2 is the least, and room for 0 items or emitters
    // where 1 is the least.
    const std::vector<Case> cases = {
        {"no duration anywhere", [](Config& c) { c.level.erase("levelDuration"); },
         "Couldn't find levelDuration in config.plist"},
        {"no main layout", [](Config& c) { c.root.erase("mainCcbi"); }, "Couldn't find main.ccbi path in config.plist"},
        {"no combo layout", [](Config& c) { c.root.erase("comboCcbi"); },
         "Couldn't find combo.ccbi path in config.plist"},
        {"no sword", [](Config& c) { c.root.erase("sword"); }, "Couldn't find swords table path in config.plist"},
        {"no goal", [](Config& c) { c.level.erase("levelGoal"); }, "Couldn't find levelGoal in config.plist"},
        {"an item without a layout", [](Config& c) { c.items["two"].erase("itemCcbi"); },
         "Couldn't find ccbiPath for item in config.plist"},
        {"an item without an effect", [](Config& c) { c.items["two"].erase("effectType"); },
         "Couldn't find effectType for item in config.plist"},
        {"no final emitter key", [](Config& c) { c.level.erase("finalEmitter"); }, "finalEmitter"},
        {"a duration of 1", [](Config& c) { c.level["levelDuration"] = str("1"); }, "levelDuration must be 2 or more"},
        {"a level step of 0", [](Config& c) { c.level["levelTimeStep"] = str("0"); }, "levelTimeStep must be above 0"},
        {"an emitter step below 0", [](Config& c) { c.emitters["bottom"]["emitterTimeStep"] = str("-5"); },
         "emitterTimeStep of bottom must be above 0"},
        {"no room for items", [](Config& c) { c.level["maxScreenItems"] = str("0"); },
         "maxScreenItems must be 1 or more"},
        {"no room for emitters", [](Config& c) { c.level["maxScreenEmitters"] = str("0"); },
         "maxScreenEmitters must be 1 or more"},
        {"a target on the floor",
         [](Config& c) {
             // A y given as 0 is refused, while a y left out gets the default seen in the test
             // above, so the two must not be treated alike.
             c.emitters["bottom"]["emitterTarget"] = dict({{"y", str("0")}});
         },
         "emitterTarget y of bottom must be above 0"},
        {"an unknown item kind", [](Config& c) { c.emitter("bottom", {"melon"}, 1); },
         "emitter bottom throws an unknown item melon"},
        {"an unknown tutorial item", [](Config& c) { c.root["tutorialItem"] = str("melon"); }, "tutorialItem melon"},
        {"an unknown final emitter", [](Config& c) { c.level["finalEmitter"] = str("top"); }, "finalEmitter top"},
        {"a final wave of nothing",
         [](Config& c) {
             // The emitter has to exist and be named as the final one; otherwise the refusal would
             // be for an unknown emitter and not for an empty one. It has an amount of 3 but no
             // kinds to throw.
             c.emitter("finale", {}, 3);
             c.level["finalEmitter"] = str("finale");
         },
         "finalEmitter finale throws nothing"},
        {"an emitter without a position", [](Config& c) { c.emitters["bottom"].erase("position"); }, "position"},
        {"a kind without its effect parameters",
         [](Config& c) {
             // Item two is a known kind, so the check for unknown items passes and the missing
             // effectParams are what is refused.
             c.emitters["bottom"]["items"] = dict({{"two", "<dict/>"}});
         },
         "effectParams of two"},
        {"a main layout that is not a game view", [](Config& c) { c.root["mainCcbi"] = str("two.ccbi"); },
         "is not a GameView"},
        {"no levels", [](Config& c) { c.levelCount = 0; }, "Couldn't find level entry"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Config config;
        c.change(config);
        EXPECT_FALSE(start(config));
        // The controller can still be reached after a refused start, because game holds the loader
        // until the reset below.
        EXPECT_NE(controller().getRefusal().find(c.reason), std::string::npos) << controller().getRefusal();
        // Lets a second of frames pass, so a report sent late would be caught as well. The reader
        // is shared by all the cases, so an empty list also covers those before.
        run(1);
        EXPECT_TRUE(reader.reports.empty());
        game->destroy();
        game->destroy(); // safe twice
        // Lets go of the refused level before the next case starts another.
        game.reset();
    }
}

} // namespace
