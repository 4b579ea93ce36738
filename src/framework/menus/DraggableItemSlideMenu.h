// A sliding menu whose items can be dragged out of the strip into the scene:
// a press carried above the top of the menu becomes a drag that the drag
// delegate follows (drag started, moved, then ended or cancelled). Inside
// the menu it scrolls like any sliding menu.
//
// It is also a gesture listener that keeps the listener's default bodies;
// the recognizers it holds (tap, pan, pinch identifiers) are removed from
// the process-wide recognizer when it is destroyed. GL thread.
#pragma once

#include "framework/menus/NQSlideMenu.h"
#include "shell/gestures/CCGestureListener.h"

namespace engine {
class Touch;
struct TouchEvent;
} // namespace engine

// Told of the drags out of a DraggableItemSlideMenu. The item is one of the
// menu's items, alive during the call; the touch is the dragging finger.
class DraggableItemSlideMenuDelegate {
public:
    virtual ~DraggableItemSlideMenuDelegate() = default;
    virtual void dragStarted(engine::MenuItem* item, engine::Touch* touch) {}
    virtual void dragMoved(engine::MenuItem* item, engine::Touch* touch) {}
    virtual void dragEnded(engine::MenuItem* item, engine::Touch* touch) {}
    virtual void dragCancelled(engine::Touch* touch, engine::TouchEvent* event) {}
    virtual void itemSelected(engine::MenuItem* item) {}
};

class DraggableItemSlideMenu : public NQSlideMenu, public qvServices::CCGestureListener {
public:
    // As NQSlideMenu::menuWithItemsIndent.
    static DraggableItemSlideMenu* menuWithItemsIndent(const engine::Size& indent, const engine::Size& contentSize,
                                                       bool cyclic, bool vertical, engine::MenuItem* firstItem, ...);
    ~DraggableItemSlideMenu() override;

    // Not owned; may be null (then nothing is dragged).
    DraggableItemSlideMenuDelegate* getDragDelegate() const { return m_dragDelegate; }
    void setDragDelegate(DraggableItemSlideMenuDelegate* delegate) { m_dragDelegate = delegate; }
    // The item being dragged (retained), or null.
    engine::MenuItem* getDraggedItem() const { return m_draggedItem; }

    // Passes item on to the drag delegate's itemSelected.
    void itemSelected(engine::MenuItem* item);

    void onTouchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) override;

protected:
    DraggableItemSlideMenu() = default;

private:
    engine::MenuItem* m_draggedItem = nullptr;                // retained
    DraggableItemSlideMenuDelegate* m_dragDelegate = nullptr; // not owned
};
