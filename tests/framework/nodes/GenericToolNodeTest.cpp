// The draggable tool: exclusive twins, the group lock, home and target
// points, following the finger, consumption and the tool's extra
// notifications.
#include "../FakeGameCharacter.h"
#include "../touch/TouchTest.h"

#include "core/log/CVarsContainer.h"
#include "framework/nodes/NQGenericToolNode.h"

#include <engine/Sprite.h>

namespace {

using engine::Point;

// The tool logic is a template over its engine base, so its static set of locked identifiers
// exists once per base. Tools built on Node share one set and tools built on Sprite another, which
// is why the tests need both this type and the next.
class TestToolNode : public NQGenericToolNodeT<engine::Node>,
                     public CcbNode<TestToolNode, CCBDynamicPropertiesLoader<engine::NodeLoader>> {
public:
    static TestToolNode* create() {
        return engine::createAutoreleased(new TestToolNode(), [](TestToolNode& node) { return node.init(); });
    }
};

class TestToolSprite : public NQGenericToolNodeT<engine::Sprite>,
                       public CcbNode<TestToolSprite, CCBDynamicPropertiesLoader<engine::SpriteLoader>> {
public:
    static TestToolSprite* create() {
        return engine::createAutoreleased(new TestToolSprite(), [](TestToolSprite& node) { return node.init(); });
    }
};

// Knows one tool, the spoon; another identifier gets an empty category and location. The reaction
// is a plain field, so a test can change it between two consumptions.
struct ToolModel : FakeGameCharacter {
    std::string getToolCategory(const std::string& toolId) const override { return toolId == "spoon" ? "food" : ""; }
    std::string getToolLocation(const std::string& toolId) const override { return toolId == "spoon" ? "kitchen" : ""; }
    std::string getToolReaction(const std::string& toolId) const override { return reaction; }
    std::string reaction = "yum";
};

// Answers hasAnimation from a set the test fills, so a reaction's timeline can be present or
// absent without a file that contains it.
class ToolScreen : public TouchScreen {
public:
    bool hasAnimation(const std::string& name) override { return timelines.count(name) != 0; }
    std::set<std::string> timelines;
};

class GenericToolNodeTest : public TouchTest {
protected:
    void SetUp() override {
        TouchTest::SetUp();
        screen = new ToolScreen();
        screen->character = &model;
        // Both loaders go in before the file is read, since the lookups below expect nodes of
        // exactly these two test types.
        TestToolNode::registerCcbNodeLoader(screen->getLibrary());
        TestToolSprite::registerCcbNodeLoader(screen->getLibrary());
        ASSERT_TRUE(screen->initWithCcbNamed("nodes/tools.ccbi"));
        m_scene->addChild(screen->getView());
        // Gives up the reference that came with new once the view is on the scene. From here on
        // the fixture's screen is a borrowed pointer.
        screen->release();
        spoon = find<TestToolNode>(screen, "spoon");
        twin = find<TestToolNode>(screen, "twin");
        fork = find<TestToolNode>(screen, "fork");
        spriteTwin = find<TestToolSprite>(screen, "spriteTwin");
        mouth = NQLayer::getChildByProperty(screen->getView(), "targetId", "mouth");
        ASSERT_TRUE(spoon && twin && fork && spriteTwin && mouth);
    }
    // Reads the group lock as the tools publish it: 1 while a tool holds the group, 0 once it is
    // free.
    static float group() { return NQS::CVarsContainer::instance()->getFloatVar("kitchenGroup"); }

