// A node that carries a short list of points set at run time, so that a
// layout timeline can move something between places only known while the
// game runs (from a tool button to the spot on the pet, say). The points are
// kept in the node's parent's space and reach the timelines through the
// dynamic-point source (NQDraggableNodeInterface). GL thread.
#pragma once

#include "framework/ccb/CCBDynamicPropertiesLoader.h"
#include "framework/ccb/CcbNode.h"
#include "framework/touch/NQNodeInterfaces.h"
#include "framework/view/NQObserverNode.h"

#include <engine/Node.h>
#include <engine/Point.h>
#include <engine/layout/CCBDynamicProperties.h>
#include <engine/layout/NodeLoader.h>

#include <vector>

namespace dynamicposition {
// points converted from world space into node's parent's space; empty (and
// logged) when node has no parent.
std::vector<engine::Point> toParentSpace(engine::Node* node, const std::vector<engine::Point>& worldPoints);
} // namespace dynamicposition

template <class T> class NQDynamicPositionNodeT : public NQObserverNodeT<T>, public NQDraggableNodeInterface {
public:
    void onEnterTransitionDidFinish() override {
        NQObserverNodeT<T>::onEnterTransitionDidFinish();
        installDynamicPointSource();
    }

    // The point set last at index (0 first); the zero point outside the list.
    engine::Point getDynamicPoint(int index) override {
        engine::Point point;
        findDynamicPoint(index, point);
        return point;
    }
    void lock() override {}
    void unlock() override {}
    // Replaces the list with points (world space), in their order.
    virtual void setWorldPoints(const std::vector<engine::Point>& points) {
        m_points = dynamicposition::toParentSpace(this, points);
    }
    // False outside the list, and for a node without parent (its points have
    // no space to live in).
    bool findDynamicPoint(int index, engine::Point& out) override {
        if (this->getParent() == nullptr || index < 0 || static_cast<std::size_t>(index) >= m_points.size())
            return false;
        out = m_points[static_cast<std::size_t>(index)];
        return true;
    }
    const std::vector<engine::Point>& getPoints() const { return m_points; }

private:
    std::vector<engine::Point> m_points; // the parent's space
};

class NQDynamicPositionNode : public NQDynamicPositionNodeT<engine::Node>,
                              public CcbNode<NQDynamicPositionNode, CCBDynamicPropertiesLoader<engine::NodeLoader>>,
                              public engine::CCBDynamicProperties {
public:
    static NQDynamicPositionNode* create();
};
