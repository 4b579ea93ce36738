// A placeholder node that loads the layout file of its "ccbFilename"
// property into itself on request, layout class "NQDynamicLayer". It holds
// at most one loaded layer. Without a screen controller, or when the file
// cannot be read, load logs and leaves it as it is. GL thread.
#pragma once

#include "framework/ccb/CCBDynamicPropertiesLoader.h"
#include "framework/ccb/CcbNode.h"

#include <engine/Node.h>
#include <engine/layout/CCBDynamicProperties.h>
#include <engine/layout/NodeLoader.h>

class NQDynamicLayer : public engine::Node,
                       public CcbNode<NQDynamicLayer, CCBDynamicPropertiesLoader<engine::NodeLoader>>,
                       public engine::CCBDynamicProperties {
public:
    // Constructed, initialised and autoreleased; null when init fails.
    static NQDynamicLayer* create();
    ~NQDynamicLayer() override;

    bool init() override;
    // Nothing while a layer is loaded.
    void load();
    // Removes the loaded layer (with cleanup) and forgets it.
    void unload();
    // The loaded layer; null when none.
    engine::Node* getDynamicLayer() const { return m_dynamicLayer; }

private:
    engine::Node* m_dynamicLayer = nullptr; // retained; a child while loaded
};
