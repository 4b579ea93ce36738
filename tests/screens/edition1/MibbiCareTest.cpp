// The first edition's care rules on the sample content: the diaper's
// images by its state, the room and the pants; its period and change; the
// dirty mouth; Hygiene and Health refilled after the last step; the
// kitchen's bottle or wipe; payloads without their key.
#include "MibbiScreenTest.h"

#include <engine/Dictionary.h>
#include <engine/String.h>

namespace mibbitest {
namespace {

using MibbiCare = MibbiScreenTest;

// One screen serves all rows, so state left by one row reaches the next: every row therefore sets
// the room, the diaper's state and the pants anew. The rows show that a bathroom or clinic diaper
// stays visible under the pants, and that the pants hide the dirty image but not the particles.
TEST_F(MibbiCare, TheDiaperImagesFollowItsStateTheRoomAndThePants) {
    MoplinMibbiViewController* screen = open();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->*MibbiState::diaper, nullptr);
    struct Case {
        bool due;
        const char* room;
        const char* diaperUse;
        bool diaper, dirty, particles;
    };
    const char* bare = MoplinMibbiViewController::kUsingDiaper;
    const char* pants = MoplinMibbiViewController::kNotUsingDiaper;
    const std::vector<Case> cases = {
        {false, "kitchen", bare, true, false, false},  {true, "kitchen", bare, true, true, true},
        {true, "kitchen", pants, false, false, true},  {true, "bathroom", bare, true, false, false},
        {true, "bathroom", pants, true, false, false}, {true, "clinic", pants, true, false, true},
        {false, "clinic", pants, true, false, false},  {true, "bedroom", bare, true, true, true},
    };
    // The room comes first because the later steps depend on it: a due diaper in the bathroom
    // shows neither its dirty image nor its particles, while the same diaper in the kitchen or
    // bedroom shows both when bare.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.room) + (c.due ? " due " : " fresh ") + c.diaperUse);
        goTo(screen, c.room);
        ASSERT_EQ(screen->getCurrentLocation(), c.room);
        if (c.due) {
            screen->dirtDiaper();
        } else {
            // A change makes the diaper fresh again. Without it the fresh clinic row would inherit
            // the due diaper of the row before it and show particles.
            post("DiaperPhase1.enter");
        }
        // The setter is static and so is not tied to this screen. The explicit update after it
        // brings the three images in line before they are read.
        MoplinMibbiViewController::setIsBareDiaper(c.diaperUse);
        screen->updateDiaperNode();
        EXPECT_EQ(shown(screen->*MibbiState::diaper), c.diaper);
        EXPECT_EQ(shown(screen->*MibbiState::dirtyDiaper), c.dirty);
        EXPECT_EQ(shown(screen->*MibbiState::dirtyDiaperParticles), c.particles);
    }
}

TEST_F(MibbiCare, DiaperBecomeDirtyIsToldOnceADiaperAndAChangeStartsAFullPeriod) {
    MoplinMibbiViewController* screen = open();
    ASSERT_NE(screen, nullptr);
    // The waits separate a restarted period from one that kept running. At the second check 200 s
    // have passed since the opening but 100 s since the change; 181 s after the change are enough
    // for a due diaper, so an uncancelled first period would already be over at 200 s.
    run(100);
    EXPECT_EQ(screen->getDiaperCounter(), MoplinMibbiViewController::kFreshDiaper);
    post("DiaperPhase1.enter"); // a change 100 s into the period
    run(100);
    EXPECT_EQ(screen->getDiaperCounter(), MoplinMibbiViewController::kFreshDiaper) << "the first period was cancelled";
    EXPECT_EQ(logCount("diaperBecomeDirty"), 0);
    run(81);
    EXPECT_EQ(screen->getDiaperCounter(), MoplinMibbiViewController::kDueDiaper);
    EXPECT_TRUE(screen->isDiaperDirty());
    run(3);
    EXPECT_EQ(logCount("diaperBecomeDirty"), 1) << "the view refresh shows it";
    screen->updateDiaperNode();
    EXPECT_EQ(logCount("diaperBecomeDirty"), 1) << "once a diaper";

    // The change clears the announced flag, which is what lets the next due diaper be told. The
    // log is not cleared here, so the final count of 2 is one for each diaper.
    post("DiaperPhase1.enter");
    EXPECT_FALSE(screen->isDirtyDiaperAnnounced());
    EXPECT_FALSE(shown(screen->*MibbiState::dirtyDiaper));
    screen->dirtDiaper();
    screen->updateDiaperNode();
    EXPECT_EQ(logCount("diaperBecomeDirty"), 2) << "the next diaper's";
}

