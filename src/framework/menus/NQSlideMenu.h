// A scrollable row or column of menu items with inertia: the player flicks
// the strip, it glides on with friction, springs back at its ends or wraps
// around (cyclic), clicks its scroll sound as items pass, tints the pressed
// item and tells its delegate which item became active.
//
// Space and units: the menu's own space (origin bottom left, y up), points.
// The items sit in cells of the indent size laid out from the menu's top
// left; shift is the scroll offset along the axis in points, growing when
// the finger moves left (row) or up (column); speed is the shift's change
// per frame. The strip moves one step per frame while no finger is on it.
//
// Touches are taken through the prioritized menu (priority 2000, so 1000 -
// 2000 = -1000 at the dispatcher). GL thread.
#pragma once

#include "framework/menus/NQPrioritizedMenu.h"

#include <engine/Color.h>
#include <engine/Rect.h>
#include <engine/Size.h>

#include <cstdarg>
#include <vector>

namespace engine {
class String;
}

class NQSlideMenuProtocol;

class NQSlideMenu : public NQPrioritizedMenu {
public:
    // Autoreleased menu of the null-terminated list of items (firstItem may
    // be null: an empty menu). indent: the cell of one item (points);
    // contentSize: the visible strip (points). An indent larger than the
    // content size is logged and kept.
    static NQSlideMenu* menuWithItemsIndent(const engine::Size& indent, const engine::Size& contentSize, bool cyclic,
                                            bool vertical, engine::MenuItem* firstItem, ...);
    bool initWithItemsIndent(const engine::Size& indent, const engine::Size& contentSize, bool cyclic, bool vertical,
                             const std::vector<engine::MenuItem*>& items);
    ~NQSlideMenu() override;

    // Settings ---------------------------------------------------------------
    // World points. Touches outside it are refused and drawing is clipped
    // to the menu's origin plus its size; the zero rectangle (the default)
    // takes touches anywhere and draws unclipped.
    void setTouchArea(const engine::Rect& area) { m_touchArea = area; }
    const engine::Rect& getTouchArea() const { return m_touchArea; }
    // The tint of the pressed item's children (150, 150, 200); items that
    // press-colour themselves (NQMenuItemImage) are not tinted.
    const engine::Color3B& getTouchedItemColor() const { return m_touchedItemColor; }
    void setTouchedItemColor(const engine::Color3B& color) { m_touchedItemColor = color; }
    // Points per frame (48) and the loss of speed per frame (0.5).
    void setMaxSpeed(float pointsPerFrame) { m_maxSpeed = pointsPerFrame; }
    void setMovementFriction(float pointsPerFrame) { m_friction = pointsPerFrame; }
    // Whether a touch on the menu but on no item is taken (true).
    bool getMenuTakesTouchOnSurface() const { return m_takesTouchOnSurface; }
    void setMenuTakesTouchOnSurface(bool takes) { m_takesTouchOnSurface = takes; }
    // Not owned; may be null.
    NQSlideMenuProtocol* getTouchDelegate() const { return m_delegate; }
    void setTouchDelegate(NQSlideMenuProtocol* delegate) { m_delegate = delegate; }
    // The sound file played as items pass; retained, may be null.
    engine::String* getScrollSound() const { return m_scrollSound; }
    void setScrollSound(engine::String* sound);

    // Scrolling --------------------------------------------------------------
    float getShift() const { return m_shift; }
    // Moves the strip to shift at once (no wrapping or clamping).
    void setShift(float shift);
    float getSpeed() const { return m_speed; }
    // Ignored during a scripted scroll.
    void setSpeed(float pointsPerFrame);
    // The largest shift of a strip with ends: (lines - visible) * cell
    // length, 0 when everything fits.
    float maxShift() const;
    // Cyclic: wrapped into [0, items * cell length]. With ends: halved while
    // outside [0, maxShift()] (the strip follows the finger at half speed),
    // except in a scripted scroll.
    void addToShift(float distance);
    // Scrolls by distance points over seconds on the frame clock, refusing
    // touches and the spring until it gets there; a cyclic target is
    // wrapped like the shift. Zero distance or zero seconds ends at once.
    // Returns the target shift.
    float scrollBy(float distance, float seconds);
    bool isScriptedScroll() const { return m_scripted; }
    bool isTouching() const { return m_touching; }

