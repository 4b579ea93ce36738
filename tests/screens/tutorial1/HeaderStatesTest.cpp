// The name's, home's and header's stages, and the states' shared behaviour.
#include "TutorialStatesTest.h"

namespace tutorialtest {
namespace {

using HeaderStatesTest = TutorialStatesTest;

// Ticks are 0.1 s apart and the first runs at t = 0, so the third is t = 0.2. The second stage in
// each list is there to give the tested one something to advance to.
TEST_F(HeaderStatesTest, TouchHeartLastsThreeTicks) {
    open({{"touchHeart"}, {"chooseName"}});
    untilTick(2);
    EXPECT_FALSE(advanced());
    untilTick(3);
    EXPECT_TRUE(advanced());
}

// The second member of a stage's entry lists its leave timelines. Here they run as soon as the
// profile opens, not when the stage ends, so the real leaving must not run them a second time.
TEST_F(HeaderStatesTest, NameDialogRemovesTheBlockerOnceAndEndsWhenTheProfileCloses) {
    open({{"nameDialog", {"nameLeave"}}, {"chooseName"}});
    untilTick(30);
    EXPECT_EQ(ran("editNameHelp"), 0) << "no hints before the profile opens";
    screen->flags().profilePressed = true;
    untilTick(31);
    EXPECT_EQ(ran("tutorialRemoveBlocker"), 1);
    EXPECT_EQ(ran("nameLeave"), 1);
    EXPECT_EQ(ran("editNameHelp"), 1);
    untilTick(51);
    EXPECT_EQ(ran("editNameHelp"), 1);
    // The hint repeats on the first tick more than 2 s after the last one: shown at tick 31 (t =
    // 3.0), again at tick 52 (t = 5.1), and the next is due at tick 73 (t = 7.2).
    untilTick(52);
    EXPECT_EQ(ran("editNameHelp"), 2);
    // With a name entered the hint changes its kind but keeps its rhythm: tick 73 brings
    // finishNameHelp where the third editNameHelp would have come.
    screen->flags().nameEditingBegan = true;
    screen->flags().nameEntered = true;
    untilTick(72);
    EXPECT_EQ(ran("editNameHelp"), 2);
    EXPECT_EQ(ran("finishNameHelp"), 0);
    untilTick(73);
    EXPECT_EQ(ran("finishNameHelp"), 1);
    screen->flags().profileLayerUnloaded = true;
    untilTick(80);
    EXPECT_TRUE(advanced());
    EXPECT_EQ(ran("tutorialRemoveBlocker"), 1);
    EXPECT_EQ(ran("nameLeave"), 1) << "the leave timelines ran early, once";
}

// The wellcom stage comes first because it hides the home button, as the kitchen's tests check;
// only then does a visible button prove that showHome showed it.
TEST_F(HeaderStatesTest, ShowHomeShowsTheButtonAndWaitsForItsPress) {
    open({{"wellcom"}, {"showHome"}, {"chooseName"}});
    screen->tutorialNextPressed(nullptr);
    EXPECT_TRUE(screen->m_homeButton->isVisible());
    untilTick(20);
    EXPECT_EQ(screen->getStageIndex(), 1);
    screen->homePressed(nullptr);
    untilTick(21);
    EXPECT_EQ(screen->getStageIndex(), 2);
}

// Both conditions are needed: more than a second in the stage and the dialog gone. Here the time
// is long past at tick 20, so unloading the dialog is what lets tick 21 post undressCharacter a
// second time.
TEST_F(HeaderStatesTest, HomeDialogHandsOverPastOneSecondOnceTheDialogHasGone) {
    open({{"openHomeDialog"}, {"homeDialog"}, {"chooseName"}});
    EXPECT_EQ(screen->m_tutorialInstructions->getChildrenCount(), 1u);
    EXPECT_EQ(TutorialStateOpenHomeDialog::homeDialogChildCount(), 1);
    screen->tutorialNextPressed(nullptr);
    untilTick(20);
    EXPECT_EQ(posted("undressCharacter"), 1) << "the screen's own, on entering";
    screen->tryUnloadLayer(screen->m_tutorialInstructions, "homeDialog");
    untilTick(21);
    EXPECT_EQ(posted("undressCharacter"), 2);
    untilTick(40);
    EXPECT_EQ(posted("undressCharacter"), 2) << "once";
}

// The reverse of the case above: the dialog is gone from the start, so only the time holds the
// stage back. Tick 11 is t = 1.0 and still waits; tick 12 is t = 1.1.
TEST_F(HeaderStatesTest, HomeDialogWaitsPastOneSecondEvenWithTheDialogGone) {
    open({{"openHomeDialog"}, {"homeDialog"}, {"chooseName"}});
    screen->tutorialNextPressed(nullptr);
    screen->tryUnloadLayer(screen->m_tutorialInstructions, "homeDialog");
    untilTick(11);
    EXPECT_EQ(posted("undressCharacter"), 1);
    untilTick(12);
    EXPECT_EQ(posted("undressCharacter"), 2);
}

// With no dialog on the screen the stage still has to wait, so a missing dialog alone is not taken
// for a closed one: openHomeDialog must have been entered first. The single post is the screen's
// own.
TEST_F(HeaderStatesTest, HomeDialogWithoutItsOpeningNeverHandsOver) {
    open({{"homeDialog"}, {"chooseName"}});
    untilTick(40);
    EXPECT_EQ(posted("undressCharacter"), 1);
}

TEST_F(HeaderStatesTest, CurrencyBringsTheCoinsDownAndDimsTheLevel) {
    open({{"currency"}, {"chooseName"}});
    EXPECT_EQ(screen->m_currencyLabel->getString(), "200");
    run(0.7f);
    EXPECT_FLOAT_EQ(screen->m_currencyParent->getPosition().y, 900 - 0.4f * windowHeight()); // from the layout's 900
    EXPECT_EQ(grey(screen->m_levelLabel), TutorialCommon::kDimmed);
}

// Opening the market, not buying, runs the leave timelines. The purchase then starts a wait of its
// own: bought at t = 1.0, nothing by tick 21 (t = 2.0), and at tick 22 (t = 2.1) the coins, the
// quantity and the advance come together.
TEST_F(HeaderStatesTest, BuyPacifierLeavesWhenTheMarketOpensAndShowsTheCoinsASecondAfterThePurchase) {
    open({{"buyPacifier", {"buyLeave"}}, {"chooseName"}});
    untilTick(5);
    EXPECT_EQ(ran("buyLeave"), 0);
    screen->notifyToolTouched(screen->m_pacifierNode, "Pacifier", false);
    ASSERT_NE(screen->getTutorialMarket(), nullptr);
    untilTick(10);
    EXPECT_EQ(ran("buyLeave"), 1);
    screen->pacifierInMarkerPressed(nullptr); // at t = 1.0
    untilTick(21);
    EXPECT_FALSE(advanced());
    // Until the wait is over the label keeps its old text, so the purchase itself must not touch
    // it.
    EXPECT_EQ(screen->m_currencyLabel->getString(), "0");
    untilTick(22);
    EXPECT_TRUE(advanced());
    EXPECT_EQ(screen->m_currencyLabel->getString(), "190");
    EXPECT_EQ(screen->getTutorialMarket(), nullptr);
    EXPECT_EQ(screen->m_tutorialInstructions->getChildrenCount(), 0u);
    // The quantity is an overlay of the tool's node, and the label with the number is the
    // overlay's child of tag 1.
    engine::Node* quantity = MoplinMibbiTutorialViewController::getOverlay(screen->m_pacifierNode, "quantity");
    ASSERT_NE(quantity, nullptr);
    EXPECT_TRUE(quantity->isVisible());
    EXPECT_EQ(dynamic_cast<engine::LabelBMFont*>(quantity->getChildByTag(1))->getString(), "1");
    // The advance at tick 22 is a second chance for the leave timelines to run; they have had
    // their turn already.
    EXPECT_EQ(ran("buyLeave"), 1);
}

// Hints come at ticks 12 and 23 (t = 1.1 and 2.2), each the first tick more than 1 s after the
// start or the last hint. Use at t = 2.3 stops them, and the stage ends at tick 45 (t = 4.4), the
// first tick more than 2 s later.
TEST_F(HeaderStatesTest, UsePacifierHintsEverySecondUntilUsedAndGoesOnTwoSecondsAfter) {
    open({{"usePacifier"}, {"chooseName"}});
    untilTick(11);
    EXPECT_EQ(ran("pacifierHelp"), 0);
    untilTick(12);
    EXPECT_EQ(ran("pacifierHelp"), 1);
    untilTick(23);
    EXPECT_EQ(ran("pacifierHelp"), 2);
    screen->consumeTool("Pacifier", 1); // at t = 2.3
    untilTick(30);
    EXPECT_EQ(ran("pacifierHelp"), 2);
    untilTick(44);
    EXPECT_FALSE(advanced());
    untilTick(45);
    EXPECT_TRUE(advanced());
    run(0.7f);
    EXPECT_EQ(grey(screen->m_pacifierNode->getChildren().front()), TutorialCommon::kDimmed);
}

// The header and the level's bar move by the same 0.4 of the window's height in opposite
// directions. Health stays at full grey, 255, for as long as the stage lasts and is dimmed only
// when the next button leaves it.
TEST_F(HeaderStatesTest, FullHeaderMovesTheHeaderAndDimsHealthAndLoveOnLeaving) {
    open({{"fullHeader"}, {"chooseName"}});
    const float headerY = 0;
    const float levelY = 900;
    run(1.2f);
    EXPECT_FLOAT_EQ(screen->m_header->getPosition().y, headerY - 0.4f * windowHeight());
    EXPECT_FLOAT_EQ(screen->m_levelProgressParent->getPosition().y, levelY + 0.4f * windowHeight());
    EXPECT_EQ(grey(screen->m_funParent->getChildren().front()), TutorialCommon::kDimmed);
    EXPECT_EQ(grey(screen->m_healthParent->getChildren().front()), 255);
    screen->tutorialNextPressed(nullptr);
    run(0.7f);
    EXPECT_EQ(grey(screen->m_healthParent->getChildren().front()), TutorialCommon::kDimmed);
    EXPECT_EQ(grey(bar(screen->m_loveParent)->getChildren().front()), TutorialCommon::kDimmed);
}

// The node is dimmed by hand and the state entered a second time, since open() has entered it
// before there was a dimming to undo. Without this the 255 could simply be the colour the layout
// came with.
TEST_F(HeaderStatesTest, HelpIsUndimmedWhileItsStageLasts) {
    open({{"help"}, {"chooseName"}});
    TutorialCommon::dimmNode(screen->m_helpParent, 0);
    run(0.7f);
    screen->getCurrentState()->onEnter();
    run(0.7f);
    EXPECT_EQ(grey(screen->m_helpParent->getChildren().front()), 255);
    screen->tutorialNextPressed(nullptr);
    run(0.7f);
    EXPECT_EQ(grey(screen->m_helpParent->getChildren().front()), TutorialCommon::kDimmed);
}

// One stage and how it ends. The stage's name also becomes the last part of the test's name, so it
// may hold only letters, digits and underscores and must not occur twice in the list.
struct AdvanceCase {
    const char* stage;
    bool onItsOwn; // moves on by its first tick
};

class AdvanceTest : public TutorialStatesTest, public testing::WithParamInterface<AdvanceCase> {};

TEST_P(AdvanceTest, StagesWithoutAnAdvanceWaitForTheNextButton) {
    open({{GetParam().stage}, {"chooseName"}});
    // Fifty ticks, up to t = 4.9, give a stage ample time to advance by itself; of the listed ones
    // only "end" does.
    untilTick(50);
    EXPECT_EQ(advanced(), GetParam().onItsOwn);
    if (!GetParam().onItsOwn) {
        post("moveToNextStage");
        EXPECT_TRUE(advanced());
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, AdvanceTest,
                         testing::Values(AdvanceCase{"wellcom", false}, AdvanceCase{"chooseName", false},
                                         AdvanceCase{"currency", false}, AdvanceCase{"help", false},
                                         AdvanceCase{"wantsPlayGround", false}, AdvanceCase{"playGround", false},
                                         AdvanceCase{"moveToGames", false}, AdvanceCase{"end", true}),
                         [](const testing::TestParamInfo<AdvanceCase>& param) {
                             return std::string(param.param.stage);
                         });

// The flag is set on entering the stage; no tick has to run first.
TEST_F(HeaderStatesTest, PlayGroundStopsTheIdleTimelines) {
    open({{"playGround"}, {"chooseName"}});
    EXPECT_TRUE(screen->flags().playgroundEntered);
}

// Two entries with one name share one state object, so its ticks and its record of having left
// live on from one stage to the next. That is why the second wellcom starts at tick 5, and why its
// leaving runs no storkOut although its entry lists it.
TEST_F(HeaderStatesTest, AStateEnteredByTwoStagesKeepsItsTimeAndLeavesOnce) {
    open({{"wellcom", {"storkOut"}}, {"chooseName"}, {"wellcom", {"storkOut"}}, {"chooseName"}});
    untilTick(5);
    screen->tutorialNextPressed(nullptr);
    EXPECT_EQ(ran("storkOut"), 1);
    screen->tutorialNextPressed(nullptr);
    EXPECT_EQ(screen->getCurrentState()->getTicks(), 5);
    untilTick(8);
    screen->tutorialNextPressed(nullptr);
    EXPECT_EQ(ran("storkOut"), 1);
    EXPECT_EQ(screen->getStageIndex(), 3);
}

} // namespace
} // namespace tutorialtest
