// The first edition's help on the sample content: each room's help by its
// state, the pointing hand's two world points and the tool bar's shifts,
// the bathroom tutorial, and the playground tutorial's steps and back key.
#include "MibbiScreenTest.h"

#include "framework/nodes/NQDynamicPositionNode.h"
#include "framework/nodes/NQPressableNode.h"
#include "framework/view/NQNode.h"
#include "screens/base/PetScreenSupport.h"

#include <engine/Dictionary.h>
#include <engine/Integer.h>
#include <engine/Layer.h>

namespace mibbitest {
namespace {

// Deriving from the controller gives access to its protected members, and the member pointers
// formed here apply directly to a controller pointer, as in screen->*HelpState::help. No HelpState
// object is created or needed.
struct HelpState : MoplinMibbiViewController {
    static constexpr auto help = &HelpState::m_help;
    static constexpr auto coins = &HelpState::m_playgroundTutorialCoins;
    static constexpr auto runningHelp = &HelpState::m_runningHelpAnimation;
};

class MibbiHelp : public MibbiScreenTest {
protected:
    // The tutorial states live in a shared service and would outlast a test that stores "passed"
    // or "started". Removing both keys gives each test the same start: nothing stored.
    void SetUp() override {
        MibbiScreenTest::SetUp();
        NQS::UserDataService::instance()->remove("BathroomTutorialStatus");
        NQS::UserDataService::instance()->remove("PlaygroundTutorialStatus");
    }
    // Looks in the help layer alone, so it finds a hand only once a help with one has been loaded.
    // Tests call it after the help has started.
    NQDynamicPositionNode* hand(MoplinMibbiViewController* screen) {
        return NQLayer::getFirstChildOfType<NQDynamicPositionNode>(screen->*HelpState::help);
    }
    // Gives the anchor in world space. The tool and its target may hang under different parents,
    // so their own positions cannot be compared or passed on together.
    static engine::Point anchorOf(engine::Node* node) {
        return node->convertToWorldSpace(node->getAnchorPointInPoints());
    }
    engine::Node* toolButton(MoplinMibbiViewController* screen, const std::string& id) {
        return NQLayer::getChildByProperty(screen->*MibbiState::tools, "toolId", id);
    }
};

TEST_F(MibbiHelp, EachRoomsHelpRunsTheTimelineOfItsState) {
    MoplinMibbiViewController* screen = open();
    ASSERT_NE(screen, nullptr);
    struct Case {
        const char* room;
        int level;            // young below 3 ("Veg")
        int hunger;           // percent
        int mouth;            // "MouthDirt"
        bool mood;            // in the mood to play
        const char* category; // open category, "" none
        const char* help;     // "" none
    };
    // Hunger decides at 95: 94 still brings the kitchen's help, 95 none. A dirty mouth takes the
    // wipe help at level 3, level 1 takes the bottle, and an open category moves the help on from
    // the tools to the category's items. In the playground a pet not in the mood gets no help.
    const std::vector<Case> cases = {
        {"kitchen", 1, 50, 0, true, "", "KitchenHelpBottle"},
        {"kitchen", 3, 50, 1, true, "", "KitchenHelpWipe"},
        {"kitchen", 3, 94, 0, true, "", "KitchenHelpTool"},
        {"kitchen", 3, 94, 0, true, "Fruit", "KitchenHelpCategory"},
        {"kitchen", 3, 95, 0, true, "", ""},
        {"bedroom", 3, 50, 0, true, "", "bedroomHelp"},
        {"playground", 3, 50, 0, true, "", "playgroundHelp"},
        {"playground", 3, 50, 0, false, "", ""},
        {"dressup", 3, 50, 0, true, "", "dressupHelpTool"},
        {"dressup", 3, 50, 0, true, "Shirts", "dressupHelpCategory"},
    };
    // With the tutorial stored as passed, the playground rows test the room's ordinary help.
    NQS::UserDataService::instance()->put("PlaygroundTutorialStatus", "passed");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.room) + " " + c.help);
        goTo(screen, c.room);
        mibbi.level = c.level;
        mibbi.needs["Hunger"] = c.hunger;
        mibbi.spots["MouthDirt"] = c.mouth;
        mibbi.moodToPlay = c.mood;
        // The fields are written directly, so no panel has to open for a category to count as
        // open. Clearing the running help makes an expected "" mean that nothing was started,
        // rather than that an old name was left over.
        screen->*MibbiState::openCategory = c.category;
        screen->*HelpState::runningHelp = "";
        log.clear();
        screen->helpPressed(nullptr);
        EXPECT_EQ(screen->getRunningHelpAnimation(), c.help);
        // The rows without a help have no timeline name to count, so their check ends with the
        // empty running help.
        if (*c.help != '\0') {
            EXPECT_EQ(logCount(std::string(c.help) + ".start"), 1);
            EXPECT_NE(named(screen->*HelpState::help, c.room), nullptr) << "the room's help layer";
        }
        // Leaves the started help time to end before the next row moves to its room, and the
        // category is closed again so that it does not travel along.
        run(2.1f);
        screen->*MibbiState::openCategory = "";
    }

    // The diaper view: phase 1 while its first phase shows, else phase 2.
    goTo(screen, "diaper");
    engine::Node* phase1 = NQLayer::getChildByProperty(screen->getView(), "name", "DiaperPhase1");
    for (bool first : {true, false}) {
        if (phase1 == nullptr) break;
        // The visibility of this one node is all that changes between the two passes, so it alone
        // selects the help: visible gives phase 1, hidden phase 2.
        phase1->setVisible(first);
        screen->helpPressed(nullptr);
        EXPECT_EQ(screen->getRunningHelpAnimation(), first ? "diaperHelpPhase1" : "diaperHelpPhase2");
        run(2.1f);
    }
}

