/*
 * Tests a touch against a node's content box in the node's own space, so the node's position and
 * scale are already accounted for.
 */
#include "framework/menus/HalcyraMacros.h"

#include <engine/Node.h>
#include <engine/Rect.h>
#include <engine/Touch.h>

namespace HalcyraMacros {

bool _isNodeTouched(const engine::Touch* touch, const engine::Node* node) {
    if (touch == nullptr || node == nullptr) return false;
    const engine::Size& size = node->getContentSize();
    return engine::Rect(0, 0, size.width, size.height).containsPoint(node->convertTouchToNodeSpace(touch));
}

} // namespace HalcyraMacros
