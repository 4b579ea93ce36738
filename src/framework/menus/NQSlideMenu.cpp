/*
 * Lays items out in lines on a strip and scrolls them through one number, the shift, which drags,
 * coasting and scripted scrolls all change. Each frame nextState() applies the speed, springs a
 * strip that does not wrap back inside its ends, and places the items again if the shift changed.
 * While a touch is held it pauses, and onTouchMoved() drives the shift instead. A scripted scroll
 * refuses new touches and outside speed changes until it ends. The pressed item is the engine
 * menu's; the active item is retained here, and the delegate hears of changes to it.
 */
#include "framework/menus/NQSlideMenu.h"

#include "core/log/qvLog.h"
#include "framework/menus/NQMenuItemImage.h"
#include "framework/menus/NQSlideMenuProtocol.h"
#include "nqs/services/QVSimpleAudioEngine.h"

#include <engine/Canvas.h>
#include <engine/Director.h>
#include <engine/MenuItem.h>
#include <engine/String.h>
#include <engine/Touch.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>

namespace {
const char* const kNextStateKey = "NQSlideMenu.nextState";

int signOf(float value) { return (value > 0.0f) - (value < 0.0f); }

// The share of length that distance is; any distance over a zero length is
// past every share.
float shareOf(float distance, float length) {
    distance = std::fabs(distance);
    if (length > 0.0f) return distance / length;
    return distance > 0.0f ? INFINITY : 0.0f;
}
} // namespace

NQSlideMenu* NQSlideMenu::menuWithItemsIndent(const engine::Size& indent, const engine::Size& contentSize, bool cyclic,
                                              bool vertical, engine::MenuItem* firstItem, ...) {
    va_list rest;
    va_start(rest, firstItem);
    const std::vector<engine::MenuItem*> items = itemList(firstItem, rest);
    va_end(rest);
    return engine::createAutoreleased(new NQSlideMenu, [&](NQSlideMenu& menu) {
        return menu.initWithItemsIndent(indent, contentSize, cyclic, vertical, items);
    });
}

std::vector<engine::MenuItem*> NQSlideMenu::itemList(engine::MenuItem* first, va_list rest) {
    std::vector<engine::MenuItem*> items;
    // The list ends at the first null, so a caller must close it with a null pointer. A null first
    // item gives an empty menu.
    for (engine::MenuItem* item = first; item != nullptr; item = va_arg(rest, engine::MenuItem*)) items.push_back(item);
    return items;
}

bool NQSlideMenu::initWithItemsIndent(const engine::Size& indent, const engine::Size& contentSize, bool cyclic,
                                      bool vertical, const std::vector<engine::MenuItem*>& items) {
    // This also sets the touch priority back to its default, so an owner changes the priority only
    // after this call.
    if (!initWithItems(items)) return false;
    if (indent.width > contentSize.width || indent.height > contentSize.height)
        qvLog(QvLogLevel::Error, "QV", "indent cannot be larger than content size!");
    setContentSize(contentSize);
    m_indent = indent;
    m_cyclic = cyclic;
    m_vertical = vertical;
    m_shift = 0.0f;
    m_speed = 0.0f;
    m_maxSpeed = kDefaultMaxSpeed;
    m_friction = kDefaultFriction;
    m_dragCancelFraction = kDragCancelFraction;
    m_touchedItemColor = engine::Color3B(150, 150, 200);
    m_takesTouchOnSurface = true;
    m_touchArea = engine::Rect();
    recomputeProportions();
    if (!items.empty()) arrangeItems();
    schedule(
        kNextStateKey, [this](float) { nextState(); }, 0.0f);
    return true;
}

NQSlideMenu::~NQSlideMenu() {
    // The scheduled lambda holds a plain this pointer and must not run once the menu is gone.
    unscheduleAllSelectors();
    engine::safeRelease(m_scrollSound);
    engine::safeRelease(m_activeItem);
}

void NQSlideMenu::setScrollSound(engine::String* sound) { engine::assignRetained(m_scrollSound, sound); }

