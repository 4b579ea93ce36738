// The layout nine-patch sprite: an engine nine-patch sprite with layout
// reactions and custom properties, layout class "NQScale9Sprite". Edit boxes
// find their backgrounds among these by their "usage" property.
#pragma once

#include "framework/ccb/CCBDynamicPropertiesLoader.h"
#include "framework/ccb/CcbNode.h"
#include "framework/view/NQObserverNode.h"

#include <engine/NinePatchSprite.h>
#include <engine/layout/CCBDynamicProperties.h>
#include <engine/layout/WidgetLoaders.h>

class NQScale9Sprite : public NQObserverNodeT<engine::NinePatchSprite>,
                       public CcbNode<NQScale9Sprite, CCBDynamicPropertiesLoader<engine::NinePatchSpriteLoader>>,
                       public engine::CCBDynamicProperties {
public:
    // Constructed, initialised (without a picture; the layout sets it) and
    // autoreleased; null when init fails.
    static NQScale9Sprite* create();
};
