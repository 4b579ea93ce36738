// The layout colour layer: an engine colour layer with layout reactions and
// custom properties, layout class "NQLayerColor".
#pragma once

#include "framework/ccb/CCBDynamicPropertiesLoader.h"
#include "framework/ccb/CcbNode.h"
#include "framework/view/NQObserverNode.h"

#include <engine/ColorLayer.h>
#include <engine/layout/CCBDynamicProperties.h>
#include <engine/layout/NodeLoader.h>

class NQLayerColor : public NQObserverNodeT<engine::ColorLayer>,
                     public CcbNode<NQLayerColor, CCBDynamicPropertiesLoader<engine::ColorLayerLoader>>,
                     public engine::CCBDynamicProperties {
public:
    // Constructed, initialised and autoreleased; null when init fails.
    static NQLayerColor* create();
};