// The value is taken as it is, neither wrapped nor limited to maxShift().
void NQSlideMenu::setShift(float shift) {
    m_shift = shift;
    arrangeItemsInternally();
}

void NQSlideMenu::setSpeed(float pointsPerFrame) {
    // During a scripted scroll the speed is the step worked out by scrollBy(), so other values are
    // ignored.
    if (!m_scripted) m_speed = pointsPerFrame;
}

// Proportions ------------------------------------------------------------------

void NQSlideMenu::recomputeProportions() {
    const engine::Size& content = getContentSize();
    // Along is the direction of scrolling, across the direction in which the items of one line sit
    // side by side.
    m_cellLength = m_vertical ? m_indent.height : m_indent.width;
    m_cellAcross = m_vertical ? m_indent.width : m_indent.height;
    m_contentAcross = m_vertical ? content.width : content.height;
    m_contentAlong = m_vertical ? content.height : content.width;
    // A strip narrower than one cell still shows one item per line.
    m_perLine = m_cellAcross > 0.0f ? std::max(1, static_cast<int>(m_contentAcross / m_cellAcross)) : 1;
    // A content length of 350 with cells of 100 shows 3.5 lines.
    m_visible = m_cellLength > 0.0f ? m_contentAlong / m_cellLength : 0.0f;
    const int items = static_cast<int>(getChildrenCount());
    // Rounds up, so a partly filled line counts: 7 items at 3 per line make (7 + 2) / 3 = 3 lines.
    m_lines = (items + m_perLine - 1) / m_perLine;
    m_base = m_indent.height > 0.0f ? content.height - m_indent.height / 2 : 0.0f;
}

float NQSlideMenu::maxShift() const {
    // 10 lines with 3.5 visible and cells of 100 can shift by 650. When all lines fit, the limit
    // is 0.
    return static_cast<float>(m_lines) > m_visible ? (static_cast<float>(m_lines) - m_visible) * m_cellLength : 0.0f;
}

void NQSlideMenu::arrangeItems() {
    // The engine keeps the children sorted by z order and arrival.
    recomputeProportions();
    arrangeItemsInternally();
}

void NQSlideMenu::arrangeItemsInternally() {
    const std::vector<engine::Node*>& children = getChildren();
    const int count = static_cast<int>(children.size());
    if (count == 0) return;
    int firstLine = 0;
    if (m_cyclic && m_cellLength > 0.0f) firstLine = static_cast<int>(m_shift / m_cellLength - 0.5f);
    for (int i = firstLine; i < firstLine + m_lines; ++i) {
        const float pos = static_cast<float>(i) * m_cellLength - m_shift;
        // A line before the first (a negative shift) wraps like any other.
        const int lineStart = ((i * m_perLine) % count + count) % count;
        for (int j = 0; j < m_perLine; ++j) {
            const int k = lineStart + j;
            // The last line may have fewer items than the others.
            if (k >= count) break;
            const float across = static_cast<float>(j) * m_cellAcross;
            // A growing shift moves a vertical strip up and a horizontal one to the left.
            if (m_vertical)
                children[k]->setPosition(m_indent.width / 2 + across, m_base - pos);
            else
                children[k]->setPosition(m_indent.width / 2 + pos, m_base - across);
        }
    }
}

void NQSlideMenu::addToShift(float distance) {
    if (m_cyclic) {
        // Keeps the shift within 0 to total. With a total of 500, 480 + 50 becomes 30, and 10 - 30
        // becomes 480.
        const float total = static_cast<float>(getChildrenCount()) * m_cellLength;
        m_shift += distance;
        if (total <= 0.0f) {
            m_shift = 0.0f;
        } else if (m_shift > total) {
            m_shift = std::fmod(m_shift, total);
        } else if (m_shift < 0.0f) {
            m_shift = std::fmod(m_shift, total) + total;
        }
        return;
    }
    // Beyond an end the strip follows at half the distance. Scripted steps stay whole, because
    // their size was worked out to arrive in time.
    if (!m_scripted && (m_shift < 0.0f || m_shift > maxShift())) distance /= 2;
    m_shift += distance;
}

