// The plain layout node: an engine node with layout reactions and custom
// properties, layout class "NQNode".
#pragma once

#include "framework/ccb/CCBDynamicPropertiesLoader.h"
#include "framework/ccb/CcbNode.h"
#include "framework/view/NQObserverNode.h"

#include <engine/Node.h>
#include <engine/layout/CCBDynamicProperties.h>
#include <engine/layout/NodeLoader.h>

class NQNode : public NQObserverNodeT<engine::Node>,
               public CcbNode<NQNode, CCBDynamicPropertiesLoader<engine::NodeLoader>>,
               public engine::CCBDynamicProperties {
public:
    // Constructed, initialised and autoreleased; null when init fails.
    static NQNode* create();
};