    ToolModel model;
    ToolScreen* screen = nullptr;
    TestToolNode *spoon = nullptr, *twin = nullptr, *fork = nullptr;
    TestToolSprite* spriteTwin = nullptr;
    engine::Node* mouth = nullptr;
};

TEST_F(GenericToolNodeTest, WhileOneExclusiveTwinIsHeldTheOthersRefuse) {
    Recorder posts;
    posts.listen({"tool.touchBegan", "tool.touchEnded"});
    // Three fingers go down on three tools: x 120 is the spoon, 320 its node twin and 520 the
    // sprite twin.
    began(1, {120, 120});
    EXPECT_TRUE(spoon->isLocked());
    began(2, {320, 120});
    began(3, {520, 120});
    EXPECT_EQ(touchLog(), std::vector<std::string>{}) << "the tools are no recording nodes";
    EXPECT_EQ(screen->toolTouches, (std::vector<std::string>{"spoon", "spriteTwin"}))
        << "the node twin refuses before asking the screen; the sprite twin does not see the nodes' set";
    EXPECT_EQ(posts.names(), (std::vector<std::string>{"tool.touchBegan", "tool.touchBegan"}));
    EXPECT_FALSE(fork->canEnterTarget()) << "a plain tool under a held identifier";
    EXPECT_TRUE(twin->canEnterTarget()) << "an exclusive one always may";

    const std::string held = spoon->getToolIdForExclusiveDrag();
    EXPECT_EQ(NQGenericToolNodeT<engine::Node>::s_lockedToolIds.count(held), 1u);
    // Touch 1 is still down here. Unlocking alone takes the identifier out of the shared set, and
    // that is enough for the twin to be picked up by touch 4.
    spoon->unlock();
    EXPECT_EQ(NQGenericToolNodeT<engine::Node>::s_lockedToolIds.count(held), 0u);
    began(4, {320, 120});
    EXPECT_TRUE(twin->isLocked());
}

TEST_F(GenericToolNodeTest, ATwinLeavingTheStageKeepsTheHoldersLocks) {
    began(1, {120, 120});
    spoon->lockGroupMoveLock(true);
    EXPECT_EQ(group(), 1.0f);
    // The twin shares the identifier "spoons" but does not hold it. Its exit must leave both the
    // set entry and the group variable alone, or a third tool could be picked up while the spoon
    // is still in hand.
    twin->removeFromParent();
    EXPECT_EQ(group(), 1.0f);
    EXPECT_EQ(TestToolNode::lockedToolIds().count("spoons"), 1u);
    spoon->removeFromParent();
    EXPECT_EQ(group(), 0.0f) << "the holder's exit clears its group";
    EXPECT_EQ(TestToolNode::lockedToolIds().count("spoons"), 0u);
}

TEST_F(GenericToolNodeTest, TheFirstPickUpFixesHomeAndTheToolFollowsTheFinger) {
    EXPECT_FALSE(spoon->isHomeKnown());
    began(1, {120, 120});
    // The finger moves by (50, 30), and the tool goes from (100, 100) to (150, 130). It keeps its
    // offset from the finger and does not jump to it.
    moved(1, {170, 150});
    EXPECT_EQ(spoon->getPosition().x, 150);
    EXPECT_EQ(spoon->getPosition().y, 130);
    ended(1, {170, 150});
    spoon->unlock();
    // This second pick-up starts with the tool at (150, 130). If home were recorded again, point 0
    // would now read that and not (100, 100).
    began(2, {170, 150});
    ended(2, {170, 150});
    spoon->unlock();
    EXPECT_EQ(spoon->getDynamicPoint(0).x, 100) << "later pick-ups leave home where it was";
    EXPECT_EQ(spoon->getDynamicPoint(0).y, 100);

    // Home is dynamic point 0 and the target is point 1, so a timeline can move the tool between
    // them by index.
    spoon->setTargetPosition(spoon, mouth);
    EXPECT_EQ(spoon->getDynamicPoint(1).x, 450);
    EXPECT_EQ(spoon->getDynamicPoint(1).y, 425);
    EXPECT_EQ(spoon->getTargetId(mouth), "mouth");
}

TEST_F(GenericToolNodeTest, InAScaledSceneTheToolStaysUnderTheFinger) {
    // Touches arrive in screen units while positions are in the view's units, so the move has to
    // be divided by the scale: 50 / 0.5 = 100, and 100 + 100 = 200.
    screen->getView()->setScale(0.5f);
    began(1, {60, 60}); // the spoon shows at 50..100
    moved(1, {110, 60});
    EXPECT_EQ(spoon->getPosition().x, 200) << "50 on the screen is 100 in the view";
    EXPECT_EQ(spoon->convertToWorldSpace({0, 0}).x, 100);
}

TEST_F(GenericToolNodeTest, ConsumingPostsThenAsksForTheReactionLater) {
    Recorder posts;
    posts.listen({"tool.consumed", "spoon.consumed", "logAnalyticsEvent"});
    // The reaction "yum" needs a timeline of that name on the screen, or nothing would be queued
    // at the end.
    screen->timelines = {"yum"};
    engine::Dictionary* extra = engine::Dictionary::create();
    extra->setObject(engine::String::create("2"), "amount");
    spoon->consumeTool(2, extra);
    EXPECT_EQ(screen->consumed, std::vector<std::string>{"spoon x2"});
    ASSERT_EQ(posts.names(), (std::vector<std::string>{"tool.consumed", "spoon.consumed", "logAnalyticsEvent"}));
    EXPECT_EQ(posts.posts[0].second->valueForKey("amount")->text(), "2");
    engine::Dictionary* analytics = posts.posts[2].second;
    // The complete key list is compared, so this also shows that extra's "amount" stays out of the
    // analytics event.
    EXPECT_EQ(analytics->allKeys(), (std::vector<std::string>{"eventName", "Tool_ID", "Tool_Location"}));
    EXPECT_EQ(analytics->valueForKey("eventName")->text(), "Tool_Consumed");
    EXPECT_EQ(analytics->valueForKey("Tool_ID")->text(), "spoon");
    EXPECT_EQ(analytics->valueForKey("Tool_Location")->text(), "kitchen");
    // Brackets the delay: nothing is queued after 1.4 s, and the reaction is there after 1.51 s.
    frame(1.4f);
    EXPECT_EQ(screen->getPendingIdleAnimation(), "");
    frame(0.11f);
    EXPECT_EQ(screen->getPendingIdleAnimation(), "yum");
}

TEST_F(GenericToolNodeTest, NoReactionWithoutATimelineOrAName) {
    // One case has a name without a timeline, the other an empty name. In the second the screen
    // even claims to have a timeline called "", so the tool itself has to turn the empty name
    // down.
    const struct {
        std::string reaction;
        std::set<std::string> timelines;
    } cases[] = {{"yum", {}}, {"", {"yum", ""}}};
    for (const auto& c : cases) {
        model.reaction = c.reaction;
        screen->timelines = c.timelines;
        spoon->consumeTool(1, nullptr);
        // Two seconds outlast the reaction's delay, so an empty result means it was never queued
        // and not that it is still waiting.
        frames(2, 1.0f);
        EXPECT_EQ(screen->getPendingIdleAnimation(), "") << c.reaction;
    }
}

TEST_F(GenericToolNodeTest, AToolLeavingTheStageCancelsItsPendingReaction) {
    screen->timelines = {"yum"};
    spoon->consumeTool(1, nullptr);
    // The extra reference keeps the spoon alive after its removal. What cancels the reaction is
    // therefore leaving the stage, not being destroyed.
    spoon->retain();
    spoon->removeFromParent();
    frames(2, 1.0f);
    EXPECT_EQ(screen->getPendingIdleAnimation(), "");
    spoon->release();
}

TEST_F(GenericToolNodeTest, EventsAddTheCategoryAndAnAnalyticsEventButIdleHasNone) {
    Recorder posts;
    posts.listen({"spoon.visit", "tool.visit", "food.visit", "logAnalyticsEvent", "spoon.idle", "food.idle"});
    Recorder atTarget;
    // These observers are tied to the mouth, so they hear what is posted to that node. The handles
    // stay in a local array to keep the observers registered through both posts.
    NQS::NotificationRegistration specific[] = {
        NQS::NotificationCenter::m_sharedInstance.observe(
            "spoon.visit.specific", mouth,
            [&](const std::string& n, const NQS::NotificationData&) { atTarget.posts.emplace_back(n, nullptr); }),
        NQS::NotificationCenter::m_sharedInstance.observe(
            "visit.specific", mouth,
            [&](const std::string& n, const NQS::NotificationData&) { atTarget.posts.emplace_back(n, nullptr); }),
        NQS::NotificationCenter::m_sharedInstance.observe(
            "food.visit.specific", mouth,
            [&](const std::string& n, const NQS::NotificationData&) { atTarget.posts.emplace_back(n, nullptr); })};
    spoon->postNotifications("visit", mouth, nullptr);
    EXPECT_EQ(posts.names(),
              (std::vector<std::string>{"spoon.visit", "tool.visit", "food.visit", "logAnalyticsEvent"}));
    EXPECT_EQ(posts.posts[3].second->valueForKey("eventName")->text(), "visit");
    // The analytics event has a dictionary of its own, without the notificationId that the tool's
    // notifications carry.
    EXPECT_FALSE(posts.posts[3].second->hasKey("notificationId"));
    EXPECT_EQ(atTarget.names(),
              (std::vector<std::string>{"spoon.visit.specific", "visit.specific", "food.visit.specific"}));

    // The recorder still listens for logAnalyticsEvent, so its absence from the next list shows
    // that "idle" sent none.
    posts.posts.clear();
    spoon->postNotifications("idle", nullptr, nullptr);
    EXPECT_EQ(posts.names(), (std::vector<std::string>{"spoon.idle", "food.idle"}));
}

} // namespace
