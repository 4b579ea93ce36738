/*
 * Supplies the node's factory; everything else comes from its base classes.
 */
#include "framework/view/NQNode.h"

NQNode* NQNode::create() {
    return engine::createAutoreleased(new NQNode(), [](NQNode& node) { return node.init(); });
}
