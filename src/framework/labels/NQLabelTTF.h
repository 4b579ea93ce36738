// The layout TrueType label, layout class "NQLabelTTF": an engine TrueType
// label with custom properties whose "on" properties show payload texts
// (NQLabelHelper.h) in place of the observer's other reactions.
#pragma once

#include "framework/ccb/CCBDynamicPropertiesLoader.h"
#include "framework/ccb/CcbNode.h"
#include "framework/view/NQObserverNode.h"

#include <engine/LabelTTF.h>
#include <engine/layout/CCBDynamicProperties.h>
#include <engine/layout/NodeLoader.h>

class NQLabelTTF : public NQObserverNodeT<engine::LabelTTF>,
                   public CcbNode<NQLabelTTF, CCBDynamicPropertiesLoader<engine::LabelTTFLoader>>,
                   public engine::CCBDynamicProperties {
public:
    // Constructed, initialised (empty text, default face) and autoreleased;
    // null when init fails.
    static NQLabelTTF* create();

    void onNotification(const NQS::NotificationData& data) override;
};