TEST_F(MibbiHelp, AShiftedToolBarGoesHomeFirstAndTheHelpFollowsASecondLater) {
    MoplinMibbiViewController* screen = open();
    ASSERT_NE(screen, nullptr);
    mibbi.level = 1;
    for (const char* room : {"kitchen", "dressup"}) {
        SCOPED_TRACE(room);
        goTo(screen, room);
        // Only the flag is changed; the buttons themselves are not moved. The press must set it
        // back at once, while the help itself waits.
        screen->*MibbiState::toolButtonsAtHome = false;
        screen->*HelpState::runningHelp = "";
        log.clear();
        screen->helpPressed(nullptr);
        EXPECT_TRUE(screen->areToolButtonsAtHome());
        EXPECT_EQ(screen->getRunningHelpAnimation(), "");
        // The two waits bracket the delay: nothing after 0.99 s, the help after 1.01 s in all.
        run(0.99f);
        EXPECT_EQ(screen->getRunningHelpAnimation(), "");
        run(0.02f);
        EXPECT_EQ(screen->getRunningHelpAnimation(),
                  std::string(room) == "kitchen" ? "KitchenHelpBottle" : "dressupHelpTool");
        run(2.1f);
    }
}

TEST_F(MibbiHelp, ThePointingHandGoesFromTheToolToItsTargetOrTheBarShiftsOnce) {
    MoplinMibbiViewController* screen = open();
    ASSERT_NE(screen, nullptr);
    goTo(screen, "clinic");
    // No injury: the clinic posts the default help.
    log.clear();
    screen->helpPressed(nullptr);
    EXPECT_EQ(logCount("DefaultHelpAnimation"), 1);

    goTo(screen, "bathroom");
    // The dirty arm is put into the model first, then the update brings the room's nodes in line
    // with it, so that the help finds a spot to point at.
    mibbi.spots["DirtArm"] = 2;
    screen->updateSpecialNodes();
    // With the tutorial passed there is no default target, so the hand's second point has to come
    // from the dirty arm.
    NQS::UserDataService::instance()->put("BathroomTutorialStatus", "passed");
    log.clear();
    screen->helpPressed(nullptr);
    ASSERT_EQ(screen->getRunningHelpAnimation(), "bathroomHelp");
    NQDynamicPositionNode* pointer = hand(screen);
    ASSERT_NE(pointer, nullptr);
    engine::Node* sponge = toolButton(screen, "Sponge");
    engine::Node* arm = NQLayer::getChildByProperty(screen->getView(), "targetId", "DirtArm");
    ASSERT_NE(arm, nullptr);
    ASSERT_EQ(pointer->getPoints().size(), 2u);
    // The hand keeps its points in its parent's space, so the world anchors are converted the same
    // way before the comparison. Point 0 is the tool, point 1 the target.
    const std::vector<engine::Point> expected =
        dynamicposition::toParentSpace(pointer, {anchorOf(sponge), anchorOf(arm)});
    EXPECT_EQ(pointer->getPoints()[0].x, expected[0].x);
    EXPECT_EQ(pointer->getPoints()[1].y, expected[1].y);
    run(2.1f);

    // Right of the view: the bar shifts and the help retries 1.0 s later.
    sponge->setPosition(engine::Point(screen->getView()->getContentSize().width + 100, sponge->getPosition().y));
    // The help from the first press is still recorded by name; clearing it makes the empty name
    // checked after the next press a real result.
    screen->*HelpState::runningHelp = "";
    log.clear();
    screen->helpPressed(nullptr);
    EXPECT_FALSE(screen->areToolButtonsAtHome());
    EXPECT_EQ(screen->getRunningHelpAnimation(), "");
    run(0.99f);
    EXPECT_EQ(logCount("bathroomHelp.start"), 0);
    // 1.01 s after the press the help must start instead of shifting again. The flag stays false
    // because the bar remains shifted while the hand points.
    run(0.02f);
    EXPECT_EQ(logCount("bathroomHelp.start"), 1) << "the retry points";
    EXPECT_FALSE(screen->areToolButtonsAtHome()) << "shifted once";
}

