// A pressable node that notices a finger rubbing over it: the distance the
// finger travels while this node is the top-most touchable node under it is
// summed in the node's own space (a node scaled by 2 needs twice the screen
// distance), and when the sum reaches "rubbingDistance" the node posts the
// whole node-notification family of "rubbed" and the current touch no
// longer ends in a press. The sum survives an excursion off the node and is
// reset by a rub, a release or a cancel. It counts whichever node claimed
// the touch. A node without a positive "rubbingDistance" is logged on stage
// entry and never rubs. GL thread.
#pragma once

#include "framework/ccb/CCBDynamicPropertiesLoader.h"
#include "framework/ccb/CcbNode.h"
#include "framework/nodes/NQPressableNode.h"

#include <engine/Node.h>
#include <engine/layout/NodeLoader.h>

#include <cmath>

namespace rubbable {
// The line for a missing or non-positive "rubbingDistance".
void logMissingDistance(engine::Node* node);
} // namespace rubbable

template <class T> class NQRubbableNodeT : public NQPressableNodeT<T>, public NQSwipeableNodeInterface {
    using Base = NQPressableNodeT<T>;

public:
    void onEnterTransitionDidFinish() override {
        Base::onEnterTransitionDidFinish();
        m_rubbing = false;
        m_rubbedDistance = 0;
        if (NQViewController* controller = this->getViewController()) controller->registerSwipeableNode(this);
        m_rubbingDistance = this->hasProperty("rubbingDistance") ? this->getIntProperty("rubbingDistance") : 0;
        if (m_rubbingDistance <= 0) rubbable::logMissingDistance(this);
    }
    void onExit() override {
        Base::onExit();
        if (NQViewController* controller = this->getViewController()) controller->unregisterSwipeableNode(this);
    }

    // The pressable node's answer; rubbing starts from here at once, so the
    // first move counts from where the finger came down (not from a point
    // left over from an earlier touch).
    virtual bool touchBegan(engine::Touch* touch, engine::TouchEvent* event, bool) {
        const bool answer = Base::touchBegan(touch, event);
        m_rubbing = true;
        m_rubbedDistance = 0;
        if (touch != nullptr) m_lastPoint = this->convertTouchToNodeSpace(touch);
        return answer;
    }
    using Base::touchBegan;
    using Base::touchMoved;

    // Every finger move on the screen (from the touchable-node manager).
    void touchMoved(engine::Touch* touch, engine::TouchEvent*, bool inside) override {
        if (touch == nullptr) return;
        if (inside != m_rubbing) {
            m_rubbing = inside;
            if (inside) m_lastPoint = this->convertTouchToNodeSpace(touch);
            return;
        }
        if (!m_rubbing) return;
        const engine::Point p = this->convertTouchToNodeSpace(touch);
        m_rubbedDistance += std::hypot(p.x - m_lastPoint.x, p.y - m_lastPoint.y);
        m_lastPoint = p;
        if (m_rubbingDistance > 0 && m_rubbedDistance >= static_cast<float>(m_rubbingDistance)) {
            m_rubbedDistance = 0;
            this->untouch();
            this->postNotifications("rubbed", nullptr, nullptr);
        }
    }
    void touchEnded(engine::Touch* touch, engine::TouchEvent* event) override {
        m_rubbing = false;
        m_rubbedDistance = 0;
        Base::touchEnded(touch, event);
    }
    // A cancelled touch ends without a press or a handler call.
    void touchCancelled(engine::Touch* touch, engine::TouchEvent* event) override {
        m_rubbing = false;
        m_rubbedDistance = 0;
        Base::touchCancelled(touch, event);
    }

    bool isRubbing() const { return m_rubbing; }
    float getRubbedDistance() const { return m_rubbedDistance; } // the node's own space
    int getRubbingDistance() const { return m_rubbingDistance; }

private:
    bool m_rubbing = false;
    float m_rubbedDistance = 0; // the node's own space
    int m_rubbingDistance = 0;  // the threshold; 0 or less: never rubs
    engine::Point m_lastPoint;  // the node's own space
};

class NQRubbableNode : public NQRubbableNodeT<engine::Node>,
                       public CcbNode<NQRubbableNode, CCBDynamicPropertiesLoader<engine::NodeLoader>> {
public:
    static NQRubbableNode* create();
};