TEST_F(MibbiCare, TheDiaperViewIsOfferedOnlyForADueDiaperOutsideTheBathroomAndNotOnceExpired) {
    MoplinMibbiViewController* screen = open();
    ASSERT_NE(screen, nullptr);
    screen->diaperPressed(nullptr);
    EXPECT_EQ(screen->getCurrentLocation(), "kitchen") << "a fresh diaper";

    screen->moveToLocation("bathroom", false, true, false);
    settle();
    // Dirtying in the bathroom is kept but not reported: isDiaperDirty is false there and turns
    // true after the move out, with no further call to dirtDiaper.
    screen->dirtDiaper();
    EXPECT_FALSE(screen->isDiaperDirty()) << "not in the bathroom";
    screen->diaperPressed(nullptr);
    EXPECT_EQ(screen->getCurrentLocation(), "bathroom");
    screen->nextScenePressed(nullptr);
    settle();
    EXPECT_TRUE(screen->isDiaperDirty()) << "dirty again once out";

    screen->diaperPressed(nullptr);
    settle();
    ASSERT_EQ(screen->getCurrentLocation(), "diaper");
    // The room left for the diaper view is remembered, and nextScenePressed later leads back to
    // it. It is the bedroom here because that is where the bathroom's next scene led.
    EXPECT_EQ(screen->getRoomBeforeDiaper(), "bedroom");
    EXPECT_TRUE(screen->isDiaperDirty());
    EXPECT_FALSE(screen->shouldChangeDiaper()) << "not again in the diaper view";
    EXPECT_GT(logIndex("undressCharacter", logIndex("diaper.enter")), 0) << "undressed on the mat";

    // Expiry overrides a diaper that was dirty a moment ago: its image goes, it no longer counts
    // as dirty, and a press in the bedroom no longer opens the diaper view.
    mibbi.diaperExpired = true;
    screen->updateDiaperNode();
    EXPECT_FALSE(shown(screen->*MibbiState::diaper));
    EXPECT_FALSE(screen->isDiaperDirty());
    screen->nextScenePressed(nullptr);
    settle();
    EXPECT_EQ(screen->getCurrentLocation(), "bedroom");
    screen->diaperPressed(nullptr);
    EXPECT_EQ(screen->getCurrentLocation(), "bedroom");
}

// The test stays in the opening room, the kitchen. In the bathroom or the clinic the diaper would
// remain visible under the pants and the visibility checks would not hold.
TEST_F(MibbiCare, ThePantsCoverTheDiaperAndTakingThemOffBaresIt) {
    MoplinMibbiViewController* screen = open();
    ASSERT_NE(screen, nullptr);
    screen->updateDiaperNode();
    ASSERT_TRUE(shown(screen->*MibbiState::diaper));
    EXPECT_TRUE(MoplinMibbiViewController::isBareDiaper()) << "a new game's diaper shows";
    post("Pants.becomeVisible");
    EXPECT_FALSE(MoplinMibbiViewController::isBareDiaper());
    EXPECT_FALSE(shown(screen->*MibbiState::diaper));
    // The same notification twice must leave the diaper covered; a handler that toggled the flag
    // would bare it here.
    post("Pants.becomeVisible");
    EXPECT_FALSE(MoplinMibbiViewController::isBareDiaper());
    post("Pants.becomeNotVisible");
    EXPECT_TRUE(MoplinMibbiViewController::isBareDiaper());
    EXPECT_TRUE(shown(screen->*MibbiState::diaper));
}

TEST_F(MibbiCare, FeedingDirtiesTheMouthUpToItsLastLevel) {
    MoplinMibbiViewController* screen = open();
    ASSERT_NE(screen, nullptr);
    mibbi.spots["MouthDirt"] = 0;
    struct Case {
        const char* tool;
        int level;
        // A running total, since the log is not cleared between the cases. It rises with the level
        // and stays at 3 when a further Bottle finds the mouth at its last level; Wipe and Sponge
        // are visits too, but do not dirty the mouth.
        int announced;
    };
    for (const Case& c : {Case{"Bottle", 1, 1}, Case{"Wipe", 1, 1}, Case{"Sponge", 1, 1}, Case{"Apple", 2, 2},
                          Case{"Bottle", 3, 3}, Case{"Bottle", 3, 3}}) {
        SCOPED_TRACE(c.tool);
        post("tool.visit", payload("toolId", c.tool));
        EXPECT_EQ(mibbi.spots["MouthDirt"], c.level);
        EXPECT_EQ(logCount("showMouthDirt"), c.announced);
    }
    EXPECT_EQ(logCount("showMouthDirt3"), 1) << "nothing more at the top";
}

