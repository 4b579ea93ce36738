// The tutorial's overlays, tools, profile, flying reward and hand-over, and
// the tutorials' shared pet answers and dimming.
#include "TutorialScreenTest.h"

#include "framework/widgets/NQProgressBar.h"
#include "screens/edition1/MoplinMibbiViewController.h"
#include "screens/nodes/InfluenceSprite.h"
#include "shell/popups/CampaignManagerService.h"
#include "shell/popups/PopupsMgr.h"

#include <engine/Director.h>
#include <engine/LabelBMFont.h>
#include <engine/Layer.h>
#include <engine/ProgressTimer.h>
#include <engine/Scene.h>
#include <engine/Scheduler.h>

namespace tutorialtest {
namespace {

// The count label is the overlay's child with tag 1. The result is null when that child is missing
// or of another class, and the callers use it unchecked, so pass only overlays that carry a
// number.
engine::LabelBMFont* labelOf(engine::Node* overlay) {
    return dynamic_cast<engine::LabelBMFont*>(overlay->getChildByTag(1));
}

TEST_F(TutorialScreenTest, OverlaysShowTheTutorialPetsCountsAndNeverALevelLock) {
    writeStages({stage("food")});
    MoplinMibbiTutorialViewController* screen = open();
    engine::Node* view = screen->getView();
    EXPECT_TRUE(named(view, "appleCurrency") == nullptr); // overlays are found by "overlayId", not "name"
    engine::Node* apple = NQLayer::getChildByProperty(view, "toolId", "Apple");
    engine::Node* veg = NQLayer::getChildByProperty(view, "toolId", "veg1");
    ASSERT_NE(apple, nullptr);
    ASSERT_NE(veg, nullptr);
    // The count picks the overlay: at 0 the tool shows its price and hides the quantity, above 0
    // it is the other way round. The layout's Apple and veg1 stand for the two cases.
    EXPECT_TRUE(MoplinMibbiTutorialViewController::getOverlay(apple, "currency")->isVisible()) << "count 0";
    EXPECT_FALSE(MoplinMibbiTutorialViewController::getOverlay(apple, "quantity")->isVisible());
    EXPECT_FALSE(MoplinMibbiTutorialViewController::getOverlay(apple, "level")->isVisible()) << "level 1: never";
    EXPECT_FALSE(MoplinMibbiTutorialViewController::getOverlay(veg, "currency")->isVisible());
    engine::Node* quantity = MoplinMibbiTutorialViewController::getOverlay(veg, "quantity");
    EXPECT_TRUE(quantity->isVisible()) << "count 100";
    EXPECT_EQ(labelOf(quantity)->getString(), "100");
    EXPECT_EQ(screen->getOverlayNodes().count(apple), 1u);
    EXPECT_EQ(screen->getOverlayNodes().count(veg), 1u);
    EXPECT_EQ(MoplinMibbiTutorialViewController::getOverlay(screen->getView(), "currency"), nullptr);

    // The pacifier's overlays follow the flag passed in: true shows the quantity "1", false the
    // price. The quantity node fetched here is checked again after the second call, so the same
    // node has to be switched, not replaced.
    screen->updatePacifierOverlay(true);
    engine::Node* pacifierQuantity = MoplinMibbiTutorialViewController::getOverlay(screen->m_pacifierNode, "quantity");
    EXPECT_TRUE(pacifierQuantity->isVisible());
    EXPECT_EQ(labelOf(pacifierQuantity)->getString(), "1");
    EXPECT_FALSE(MoplinMibbiTutorialViewController::getOverlay(screen->m_pacifierNode, "currency")->isVisible());
    screen->updatePacifierOverlay(false);
    EXPECT_FALSE(pacifierQuantity->isVisible());
    EXPECT_TRUE(MoplinMibbiTutorialViewController::getOverlay(screen->m_pacifierNode, "currency")->isVisible());
}

TEST_F(TutorialScreenTest, TheFirstPacifierTouchLoadsTheMarketOnce) {
    writeStages({stage("food")});
    MoplinMibbiTutorialViewController* screen = open();
    // Touching another tool is accepted but loads no market, so the load hangs on the tool's id
    // and not on the first touch of whatever tool.
    EXPECT_TRUE(screen->notifyToolTouched(nullptr, "Bottle", false));
    EXPECT_EQ(screen->getTutorialMarket(), nullptr);
    EXPECT_TRUE(screen->notifyToolTouched(nullptr, "Pacifier", false));
    engine::Layer* market = screen->getTutorialMarket();
    ASSERT_NE(market, nullptr);
    EXPECT_EQ(market->getParent(), screen->m_tutorialInstructions);
    EXPECT_EQ(market->getZOrder(), MoplinMibbiTutorialViewController::kMarketZ);
    EXPECT_TRUE(screen->flags().tutorialMarketLoaded);
    screen->notifyToolTouched(nullptr, "Pacifier", false);
    EXPECT_EQ(screen->m_tutorialInstructions->getChildrenCount(), 1u) << "once";
}

TEST_F(TutorialScreenTest, TheRealModelKeepsAllButTheNameItIsGiven) {
    writeStages({stage("food"), stage("food")});
    MoplinMibbiTutorialViewController* screen = open();
    // Opening the screen may already have written to the log that the model shares with the
    // fixture. It is emptied here so that only calls caused by the steps below are compared.
    log.clear();
    EXPECT_FALSE(screen->consumeTool("Bottle", 1));
    post("tool.touchBegan", payload("notificationId", "tool.touchBegan"));
    EXPECT_TRUE(screen->flags().toolTouchInProgress);
    post("tool.touchEnded", payload("notificationId", "tool.touchEnded"));
    EXPECT_FALSE(screen->flags().toolTouchInProgress);
    screen->createInfluence();
    screen->profilePressed(nullptr);
    post("characterName.editingDidBegin");
    post("characterName.editingDidEnd", payload("text", "Pip"));
    screen->moveToNextStage();
    // Gives the reward's flight and other delayed work time to finish, so that a late change to
    // the model would still land in the log before it is read.
    run(3.0f);
    std::vector<std::string> modelCalls;
    // Model changes are logged as a name, a space and an argument, as in "setCharacterName Pip".
    // Entries without a space are left out of the comparison, so a change recorded without an
    // argument would not be noticed here.
    for (const std::string& entry : log) {
        if (entry.find(' ') != std::string::npos) modelCalls.push_back(entry);
    }
    EXPECT_EQ(modelCalls, (std::vector<std::string>{"setCharacterName Pip"}));
    EXPECT_TRUE(screen->flags().nameEditingBegan);
    EXPECT_TRUE(screen->flags().nameEntered);
}

TEST_F(TutorialScreenTest, TheProfileShowsTheTutorialsLevelAndAge) {
    writeStages({stage("food")});
    MoplinMibbiTutorialViewController* screen = open();
    // Listening has to start before the press, because the profile's data is posted during the
    // call. The name in it comes from the model, while level and age are the tutorial's own.
    recorder.listen({"Profile.data"});
    screen->profilePressed(nullptr);
    const PostRecorder::Post* data = recorder.last("Profile.data");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->texts.at("name"), "Mibbi");
    EXPECT_EQ(data->texts.at("level"), "Level 2");
    EXPECT_EQ(data->texts.at("age"), "2 Months old");
    EXPECT_EQ(postCount("characterState1"), 1);
    EXPECT_TRUE(screen->flags().profilePressed);
}

TEST_F(TutorialScreenTest, TheFlyingRewardIsAnXpStarThatLandsWithoutTouchingTheModel) {
    writeStages({stage("food")});
    MoplinMibbiTutorialViewController* screen = open();
    screen->createInfluence();
    const engine::Size window = engine::Director::instance().getWinSize();
    engine::Node* landing = screen->m_influenceLendingNode;
    EXPECT_EQ(landing->getContentSize().width, 2);
    EXPECT_EQ(landing->getContentSize().height, 2);
    // The landing point is a share of the window, not a fixed place: a window 1000 wide would put
    // it at x = 630.
    EXPECT_FLOAT_EQ(landing->getPosition().x, 0.63f * window.width);
    EXPECT_FLOAT_EQ(landing->getPosition().y, 0.33f * window.height);
    InfluenceSprite* sprite = nullptr;
    for (engine::Node* child : screen->m_header->getChildren()) {
        if (auto* found = dynamic_cast<InfluenceSprite*>(child)) sprite = found;
    }
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getZOrder(), MoplinMibbiTutorialViewController::kRewardZ);
    EXPECT_EQ(sprite->getInfluenceeId(), "xp");
    EXPECT_EQ(sprite->getValue(), 40);
    EXPECT_FALSE(sprite->getApplyOnArrival());
}

