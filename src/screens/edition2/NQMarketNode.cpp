/*
 * Fills the market when the node enters the scene: it looks up the inventory among its own
 * descendants, pairs each category in it with the slots node that carries the same toolId, and
 * reparents the tools by index. The game character is fetched just before from the root view
 * controller and stays null if there is none.
 */
#include "screens/edition2/NQMarketNode.h"

#include "core/log/qvAssert.h"
#include "framework/view/NQLayer.h"
#include "framework/view/NQViewController.h"

#include <engine/String.h>

#include <string>
#include <vector>

namespace Moplin {

namespace {

// The first of node's subtree (node before children) whose "toolId" is id,
// the inventory's subtree left out: its categories carry the same ids.
engine::Node* findSlots(engine::Node* node, const std::string& id, engine::Node* inventory) {
    if (node == inventory) return nullptr;
    auto* store = dynamic_cast<engine::CCBDynamicProperties*>(node);
    if (store != nullptr && store->hasProperty("toolId")) {
        engine::String* value = store->getCCStringProperty("toolId");
        // A node with another id is no dead end: the search goes on into its children.
        if (value != nullptr && value->text() == id) return node;
    }
    for (engine::Node* child : node->getChildren()) {
        if (engine::Node* found = findSlots(child, id, inventory)) return found;
    }
    return nullptr;
}

} // namespace

NQMarketNode* NQMarketNode::create() {
    auto* node = new NQMarketNode();
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

void NQMarketNode::onEnter() {
    NQObserverNodeT<engine::Node>::onEnter();
    NQViewController* controller = NQLayer::getRootViewController(this);
    m_character = controller != nullptr ? controller->getGameCharacter() : nullptr;
    distributeTools();
}

void NQMarketNode::distributeTools() {
    engine::Node* inventory = NQLayer::getChildByProperty(this, "name", "foodMarketInventory");
    if (inventory == nullptr) ::qv_assert(__FILE__, __LINE__, "Inventory node not found in Market");
    const std::vector<engine::Node*> categories = inventory->getChildren();
    for (engine::Node* category : categories) {
        auto* store = dynamic_cast<engine::CCBDynamicProperties*>(category);
        engine::String* id =
            store != nullptr && store->hasProperty("toolId") ? store->getCCStringProperty("toolId") : nullptr;
        engine::Node* slots = id != nullptr ? findSlots(this, id->text(), inventory) : nullptr;
        if (slots == nullptr) {
            ::qv_assert(__FILE__, __LINE__,
                        "Category node in inventory has no matching category placeholder node in market.");
        }
        // A copy, because the loop takes children out of the category: in a live list a, b, c,
        // removing a would leave c at index 1 and b would be skipped.
        const std::vector<engine::Node*> tools = category->getChildren();
        // Checked before the category's first move, so 3 tools with 2 slots are reported with the
        // tools still in place. Surplus slots stay empty.
        if (tools.size() > slots->getChildren().size()) {
            const std::string message = "Not enough placeholders for tools of category " + id->text() + " in market";
            ::qv_assert(__FILE__, __LINE__, message.c_str());
        }
        for (std::size_t i = 0; i < tools.size(); ++i) {
            engine::Node* tool = tools[i];
            engine::Node* slot = slots->getChildren()[i];
            // The category's reference may be the last one, so this one keeps the tool alive until
            // the slot holds it.
            tool->retain();
            category->removeChild(tool, false);
            slot->addChild(tool);
            tool->release();
        }
    }
}

void registerMarketNodeLoaders(engine::NodeLoaderLibrary* library) { NQMarketNode::registerCcbNodeLoader(library); }

} // namespace Moplin
