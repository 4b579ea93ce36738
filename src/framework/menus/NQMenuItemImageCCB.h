// The image menu item of layout files, layout class "NQMenuItemImageCCB".
// On top of the engine's image item: it glows while pressed (unless it is
// draggable), runs the timeline "selectedAnimation" and plays the sound
// "selectedSound" on press (each looked up on the item or its nearest
// ancestor that has it), keeps a fully transparent item visible while
// pressed, and can be dragged by an NQMenu with "hasDraggableItems" and
// sent back to where it belongs.
//
// Positions are in the item's parent's space (the menu's), in points.
// GL thread.
#pragma once

#include "framework/ccb/CCBDynamicPropertiesLoader.h"
#include "framework/ccb/CcbNode.h"
#include "framework/glow/NQGlow.h"
#include "framework/view/NQScreenNodeInterfaces.h"

#include <engine/MenuItemImage.h>
#include <engine/layout/CCBDynamicProperties.h>
#include <engine/layout/WidgetLoaders.h>

#include <string>

class NQMenuItemImageCCB : public engine::MenuItemImage,
                           public CcbNode<NQMenuItemImageCCB, CCBDynamicPropertiesLoader<engine::MenuItemImageLoader>>,
                           public engine::CCBDynamicProperties,
                           public NQDraggableItemInterface {
public:
    // Action tag of the move back to the base position.
    static constexpr int kMoveBackTag = 432;
    // Seconds the move back takes.
    static constexpr float kMoveBackSeconds = 0.5f;

    // Constructed, initialised and autoreleased; null when init fails.
    static NQMenuItemImageCCB* create();

    // Dragging ---------------------------------------------------------------
    // Draggable: the item has "dragObjectId", which names what is dragged.
    bool isDraggable() const override;
    std::string getDragObjectId() const;
    // Where the item belongs: its position when it entered the stage.
    const engine::Point& basePosition() const { return m_basePosition; }
    void resetBasePosition() { m_basePosition = getPosition(); }
    // Moves back in 0.5 s and shows the item; a call during the move back
    // does nothing.
    void moveToBasePosition();
    void moveToBasePositionDidFinish() { m_movingBack = false; }
    bool isMovingBack() const { return m_movingBack; }

    // Press looks -----------------------------------------------------------------
    // Fade the glow in over 0.05 s (once while glowing) and out over 0.1 s.
    void glow();
    void unglow();
    bool isGlowing() const { return m_glowing; }
    NQGlow& getGlowEffect() { return m_glow; }

    // Engine item and stage --------------------------------------------------------
    void selected() override;
    void unselected() override;
    void onEnter() override;
    void cleanup() override;

private:
    NQGlow m_glow{this};
    engine::Point m_basePosition;
    bool m_movingBack = false;
    bool m_glowing = false;
    // The opacity when pressed: 0 means the item is a transparent hit area
    // shown only while pressed.
    std::uint8_t m_savedOpacity = 255;
};
