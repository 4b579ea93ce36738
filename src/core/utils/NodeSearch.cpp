/*
 * Looks through all direct children before descending, so a direct child wins over a deeper match
 * under an earlier sibling.
 */
#include "core/utils/NodeSearch.h"

#include "engine/Node.h"

engine::Node* getFirstChildByTagRecursive(engine::Node* node, int tag) {
    if (!node) return nullptr;
    if (engine::Node* child = node->getChildByTag(tag)) return child;
    for (engine::Node* child : node->getChildren())
        if (engine::Node* found = getFirstChildByTagRecursive(child, tag)) return found;
    return nullptr;
}
