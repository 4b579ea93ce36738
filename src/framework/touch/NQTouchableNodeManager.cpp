#include "framework/touch/NQTouchableNodeManager.h"
#include "framework/ccb/NodeCast.h"

#include "core/log/qvLog.h"
#include "framework/touch/NQNodeInterfaces.h"
#include "framework/view/NQLayer.h"

#include <engine/layout/CCBDynamicProperties.h>

#include <algorithm>

namespace {

void logTool(const char* format, engine::Node* node) {
    if (auto* tool = nodecast::cast<NQTouchableToolInterface>(node)) {
        qvLog(QvLogLevel::Debug, "QV", format, tool->getToolId().c_str());
    }
}

bool hasTrueProperty(engine::Node* node, const std::string& name) {
    const auto* store = nodecast::cast<const engine::CCBDynamicProperties>(node);
    return store != nullptr && store->hasProperty(name) && store->getBoolProperty(name);
}

} // namespace

void NQTouchableNodeManager::registerTouchableNode(engine::Node* node) {
    if (node == nullptr) return;
    m_touchableNodes.insert(node);
    logTool("REGISTER TOUCH %s", node);
}

void NQTouchableNodeManager::unregisterTouchableNode(engine::Node* node) {
    if (node == nullptr) return;
    m_touchableNodes.erase(node);
    logTool("UNREGISTER TOUCH %s", node);
}

void NQTouchableNodeManager::registerSwipeableNode(engine::Node* node) {
    if (node == nullptr) return;
    m_swipeableNodes.insert(node);
    logTool("REGISTER SWIPE %s", node);
}

void NQTouchableNodeManager::unregisterSwipeableNode(engine::Node* node) {
    if (node == nullptr) return;
    m_swipeableNodes.erase(node);
    logTool("UNREGISTER SWIPE %s", node);
}

void NQTouchableNodeManager::searchForTouchEnabledNodes(engine::Node* node) {
    if (node == nullptr) return;
    if (hasTrueProperty(node, "isTouchEnabled")) registerTouchableNode(node);
    for (engine::Node* child : node->getChildren()) searchForTouchEnabledNodes(child);
}

bool NQTouchableNodeManager::isNodeIncludingChildrenTouched(engine::Node* node, engine::Touch* touch,
                                                            engine::TouchEvent* event) {
    if (node == nullptr || touch == nullptr) return false;
    if (!node->isVisible() || node->getTag() == kIgnoreTouchTag || hasTrueProperty(node, "ignoreTouch")) return false;
    const engine::Point p = node->convertTouchToNodeSpace(touch);
    const engine::Size& size = node->getContentSize();
    if (p.x >= 0 && p.x < size.width && p.y >= 0 && p.y < size.height) return true;
    for (engine::Node* child : node->getChildren()) {
        if (isNodeIncludingChildrenTouched(child, touch, event)) return true;
    }
    return false;
}

std::vector<engine::Node*> NQTouchableNodeManager::getNodePath(engine::Node* node) {
    std::vector<engine::Node*> path;
    for (; node != nullptr; node = node->getParent()) path.push_back(node);
    return path;
}

engine::Node* NQTouchableNodeManager::nodeWithHigherZOrder(engine::Node* a, engine::Node* b) {
    if (a == nullptr) return b;
    if (b == nullptr) return a;
    // Root first.
    std::vector<engine::Node*> pathA = getNodePath(a);
    std::vector<engine::Node*> pathB = getNodePath(b);
    std::reverse(pathA.begin(), pathA.end());
    std::reverse(pathB.begin(), pathB.end());
    std::size_t common = 0;
    while (common < pathA.size() && common < pathB.size() && pathA[common] == pathB[common]) ++common;
    if (common == 0) return nullptr;
    engine::Node* ancestor = pathA[common - 1];
    if (ancestor == a) return b;
    if (ancestor == b) return a;
    // The branches below the common ancestor: the later child is drawn above.
    const std::vector<engine::Node*>& children = ancestor->getChildren();
    const auto indexA = std::find(children.begin(), children.end(), pathA[common]) - children.begin();
    const auto indexB = std::find(children.begin(), children.end(), pathB[common]) - children.begin();
    return indexB < indexA ? a : b;
}

engine::Node* NQTouchableNodeManager::findTouchedNode(engine::Touch* touch, engine::TouchEvent* event) const {
    engine::Node* best = nullptr;
    for (engine::Node* node : m_touchableNodes) {
        if (!NQLayer::isVisibleIncludingParents(node) || !isNodeIncludingChildrenTouched(node, touch, event)) continue;
        // Two candidates in separate trees cannot be ordered: the first found
        // stays rather than losing both.
        if (engine::Node* higher = nodeWithHigherZOrder(node, best)) best = higher;
    }
    return best;
}

void NQTouchableNodeManager::touchMoved(engine::Touch* touch, engine::TouchEvent* event) {
    if (m_swipeableNodes.empty()) return;
    engine::Node* top = findTouchedNode(touch, event);
    // A swipe may end in a node leaving the stage (and the set).
    const std::vector<engine::Node*> nodes(m_swipeableNodes.begin(), m_swipeableNodes.end());
    for (engine::Node* node : nodes) {
        if (m_swipeableNodes.count(node) == 0) continue;
        if (auto* swipeable = dynamic_cast<NQSwipeableNodeInterface*>(node))
            swipeable->touchMoved(touch, event, top == node);
    }
}
