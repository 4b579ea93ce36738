// The kitchen's tool slider on a tree built per test (placeholders with their
// "Attacher", arrow buttons, the tools store) under a screen whose model
// answers which tools are obtainable, their stock and the tools a level-up
// brings. The layout's timelines are stood in for by the test, which posts
// "PlaceHolderMoveEnded" once per pending move.
#include "../nodes/PetNodesTest.h"
#include "core/log/CVarsContainer.h"
#include "framework/view/NQLayerView.h"
#include "framework/view/NQNode.h"
#include "nqs/services/UserDataService.h"
#include "screens/edition2/NQToolSliderNode.h"

#include <algorithm>
#include <functional>
#include <list>
#include <utility>
#include <set>
#include <string>
#include <vector>

namespace {

using Moplin::NQToolSliderNode;
using Names = std::vector<std::string>;

// The test decides what the slider may show. A tool missing from obtainable is refused, and the
// stock comes from the toolCounts that tree() fills.
class SliderModel : public petnodes::PetModel {
public:
    std::set<std::string> obtainable;
    std::list<std::string> unlocked;
    bool isToolObtainable(const std::string& id) const override { return obtainable.count(id) != 0; }
    // The argument is ignored, so every LevelUp gets the whole list again until the test replaces
    // it. That lets a test post the same level twice and check that nothing is added twice.
    std::list<std::string> getAvailableUnlockedTools(std::string) const override { return unlocked; }
};

// tree() makes a slider outside the scene and show() brings it in; build() does both. A test that
// has to change the model or the layout before the slider reads them calls the two steps itself.
// After that it drives the slider with post(), consumed() and endMoves(), and reads the result
// from sent, the recorder, the slider's getters and the stored order.
class ToolSliderTest : public petnodes::PetNodesTest {
protected:
    void SetUp() override {
        PetNodesTest::SetUp();
        // The variable lives in a shared container and outlasts a slider, so each test starts with
        // the arrows unlocked.
        NQS::CVarsContainer::instance()->setVar("foodLock", 0.0f);
    }
    void TearDown() override {
        // The handlers write into sent and are bound to placeholders of the tree, so they are
        // dropped before the base class tears down.
        targeted.clear();
        PetNodesTest::TearDown();
    }

    static NQNode* child(engine::Node* parent, const std::map<std::string, std::string>& texts) {
        NQNode* node = NQNode::create();
        for (const auto& [key, text] : texts) node->setProperty(key, text);
        parent->addChild(node);
        return node;
    }
    // t1..tN obtainable in the store, placeholders ph1..phP.
    struct Layout {
        // Tests fill these fields by position, so their order matters: {5, 3} means five
        // placeholders and three tools, and {5, 7, "kitchenToolSlider", true} turns the tutorial
        // on.
        int placeHolders = 5;
        int tools = 7;
        // The id is the prefix of the button and placeholder ids, and so of their posts: with the
        // default, the right arrow answers to "kitchenToolSliderRight.pressed" and the second
        // place to "kitchenToolSliderph2.pressed".
        std::string id = "kitchenToolSlider";
        bool tutorial = false;
        bool withLocation = true;
    };
    NQToolSliderNode* build(const Layout& layout) {
        NQToolSliderNode* slider = tree(layout);
        show(slider);
        return slider;
    }
    NQToolSliderNode* tree(const Layout& layout) {
        m_view = NQLayerView::create();
        if (layout.tutorial) m_view->setProperty("isTutorial", true);
        auto* screen = new petnodes::PetNodesScreen(&sliderModel);
        m_view->setViewController(screen);
        // new left this function with a reference of its own, which it gives up once the view has
        // its controller.
        screen->release();
        NQToolSliderNode* slider = NQToolSliderNode::create();
        slider->setProperty("toolId", layout.id);
        if (layout.withLocation) slider->setProperty("location", "kitchen");
        // This is the name of the variable that SetUp sets to 0 and the lock test sets to 1.
        slider->setProperty("BlockByMoveLock", "foodLock");
        child(slider, {{"name", "SliderLeftButton"}, {"toolId", layout.id + "Left"}});
        child(slider, {{"name", "SliderRightButton"}, {"toolId", layout.id + "Right"}});
        NQNode* holders = child(slider, {{"toolId", "PlaceHolders"}});
        for (int i = 1; i <= layout.placeHolders; ++i) {
            NQNode* holder = child(holders, {{"toolId", layout.id + "ph" + std::to_string(i)}});
            child(holder, {{"name", "Attacher"}});
            // Listening starts before the slider enters the scene, so a message sent while
            // entering would be recorded too.
            listenOn(holder);
        }
        NQNode* store = child(slider, {{"toolId", "Tools"}});
        for (int i = 1; i <= layout.tools; ++i) {
            const std::string id = "t" + std::to_string(i);
            child(store, {{"toolId", id}});
            // Every tool becomes obtainable with a stock of 3 as the store is built. A test that
            // wants one held back must erase it after tree() and before show().
            sliderModel.obtainable.insert(id);
            sliderModel.toolCounts[id] = 3;
        }
        m_view->addChild(slider);
        return slider;
    }
    void show(NQToolSliderNode*) {
        m_scene->addChild(m_view);
        frame();
    }
    void hide() {
        m_view->removeFromParent(true);
        frame();
    }

