// The kitchen market's node on trees built per test: the inventory's tools
// moved into their category's slots when the market enters the scene.
#include "../nodes/PetNodesTest.h"
#include "framework/view/NQLayerView.h"
#include "framework/view/NQNode.h"
#include "screens/edition2/NQMarketNode.h"

#include <string>
#include <vector>

namespace {

using Moplin::NQMarketNode;

// Each test calls market() first, because it sets m_view and m_slots, which enter(), leave() and
// slotContents() then use. The tree stays out of the scene until enter(), so a test can still take
// nodes out of it before the market looks for them.
class MarketNodeTest : public petnodes::PetNodesTest {
protected:
    static NQNode* child(engine::Node* parent, const std::string& key, const std::string& value) {
        NQNode* node = NQNode::create();
        node->setProperty(key, value);
        parent->addChild(node);
        return node;
    }
    // veg: the given number of tools in the inventory, slots slots.
    NQMarketNode* market(int tools, int slots) {
        m_view = NQLayerView::create();
        NQMarketNode* node = NQMarketNode::create();
        NQNode* inventory = child(node, "name", "foodMarketInventory");
        NQNode* veg = child(inventory, "toolId", "veg");
        for (int i = 1; i <= tools; ++i) child(veg, "toolId", "veg" + std::to_string(i));
        m_slots = child(node, "toolId", "veg");
        for (int i = 0; i < slots; ++i) child(m_slots, "name", "slot");
        m_view->addChild(node);
        return node;
    }
    std::vector<std::string> slotContents() const {
        std::vector<std::string> out;
        for (engine::Node* slot : m_slots->getChildren()) {
            // An empty slot reads as "", and so does one whose first child is not an NQNode, so
            // the result has one entry per slot and keeps the slots' order.
            auto* tool = slot->getChildren().empty() ? nullptr : dynamic_cast<NQNode*>(slot->getChildren().front());
            out.push_back(tool != nullptr ? tool->getCCStringProperty("toolId")->text() : "");
        }
        return out;
    }
    void enter() {
        m_scene->addChild(m_view);
        frame();
    }
    void leave() {
        m_view->removeFromParent(false);
        frame();
    }

    NQLayerView* m_view = nullptr;
    engine::Node* m_slots = nullptr;
};

TEST_F(MarketNodeTest, TwoToolsInThreeSlotsFillTheFirstTwoAndASecondEntryMovesNone) {
    market(2, 3);
    // leave() takes the view from its parent, and the same view is entered again afterwards. The
    // extra reference keeps it alive in between and is given back at the end.
    m_view->retain();
    enter();
    EXPECT_EQ(slotContents(), (std::vector<std::string>{"veg1", "veg2", ""}));
    leave();
    enter();
    EXPECT_EQ(slotContents(), (std::vector<std::string>{"veg1", "veg2", ""}));
    m_view->release();
}

TEST_F(MarketNodeTest, LayoutFaultsAreReported) {
    auto expectReport = [this](const std::string& message) {
        try {
            enter();
            ADD_FAILURE() << "no report of " << message;
        } catch (const petnodes::AssertionFailed& report) {
            EXPECT_NE(std::string(report.what()).find(message), std::string::npos) << report.what();
        }
        // The view leaves the scene whether or not a report came, so the next layout starts
        // without the spoilt one.
        m_view->removeFromParent(true);
    };
    // Three tools for two slots: the third has no place to go.
    market(3, 2);
    expectReport("Not enough placeholders for tools of category veg in market");
    market(1, 1);
    // The inventory keeps its veg category, but no row with that toolId is left beside it.
    m_slots->removeFromParent();
    expectReport("Category node in inventory has no matching category placeholder node in market.");
    NQMarketNode* bare = market(1, 1);
    NQLayer::getChildByProperty(bare, "name", "foodMarketInventory")->removeFromParent();
    expectReport("Inventory node not found in Market");
}

} // namespace
