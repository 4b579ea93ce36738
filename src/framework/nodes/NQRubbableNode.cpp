/*
 * Logs a rubbing node that has no usable threshold and creates the layout's rubbable node. The log
 * line names the node by position, 0,0 for null.
 */
#include "framework/nodes/NQRubbableNode.h"

#include "core/log/qvLog.h"

namespace rubbable {

void logMissingDistance(engine::Node* node) {
    qvLog(QvLogLevel::Error, "QV",
          "Missing Property: rubbingDistance (a positive integer) on node with position %g,%g\n",
          node ? node->getPosition().x : 0.0, node ? node->getPosition().y : 0.0);
}

} // namespace rubbable

NQRubbableNode* NQRubbableNode::create() {
    return engine::createAutoreleased(new NQRubbableNode(), [](NQRubbableNode& node) { return node.init(); });
}