TEST_F(TutorialScreenTest, LeavingEndsTheTickAndDestructionLetsRewardsBeTouchedAgain) {
    writeStages({stage("food", {{"hint", "0", "0.1"}})});
    // Half a second and a bit at one tick per 0.1 s makes about five ticks. The check below asks
    // for four, which leaves room for how frames and ticks line up.
    MoplinMibbiTutorialViewController* screen = open();
    ITutorialState* food = screen->getCurrentState();
    run(0.55f);
    const int ticks = food->getTicks();
    EXPECT_GE(ticks, 4);
    engine::Scheduler* scheduler = engine::Director::instance().getScheduler();
    EXPECT_TRUE(scheduler->isScheduled(screen, "tutorialTick"));
    // Set by hand before the screen goes, so that finding it false at the end proves that the
    // destruction reset it.
    InfluenceSprite::m_ignoreTouch = true;
    const void* target = screen; // compared only: the screen goes with its view
    removeScreens();
    frame();
    EXPECT_FALSE(scheduler->isScheduled(target, "tutorialTick")) << "leaving the stage ends the tick";
    run(0.5f);
    EXPECT_FALSE(InfluenceSprite::m_ignoreTouch);
}

TEST_F(TutorialScreenTest, TheSkipHandsOverOnceToThePetScreensBathroomUndressed) {
    // The hand-over builds a real pet screen, which the small layout cannot supply, so this test
    // needs the sample content.
    useSampleContent();
    MoplinMibbiTutorialViewController* screen = open();
    ASSERT_NE(screen, nullptr);
    screen->tutorialSkipPressed(nullptr);
    screen->tutorialSkipPressed(nullptr); // in the same frame: still one pet screen
    // The skip only queues the new scene. It becomes the running one while the clock advances,
    // which is why the layer, its view and the controller are looked up after run().
    engine::Scene* next = engine::Director::instance().getNextScene();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(screen->isHandedOver());
    run(0.5f);
    engine::Scene* running = engine::Director::instance().getRunningScene();
    ASSERT_NE(running, nullptr);
    engine::Node* layer = running->getChildByTag(1);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(qvServices::PopupsMgr::instance()->getCampaign()->getContainingLayer(), layer);
    ASSERT_EQ(layer->getChildrenCount(), 1u);
    auto* view = dynamic_cast<NQLayer*>(layer->getChildren().front());
    ASSERT_NE(view, nullptr);
    auto* pet = dynamic_cast<MoplinMibbiViewController*>(view->getViewController());
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->getCurrentLocation(), "bathroom");
    run(2.0f);
    EXPECT_GE(postCount("undressCharacter"), 1);
}

