// The root view of screen layouts: NQLayerViewT over a class T is an NQLayer
// with layout reactions, custom properties ("backgroundMusic",
// "backgroundMusicVolume", "enableMultiTouch" and the "on" reactions) and a
// layout loader over the engine layer loader. NQLayerView is the layout
// class "NQLayerView"; other root views (the developer screen's) are further
// instances.
#pragma once

#include "framework/ccb/CCBDynamicPropertiesLoader.h"
#include "framework/ccb/CcbNode.h"
#include "framework/view/NQLayer.h"
#include "framework/view/NQObserverNode.h"

#include <engine/layout/CCBDynamicProperties.h>
#include <engine/layout/NodeLoader.h>

template <class T>
class NQLayerViewT : public NQObserverNodeT<NQLayer>,
                     public CcbNode<T, CCBDynamicPropertiesLoader<engine::LayerLoader>>,
                     public engine::CCBDynamicProperties {
public:
    // Constructed, initialised and autoreleased; null when init fails.
    static T* create() {
        return engine::createAutoreleased(new T(), [](T& view) { return view.init(); });
    }
};

class NQLayerView : public NQLayerViewT<NQLayerView> {};