float NQSlideMenu::scrollBy(float distance, float seconds) {
    float target = m_shift + distance;
    if (m_cyclic) {
        // The shift never leaves [0, total], so an unwrapped target would
        // never be reached.
        const float total = static_cast<float>(getChildrenCount()) * m_cellLength;
        if (total <= 0.0f)
            target = 0.0f;
        else if (target > total)
            target = std::fmod(target, total);
        else if (target < 0.0f)
            target = std::fmod(target, total) + total;
    }
    // Without wrapping the target is not limited, so a scroll past an end springs back once it has
    // finished.
    m_targetShift = target;
    const double interval = engine::Director::instance().getAnimationInterval();
    if (distance == 0.0f || seconds <= 0.0f || interval <= 0.0) {
        m_scripted = false;
        m_speed = 0.0f;
        m_shift = target;
        arrangeItemsInternally();
        return target;
    }
    // 300 points in 0.5 s at 60 frames a second take 30 frames, so the speed is 10 points per
    // frame. Its sign comes from the distance, not from the wrapped target.
    m_speed = static_cast<float>(distance / (seconds / interval));
    m_scripted = true;
    return target;
}

// Frames -------------------------------------------------------------------------

void NQSlideMenu::nextState() {
    if (m_touching) return;
    const float before = m_shift;
    if (m_speed != 0.0f) {
        // The tick runs before the shift moves, so friction, snapping or arrival already count for
        // this frame's step.
        handleSpeedTick();
        addToShift(m_speed);
    }
    if (!m_cyclic && !m_scripted) springMenuBackIfNedded();
    if (m_shift != before) arrangeItemsInternally();
}

void NQSlideMenu::handleSpeedTick() {
    if (m_scripted) {
        // Lands when the next step would reach or pass the target: from 95 at speed 10 towards 100
        // the sign changes, so the shift is set to exactly 100. Speed 0 then makes the
        // addToShift() that follows add nothing.
        if (m_speed != 0.0f && signOf(m_shift + m_speed - m_targetShift) == signOf(m_shift - m_targetShift)) return;
        m_scripted = false;
        m_speed = 0.0f;
        m_shift = m_targetShift;
        return;
    }
    if (m_speed > m_friction)
        m_speed -= m_friction;
    else if (m_speed < -m_friction)
        m_speed += m_friction;
    else
        m_speed = 0.0f;
    if (m_cellLength <= 0.0f) return;
    // r is the distance from the middle of the current cell. With cells of 100, shift 145 gives
    // -5, and a speed of 8 takes it to 3, so the sound plays.
    const float r = m_shift - std::trunc(m_shift / m_cellLength) * m_cellLength - m_cellLength / 2;
    // The coming step passes the middle of a cell.
    if (signOf(r + m_speed) != signOf(r) || (m_speed == 0.0f && r == 0.0f)) playScrollSound();
}

void NQSlideMenu::springMenuBackIfNedded() {
    const float limit = maxShift();
    if (m_shift >= 0.0f && m_shift <= limit) return;
    if (m_speed != 0.0f && signOf(m_speed) == signOf(m_shift)) {
        // Still moving further out: brake.
        m_speed /= 1.5f;
        if (std::fabs(m_speed) < 1.0f) m_speed = 0.0f;
        return;
    }
    // Halves the speed when half a step would already bring the strip back inside, which softens
    // the return.
    const float half = m_shift + m_speed / 2;
    if (half > 0.0f && half < limit) m_speed /= 2;
    // The tests use half the speed because addToShift() halves steps beyond an end. From -3 at
    // rest, -3 + 5 / 2 = -0.5 is close enough and the shift becomes 0; from -40 the pull goes on.
    // Friction is added on top because the next handleSpeedTick() takes it off again.
    if (m_shift < 0.0f) {
        m_speed += 5.0f;
        if (m_shift + m_speed / 2 > -1.0f) {
            m_shift = 0.0f;
            m_speed = 0.0f;
        } else {
            m_speed += m_friction;
        }
    } else {
        m_speed -= 5.0f;
        if (m_shift + m_speed / 2 < limit + 1.0f) {
            m_shift = limit;
            m_speed = 0.0f;
        } else {
            m_speed -= m_friction;
        }
    }
}

