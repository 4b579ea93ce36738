// A layer of menu items that turns touches into presses.
//
// The menu registers a targeted, swallowing touch delegate with priority
// kDefaultTouchPriority (override registerWithTouches to choose another).
// Began: when the menu and all its ancestors are visible, the first enabled,
// visible item (in reverse drawing order, so the top one) whose rect holds
// the finger is selected and the touch is claimed; with none the touch is
// left to others. Moved: the item under the finger becomes the selected
// one (the old one is unselected; off every item none is selected). Ended:
// the selected item is unselected and then activated. Cancelled: the
// selected item is unselected, never activated.
//
// Placement: the menu fills the window (content size = window size,
// ignoring its anchor) and starts at the window's centre, so items placed
// at (0, 0) sit in the middle of the screen.
#pragma once

#include "engine/Layer.h"

#include <vector>

namespace engine {

class MenuItem;

class Menu : public Layer {
public:
    static constexpr int kDefaultTouchPriority = -128;

    static Menu* create();
    static Menu* createWithItems(const std::vector<MenuItem*>& items);
    bool init() override;
    bool initWithItems(const std::vector<MenuItem*>& items);

    void registerWithTouches() override;
    bool onTouchBegan(Touch* touch, TouchEvent* event) override;
    void onTouchMoved(Touch* touch, TouchEvent* event) override;
    void onTouchEnded(Touch* touch, TouchEvent* event) override;
    void onTouchCancelled(Touch* touch, TouchEvent* event) override;

    // The item being pressed, or null.
    MenuItem* getSelectedItem() const { return m_selected; }
    // True from a claimed began until its ended or cancelled.
    bool isTracking() const { return m_tracking; }
    // Lets go of the pressed item (it is unselected, never activated);
    // the menu keeps following the touch, and ended then activates
    // nothing unless a move selects an item again.
    void releasePress();
    bool isEnabled() const { return m_enabled; }
    // A disabled menu claims no touches.
    void setEnabled(bool enabled) { m_enabled = enabled; }

    // Lays the items out in a column (top to bottom) or a row (left to
    // right) around the menu's origin, padding points apart.
    void alignItemsVertically(float padding = 5);
    void alignItemsHorizontally(float padding = 5);

    // Only menu items may be added; other nodes are refused with a log line.
    void addChild(Node* child, int zOrder, int tag) override;
    using Layer::addChild;
    void removeChild(Node* child, bool cleanup = true) override;
    void onExit() override;

protected:
    // The enabled, visible item under the touch, or null.
    MenuItem* itemForTouch(Touch* touch) const;

private:
    MenuItem* m_selected = nullptr; // one of the children
    bool m_tracking = false;
    bool m_enabled = true;
};

} // namespace engine