    // What the slider sends one placeholder, as "ph3:MoveRight4".
    void listenOn(engine::Node* holder) {
        const std::string id = dynamic_cast<NQNode*>(holder)->getCCStringProperty("toolId")->text();
        // Only these names are recorded. An empty sent therefore means that none of them reached a
        // placeholder, not that nothing was posted.
        for (const std::string name : {"SetLocation1", "SetLocation5", "MoveRight2", "MoveRight3", "MoveRight4",
                                       "MoveRight5", "MoveLeft1", "MoveLeft2", "MoveLeft3", "MoveLeft4",
                                       "CollapsePlaceHolder", "UnCollapsePlaceHolder", "EmptyPlaceHolderPressed"}) {
            // The holder is part of the registration, so one message name can be told apart by the
            // placeholder it was sent to.
            targeted.push_back(NQS::NotificationCenter::m_sharedInstance.observe(
                name, holder, [this, id](const std::string& posted, const NQS::NotificationData&) {
                    // The last three characters turn "kitchenToolSliderph3" into "ph3". This holds
                    // for placeholder numbers of one digit.
                    sent.push_back(id.substr(id.size() - 3) + ":" + posted);
                }));
        }
    }
    static void post(const std::string& name) { NQS::NotificationCenter::m_sharedInstance.postNotification(name); }
    // The post only says that a tool was used and does not lower the stock. Tests set toolCounts
    // first, since the slider decides by what is left.
    static void consumed(const std::string& toolId) {
        engine::Dictionary* payload = engine::Dictionary::create();
        payload->setObject(engine::String::create(toolId), "toolId");
        NQS::NotificationCenter::m_sharedInstance.postNotification("ConsumeTool", NQS::NotificationData(payload));
    }
    // One post ends one move, and the loop goes on until the slider is idle. Motions that follow
    // each other, such as a collapse and then the closing of its gap, are all played to their end
    // by one call.
    static void endMoves(NQToolSliderNode* slider) {
        while (slider->getMovement() != NQToolSliderNode::kIdle) post("PlaceHolderMoveEnded");
    }
    static std::string stored(const std::string& key = "ToolSliderOrder") {
        return NQS::UserDataService::instance()->get(key);
    }