void NQSlideMenu::playScrollSound() {
    if (m_scrollSound == nullptr) return;
    qvSimpleAudioEngine::QVSimpleAudioEngine::sharedEngine()->playEffect(m_scrollSound->text(), 1, "-1");
}

// Items --------------------------------------------------------------------------

void NQSlideMenu::tintPressedItem(engine::MenuItem* item, const engine::Color3B& color) {
    // Items that colour themselves while pressed keep their own look.
    if (item == nullptr || dynamic_cast<NQMenuItemImage*>(item) != nullptr) return;
    // Only direct children are coloured. A release sets them to white, not to a saved colour.
    for (engine::Node* child : item->getChildren()) child->setColor(color);
}

void NQSlideMenu::unselectItem() {
    engine::MenuItem* item = getSelectedItem();
    if (item == nullptr) return;
    // The tint comes off first, while the item is still known as the pressed one.
    tintPressedItem(item, engine::Color3B(255, 255, 255));
    releasePress();
}

void NQSlideMenu::changeActiveItemToSelectedItem() {
    engine::MenuItem* pressed = getSelectedItem();
    // Pressing the active item again, or a disabled one, tells the delegate nothing.
    if (pressed == nullptr || pressed == m_activeItem || !pressed->isEnabled()) return;
    // The old item's children are reported before the new one's, so the delegate never sees two
    // items active at once.
    if (m_activeItem != nullptr && m_delegate != nullptr)
        for (engine::Node* child : m_activeItem->getChildren()) m_delegate->informItemDeactivated(child, this);
    engine::assignRetained(m_activeItem, pressed);
    if (m_delegate != nullptr)
        for (engine::Node* child : pressed->getChildren()) m_delegate->informItemActivated(child, this);
}

// Unlike a press, this reports only the deactivation. Null leaves no item active.
void NQSlideMenu::setSelectedItem(engine::MenuItem* item) {
    if (m_activeItem != nullptr && m_delegate != nullptr)
        for (engine::Node* child : m_activeItem->getChildren()) m_delegate->informItemDeactivated(child, this);
    engine::assignRetained(m_activeItem, item);
}

// Touch --------------------------------------------------------------------------

bool NQSlideMenu::onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) {
    const engine::Point location = touch->getLocation();
    m_touchBeganLocation = location;
    if (m_scripted) return false;
    // An empty touch area sets no limit; otherwise the raw touch location is tested, not one
    // converted to the menu's space.
    if (m_touchArea != engine::Rect() && !m_touchArea.containsPoint(location)) return false;
    if (!NQPrioritizedMenu::onTouchBegan(touch, event)) {
        if (!m_takesTouchOnSurface || !isEnabled() || !isRunning()) return false;
        // A hidden strip takes no touches on its surface either.
        for (const engine::Node* node = this; node != nullptr; node = node->getParent())
            if (!node->isVisible()) return false;
        const engine::Size& size = getContentSize();
        if (!engine::Rect(0, 0, size.width, size.height).containsPoint(convertToNodeSpace(location))) return false;
        // A touch that hits no item just holds the strip. The speed is kept, so coasting goes on
        // after the touch unless a move replaces it.
        m_touching = true;
        return true;
    }
    m_touching = true;
    if (m_delegate != nullptr) m_delegate->informTouch(this);
    tintPressedItem(getSelectedItem(), m_touchedItemColor);
    m_speed = 0.0f;
    return true;
}

