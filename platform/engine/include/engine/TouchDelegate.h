// What a touch receiver implements. The dispatcher serves a delegate either
// one touch at a time ("targeted": began answers whether it claims the
// touch) or with the set of touches of an event ("standard"), depending on
// how it was registered.
#pragma once

#include <vector>

namespace engine {

class Touch;
struct TouchEvent;

class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;

    // Targeted: return true to claim the touch; only a claimer gets its
    // moved, ended and cancelled.
    virtual bool onTouchBegan(Touch* touch, TouchEvent* event) { return false; }
    virtual void onTouchMoved(Touch* touch, TouchEvent* event) {}
    virtual void onTouchEnded(Touch* touch, TouchEvent* event) {}
    virtual void onTouchCancelled(Touch* touch, TouchEvent* event) {}

    // Standard: the touches of the event that no swallowing claimer took.
    // The list is transient.
    virtual void onTouchesBegan(const std::vector<Touch*>& touches, TouchEvent* event) {}
    virtual void onTouchesMoved(const std::vector<Touch*>& touches, TouchEvent* event) {}
    virtual void onTouchesEnded(const std::vector<Touch*>& touches, TouchEvent* event) {}
    virtual void onTouchesCancelled(const std::vector<Touch*>& touches, TouchEvent* event) {}
};

} // namespace engine
