/*
 * Turns a press carried above the strip into a drag reported to the drag delegate, and leaves
 * other movement to NQSlideMenu. The first move above the top takes the pressed item into
 * m_draggedItem with a reference of its own; later moves there report that item. The touch's end
 * or cancel clears the field, tells the delegate and drops the reference.
 */
#include "framework/menus/DraggableItemSlideMenu.h"

#include "framework/menus/HalcyraMacros.h"
#include "shell/gestures/CCGestureRecognizer.h"

#include <engine/MenuItem.h>
#include <engine/Touch.h>

#include <cstdarg>
#include <vector>

DraggableItemSlideMenu* DraggableItemSlideMenu::menuWithItemsIndent(const engine::Size& indent,
                                                                    const engine::Size& contentSize, bool cyclic,
                                                                    bool vertical, engine::MenuItem* firstItem, ...) {
    va_list rest;
    va_start(rest, firstItem);
    const std::vector<engine::MenuItem*> items = itemList(firstItem, rest);
    va_end(rest);
    return engine::createAutoreleased(new DraggableItemSlideMenu, [&](DraggableItemSlideMenu& menu) {
        return menu.initWithItemsIndent(indent, contentSize, cyclic, vertical, items);
    });
}

DraggableItemSlideMenu::~DraggableItemSlideMenu() {
    engine::safeRelease(m_draggedItem);
    // Only a recognizer that already exists matters here; identifier 0 stands for none and is
    // skipped.
    if (qvServices::CCGestureRecognizer* recognizer = qvServices::CCGestureRecognizer::existingInstance()) {
        for (unsigned long id : {m_tapRecognizer, m_panRecognizer, m_pinchRecognizer})
            if (id != 0) recognizer->removeRecognizer(static_cast<long>(id), false);
    }
}

void DraggableItemSlideMenu::itemSelected(engine::MenuItem* item) {
    if (m_dragDelegate != nullptr) m_dragDelegate->itemSelected(item);
}

void DraggableItemSlideMenu::onTouchMoved(engine::Touch* touch, engine::TouchEvent* event) {
    const bool aboveMenu = convertTouchToNodeSpace(touch).y > boundingBox().size.height;
    if (!HalcyraMacros::_isNodeTouched(touch, this) && m_dragDelegate != nullptr && aboveMenu) {
        engine::MenuItem* pressed = getSelectedItem();
        if (pressed != nullptr && m_draggedItem == nullptr) {
            // Retained before the menu lets go of its selection; from here on m_draggedItem is
            // what marks the drag as running.
            engine::assignRetained(m_draggedItem, pressed);
            unselectItem();
            m_dragDelegate->dragStarted(m_draggedItem, touch);
        } else if (m_draggedItem != nullptr) {
            m_dragDelegate->dragMoved(m_draggedItem, touch);
        }
        return;
    }
    NQSlideMenu::onTouchMoved(touch, event);
}

void DraggableItemSlideMenu::onTouchEnded(engine::Touch* touch, engine::TouchEvent* event) {
    // The base handling or the delegate may release the menu, so it keeps itself alive until the
    // last line.
    retain();
    NQSlideMenu::onTouchEnded(touch, event);
    if (engine::MenuItem* dragged = m_draggedItem) {
        // Cleared before the delegate runs, so that the destructor or a nested call cannot release
        // the same reference again.
        m_draggedItem = nullptr;
        if (m_dragDelegate != nullptr) m_dragDelegate->dragEnded(dragged, touch);
        dragged->release();
    }
    release();
}

void DraggableItemSlideMenu::onTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) {
    if (engine::MenuItem* dragged = m_draggedItem) {
        m_draggedItem = nullptr;
        if (m_dragDelegate != nullptr) m_dragDelegate->dragCancelled(touch, event);
        dragged->release();
    }
    NQSlideMenu::onTouchCancelled(touch, event);
}
