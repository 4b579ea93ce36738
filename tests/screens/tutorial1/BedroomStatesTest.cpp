// The bedroom's stages: the lamp, the mobile's sleep and its heart, the level-up.
#include "TutorialStatesTest.h"

namespace tutorialtest {
namespace {

using BedroomStatesTest = TutorialStatesTest;

// One tick is enough both to hide the three nodes and to end the stage. The stage after it,
// chooseName, waits for the next button (AdvanceTest checks this), so an advance seen here is this
// stage's own doing.
TEST_F(BedroomStatesTest, EnergyWelcomeClearsTheBedroomsOtherButtonsAtOnce) {
    open({{"energyWellcom"}, {"chooseName"}});
    untilTick(1);
    EXPECT_TRUE(advanced());
    for (engine::Node* node : {screen->m_pacifierNode, screen->m_sheetsBtn, screen->m_teddyBtn}) {
        EXPECT_FALSE(node->isVisible());
    }
}

TEST_F(BedroomStatesTest, BedLampOpenDimsTheOtherButtonsAndGoesOnAtOnce) {
    open({{"bedLampOpen"}, {"chooseName"}});
    untilTick(1);
    EXPECT_TRUE(advanced());
    // The stage has already ended by now, but the fade it started runs on; 0.7 s is long enough
    // for it to reach the dimmed grey.
    run(0.7f);
    EXPECT_EQ(grey(screen->m_pacifierNode->getChildren().front()), TutorialCommon::kDimmed);
}

// Tick n runs at t = (n - 1) * 0.1 s, so the mobile is first seen on at tick 11, t = 1.0. The
// delays count from there: the bar's sound at tick 18 (0.7 s on), the help at tick 41 (3.0 s on),
// energyFull at tick 42 (3.1 s on).
TEST_F(BedroomStatesTest, TheMobileFillsTheEnergyBarAndItsHeartEndsTheStage) {
    open({{"bedLampClose"}, {"chooseName"}});
    untilTick(1);
    EXPECT_EQ(ran("Page15"), 1);
    EXPECT_EQ(ran("Text10"), 1);
    untilTick(10);
    EXPECT_EQ(ran("Page15"), 1);

    screen->flags().mobileOn = true; // on at t = 1.0
    untilTick(11);
    EXPECT_EQ(ran("PageOutRight"), 1);
    EXPECT_EQ(ran("Text10Out"), 1);
    EXPECT_EQ(ran("showMobileBlocker"), 1);
    untilTick(17);
    EXPECT_EQ(ran("needBarSound"), 0);
    untilTick(18);
    EXPECT_EQ(ran("needBarSound"), 1);
    untilTick(40);
    EXPECT_EQ(ran("tutorialBedroomHelp"), 0);
    EXPECT_EQ(ran("energyFull"), 0);
    untilTick(41);
    EXPECT_EQ(ran("tutorialBedroomHelp"), 1) << "from 3 s after the mobile went on";
    EXPECT_EQ(ran("energyFull"), 0);
    untilTick(42);
    EXPECT_EQ(ran("energyFull"), 1);
    // Tick 42 is 3.1 s into a fill that takes 3.7 s, so energyFull runs before the bar is really
    // full.
    EXPECT_LT(percent(screen->m_energyProgressParent), 100);
    untilTick(48); // 3.7 s after the mobile went on
    EXPECT_FLOAT_EQ(percent(screen->m_energyProgressParent), 100);

    // Off and on again: nothing of the start again.
    screen->flags().mobileOn = false;
    // Ticks 49 and 50 see the mobile off, which earns the heart; ticks 51 to 70 see it on again
    // and must not repeat the blocker, the sound or energyFull.
    untilTick(50);
    screen->flags().mobileOn = true;
    untilTick(70);
    EXPECT_EQ(ran("showMobileBlocker"), 1);
    EXPECT_EQ(ran("energyFull"), 1);
    EXPECT_EQ(rewards(), 1) << "the first time off brought the heart";
    EXPECT_EQ(ran("needBarSound"), 1);

    screen->flags().mobileOn = false;
    untilTick(100);
    EXPECT_EQ(rewards(), 1);
    EXPECT_TRUE(screen->flags().sleepStepOver);
    EXPECT_FALSE(advanced()) << "on only when the heart lands";
    EXPECT_EQ(grey(screen->m_lampNode->getChildren().front()), TutorialCommon::kDimmed);
    EXPECT_EQ(grey(bar(screen->m_energyProgressParent)->getChildren().front()), TutorialCommon::kDimmed);
    EXPECT_GT(ran("tutorialColectHeart"), 0) << "the heart's hint every 2 s";

    // Stands in for the heart's landing, the one event that ends this stage without the next
    // button.
    post("xpInfluenceArived");
    EXPECT_TRUE(advanced());
}

// The mobile is on before any tick has run, so no tick ever sees it go from off to on. The off
// seen at tick 3 must bring the heart all the same.
TEST_F(BedroomStatesTest, TheMobileOnAtTheFirstTickCounts) {
    open({{"bedLampClose"}, {"chooseName"}});
    screen->flags().mobileOn = true;
    untilTick(2);
    screen->flags().mobileOn = false;
    untilTick(3);
    EXPECT_EQ(rewards(), 1);
}

// The third stage makes a wrong advance visible: if the left state still heard the heart, the
// index would go from 1 to 2.
TEST_F(BedroomStatesTest, ALeftBedLampStageIgnoresItsHeart) {
    open({{"bedLampClose"}, {"chooseName"}, {"chooseName"}});
    screen->flags().mobileOn = true;
    untilTick(2);
    screen->flags().mobileOn = false;
    untilTick(3);
    screen->tutorialNextPressed(nullptr);
    post("xpInfluenceArived");
    EXPECT_EQ(screen->getStageIndex(), 1);
}

// Each step comes on the first tick past its whole second: the claps at tick 12 (t = 1.1), the
// dialogs at tick 22 (t = 2.1), the end at tick 62 (t = 6.1).
TEST_F(BedroomStatesTest, LevelUpShowsTheDialogsFromTwoToSixSeconds) {
    open({{"levelUp"}, {"chooseName"}});
    untilTick(1);
    EXPECT_EQ(ran("levelUpExplode"), 1);
    EXPECT_EQ(screen->m_levelLabel->getString(), "2");
    untilTick(11);
    EXPECT_EQ(ran("reactionVeryExcitedClaps"), 0);
    untilTick(12);
    EXPECT_EQ(ran("reactionVeryExcitedClaps"), 1);
    untilTick(21);
    EXPECT_EQ(screen->m_tutorialInstructions->getChildrenCount(), 0u);
    untilTick(22);
    ASSERT_EQ(screen->m_tutorialInstructions->getChildrenCount(), 2u);
    EXPECT_EQ(screen->m_tutorialInstructions->getChildren()[0]->getZOrder(), -10);
    EXPECT_EQ(screen->m_tutorialInstructions->getChildren()[1]->getZOrder(), -9);
    EXPECT_EQ(posted("LevelUp.characterState1"), 1);
    untilTick(61);
    EXPECT_FALSE(advanced());
    untilTick(62);
    EXPECT_TRUE(advanced());
}

} // namespace
} // namespace tutorialtest
