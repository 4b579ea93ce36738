// The menu of layout files, layout class "NQMenu". With the custom property
// "hasDraggableItems" true, the pressed item follows the finger when it is
// a draggable NQMenuItemImageCCB (from its base position, by the finger's
// displacement since the touch began), and a cancelled touch sends it back
// without activating anything. Otherwise it is the engine's menu. GL thread.
#pragma once

#include "framework/ccb/CCBDynamicPropertiesLoader.h"
#include "framework/ccb/CcbNode.h"

#include <engine/Menu.h>
#include <engine/layout/CCBDynamicProperties.h>
#include <engine/layout/WidgetLoaders.h>

class NQMenu : public engine::Menu,
               public CcbNode<NQMenu, CCBDynamicPropertiesLoader<engine::MenuLoader>>,
               public engine::CCBDynamicProperties {
public:
    // Constructed, initialised and autoreleased; null when init fails.
    static NQMenu* create();

    bool hasDraggableItems() const;
    // Sends the pressed item back to its base position (draggable menus).
    void moveToOriginalPosition();

    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) override;

private:
    engine::Point m_touchStart; // where the touch began, in the menu's space
};
