#pragma once

namespace engine {
class Node;
}

// The node's direct child with the tag, else the first match depth first
// through the children in order; null when none (or for a null node).
engine::Node* getFirstChildByTagRecursive(engine::Node* node, int tag);
