/*
 * A layer that turns a single touch into a press on one of its MenuItem children. onTouchBegan
 * picks the item and starts tracking, onTouchMoved shifts the highlight as the finger slides, and
 * onTouchEnded activates whatever is highlighted. m_tracking says a touch is being followed;
 * m_selected is the highlighted item, null while the finger is off them all.
 */
#include "engine/Menu.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

#include <algorithm>

namespace engine {

Menu* Menu::create() { return createWithItems({}); }

Menu* Menu::createWithItems(const std::vector<MenuItem*>& items) {
    return createAutoreleased(new Menu, [&](Menu& m) { return m.initWithItems(items); });
}

bool Menu::init() { return initWithItems({}); }

bool Menu::initWithItems(const std::vector<MenuItem*>& items) {
    Layer::init();
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kDefaultTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    const Size win = Director::instance().getWinSize();
    setPosition(win.width / 2, win.height / 2);
    for (std::size_t i = 0; i < items.size(); ++i) addChild(items[i], int(i));
    return true;
}

void Menu::registerWithTouches() {
    Director::instance().getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), true);
}

void Menu::addChild(Node* child, int zOrder, int tag) {
    if (child && !dynamic_cast<MenuItem*>(child)) {
        Log::write("Menu::addChild: only menu items can be added to a menu");
        return;
    }
    Layer::addChild(child, zOrder, tag);
}

void Menu::removeChild(Node* child, bool cleanup) {
    if (child && child == m_selected) {
        // Forget the item before it can be freed, or a later touch event would use a dead pointer.
        m_selected = nullptr;
        m_tracking = false;
    }
    Layer::removeChild(child, cleanup);
}

void Menu::onExit() {
    if (m_tracking && m_selected) m_selected->unselected();
    m_selected = nullptr;
    m_tracking = false;
    Layer::onExit();
}

MenuItem* Menu::itemForTouch(Touch* touch) const {
    const Point local = convertTouchToNodeSpace(touch);
    const std::vector<Node*>& children = getChildren();
    // Goes backwards so that the later child wins where items overlap.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->rect().containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch, TouchEvent*) {
    if (m_tracking || !m_enabled || !isRunning()) return false;
    // A hidden ancestor hides the menu too, though its own flag still says visible.
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    m_selected = item;
    m_tracking = true;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch, TouchEvent*) {
    if (!m_tracking) return;
    MenuItem* item = itemForTouch(touch);
    if (item == m_selected) return;
    if (m_selected) m_selected->unselected();
    m_selected = item;
    if (m_selected) m_selected->selected();
}

void Menu::onTouchEnded(Touch*, TouchEvent*) {
    if (!m_tracking) return;
    m_tracking = false;
    MenuItem* item = m_selected;
    // The press is cleared before activate and the item retained across it, since the callback may
    // remove the item or make the menu exit.
    m_selected = nullptr;
    if (!item) return;
    item->retain();
    item->unselected();
    item->activate();
    item->release();
}

void Menu::releasePress() {
    MenuItem* item = m_selected;
    // m_tracking is left as it is, so a touch in progress is still followed and can highlight an
    // item again when it moves.
    m_selected = nullptr;
    if (item) item->unselected();
}

void Menu::onTouchCancelled(Touch*, TouchEvent*) {
    if (!m_tracking) return;
    m_tracking = false;
    if (m_selected) m_selected->unselected();
    m_selected = nullptr;
}

void Menu::alignItemsVertically(float padding) {
    // Starts at -padding because the loop adds one gap too many. Three items 20 high with padding
    // 5 give 70, so their centres land at 25, 0 and -25.
    float height = -padding;
    for (Node* child : getChildren()) height += child->getContentSize().height * child->getScaleY() + padding;
    float y = height / 2;
    for (Node* child : getChildren()) {
        const float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(0, y - h / 2);
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontally(float padding) {
    float width = -padding;
    for (Node* child : getChildren()) width += child->getContentSize().width * child->getScaleX() + padding;
    // Widths 30 and 50 with padding 10 total 90: x starts at -45 and the centres land at -30 and
    // 20.
    float x = -width / 2;
    for (Node* child : getChildren()) {
        const float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

} // namespace engine
