// What the screen's touch dispatch and the timelines see of the framework's
// nodes: pure interfaces, no data. A node takes part in touch dispatch
// through NQTouchableNodeInterface (tools add their identifier), hears every
// finger move through NQSwipeableNodeInterface, exposes run-time points to
// timelines through NQDraggableNodeInterface, and objects that want to hear
// of every touch landing on a registered node implement
// NQNodeTouchObserverInterface. Touches are in the engine's world points
// (y up). GL thread.
#pragma once

#include <engine/Point.h>
#include <engine/Touch.h>

#include <string>

namespace engine {
class Node;
}

class NQTouchableNodeInterface {
public:
    virtual ~NQTouchableNodeInterface() = default;
    // True claims the touch: its moves and its end come to this node.
    virtual bool touchBegan(engine::Touch* touch, engine::TouchEvent* event) = 0;
    virtual void touchMoved(engine::Touch* touch, engine::TouchEvent* event) = 0;
    virtual void touchEnded(engine::Touch* touch, engine::TouchEvent* event) = 0;
    virtual void touchCancelled(engine::Touch* touch, engine::TouchEvent* event) = 0;
};

class NQTouchableToolInterface : public NQTouchableNodeInterface {
public:
    virtual std::string getToolId() = 0;
    virtual bool isCategory() = 0;
    // The current touch must no longer end in a press.
    virtual void untouch() = 0;
};

class NQSwipeableNodeInterface {
public:
    virtual ~NQSwipeableNodeInterface() = default;
    // Every finger move on the screen; inside: this node is the top-most
    // touchable node under the finger at this move.
    virtual void touchMoved(engine::Touch* touch, engine::TouchEvent* event, bool inside) = 0;
};

// Marker base: nodes whose timelines stop when another one would collide.
class NQAutoStopCollidingActions {
public:
    virtual ~NQAutoStopCollidingActions() = default;
};

class NQDraggableNodeInterface : public NQAutoStopCollidingActions {
public:
    // A run-time point in the node's parent's space.
    virtual engine::Point getDynamicPoint(int index) = 0;
    virtual void lock() = 0;
    virtual void unlock() = 0;
    // What the timelines ask: false when the node has no such point (the
    // timeline then keeps its written value).
    virtual bool findDynamicPoint(int index, engine::Point& out) {
        out = getDynamicPoint(index);
        return true;
    }
};

class NQNodeTouchObserverInterface {
public:
    virtual ~NQNodeTouchObserverInterface() = default;
    // node: the top-most registered node under the finger. True claims the
    // touch for the screen (it is swallowed).
    virtual bool nodeTouchBegan(engine::Node* node, engine::Touch* touch, engine::TouchEvent* event) = 0;
    virtual void nodeTouchMoved(engine::Node* node, engine::Touch* touch, engine::TouchEvent* event) = 0;
    virtual void nodeTouchEnded(engine::Node* node, engine::Touch* touch, engine::TouchEvent* event) = 0;
    virtual void nodeTouchCancelled(engine::Node* node, engine::Touch* touch, engine::TouchEvent* event) = 0;
};

// Installs, once per engine reset, the timelines' source of dynamic points:
// a node that is an NQDraggableNodeInterface answers findDynamicPoint.
void installDynamicPointSource();
