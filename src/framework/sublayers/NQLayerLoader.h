// A placeholder node that loads a layout file into itself, layout class
// "NQLayerLoader": the file of "autoLoad" when its entry transition
// finishes, and for every "on" + notification property the file it names
// when that notification is posted ("unload" empties it). It holds at most
// one loaded layout. Without a screen controller, or when the file cannot
// be read, it logs and keeps what it holds. GL thread.
#pragma once

#include "framework/ccb/CCBDynamicPropertiesLoader.h"
#include "framework/ccb/CcbNode.h"
#include "framework/view/NQObserverNode.h"

#include <engine/Node.h>
#include <engine/layout/CCBDynamicProperties.h>
#include <engine/layout/NodeLoader.h>

#include <string>

class NQLayerLoader : public NQObserverNodeT<engine::Node>,
                      public CcbNode<NQLayerLoader, CCBDynamicPropertiesLoader<engine::NodeLoader>>,
                      public engine::CCBDynamicProperties {
public:
    // Constructed, initialised and autoreleased.
    static NQLayerLoader* create();

    // Replaces its children by the screen's new layer read from file.
    void load(const std::string& file);
    void onNotification(const NQS::NotificationData& data) override;
    void onEnterTransitionDidFinish() override;
};
