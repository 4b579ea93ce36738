/*
 * Collects the layout nodes a dragged tool may act on and finds one that its collision rectangle
 * meets. A search walks a subtree and stores each match as an object id paired with the id of its
 * tree's root. Later questions turn the id back into a node and compare the root again, so a node
 * that died or changed trees is not returned. getTargetUnderTool erases such entries as it meets
 * them, while liveTargets and empty pass over them.
 */
#include "screens/tools/NQDragTargets.h"

#include "core/log/qvLog.h"
#include "framework/helpers/NodeHelpers.h"
#include "framework/touch/NQTouchableNodeManager.h"
#include "model/GameCharacterInterface.h"

#include <engine/String.h>
#include <engine/layout/CCBDynamicProperties.h>

#include <algorithm>

namespace {

const engine::CCBDynamicProperties* propertiesOf(const engine::Node* node) {
    return dynamic_cast<const engine::CCBDynamicProperties*>(node);
}

float floatPropertyOr(const engine::CCBDynamicProperties* properties, const std::string& name, float fallback) {
    return properties != nullptr && properties->hasProperty(name) ? properties->getFloatProperty(name) : fallback;
}

// node must not be null. A node without a parent is its own root, so one detached from its screen
// no longer reports that screen's root.
engine::Object::Id rootIdOf(const engine::Node* node) {
    while (node->getParent() != nullptr) node = node->getParent();
    return node->objectId();
}

bool isTarget(const engine::Node* node, const std::string& targetId) {
    const engine::CCBDynamicProperties* properties = propertiesOf(node);
    if (properties == nullptr || !properties->hasProperty("targetId")) return false;
    if (targetId.empty()) return true;
    const engine::String* own = properties->getCCStringProperty("targetId");
    return own != nullptr && own->text() == targetId;
}

// The spot questions use the id searched for, which is the node's own
// whenever it is not empty. Asking isSpotActive of an id that is no spot
// stops the model, hence spotExists first.
bool spotAllows(const GameCharacterInterface* model, const std::string& targetId) {
    return model == nullptr || !model->spotExists(targetId) || model->isSpotActive(targetId);
}

void search(engine::Node* node, const std::string& targetId, const GameCharacterInterface* model,
            engine::Object::Id root, std::map<engine::Object::Id, engine::Object::Id>& targets) {
    // A node that fails the test does not end the walk: its children are still tried. emplace
    // keeps an entry already there, so a node matched by two ids is stored once.
    if (isTarget(node, targetId) && spotAllows(model, targetId)) targets.emplace(node->objectId(), root);
    for (engine::Node* child : node->getChildren()) search(child, targetId, model, root, targets);
}

} // namespace

void NQDragTargets::searchForDragTargets(engine::Node* node, const std::string& targetId,
                                         const GameCharacterInterface* model) {
    if (node == nullptr) return;
    search(node, targetId, model, rootIdOf(node), m_targets);
}

engine::Node* NQDragTargets::getTargetUnderTool(engine::Node* tool) {
    if (tool == nullptr || !tool->isVisible()) return nullptr;
    const engine::Rect toolRect = getCollisionRect(tool);
    for (auto entry = m_targets.begin(); entry != m_targets.end();) {
        engine::Node* target = liveTarget(entry->first, entry->second);
        if (target == nullptr) {
            qvLog(QvLogLevel::Debug, "QV", "NQDragTargets: target %llu left the screen; forgotten",
                  static_cast<unsigned long long>(entry->first));
            // erase returns the entry after the removed one, so this path must skip the increment
            // below.
            entry = m_targets.erase(entry);
            continue;
        }
        const engine::Rect rect = getCollisionRect(target);
        // Touching edges count as meeting, so without the size test a target of no width or height
        // could still be hit.
        if (rect.size.width != 0 && rect.size.height != 0 && rect.intersectsRect(toolRect)) return target;
        ++entry;
    }
    return nullptr;
}

engine::Rect NQDragTargets::getCollisionRect(engine::Node* node) {
    if (node == nullptr) return engine::Rect(0, 0, 0, 0);
    const engine::Size& size = node->getContentSize();
    const engine::CCBDynamicProperties* properties = propertiesOf(node);
    if (properties != nullptr && properties->hasProperty("collisionRadius")) {
        // With a radius of 50 points and a content size of 200 by 100, the default anchors put the
        // centre at (100, 50) and the square spans (50, 0) to (150, 100). It is built in the
        // node's own space, so the node's scale and rotation affect the result.
        const float radius = xPercentageToPoint(properties->getFloatProperty("collisionRadius"), true);
        const float x = floatPropertyOr(properties, "collisionAnchorX", 0.5f) * size.width;
        const float y = floatPropertyOr(properties, "collisionAnchorY", 0.5f) * size.height;
        return node->nodeToWorldTransform().apply(engine::Rect(x - radius, y - radius, 2 * radius, 2 * radius));
    }
    if (engine::Node* area = node->getChildByTag(NQTouchableNodeManager::kIgnoreTouchTag)) {
        const engine::Size& areaSize = area->getContentSize();
        return area->nodeToWorldTransform().apply(engine::Rect(0, 0, areaSize.width, areaSize.height));
    }
    return node->nodeToWorldTransform().apply(engine::Rect(0, 0, size.width, size.height));
}

bool NQDragTargets::removeTarget(engine::Node* node) {
    return node != nullptr && m_targets.erase(node->objectId()) != 0;
}

// An entry whose node is gone counts as absent, so this can be true while m_targets still holds
// ids.
bool NQDragTargets::empty() const {
    return std::none_of(m_targets.begin(), m_targets.end(),
                        [](const auto& entry) { return liveTarget(entry.first, entry.second) != nullptr; });
}

std::vector<engine::Node*> NQDragTargets::liveTargets() const {
    std::vector<engine::Node*> live;
    for (const auto& entry : m_targets) {
        if (engine::Node* node = liveTarget(entry.first, entry.second)) live.push_back(node);
    }
    return live;
}

engine::Node* NQDragTargets::liveTarget(engine::Object::Id id, engine::Object::Id root) {
    // Being alive is not enough: a node moved into another tree is still found by id, but its root
    // differs and it is refused.
    auto* node = dynamic_cast<engine::Node*>(engine::Object::find(id));
    return node != nullptr && rootIdOf(node) == root ? node : nullptr;
}