    // Items ------------------------------------------------------------------
    // The item the last touch ended on (retained; may be null).
    engine::MenuItem* getActiveItem() const { return m_activeItem; }
    // Places the items again after children were added or removed.
    virtual void arrangeItems();
    // Makes item active, telling the delegate only of the old one's
    // deactivation.
    virtual void setSelectedItem(engine::MenuItem* item);
    // Lets go of the pressed item (its tint removed, never activated).
    virtual void unselectItem();
    // One frame's change of speed: friction (or the scripted scroll's end)
    // and the scroll sound.
    virtual void handleSpeedTick();
    // Places every item for the current shift.
    virtual void arrangeItemsInternally();
    virtual void playScrollSound();

    // Touch ------------------------------------------------------------------
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) override;
    // Leaving the stage ends the touch it was following (no end will come):
    // the press is let go and the strip glides again once back on stage.
    void onExit() override;
    // The per-frame step lasts as long as the menu: a removal with cleanup
    // stops it, so entering the stage again restarts it.
    void onEnter() override;

    void visit(engine::Canvas& canvas, const engine::AffineTransform& parentToWorld) override;
    using engine::Node::visit;

    // Derived proportions (from arrangeItems) --------------------------------
    float cellLength() const { return m_cellLength; } // along the axis
    int itemsPerLine() const { return m_perLine; }
    int lineCount() const { return m_lines; }

    static constexpr float kDefaultMaxSpeed = 48.0f;
    static constexpr float kDefaultFriction = 0.5f;
    static constexpr float kDragCancelFraction = 0.05f;

protected:
    NQSlideMenu() = default;
    // The items of a null-ended argument list, as the variadic creators take them.
    static std::vector<engine::MenuItem*> itemList(engine::MenuItem* first, va_list rest);
    // The per-frame step (skipped while a finger is on the strip).
    void nextState();
    // Outside [0, maxShift()] on a strip with ends: slows a move further
    // out, else pulls back and stops exactly at the end.
    void springMenuBackIfNedded();
    // The pressed item becomes the active one (with the delegate told).
    void changeActiveItemToSelectedItem();
    void tintPressedItem(engine::MenuItem* item, const engine::Color3B& color);

    const engine::Size& indent() const { return m_indent; }
    bool isCyclic() const { return m_cyclic; }
    bool isVertical() const { return m_vertical; }

private:
    void recomputeProportions();

    engine::Size m_indent;
    bool m_vertical = false;
    bool m_cyclic = false;
    float m_shift = 0.0f;
    float m_speed = 0.0f;
    float m_maxSpeed = kDefaultMaxSpeed;
    float m_friction = kDefaultFriction;
    float m_dragCancelFraction = kDragCancelFraction;
    engine::Color3B m_touchedItemColor{150, 150, 200};
    bool m_takesTouchOnSurface = true;
    engine::Rect m_touchArea;
    bool m_touching = false;
    bool m_scripted = false;
    float m_targetShift = 0.0f;
    engine::Point m_touchBeganLocation;        // world points
    engine::MenuItem* m_activeItem = nullptr;  // retained
    engine::String* m_scrollSound = nullptr;   // retained
    NQSlideMenuProtocol* m_delegate = nullptr; // not owned

    // Proportions; never 0 where they divide.
    float m_cellLength = 0.0f;    // L: along the axis
    float m_cellAcross = 0.0f;    // C
    float m_contentAcross = 0.0f; // W
    float m_contentAlong = 0.0f;  // V
    int m_perLine = 1;            // at least 1
    float m_visible = 0.0f;       // V / L, 0 without a cell length
    int m_lines = 0;
    float m_base = 0.0f; // y of the first line's centre
};