TEST_F(MibbiCare, TheLastWashingOrHealingStepRefillsItsNeed) {
    MoplinMibbiViewController* screen = open();
    ASSERT_NE(screen, nullptr);
    struct Case {
        const char* room;
        const char* tool;
        const char* activeSpot;
        Names care;
    };
    // A need is refilled when the tool belongs to the room's care and no spot is left. Towel with
    // DirtFace still active gives an empty list, the same Towel with none gives Hygiene and the
    // award; Tweezers refill Health without an award, and the kitchen's Bottle does neither.
    const std::vector<Case> cases = {
        {"bathroom", "Towel", nullptr, {"refillNeed Hygiene 2", "incrementAwardScore TidyBaby"}},
        {"bathroom", "Fan", nullptr, {"refillNeed Hygiene 2", "incrementAwardScore TidyBaby"}},
        {"bathroom", "Towel", "DirtFace", {}},
        {"clinic", "Tweezers", nullptr, {"refillNeed Health 2"}},
        {"clinic", "Bandage", "Spike1", {}},
        {"kitchen", "Bottle", nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.room) + " " + c.tool);
        goTo(screen, c.room);
        mibbi.spots.clear();
        for (const char* spot : {"DirtFace", "Spike1"}) mibbi.spots[spot] = 0;
        if (c.activeSpot != nullptr) {
            mibbi.spots[c.activeSpot] = 1;
            // The spot is set in the model and also announced to the screen, with half a second to
            // show. The log is cleared only afterwards, so that entries from this preparation do
            // not count as the tool's result.
            post("show" + std::string(c.activeSpot));
            run(0.5f);
        }
        log.clear();
        post("ConsumeTool", payload("toolId", c.tool));
        Names care;
        // Only refills and awards are kept, by prefix and in log order. Comparing the whole list
        // means that an empty expectation proves that neither was logged, while other entries may
        // appear freely.
        for (const std::string& entry : log) {
            if (entry.rfind("refillNeed", 0) == 0 || entry.rfind("incrementAwardScore", 0) == 0) care.push_back(entry);
        }
        EXPECT_EQ(care, c.care);
    }
}

TEST_F(MibbiCare, TheKitchenShowsTheBottleBelowTheVegetablesLevelAndTheWipeFromIt) {
    for (int level : {1, 3}) {
        SCOPED_TRACE(level);
        // The level is set before the screen opens, and each level gets its own screen; the old
        // one is removed and a frame passes before the next opens. At level 1 the bottle shows, at
        // 3 the wipe and its background.
        mibbi.level = level;
        MoplinMibbiViewController* screen = open();
        ASSERT_NE(screen, nullptr);
        screen->updateSpecialNodes();
        ASSERT_NE(screen->*MibbiState::wipe, nullptr);
        EXPECT_EQ(shown(screen->*MibbiState::bottle), level < 3);
        EXPECT_EQ(shown(screen->*MibbiState::wipe), level >= 3);
        EXPECT_EQ(shown(screen->*MibbiState::wipeBackground), level >= 3);
        removeScreens();
        frame();
    }
}

TEST_F(MibbiCare, APayloadWithoutItsKeyIsLoggedOnceAndChangesNothing) {
    MoplinMibbiViewController* screen = open();
    ASSERT_NE(screen, nullptr);
    mibbi.spots["MouthDirt"] = 0;
    struct Case {
        const char* name;
        const char* where;
        // Chooses between the two bad payloads: none at all, or a dictionary that holds "tool"
        // where "toolId" is looked up.
        bool empty;
    };
    for (const Case& c : {Case{"ConsumeTool", "onToolConsumed", true}, Case{"tool.visit", "onFeed", false},
                          Case{"tool.backInPlace", "onToolBackInPlace", true}}) {
        SCOPED_TRACE(c.name);
        log.clear();
        androidlog::clear();
        post(c.name, c.empty ? nullptr : payload("tool", "Bottle"));
        EXPECT_EQ(logLines(std::string("MoplinViewController::") + c.where + ": the payload has no \"toolId\""), 1);
        // The posted notification is itself recorded, so a log holding just that name shows that
        // the handler added nothing.
        EXPECT_EQ(log, Names{c.name}) << "nothing posted or asked of the model";
    }
    EXPECT_EQ(mibbi.spots["MouthDirt"], 0);

    // The counterpart with the right key: the handler does answer, with a notification named after
    // the tool's id. This shows that the silence above comes from the payload and not from a
    // handler that was never reached.
    post("tool.backInPlace", payload("toolId", "Bottle"));
    EXPECT_EQ(logCount("Bottle.backInPlace"), 1);
}

} // namespace
} // namespace mibbitest