TEST_F(MibbiHelp, TheBathroomTutorialRunsOnTheFirstPlayUntilTheTowelHasDriedThePet) {
    MoplinMibbiViewController* screen = open();
    ASSERT_NE(screen, nullptr);
    // An empty store reads as completed, so the tutorial does not run by itself.
    // activateInGameTutorials has to store "active" before the bathroom is entered.
    EXPECT_TRUE(MoplinMibbiViewController::isBathroomTutorialCompleted()) << "nothing stored";
    screen->activateInGameTutorials();
    EXPECT_EQ(NQS::UserDataService::instance()->get("BathroomTutorialStatus"), "active");
    EXPECT_EQ(NQS::UserDataService::instance()->get("PlaygroundTutorialStatus"), "active");

    log.clear();
    goTo(screen, "bathroom"); // 1.0 s of frames
    const int entered = logIndex("bathroom.enter");
    ASSERT_GE(entered, 0);
    EXPECT_EQ(logCount("bathroomHelp.start"), 0);
    // The second spent in goTo and these 1.2 s make 2.2 s, just past the delay of 2.0 s; the check
    // before it saw no help after the first second.
    run(1.2f);
    EXPECT_EQ(logCount("bathroomHelp.start"), 1) << "2.0 s after the entry";
    // Nothing to wash: the hand goes from the sponge to its first target.
    ASSERT_EQ(hand(screen)->getPoints().size(), 2u);
    const std::vector<engine::Point> face = dynamicposition::toParentSpace(
        hand(screen), {anchorOf(NQLayer::getChildByProperty(screen->getView(), "targetId", "DirtFace"))});
    EXPECT_EQ(hand(screen)->getPoints()[1].x, face[0].x);
    run(2.1f);

    // A return, told twice in one frame: one help.
    log.clear();
    engine::Dictionary* back = payload("toolId", "WaterTap");
    // The screen answers this general return with a notification named after the tool, and the
    // next line posts that same name once more. Both fall into one frame and must start one help;
    // after frames have passed, a further return starts another.
    post("tool.backInPlace", back);
    post("WaterTap.backInPlace");
    EXPECT_EQ(logCount("bathroomHelp.start"), 1);
    run(2.1f);
    post("WaterTap.backInPlace");
    EXPECT_EQ(logCount("bathroomHelp.start"), 2) << "the next return";
    run(2.1f);

    // The towel's last visit ends the tutorial. From then on a returned tool starts no help, and
    // since nothing is dirty a press brings the default help.
    post("Towel.allvisited");
    EXPECT_EQ(NQS::UserDataService::instance()->get("BathroomTutorialStatus"), "passed");
    log.clear();
    post("WaterTap.backInPlace");
    EXPECT_EQ(logCount("bathroomHelp.start"), 0);
    screen->helpPressed(nullptr);
    EXPECT_EQ(logCount("DefaultHelpAnimation"), 1) << "passed: no default target any more";
}

TEST_F(MibbiHelp, AutomaticHelpIsSilentWhileThePlaygroundTutorialRuns) {
    MoplinMibbiViewController* screen = open();
    ASSERT_NE(screen, nullptr);
    // With a delay of 1, a run of 12 s leaves ample time for an automatic help to start, so the
    // silence is due to the stored "started". The direct call then skips the wait and must be just
    // as silent.
    mibbi.autoHelpDelay = 1;
    NQS::UserDataService::instance()->put("PlaygroundTutorialStatus", "started");
    log.clear();
    run(12.0f);
    EXPECT_EQ(screen->getRunningHelpAnimation(), "");
    screen->launchAutoHelp();
    EXPECT_EQ(screen->getRunningHelpAnimation(), "");
}

