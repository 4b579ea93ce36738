/*
 * Lets the pressed item of a menu follow the finger. The touch's start is stored in the menu's
 * space, each move places the item at its base position plus the finger's displacement, and a
 * cancel puts it back before the engine's menu handles it.
 */
#include "framework/menus/NQMenu.h"

#include "framework/menus/NQMenuItemImageCCB.h"

#include <engine/Touch.h>

NQMenu* NQMenu::create() {
    return engine::createAutoreleased(new NQMenu(), [](NQMenu& menu) { return menu.init(); });
}

bool NQMenu::hasDraggableItems() const { return getBoolProperty("hasDraggableItems"); }

void NQMenu::moveToOriginalPosition() {
    if (!hasDraggableItems()) return;
    if (auto* item = dynamic_cast<NQMenuItemImageCCB*>(getSelectedItem())) item->moveToBasePosition();
}

bool NQMenu::onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) {
    const bool claimed = engine::Menu::onTouchBegan(touch, event);
    // Read after the base call, which is what selects the item under the finger.
    if (hasDraggableItems() && getSelectedItem() != nullptr) m_touchStart = convertTouchToNodeSpace(touch);
    return claimed;
}

void NQMenu::onTouchMoved(engine::Touch* touch, engine::TouchEvent* event) {
    if (!hasDraggableItems() || getSelectedItem() == nullptr) {
        engine::Menu::onTouchMoved(touch, event);
        return;
    }
    // While an item is pressed it keeps the press, wherever the finger goes.
    auto* item = dynamic_cast<NQMenuItemImageCCB*>(getSelectedItem());
    if (item == nullptr || !item->isDraggable()) return;
    const engine::Point at = convertTouchToNodeSpace(touch);
    const engine::Point& base = item->basePosition();
    // Counted from the base, not the last position, so moves do not add up errors: base (100, 50),
    // start (10, 10) and finger (30, 5) give (120, 45).
    item->setPosition(base.x + (at.x - m_touchStart.x), base.y + (at.y - m_touchStart.y));
}

void NQMenu::onTouchEnded(engine::Touch* touch, engine::TouchEvent* event) { engine::Menu::onTouchEnded(touch, event); }

void NQMenu::onTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) {
    // A cancelled touch is no press: the dragged item goes back and nothing
    // is activated.
    moveToOriginalPosition();
    // Comes last because moveToOriginalPosition needs the item still selected.
    engine::Menu::onTouchCancelled(touch, event);
}
