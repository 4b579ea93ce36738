/*
 * Converts world points once, when they are set, so the stored points keep their place relative to
 * the parent if it moves or scales later.
 */
#include "framework/nodes/NQDynamicPositionNode.h"

#include "core/log/qvLog.h"

namespace dynamicposition {

std::vector<engine::Point> toParentSpace(engine::Node* node, const std::vector<engine::Point>& worldPoints) {
    std::vector<engine::Point> points;
    engine::Node* parent = node != nullptr ? node->getParent() : nullptr;
    // setWorldPoints assigns the result to its list, so calling it before the node has a parent
    // also discards the points held until then.
    if (parent == nullptr) {
        qvLog(QvLogLevel::Error, "QV",
              "NQDynamicPositionNode: setWorldPoints on a node without parent; no points kept\n");
        return points;
    }
    for (const engine::Point& world : worldPoints) points.push_back(parent->convertToNodeSpace(world));
    return points;
}

} // namespace dynamicposition

NQDynamicPositionNode* NQDynamicPositionNode::create() {
    return engine::createAutoreleased(new NQDynamicPositionNode(),
                                      [](NQDynamicPositionNode& node) { return node.init(); });
}