TEST_F(MibbiHelp, ThePlaygroundTutorialsStepsByRoomAndGame) {
    mibbi.level = 3;
    MoplinMibbiViewController* screen = open();
    ASSERT_NE(screen, nullptr);
    NQS::UserDataService::instance()->put("PlaygroundTutorialStatus", "active");
    screen->setRunPlaygroundTutorial(true);
    mibbi.coins = 1234;
    // The tutorial's stork, hand and want are added inside the touch blocker, so it has to be
    // active before the step runs.
    screen->activateTouchBlocker();
    log.clear();
    // Called directly, this runs the tutorial step for the current room without a move. Its first
    // run turns the stored "active" into "started".
    screen->onLocationChangeEnded();
    // Outside the playground: the stork, the want in the blocker, "started".
    EXPECT_NE(named(screen->*MibbiState::touchBlocker, "playgroundTutorial"), nullptr);
    EXPECT_NE(named(screen->*MibbiState::touchBlocker, "playgroundTutorialHand"), nullptr);
    EXPECT_LT(logIndex("playgroundTutorial.start"), logIndex("playgroundTutorial.wants"));
    EXPECT_EQ(NQS::UserDataService::instance()->get("PlaygroundTutorialStatus"), "started");
    engine::Node* want = NQLayer::getChildByProperty(screen->*MibbiState::touchBlocker, "location", "playground");
    ASSERT_NE(want, nullptr);
    EXPECT_EQ(petscreen::propertiesOf(want)->getFloatProperty("executionDelay"), 0.0f);

    // Again: the want is there; it is not loaded twice.
    log.clear();
    // A second run posts the step again but must find the want already in the blocker:
    // "playgroundTutorial.wants" counts 1, the loading of the want 0.
    screen->onLocationChangeEnded();
    EXPECT_EQ(logCount("babyWants.playground"), 0);
    EXPECT_EQ(logCount("playgroundTutorial.wants"), 1);

    // The back key, out of the playground with the stork in view.
    run(0.5f);
    log.clear();
    EXPECT_TRUE(screen->handleBackPressedOnPlaygroundTutorial());
    EXPECT_EQ(logCount("playgroundTutorial.start.back"), 1);
    EXPECT_EQ(logLines("tutorialPopupInView=true"), 1);

    // In the playground before the game (the move's end runs the step): the
    // coins as a number.
    recorder.listen({"playgroundTutorial.currency"});
    log.clear();
    goTo(screen, "playground");
    ASSERT_GE(logCount("playgroundTutorial.currency"), 1);
    EXPECT_EQ(recorder.posts.back().integers.at("currency"), 1234);
    run(0.5f);
    log.clear();
    screen->handleBackPressedOnPlaygroundTutorial();
    EXPECT_EQ(logCount("playgroundTutorial.currency.back"), 1) << "the coins' text shows";
    // The back key answers the step that shows at the moment: after this post the same call gives
    // the tools' notification instead of the currency's.
    post("playgroundTutorial.tools");
    log.clear();
    screen->handleBackPressedOnPlaygroundTutorial();
    EXPECT_EQ(logCount("playgroundTutorial.tools.back"), 1);

    // After the game: the coins shown and the final words; the back key presses them.
    screen->*HelpState::coins = 1234;
    log.clear();
    screen->onLocationChangeEnded();
    EXPECT_EQ(logCount("playgroundTutorial.final"), 1);
    run(0.5f);
    log.clear();
    // On the final words the back key acts as a press on them, and this press stores "passed". The
    // next press of the key therefore returns false.
    screen->handleBackPressedOnPlaygroundTutorial();
    EXPECT_EQ(logCount("playgroundTutorialFinal.pressed"), 1);
    EXPECT_EQ(NQS::UserDataService::instance()->get("PlaygroundTutorialStatus"), "passed");

    // Passed: the base takes the key.
    log.clear();
    EXPECT_FALSE(screen->handleBackPressedOnPlaygroundTutorial());
    EXPECT_EQ(logLines("tutorialPopupInView=false"), 1);
}

TEST_F(MibbiHelp, TheBackKeyWithTheStorkOutOfViewIsLeftToTheBase) {
    MoplinMibbiViewController* screen = open();
    ASSERT_NE(screen, nullptr);
    NQS::UserDataService::instance()->put("PlaygroundTutorialStatus", "started");
    EXPECT_FALSE(screen->handleBackPressedOnPlaygroundTutorial()) << "no stork";
    // A bare node with the name the handler looks for is enough to stand for the stork. Nothing
    // changes between the two later calls but its height: at 5000 the key is refused, at 500 it is
    // taken.
    auto* stork = NQNode::create();
    stork->setProperty("name", "allStork");
    stork->setPosition(engine::Point(200, 5000));
    screen->getView()->addChild(stork);
    log.clear();
    EXPECT_FALSE(screen->handleBackPressedOnPlaygroundTutorial());
    EXPECT_EQ(logCount("playgroundTutorial.start.back"), 0);
    stork->setPosition(engine::Point(200, 500));
    EXPECT_TRUE(screen->handleBackPressedOnPlaygroundTutorial());
    EXPECT_EQ(logCount("playgroundTutorial.start.back"), 1);
}

} // namespace
} // namespace mibbitest
