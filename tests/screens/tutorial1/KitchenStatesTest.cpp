// The kitchen's stages, the wish bubbles and the dress-up stage.
#include "TutorialStatesTest.h"

namespace tutorialtest {
namespace {

using KitchenStatesTest = TutorialStatesTest;

TEST_F(KitchenStatesTest, WelcomeHidesTheHeadersLevelCoinsAndHome) {
    open({{"wellcom"}, {"chooseName"}});
    // The label is cast because a braced list in a range-for needs elements of a single type, and
    // the label's pointer is of a derived class.
    for (engine::Node* node : {screen->m_levelProgressParent, static_cast<engine::Node*>(screen->m_levelLabel),
                               screen->m_currencyParent, screen->m_homeButton}) {
        EXPECT_FALSE(node->isVisible());
    }
    EXPECT_TRUE(screen->m_hungerNeedParent->isVisible());
}

// Ticks are 0.1 s apart from t = 0, and each wait ends on the first tick past its limit: 1.5 s at
// tick 17 (t = 1.6), then 2 s more at tick 38 (t = 3.7).
TEST_F(KitchenStatesTest, FoodHintsTheBottleFromPastOneAndAHalfSecondsUntilFed) {
    open({{"food"}, {"chooseName"}});
    untilTick(16); // t = 0 .. 1.5
    EXPECT_EQ(ran("KitchenHelpBottle"), 0);
    untilTick(17); // t = 1.6
    EXPECT_EQ(ran("KitchenHelpBottle"), 1);
    untilTick(38); // the next one past 2 s on
    EXPECT_EQ(ran("KitchenHelpBottle"), 2);

    // Held: no hint; back 0.5 s after the last held tick.
    screen->flags().toolTouchInProgress = true;
    untilTick(70);
    EXPECT_EQ(ran("KitchenHelpBottle"), 2);
    screen->flags().toolTouchInProgress = false; // the last held tick was 69
    untilTick(75);
    EXPECT_EQ(ran("KitchenHelpBottle"), 2);
    // The last tick with the tool held was at t = 6.9. Tick 75 (t = 7.4) is exactly 0.5 s later
    // and still waits; tick 76 (t = 7.5) is past it.
    untilTick(76);
    EXPECT_EQ(ran("KitchenHelpBottle"), 3);

    // Fed at t = 7.6: the bar fills over 3.7 s, the sound at +0.6 s, the end at +3 s.
    screen->consumeTool("Bottle", 1);
    EXPECT_EQ(posted("TutorialNeedEnter"), 1);
    EXPECT_EQ(ran("showBottleBlocker"), 1);
    EXPECT_TRUE(InfluenceSprite::m_ignoreTouch);
    untilTick(83);
    EXPECT_EQ(ran("needBarSound"), 0);
    // Counted from the feed at t = 7.6, tick 84 is t = 8.3, 0.7 s on, and tick 108 below is t =
    // 10.7, 3.1 s on.
    untilTick(84);
    EXPECT_EQ(ran("needBarSound"), 1);
    untilTick(107);
    EXPECT_FALSE(advanced());
    EXPECT_EQ(ran("hungerFull"), 0);
    untilTick(108);
    EXPECT_TRUE(advanced());
    EXPECT_EQ(ran("hungerFull"), 1);
    EXPECT_EQ(ran("KitchenHelpBottle"), 3) << "no hints once fed";
    // The stage ends 3.1 s after the feed while the bar needs 3.7 s, so the fill has to outlive
    // its stage; one more second covers the rest.
    run(1.0f);
    EXPECT_FLOAT_EQ(percent(screen->m_hungerNeedParent), 100);
}

// A feed at t = 0 must not be mistaken for no feed at all. The end then comes at tick 32 (t =
// 3.1), past the same 3 s as for a later feed.
TEST_F(KitchenStatesTest, AFeedBeforeTheFirstTickStillEndsTheStage) {
    open({{"food"}, {"chooseName"}});
    screen->consumeTool("Bottle", 1); // t = 0
    untilTick(31);
    EXPECT_FALSE(advanced());
    untilTick(32);
    EXPECT_TRUE(advanced());
}

// The bar is hidden by hand first, so that its showing at tick 17 (t = 1.6) is the stage's work.
// The heart goes out on the first tick and is not sent again while the stage waits.
TEST_F(KitchenStatesTest, FoodDoneSendsOneHeartAndShowsTheXpBarPastOneAndAHalfSeconds) {
    open({{"foodDone"}, {"chooseName"}});
    screen->m_levelProgressParent->setVisible(false);
    untilTick(1);
    EXPECT_EQ(rewards(), 1);
    untilTick(16);
    EXPECT_FALSE(advanced());
    EXPECT_FALSE(screen->m_levelProgressParent->isVisible());
    untilTick(17);
    EXPECT_TRUE(advanced());
    EXPECT_TRUE(screen->m_levelProgressParent->isVisible());
    EXPECT_TRUE(screen->m_levelLabel->isVisible());
    EXPECT_EQ(rewards(), 1);
    run(0.7f);
    EXPECT_EQ(grey(screen->m_bottle->getChildren().front()), TutorialCommon::kDimmed);
}

// A stage that waits for a heart, and the percentage its landing brings the level's bar to. The
// target is an absolute value: the dress-up case reaches 80 from an empty bar, without the
// kitchen's 40 before it.
struct HeartsCase {
    const char* stage;
    float target;
};

class CollectHeartsTest : public TutorialStatesTest, public testing::WithParamInterface<HeartsCase> {};

TEST_P(CollectHeartsTest, TheLandedHeartMovesTheXpBarThenTheStageOn) {
    open({{GetParam().stage}, {"chooseName"}});
    // The flag is static, and normally the feeding sets it, as the food test shows. These stages
    // are opened without that one, so the test sets it itself to see it cleared at tick 12 (t =
    // 1.1).
    InfluenceSprite::m_ignoreTouch = true;
    untilTick(11); // t = 0 .. 1.0
    EXPECT_TRUE(InfluenceSprite::m_ignoreTouch);
    untilTick(12);
    EXPECT_FALSE(InfluenceSprite::m_ignoreTouch) << "touches again from t > 1";
    untilTick(30);
    EXPECT_FALSE(advanced()) << "nothing moves it on before the heart lands";

    post("xpInfluenceArived");
    run(0.8f);
    // The bar takes up to 1 s to reach its target: at 0.8 s it must still be on its way, so a jump
    // straight to the value would fail here.
    EXPECT_LT(percent(screen->m_levelProgressParent), GetParam().target);
    run(0.2f);
    EXPECT_FLOAT_EQ(percent(screen->m_levelProgressParent), GetParam().target);
    // Landed at t = 3.0 (between ticks): on at the second tick after.
    EXPECT_TRUE(advanced());
}

// The landing falls between ticks 5 and 6. Tick 6 does not end the stage yet, tick 7 does,
// whatever the stage's age, here only 0.6 s.
TEST_P(CollectHeartsTest, TheTickAfterTheLandingStillWaits) {
    open({{GetParam().stage}, {"chooseName"}});
    untilTick(5);
    post("xpInfluenceArived");
    untilTick(6);
    EXPECT_FALSE(advanced());
    untilTick(7);
    EXPECT_TRUE(advanced());
}

TEST_P(CollectHeartsTest, ALeftStateHearsNoLateHeart) {
    open({{GetParam().stage}, {"chooseName"}});
    untilTick(2);
    screen->tutorialNextPressed(nullptr);
    post("xpInfluenceArived");
    // Longer than the second the bar takes to move, so a heart that was heard after all would show
    // as a bar above 0.
    run(1.5f);
    EXPECT_FLOAT_EQ(percent(screen->m_levelProgressParent), 0);
    EXPECT_EQ(screen->getStageIndex(), 1);
}

INSTANTIATE_TEST_SUITE_P(Stages, CollectHeartsTest,
                         testing::Values(HeartsCase{"collectHeartsKitchen", 40},
                                         HeartsCase{"collectHeartsDressUp", 80}),
                         [](const testing::TestParamInfo<HeartsCase>& param) {
                             return std::string(param.param.stage);
                         });

class BabyWantsTest : public TutorialStatesTest, public testing::WithParamInterface<const char*> {};

// Tick 6 is t = 0.5 and still waits, tick 7 is t = 0.6. The count stays at 1 up to tick 30, so the
// bubble is not added again with each tick, and the stage does not end by itself.
TEST_P(BabyWantsTest, TheBubbleComesOncePastHalfASecond) {
    open({{GetParam()}, {"chooseName"}});
    untilTick(6);
    EXPECT_EQ(screen->m_babyWants->getChildrenCount(), 0u);
    untilTick(7);
    EXPECT_EQ(screen->m_babyWants->getChildrenCount(), 1u);
    untilTick(30);
    EXPECT_EQ(screen->m_babyWants->getChildrenCount(), 1u);
    EXPECT_FALSE(advanced());
}

// No name function is given, so the two cases are told apart by their index, 0 and 1.
INSTANTIATE_TEST_SUITE_P(Stages, BabyWantsTest, testing::Values("babyWantsDressUp", "babyWantsSleep"));

TEST_F(KitchenStatesTest, DressUpRaisesTheToolBarOnceAndEndsThreeSecondsAfterTheFirstItem) {
    open({{"dressUp"}, {"chooseName"}});
    // Read after the stage was entered but before its first tick, when the bar is still lowered;
    // the first tick lifts it by 0.4 of the window's height, back to 100.
    const float lowered = screen->m_tools->getPosition().y;
    untilTick(1);
    EXPECT_FLOAT_EQ(screen->m_tools->getPosition().y, lowered + 0.4f * windowHeight());
    EXPECT_FLOAT_EQ(screen->m_tools->getPosition().y, 100) << "where the set-up found it";
    for (engine::Node* node :
         {screen->m_dressupTool2, screen->m_dressupTool3, screen->m_dressupTool4, screen->m_dressupToolNext}) {
        EXPECT_FALSE(node->isVisible());
    }
    untilTick(20);
    EXPECT_FLOAT_EQ(screen->m_tools->getPosition().y, 100);
    EXPECT_EQ(ran("dressupHelpTool"), 1) << "at t = 1.1, the next one at 2.2";

    // Two items at the same moment: only the first may start the ending. Counted from t = 2.0, the
    // sound comes at tick 28 (t = 2.7) and the end at tick 52 (t = 5.1), each once, with a single
    // heart.
    screen->consumeTool("outfit1", 1); // t = 2.0
    screen->consumeTool("outfit13", 1);
    untilTick(27);
    EXPECT_EQ(ran("needBarSound"), 0);
    untilTick(28);
    EXPECT_EQ(ran("needBarSound"), 1);
    untilTick(51);
    EXPECT_FALSE(advanced());
    EXPECT_EQ(ran("dressupHelpTool"), 1) << "no hints once dressed";
    untilTick(52);
    EXPECT_TRUE(advanced());
    EXPECT_EQ(ran("loveFull"), 1);
    EXPECT_EQ(rewards(), 1);
    EXPECT_EQ(ran("needBarSound"), 1);
    run(1.5f);
    EXPECT_FLOAT_EQ(percent(screen->m_loveParent), 100);
}

// With a category open the tool hint gives way to the category's. Its count equals the ticks run,
// 15, because the state asks for it on every tick and not at intervals.
TEST_F(KitchenStatesTest, DressUpWithTheCategoryPressedHintsTheCategory) {
    open({{"dressUp"}, {"chooseName"}});
    screen->flags().categoryPressed = true;
    untilTick(15);
    EXPECT_EQ(ran("dressupHelpTool"), 0);
    EXPECT_EQ(ran("dressupHelpCategoryBaby1"), 15)
        << "asked every tick (the layout has no such timeline to keep running)";
}

} // namespace
} // namespace tutorialtest
