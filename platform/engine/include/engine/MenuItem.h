// A button of a menu: enabled or not, selected while a finger is on it, and
// bound to a target and a callback that activate() calls.
//
// selected(), unselected() and activate() are virtual so that items can add
// their own press looks; an override calls the base to keep the state and
// the callback. The callback gets the item as the sender; the target is not
// retained (it is the object the callback belongs to, usually the owner of
// the layout).
#pragma once

#include "engine/Node.h"

#include <functional>

namespace engine {

class MenuItem : public Node {
public:
    using Callback = std::function<void(Object* sender)>;

    static MenuItem* create();
    static MenuItem* create(Object* target, Callback callback);
    bool init() override;
    bool initWithTarget(Object* target, Callback callback);

    void setTarget(Object* target, Callback callback);
    Object* getTarget() const { return m_target; }
    bool hasCallback() const { return bool(m_callback); }

    virtual void selected() { m_selected = true; }
    virtual void unselected() { m_selected = false; }
    // Calls the callback when the item is enabled.
    virtual void activate();
    bool isSelected() const { return m_selected; }
    bool isEnabled() const { return m_enabled; }
    virtual void setEnabled(bool enabled) { m_enabled = enabled; }

    // The item's area in its parent's space (what a finger must hit).
    Rect rect() const { return boundingBox(); }

private:
    Object* m_target = nullptr; // not retained
    Callback m_callback;
    bool m_selected = false;
    bool m_enabled = true;
};

} // namespace engine
