// The drag-target registry on a small room read from a layout file: which
// nodes a search registers, which target a tool is over, the collision
// rectangles, and targets that leave the room during a drag.
#include "JvmHarness.h"
#include "ScopedPool.h"
#include "SourcePath.h"
#include "framework/FakeGameCharacter.h"

#include "framework/LayoutClasses.h"
#include "framework/ccb/CcbReaders.h"
#include "framework/view/NQLayer.h"
#include "screens/tools/NQDragTargets.h"

#include <engine/FileUtils.h>
#include <engine/Node.h>
#include <engine/layout/NodeLoaderLibrary.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// A pet whose spots are the map's keys, active as the map says. Asking
// whether an id that is no spot is active breaks the model's invariant.
class SpotsModel : public FakeGameCharacter {
public:
    std::map<std::string, bool> spots;
    bool spotExists(const std::string& spotId) const override { return spots.count(spotId) != 0; }
    bool isSpotActive(const std::string& spotId) const override {
        const auto spot = spots.find(spotId);
        if (spot == spots.end()) {
            ADD_FAILURE() << "isSpotActive asked of " << spotId << ", which is no spot";
            return false;
        }
        return spot->second;
    }
};

class DragTargetsTest : public testing::Test {
protected:
    void SetUp() override {
        const std::string fixtures = testsupport::sourceFolder(__FILE__) + "/fixtures";
        javatest::setState("RepositoryService.assetsDir", fixtures);
        engine::FileUtils::instance().setContentRoot(fixtures);
        // The pool drains here, so the room's nodes are held by their parents
        // alone, as on a screen.
        testsupport::ScopedPool pool;
        engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
        LayoutClasses::registerAll(library);
        CcbSimpleReader reader(library);
        m_room = reader.readNode("targets.ccbi");
        ASSERT_NE(m_room, nullptr);
        m_room->retain();
        m_tool = engine::Node::create();
        m_tool->retain();
        m_tool->setContentSize(engine::Size{2, 2});
    }
    void TearDown() override {
        engine::safeRelease(m_tool);
        engine::safeRelease(m_room);
    }

    engine::Node* node(const std::string& targetId) const {
        engine::Node* found = NQLayer::getChildByProperty(m_room, "targetId", targetId);
        EXPECT_NE(found, nullptr) << targetId;
        return found;
    }
    // The target under a 2 x 2 tool centred on the world point (x, y).
    engine::Node* under(float x, float y) {
        m_tool->setPosition(x - 1, y - 1);
        return m_targets.getTargetUnderTool(m_tool);
    }
    // The target under the tool at the centre of the node's content.
    engine::Node* underCentreOf(const std::string& targetId) {
        const engine::Rect box = NQDragTargets::getCollisionRect(node(targetId));
        return under(box.getMidX(), box.getMidY());
    }

    engine::Node* m_room = nullptr; // retained
    engine::Node* m_tool = nullptr; // retained, outside the room
    NQDragTargets m_targets;
};

void expectRect(const engine::Rect& actual, const engine::Rect& expected) {
    EXPECT_NEAR(actual.origin.x, expected.origin.x, 1e-3);
    EXPECT_NEAR(actual.origin.y, expected.origin.y, 1e-3);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3);
}

// A tool's road: the targets are collected when the drag starts, the tool
// is over one while it moves, and a used-up target is taken out.
TEST_F(DragTargetsTest, ATargetSearchedForIsFoundUnderTheTool) {
    EXPECT_TRUE(m_targets.empty());
    m_targets.searchForDragTargets(m_room, "mouth", nullptr);
    EXPECT_FALSE(m_targets.empty());
    EXPECT_EQ(under(125, 125), node("mouth"));
    EXPECT_EQ(under(90, 90), nullptr);
    EXPECT_EQ(underCentreOf("rash"), nullptr) << "not searched for";
    EXPECT_TRUE(m_targets.removeTarget(node("mouth")));
    EXPECT_EQ(under(125, 125), nullptr);
    EXPECT_TRUE(m_targets.empty());
}

TEST_F(DragTargetsTest, AnEmptyIdRegistersEveryNodeWithATargetIdAndChildrenOfMatches) {
    m_targets.searchForDragTargets(m_room, "", nullptr);
    for (const char* id : {"mouth", "rash", "bruise", "navel", "paw", "tail", "door", "left"}) {
        EXPECT_EQ(underCentreOf(id), node(id)) << id;
    }
    // Inside the belly, away from its navel.
    EXPECT_EQ(under(150, 350), node("belly"));
    EXPECT_EQ(under(425, 125), nullptr) << "the decor has no targetId";
    EXPECT_EQ(under(1000, 700), nullptr) << "the room itself is no target";
}

TEST_F(DragTargetsTest, AnInactiveSpotIsSkippedAndATargetThatIsNoSpotIsKept) {
    SpotsModel model;
    model.spots = {{"rash", true}, {"bruise", false}};
    for (const char* id : {"mouth", "rash", "bruise"}) m_targets.searchForDragTargets(m_room, id, &model);
    EXPECT_EQ(underCentreOf("mouth"), node("mouth")) << "no spot: registered whatever the model says";
    EXPECT_EQ(underCentreOf("rash"), node("rash")) << "an active spot";
    EXPECT_EQ(underCentreOf("bruise"), nullptr) << "an inactive spot";

    m_targets.searchForDragTargets(m_room, "bruise", nullptr);
    EXPECT_EQ(underCentreOf("bruise"), node("bruise")) << "without a model every match is registered";
}

