/*
 * Holds a callback for a menu entry; activate calls it with the item itself unless the item is
 * disabled or has none. The anchor is the centre, which Menu's align methods rely on.
 */
#include "engine/MenuItem.h"

namespace engine {

MenuItem* MenuItem::create() {
    return createAutoreleased(new MenuItem, [](MenuItem& i) { return i.init(); });
}

MenuItem* MenuItem::create(Object* target, Callback callback) {
    return createAutoreleased(new MenuItem, [&](MenuItem& i) { return i.initWithTarget(target, std::move(callback)); });
}

bool MenuItem::init() { return initWithTarget(nullptr, nullptr); }

bool MenuItem::initWithTarget(Object* target, Callback callback) {
    setAnchorPoint(Point{0.5f, 0.5f});
    m_target = target;
    m_callback = std::move(callback);
    return true;
}

void MenuItem::setTarget(Object* target, Callback callback) {
    m_target = target;
    m_callback = std::move(callback);
}

void MenuItem::activate() {
    if (!m_enabled || !m_callback) return;
    retain(); // the callback may remove the item
    // A copy, so that calling setTarget from inside the callback does not destroy the function
    // being run.
    Callback callback = m_callback;
    callback(this);
    release();
}

} // namespace engine
