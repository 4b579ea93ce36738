/*
 * Turns the free coasting of a slide menu into a glide that lands an item on the centre, and sizes
 * the items by their distance from it. Each frame the base class slows the strip first; once it is
 * slow enough, the nearest snap target decides the direction and the final shift. Scaling follows
 * every arrangement, so it keeps up with drags, glides and scripted scrolls alike.
 */
#include "framework/menus/NQSelectionSlideMenu.h"

#include "core/log/qvLog.h"

#include <engine/MenuItem.h>

#include <algorithm>
#include <cmath>
#include <limits>

NQSelectionSlideMenu* NQSelectionSlideMenu::menuWithItemsIndent(float itemWidth, int rows,
                                                                const engine::Size& contentSize, bool cyclic) {
    if (rows < 1) {
        qvLog(QvLogLevel::Error, "QV", "NQSelectionSlideMenu::menuWithItemsIndent ERROR %d rows", rows);
        return nullptr;
    }
    // A content height of 200 with 2 rows gives cells 100 high.
    const engine::Size indent(itemWidth, contentSize.height / static_cast<float>(rows));
    return engine::createAutoreleased(new NQSelectionSlideMenu, [&](NQSelectionSlideMenu& menu) {
        return menu.initWithItemsIndent(indent, contentSize, cyclic, false, {});
    });
}

NQSelectionSlideMenu* NQSelectionSlideMenu::menuWithItemsIndent(float itemWidth, const engine::Size& contentSize) {
    return menuWithItemsIndent(itemWidth, 1, contentSize, true);
}

void NQSelectionSlideMenu::addChild(engine::Node* child, int zOrder, int tag) {
    NQSlideMenu::addChild(child, zOrder, tag);
    // The parent check keeps a child that the base class did not take from changing the base
    // scale.
    if (child != nullptr && child->getParent() == this)
        m_baseItemScale = engine::Size(child->getScaleX(), child->getScaleY());
}

float NQSelectionSlideMenu::centre() {
    if (m_centre < 0.0f) m_centre = getContentSize().width / 2;
    return m_centre;
}

void NQSelectionSlideMenu::setScaleForItem(engine::Node* item, float t) {
    if (item == nullptr) return;
    const float scale = m_scaleVariation + 1.0f - 2.0f * m_scaleVariation * std::min(t, 1.0f);
    item->setScaleX(scale * m_baseItemScale.width);
    item->setScaleY(scale * m_baseItemScale.height);
}

void NQSelectionSlideMenu::arrangeItemsInternally() {
    NQSlideMenu::arrangeItemsInternally();
    // In a strip 400 wide, an item at x 300 is |300 - 200| / 200 = 0.5 from the centre and gets
    // scale 1.0.
    const float half = getContentSize().width / 2;
    for (engine::Node* child : getChildren())
        setScaleForItem(child, half > 0.0f ? std::fabs(child->getPosition().x - half) / half : 0.0f);
}

void NQSelectionSlideMenu::onTouchMoved(engine::Touch* touch, engine::TouchEvent* event) {
    NQSlideMenu::onTouchMoved(touch, event);
    // A strip let go without motion still glides to the nearest item.
    if (getSpeed() == 0.0f) setSpeed(m_snapSpeed);
}

void NQSelectionSlideMenu::handleSpeedTick() {
    NQSlideMenu::handleSpeedTick();
    // A scripted scroll has a target of its own; snapping would stop it short.
    if (isScriptedScroll()) return;
    const float shift = getShift();
    // At or beyond the ends of a strip that does not wrap, the spring back is left to work alone.
    if (!(isCyclic() || (shift > 0.0f && shift < maxShift()))) return;
    if (std::fabs(getSpeed()) > m_snapSpeed) return;

    const std::vector<engine::Node*>& children = getChildren();
    const float middle = centre();
    float gap = std::numeric_limits<float>::infinity();
    float direction = 1.0f;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (m_snapStep > 0 && i % static_cast<std::size_t>(m_snapStep) != 0) continue;
        const float offset = children[i]->getPosition().x - middle;
        if (std::fabs(offset) < gap) {
            gap = std::fabs(offset);
            direction = offset < 0.0f ? -1.0f : 1.0f;
        }
    }
    if (gap == std::numeric_limits<float>::infinity()) return; // no items
    // Raising the shift moves items left: an item at 203 with the centre at 200 needs 3 more.
    // Speed 0 then keeps nextState() from adding a step or calling this again, so the sound plays
    // once.
    if (gap <= m_snapSpeed) {
        setShift(shift + gap * direction);
        setSpeed(0.0f);
        playScrollSound();
    } else {
        setSpeed(m_snapSpeed * direction);
    }
}