    SliderModel sliderModel;
    // Nothing clears this during a test, so a later expectation lists the earlier messages as
    // well.
    Names sent;
    std::vector<NQS::NotificationRegistration> targeted;
    PostRecorder recorder;
    NQLayerView* m_view = nullptr;
};

// Five places show three tools: the first and last are buffers out of sight. With t1 to t7 in
// order, t1, t2 and t3 are in view, t4 waits on the right, and the row wraps round so that t7
// waits on the left.
const Names kSevenEntered{"t7", "t1", "t2", "t3", "t4"};

TEST_F(ToolSliderTest, SevenToolsInFivePlacesSlideRightAndComeBackAsThePlayerLeftThem) {
    NQToolSliderNode* slider = build({});
    EXPECT_EQ(slider->getPositions(), kSevenEntered);
    EXPECT_TRUE(slider->isEnabled());
    // Loaded without a stored order, the order is saved as the player sees it.
    EXPECT_EQ(stored(), "t1,t2,t3,t4,t5,t6,t7");

    // Every placeholder moves one place to the right, and the one in the fifth place jumps to the
    // first, where it brings in t6, the tool before t7.
    post("kitchenToolSliderRight.pressed");
    EXPECT_EQ(sent,
              (Names{"ph1:MoveRight2", "ph2:MoveRight3", "ph3:MoveRight4", "ph4:MoveRight5", "ph5:SetLocation1"}));
    EXPECT_EQ(slider->getPendingMoves(), 5);
    post("kitchenToolSliderRight.pressed"); // a second press during the slide is ignored
    EXPECT_EQ(sent.size(), 5U);
    endMoves(slider);
    EXPECT_EQ(slider->getPositions(), (Names{"t6", "t7", "t1", "t2", "t3"}));

    hide();
    // The saved order begins with the first tool in view, not with the left buffer: places t6, t7,
    // t1, t2, t3 are saved as t7 first and t6 last. On loading, the last id goes back into the
    // left buffer, which gives the same view again.
    EXPECT_EQ(stored(), "t7,t1,t2,t3,t4,t5,t6");
    NQToolSliderNode* again = build({});
    EXPECT_EQ(again->getPositions(), (Names{"t6", "t7", "t1", "t2", "t3"}));
}

TEST_F(ToolSliderTest, SlidesLeftAndRightKeepTheRowInOrderForFourFiveAndSevenTools) {
    // Four tools leave one of the five places empty, five fill them exactly, and seven leave two
    // tools without a place.
    for (int tools : {4, 5, 7}) {
        SCOPED_TRACE(tools);
        // The round before saved its own order when it was hidden, and this round must not start
        // from it.
        NQS::UserDataService::instance()->put("ToolSliderOrder", "");
        NQToolSliderNode* slider = build({5, tools});
        const Names entered = slider->getPositions();
        post("kitchenToolSliderLeft.pressed");
        endMoves(slider);
        post("kitchenToolSliderLeft.pressed");
        endMoves(slider);
        post("kitchenToolSliderRight.pressed");
        endMoves(slider);
        post("kitchenToolSliderRight.pressed");
        endMoves(slider);
        // Two slides left and two right cancel out, whatever the number of tools.
        EXPECT_EQ(slider->getPositions(), entered);
        // The visible places always show consecutive tools of the order.
        post("kitchenToolSliderLeft.pressed");
        endMoves(slider);
        const Names shown = slider->getPositions();
        const Names& order = slider->getOrder();
        // Index 0 is the left buffer in both lists, so the places in view are 1 to 3. The outer
        // places are not compared, because with four tools one of them is empty.
        EXPECT_EQ(shown[1], order[1]);
        EXPECT_EQ(shown[2], order[2]);
        EXPECT_EQ(shown[3], order[3]);
        hide();
    }
}

TEST_F(ToolSliderTest, ThreeToolsFillTheVisiblePlacesWithTheArrowsOff) {
    // Empty3 is listened for as well, so the list of names below also proves that no place in view
    // was reported empty on entry.
    recorder.listen(
        {"kitchenToolSlider.Full2", "kitchenToolSlider.Full3", "kitchenToolSlider.Full4", "kitchenToolSlider.Empty3"});
    NQToolSliderNode* slider = build({5, 3});
    // Three tools just fill the places in view, so both buffers stay empty and there is nothing to
    // slide in.
    EXPECT_EQ(slider->getPositions(), (Names{"", "t1", "t2", "t3", ""}));
    EXPECT_FALSE(slider->isEnabled());
    EXPECT_EQ(recorder.names(),
              (Names{"kitchenToolSlider.Full2", "kitchenToolSlider.Full3", "kitchenToolSlider.Full4"}));
    // The screen reads the page from the payload.
    EXPECT_EQ(recorder.last("kitchenToolSlider.Full3")->texts.at("notificationId"), "kitchenToolSlider.Full3");
    post("kitchenToolSliderRight.pressed");
    EXPECT_TRUE(sent.empty());

    // Used up with three tools: the place stays empty.
    sliderModel.toolCounts["t2"] = 0;
    // t2 is in the third place, hence the Empty3 post. No tool waits out of sight to replace it,
    // so nothing collapses or moves.
    consumed("t2");
    EXPECT_EQ(slider->getPositions(), (Names{"", "t1", "", "t3", ""}));
    EXPECT_EQ(recorder.count("kitchenToolSlider.Empty3"), 1);
    EXPECT_EQ(slider->getMovement(), NQToolSliderNode::kIdle);
}

TEST_F(ToolSliderTest, AVisibleToolUsedUpClosesTheGapAndBringsTheNextTool) {
    NQToolSliderNode* slider = build({});
    // A use that leaves two in stock must not touch the row.
    sliderModel.toolCounts["t2"] = 2;
    consumed("t2"); // still in stock
    EXPECT_EQ(slider->getMovement(), NQToolSliderNode::kIdle);
    consumed("other"); // not a tool of this slider
    EXPECT_EQ(slider->getMovement(), NQToolSliderNode::kIdle);

    sliderModel.toolCounts["t2"] = 0;
    consumed("t2");
    // Closing the gap takes two steps. First only the placeholder of the used-up tool collapses,
    // and the others wait until that move has ended.
    EXPECT_EQ(sent, (Names{"ph3:CollapsePlaceHolder"}));
    post("PlaceHolderMoveEnded");
    EXPECT_EQ(slider->getMovement(), NQToolSliderNode::kClosingGap);
    // The freed third placeholder goes to the fifth place, while the fourth and fifth move one
    // place left. It then opens again there with t5, the next tool after t4.
    EXPECT_EQ(sent, (Names{"ph3:CollapsePlaceHolder", "ph3:SetLocation5", "ph4:MoveLeft3", "ph5:MoveLeft4",
                           "ph3:UnCollapsePlaceHolder"}));
    endMoves(slider);
    EXPECT_EQ(slider->getPositions(), (Names{"t7", "t1", "t3", "t4", "t5"}));
    // The used-up tool leaves the order as well as the places. t6 is now sixth and still has no
    // place.
    EXPECT_EQ(slider->getOrder(), (Names{"t7", "t1", "t3", "t4", "t5", "t6"}));
}

TEST_F(ToolSliderTest, AUseUpAndALevelUpDuringASlideAreHandledAfterIt) {
    NQToolSliderNode* slider = tree({5, 7});
    // t7 is in the store but not yet obtainable, so the row starts with six tools and the level-up
    // has one to bring.
    sliderModel.obtainable.erase("t7");
    show(slider);
    ASSERT_EQ(slider->getOrder().size(), 6U);

    post("kitchenToolSliderRight.pressed");
    sliderModel.toolCounts["t1"] = 0;
    consumed("t1");
    sliderModel.unlocked = {"t7"};
    post("LevelUp");
    // Both events arrived in the middle of the slide, and neither may break it off or change its
    // direction.
    EXPECT_EQ(slider->getMovement(), NQToolSliderNode::kSlidingRight);
    endMoves(slider); // the slide, then the use-up's collapse and gap
    const Names& order = slider->getOrder();
    EXPECT_EQ(std::count(order.begin(), order.end(), "t1"), 0);
    EXPECT_EQ(std::count(order.begin(), order.end(), "t7"), 1);
    const Names positions = slider->getPositions();
    EXPECT_EQ(std::count(positions.begin(), positions.end(), "t1"), 0);
    // The places must match the start of the order again once the delayed changes are done: a row
    // of six tools fills the five places with its first five.
    EXPECT_EQ(Names(positions.begin(), positions.end()), Names(order.begin(), order.begin() + 5));
    hide();
    // The row as the player left it: t6, t2, t3 in view, the new tool last.
    EXPECT_EQ(stored(), "t6,t2,t3,t4,t5,t7");
}

TEST_F(ToolSliderTest, ALevelUpAddsNewToolsOnceAndTurnsTheArrowsOn) {
    NQToolSliderNode* slider = tree({5, 5});
    // Only t1 to t3 are left for the entry, too few for the arrows.
    for (const char* id : {"t4", "t5"}) sliderModel.obtainable.erase(id);
    show(slider);
    EXPECT_EQ(slider->getPositions(), (Names{"", "t1", "t2", "t3", ""}));
    EXPECT_FALSE(slider->isEnabled());

    sliderModel.unlocked = {"t4", "t1", "t5"}; // t1 is in the row already
    post("LevelUp");
    // The new tools join at the end of the row as the player sees it, t1 to t5. The last of them,
    // t5, then stands in the left buffer and so comes first here.
    EXPECT_EQ(slider->getOrder(), (Names{"t5", "t1", "t2", "t3", "t4"}));
    EXPECT_EQ(slider->getPositions(), (Names{"t5", "t1", "t2", "t3", "t4"}));
    EXPECT_TRUE(slider->isEnabled());
    // The model still answers with t4, t1 and t5, and all three are in the row by now.
    post("LevelUp"); // the same tools again add nothing
    EXPECT_EQ(slider->getOrder().size(), 5U);
}

TEST_F(ToolSliderTest, AGapLeftByAUseUpIsFilledByTheNextLevelAndTheOrderFollowsThePlaces) {
    NQToolSliderNode* slider = tree({5, 5});
    for (const char* id : {"t4", "t5"}) sliderModel.obtainable.erase(id);
    show(slider);
    sliderModel.toolCounts["t2"] = 0;
    consumed("t2");
    // With two tools left there is nothing to close the gap with, so the third place stays empty
    // until a level brings something.
    EXPECT_EQ(slider->getPositions(), (Names{"", "t1", "", "t3", ""}));
    sliderModel.unlocked = {"t4", "t5"};
    post("LevelUp");
    // t4 takes the gap in view first, and t5 goes to the left buffer. Four tools cannot fill five
    // places, so the right buffer stays empty.
    EXPECT_EQ(slider->getPositions(), (Names{"t5", "t1", "t4", "t3", ""}));
    // Had the new tools simply been added behind t1 and t3, the order would no longer match the
    // places. It is read from the places instead, without the empty one.
    EXPECT_EQ(slider->getOrder(), (Names{"t5", "t1", "t4", "t3"}));
    EXPECT_TRUE(slider->isEnabled());
}

TEST_F(ToolSliderTest, AToolUsedUpOutOfSightLeavesTheRowInOrderWithoutMotion) {
    NQToolSliderNode* slider = build({5, 4});
    // With four tools, the one that does not fit in view waits on the left, and the right buffer
    // stays empty.
    EXPECT_EQ(slider->getPositions(), (Names{"t4", "t1", "t2", "t3", ""}));
    sliderModel.toolCounts["t4"] = 0; // in the off-screen buffer
    consumed("t4");
    EXPECT_EQ(slider->getMovement(), NQToolSliderNode::kIdle);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(slider->getPositions(), (Names{"", "t1", "t2", "t3", ""}));
    // Three tools remain, all of them in view, so the arrows go off as they do in a row that
    // starts with three.
    EXPECT_FALSE(slider->isEnabled());
}

TEST_F(ToolSliderTest, TheLockVariableStopsTheArrows) {
    NQToolSliderNode* slider = build({});
    NQS::CVarsContainer::instance()->setVar("foodLock", 1.0f);
    post("kitchenToolSliderLeft.pressed");
    EXPECT_EQ(slider->getMovement(), NQToolSliderNode::kIdle);
    NQS::CVarsContainer::instance()->setVar("foodLock", 0.0f);
    // The same slider moves now, so the variable is read at each press and not only on entry.
    post("kitchenToolSliderLeft.pressed");
    EXPECT_EQ(slider->getMovement(), NQToolSliderNode::kSlidingLeft);
}

TEST_F(ToolSliderTest, TutorialModeReadsAndWritesNoOrderAndAsksNoOverlays) {
    // This order would give a different row from kSevenEntered, so the positions below show
    // whether it was read.
    NQS::UserDataService::instance()->put("ToolSliderOrder", "t3,t2,t1");
    recorder.listen({"RequestUpdateOverlay"});
    NQToolSliderNode* slider = build({5, 7, "kitchenToolSlider", true});
    EXPECT_EQ(slider->getPositions(), kSevenEntered);
    EXPECT_EQ(recorder.count("RequestUpdateOverlay"), 0);
    // The slide changes the row before the slider is hidden. If the tutorial saved anything, the
    // stored order would differ at the end.
    post("kitchenToolSliderRight.pressed");
    endMoves(slider);
    hide();
    EXPECT_EQ(stored(), "t3,t2,t1");
}

TEST_F(ToolSliderTest, TwoSlidersKeepTwoOrders) {
    build({5, 7, "kitchenToolSlider"});
    hide();
    // The kitchen slider's order is already stored. The second slider must neither start from it
    // nor overwrite it, so its own goes under a key that ends in its id.
    NQToolSliderNode* other = build({5, 7, "bathToolSlider"});
    post("bathToolSliderRight.pressed");
    endMoves(other);
    hide();
    EXPECT_EQ(stored(), "t1,t2,t3,t4,t5,t6,t7");
    EXPECT_EQ(stored("ToolSliderOrder.bathToolSlider"), "t7,t1,t2,t3,t4,t5,t6");
}

TEST_F(ToolSliderTest, AStoredOrderDropsUnknownEmptyAndRepeatedIds) {
    // t9 is not in the store, one entry is blank and t2 comes twice, so a single t2 is all that
    // remains of this order.
    NQS::UserDataService::instance()->put("ToolSliderOrder", "t9,,t2,t2");
    NQToolSliderNode* slider = build({5, 3});
    // The store's other tools join at the front of a stored order.
    EXPECT_EQ(slider->getOrder(), (Names{"t3", "t1", "t2"}));
    EXPECT_EQ(stored(), "t3,t1,t2");
}

TEST_F(ToolSliderTest, AnEmptyPlaceHolderPressedAsksForTheMarket) {
    recorder.listen({"kitchenToolSliderEmptyPlaceHolderPressed"});
    build({5, 3});
    // With three tools, the second place holds t1 and the fifth holds nothing. Only the press on
    // the empty one is passed on, both to the screen and to the placeholder itself.
    post("kitchenToolSliderph2.pressed"); // full
    EXPECT_EQ(recorder.count("kitchenToolSliderEmptyPlaceHolderPressed"), 0);
    post("kitchenToolSliderph5.pressed");
    EXPECT_EQ(recorder.count("kitchenToolSliderEmptyPlaceHolderPressed"), 1);
    EXPECT_EQ(sent, (Names{"ph5:EmptyPlaceHolderPressed"}));
}

TEST_F(ToolSliderTest, EachLayoutFaultIsReported) {
    using Spoil = std::function<void(NQToolSliderNode*)>;
    auto byId = [](NQToolSliderNode* slider, const std::string& id) {
        return NQLayer::getChildByProperty(slider, "toolId", id);
    };
    auto drop = [](engine::Node* node) { node->removeFromParent(); };
    // Each case pairs a part of the expected report with the change that causes it. The change is
    // made on a complete tree, so nothing else in the layout is wrong when the slider checks it.
    const std::pair<const char*, Spoil> cases[] = {
        {"Left button node not found in ToolSlider",
         [&](NQToolSliderNode* s) { drop(NQLayer::getChildByProperty(s, "name", "SliderLeftButton")); }},
        {"Right button has no toodlId",
         [&](NQToolSliderNode* s) {
             // The button is replaced, not just removed. Without any button the slider would
             // report the missing node and not the missing toolId.
             drop(NQLayer::getChildByProperty(s, "name", "SliderRightButton"));
             child(s, {{"name", "SliderRightButton"}});
         }},
        {"PlaceHolders node not found in ToolSlider", [&](NQToolSliderNode* s) { drop(byId(s, "PlaceHolders")); }},
        {"Placeholder node without toolId property found in ToolSlider",
         [&](NQToolSliderNode* s) { byId(s, "PlaceHolders")->addChild(NQNode::create()); }},
        {"Tools node not found in ToolSlider", [&](NQToolSliderNode* s) { drop(byId(s, "Tools")); }},
        {"ToolSlider must contain at least 3 place holders.",
         [&](NQToolSliderNode* s) {
             // Five placeholders less three leaves two, one below the least number allowed.
             for (const char* id : {"kitchenToolSliderph1", "kitchenToolSliderph2", "kitchenToolSliderph3"}) {
                 drop(byId(s, id));
             }
         }},
        {"ToolSlider contains no tools.", [&](NQToolSliderNode* s) { byId(s, "Tools")->removeAllChildren(); }},
        {"Tool node without toolId property found in ToolSlider",
         [&](NQToolSliderNode* s) { byId(s, "Tools")->addChild(NQNode::create()); }},
    };
    auto expectReport = [&](NQToolSliderNode* slider, const std::string& message) {
        try {
            show(slider);
            ADD_FAILURE() << "no report of " << message;
        } catch (const petnodes::AssertionFailed& report) {
            // The message only has to occur somewhere in the report, which may carry more text
            // around it.
            EXPECT_NE(std::string(report.what()).find(message), std::string::npos) << report.what();
        }
        // The listeners belong to placeholders of this tree, so they go before the tree does.
        targeted.clear();
        m_view->removeFromParent(true);
    };
    for (const auto& [message, spoil] : cases) {
        NQToolSliderNode* slider = tree({});
        spoil(slider);
        expectReport(slider, message);
    }
    // The location is a property of the slider itself and not a node to drop, so this fault is
    // made through the layout.
    Layout noLocation;
    noLocation.withLocation = false;
    expectReport(tree(noLocation), "Slider has no location property");
}

} // namespace