TEST_F(TutorialScreenTest, DimmingGreysEveryDescendantAndABarsFillAndUndimmingWhitensThem) {
    writeStages({stage("food")});
    MoplinMibbiTutorialViewController* screen = open();
    engine::Node* parent = screen->m_levelProgressParent;
    auto* bar = dynamic_cast<NQProgressBar*>(parent->getChildren().front());
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->getProgressTimer(), nullptr);
    TutorialCommon::dimmNode(parent, 0.2f);
    // The dimming waits 0.2 s before it tints. At 0.5 s the colour must not have reached 150 yet,
    // and at 1 s it must have; undimming is started without a delay and is over within 0.7 s.
    run(0.5f);
    EXPECT_NE(parent->getColor().r, 150) << "still waiting or tinting";
    run(0.5f);
    for (engine::Node* node : std::vector<engine::Node*>{parent, bar, bar->getProgressTimer()}) {
        EXPECT_EQ(node->getColor().r, 150);
        EXPECT_EQ(node->getColor().b, 150);
    }
    TutorialCommon::undimmNode(parent);
    run(0.7f);
    EXPECT_EQ(bar->getProgressTimer()->getColor().g, 255);
    EXPECT_EQ(parent->getColor().g, 255);
}

TEST(TutorialCommon, TheTutorialPetsAnswers) {
    // A fixed seed makes the 1000 draws repeat from run to run. For an even choice the standard
    // deviation is about 16, so the margin of 60 accepts an even split and rejects a clear bias.
    srand48(55);
    int first = 0;
    for (int i = 0; i < 1000; ++i) {
        const std::string name = MyGameCharacter::getIdleAnimation();
        ASSERT_TRUE(name == "idleNorm1" || name == "idleNorm2") << name;
        if (name == "idleNorm1") ++first;
    }
    EXPECT_NEAR(first, 500, 60);
    EXPECT_EQ(MyGameCharacter::getToolCount("outfit13"), -1);
    EXPECT_EQ(MyGameCharacter::getToolCount("veg2"), 100);
    EXPECT_EQ(MyGameCharacter::getToolCount("hatHair1"), 0);
    EXPECT_EQ(MyGameCharacter::getToolPrice("veg2"), 100);
}

} // namespace
} // namespace tutorialtest
