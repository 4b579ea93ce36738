// Small node helpers shared by the sliding menus.
#pragma once

namespace engine {
class Node;
class Touch;
} // namespace engine

namespace HalcyraMacros {

// True when the touch's location, converted into node's space, lies inside
// (0, 0, content width, content height), edges included. False for nulls.
bool _isNodeTouched(const engine::Touch* touch, const engine::Node* node);

} // namespace HalcyraMacros