void NQSlideMenu::onTouchMoved(engine::Touch* touch, engine::TouchEvent*) {
    if (m_delegate != nullptr) m_delegate->informTouch(this);
    if (m_scripted) return;
    const engine::Point previous = convertToNodeSpace(touch->getPreviousLocation());
    const engine::Point current = convertToNodeSpace(touch->getLocation());
    const float distance = m_vertical ? current.y - previous.y : previous.x - current.x;
    // Only the speed is limited; the shift follows the whole distance. The last move's speed is
    // what the strip coasts with after the touch.
    m_speed = std::clamp(distance, -m_maxSpeed, m_maxSpeed);
    addToShift(distance);

    if (getSelectedItem() != nullptr) {
        // Measured from where the touch began, so many small moves add up: 30 points over a width
        // of 300 is a share of 0.1. With several items per line, either direction can end the
        // press.
        const engine::Point location = touch->getLocation();
        const float dx = location.x - m_touchBeganLocation.x;
        const float dy = location.y - m_touchBeganLocation.y;
        const engine::Size& size = getContentSize();
        bool release = false;
        if (m_perLine > 1)
            release = shareOf(dx, size.width) > m_dragCancelFraction || shareOf(dy, size.height) > m_dragCancelFraction;
        else
            release = m_vertical ? shareOf(dy, size.height) > m_dragCancelFraction
                                 : shareOf(dx, size.width) > m_dragCancelFraction;
        if (release) unselectItem();
    }
    arrangeItemsInternally();
}

void NQSlideMenu::onTouchEnded(engine::Touch* touch, engine::TouchEvent* event) {
    retain(); // the item's action may remove the menu
    if (m_delegate != nullptr) m_delegate->informTouch(this);
    // Must run before the engine menu lets go of the pressed item, which is read here.
    changeActiveItemToSelectedItem();
    engine::MenuItem* pressed = getSelectedItem();
    // Retained because the action may remove the item, which is still needed to take the tint off.
    // The engine menu is called only while it is tracking, which a touch on the bare surface need
    // not have started.
    engine::safeRetain(pressed);
    // The engine menu lets go of the item and fires its action.
    if (isTracking()) NQPrioritizedMenu::onTouchEnded(touch, event);
    tintPressedItem(pressed, engine::Color3B(255, 255, 255));
    engine::safeRelease(pressed);
    unselectItem();
    m_touching = false;
    release();
}

void NQSlideMenu::onTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) {
    // A cancelled touch takes the tint off but leaves the active item as it was.
    engine::MenuItem* pressed = getSelectedItem();
    engine::safeRetain(pressed);
    if (isTracking()) NQPrioritizedMenu::onTouchCancelled(touch, event);
    tintPressedItem(pressed, engine::Color3B(255, 255, 255));
    engine::safeRelease(pressed);
    unselectItem();
    m_touching = false;
}

void NQSlideMenu::onEnter() {
    NQPrioritizedMenu::onEnter();
    // The key is checked so that entering again does not schedule the frame step twice.
    if (!isScheduled(kNextStateKey))
        schedule(
            kNextStateKey, [this](float) { nextState(); }, 0.0f);
}

void NQSlideMenu::onExit() {
    unselectItem();
    // A touch cut off by leaving the stage would otherwise keep nextState() paused after the menu
    // enters again.
    m_touching = false;
    NQPrioritizedMenu::onExit();
}

// Drawing ------------------------------------------------------------------------

void NQSlideMenu::visit(engine::Canvas& canvas, const engine::AffineTransform& parentToWorld) {
    if (m_touchArea == engine::Rect()) {
        NQPrioritizedMenu::visit(canvas, parentToWorld);
        return;
    }
    // The clip starts at the menu's origin and spans the touch area's size
    // in the menu's space, both taken to world points.
    const engine::AffineTransform toWorld = nodeToParentTransform().concat(parentToWorld);
    const engine::Point origin = toWorld.apply(engine::Point(0, 0));
    const engine::Point corner = toWorld.apply(engine::Point(m_touchArea.size.width, m_touchArea.size.height));
    // For a menu at world (100, 50) with scale 2 and a touch area of 200 by 80, the corner is
    // (500, 210) and the clip 400 by 160. The scope object must live until the children are drawn.
    engine::ClipScope clip(canvas, engine::Rect(origin.x, origin.y, corner.x - origin.x, corner.y - origin.y));
    NQPrioritizedMenu::visit(canvas, parentToWorld);
}
