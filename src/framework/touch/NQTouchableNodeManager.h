// The nodes of one screen that want touches, kept by the screen controller
// (by value). Touchable nodes register themselves while they are on the
// stage and leave on their exit, so the sets never hold a node that is off
// the stage; neither set retains its nodes. Swipeable nodes also hear every
// finger move. GL thread.
#pragma once

#include <engine/Node.h>
#include <engine/Touch.h>

#include <set>
#include <vector>

class NQTouchableNodeManager {
public:
    // Registration (a node already there stays once). Tools are logged by
    // their identifier.
    void registerTouchableNode(engine::Node* node);
    void unregisterTouchableNode(engine::Node* node);
    void registerSwipeableNode(engine::Node* node);
    void unregisterSwipeableNode(engine::Node* node);
    bool isTouchableNodeRegistered(engine::Node* node) const { return m_touchableNodes.count(node) != 0; }
    bool isSwipeableNodeRegistered(engine::Node* node) const { return m_swipeableNodes.count(node) != 0; }
    // Registers every node of node's subtree (node first, then each child's
    // subtree in child order) whose "isTouchEnabled" is true.
    void searchForTouchEnabledNodes(engine::Node* node);

    // The top-most registered node under the finger that is visible with all
    // its ancestors; null when none.
    engine::Node* findTouchedNode(engine::Touch* touch, engine::TouchEvent* event) const;
    // Tells every swipeable node of the move and whether it is the top-most
    // node under the finger.
    void touchMoved(engine::Touch* touch, engine::TouchEvent* event);

    // Whether node or any visible descendant is under the finger. A hidden
    // node, tag -1000 or "ignoreTouch" takes its subtree out.
    static bool isNodeIncludingChildrenTouched(engine::Node* node, engine::Touch* touch, engine::TouchEvent* event);
    // The one drawn above the other (a descendant is above its ancestor); the
    // other when one is null; null when they share no ancestor.
    static engine::Node* nodeWithHigherZOrder(engine::Node* a, engine::Node* b);
    // node, its parent, ... up to the root.
    static std::vector<engine::Node*> getNodePath(engine::Node* node);

    static constexpr int kIgnoreTouchTag = -1000;

private:
    std::set<engine::Node*> m_touchableNodes; // not retained; on stage
    std::set<engine::Node*> m_swipeableNodes; // not retained; on stage
};