TEST_F(DragTargetsTest, ANodeMatchedTwiceIsRegisteredOnce) {
    m_targets.searchForDragTargets(m_room, "mouth", nullptr);
    m_targets.searchForDragTargets(m_room, "", nullptr);
    m_targets.searchForDragTargets(m_room, "mouth", nullptr);
    EXPECT_TRUE(m_targets.removeTarget(node("mouth")));
    EXPECT_EQ(under(125, 125), nullptr);
    EXPECT_FALSE(m_targets.removeTarget(node("mouth")));
}

TEST_F(DragTargetsTest, CollisionRectanglesInWorldPoints) {
    expectRect(NQDragTargets::getCollisionRect(nullptr), engine::Rect(0, 0, 0, 0));
    expectRect(NQDragTargets::getCollisionRect(node("mouth")), engine::Rect(100, 100, 50, 50));
    expectRect(NQDragTargets::getCollisionRect(node("navel")), engine::Rect(250, 300, 20, 20));
    // 5 percent of the 1024-point window: a side of 102.4 around (0.25, 0.5)
    // of the 40 x 20 content.
    expectRect(NQDragTargets::getCollisionRect(node("paw")), engine::Rect(558.8f, 58.8f, 102.4f, 102.4f));
    // Scaled (2, 1), then turned a quarter clockwise: the centre (10, 10)
    // goes to (20, 10), then (10, -20); the square to 204.8 x 102.4, then
    // 102.4 x 204.8.
    expectRect(NQDragTargets::getCollisionRect(node("tail")), engine::Rect(758.8f, 277.6f, 102.4f, 204.8f));
    // The tag -1000 child, not the door's own content.
    expectRect(NQDragTargets::getCollisionRect(node("door")), engine::Rect(345, 545, 10, 10));
}

TEST_F(DragTargetsTest, TheCollisionAreaDecidesWhatIsHit) {
    m_targets.searchForDragTargets(m_room, "", nullptr);
    EXPECT_EQ(under(650, 150), node("paw")) << "outside the paw's content, inside its square";
    EXPECT_EQ(under(810, 470), node("tail"));
    EXPECT_EQ(under(310, 510), nullptr) << "on the door, off its collision child";
    EXPECT_EQ(under(350, 550), node("door"));
}

TEST_F(DragTargetsTest, ZeroSizeTargetsAndInvisibleToolsNeverHit) {
    m_targets.searchForDragTargets(m_room, "", nullptr);
    EXPECT_EQ(under(100, 600), nullptr) << "a target of zero size";
    EXPECT_EQ(under(150, 600), nullptr) << "a zero-size collision child, at its place";
    EXPECT_EQ(under(175, 625), nullptr) << "a zero-size collision child hides its parent";
    EXPECT_EQ(under(125, 125), node("mouth"));
    m_tool->setVisible(false);
    EXPECT_EQ(m_targets.getTargetUnderTool(m_tool), nullptr);
    EXPECT_EQ(m_targets.getTargetUnderTool(nullptr), nullptr);
}

TEST_F(DragTargetsTest, RemovingAnUnknownNodeChangesNothing) {
    m_targets.searchForDragTargets(m_room, "mouth", nullptr);
    EXPECT_FALSE(m_targets.removeTarget(node("rash")));
    EXPECT_FALSE(m_targets.removeTarget(nullptr));
    EXPECT_EQ(under(125, 125), node("mouth"));
}

// Whatever order the searches run in, the target made first wins.
TEST_F(DragTargetsTest, OverlappingTargetsAreAnsweredInCreationOrder) {
    m_targets.searchForDragTargets(m_room, "right", nullptr);
    m_targets.searchForDragTargets(m_room, "left", nullptr);
    NQDragTargets other;
    other.searchForDragTargets(m_room, "left", nullptr);
    other.searchForDragTargets(m_room, "right", nullptr);
    m_tool->setPosition(644, 630);
    EXPECT_EQ(m_targets.getTargetUnderTool(m_tool), node("left"));
    EXPECT_EQ(other.getTargetUnderTool(m_tool), node("left"));
    EXPECT_TRUE(m_targets.removeTarget(node("left")));
    EXPECT_EQ(m_targets.getTargetUnderTool(m_tool), node("right"));
}

// A visual state replaced under a dragged tool: its targets are gone from
// the tree between two moves.
TEST_F(DragTargetsTest, ATargetThatLeftTheTreeIsSkippedAndForgotten) {
    m_targets.searchForDragTargets(m_room, "", nullptr);
    engine::Node* mouth = node("mouth");
    engine::Node* rash = node("rash");
    EXPECT_EQ(under(125, 125), mouth);

    // Deleted: the room held the only reference.
    const engine::Object::Id mouthId = mouth->objectId();
    mouth->removeFromParent();
    ASSERT_FALSE(engine::Object::isAlive(mouthId));
    EXPECT_EQ(under(125, 125), nullptr);

    // Detached but alive, then put back: forgotten all the same.
    rash->retain();
    rash->removeFromParent();
    EXPECT_EQ(under(225, 125), nullptr);
    m_room->addChild(rash);
    rash->release();
    EXPECT_EQ(under(225, 125), nullptr);
    EXPECT_FALSE(m_targets.removeTarget(rash));
    EXPECT_EQ(underCentreOf("left"), node("left")) << "the others stay";
}

TEST_F(DragTargetsTest, TargetsThatAllLeftTheTreeLeaveTheRegistryEmpty) {
    m_targets.searchForDragTargets(m_room, "belly", nullptr);
    m_targets.searchForDragTargets(m_room, "navel", nullptr);
    EXPECT_FALSE(m_targets.empty());
    node("belly")->removeFromParent(); // the navel goes with it
    EXPECT_TRUE(m_targets.empty());
    m_targets.clear();
    EXPECT_TRUE(m_targets.empty());
}

} // namespace
