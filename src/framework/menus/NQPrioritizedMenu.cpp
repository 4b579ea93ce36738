/*
 * Holds a touch priority for an engine menu until the menu registers for touches. Both factories
 * end in initWithItems, which sets the default priority, so an owner sets its own value between
 * creation and the first registration. Registering sets a flag that nothing here clears, and from
 * then on setPriority refuses changes.
 */
#include "framework/menus/NQPrioritizedMenu.h"

#include "core/log/qvLog.h"

#include <engine/Array.h>
#include <engine/Director.h>
#include <engine/MenuItem.h>
#include <engine/TouchDispatcher.h>

NQPrioritizedMenu* NQPrioritizedMenu::create() {
    return engine::createAutoreleased(new NQPrioritizedMenu, [](NQPrioritizedMenu& menu) { return menu.init(); });
}

NQPrioritizedMenu* NQPrioritizedMenu::createWithArray(engine::Array* items) {
    return engine::createAutoreleased(new NQPrioritizedMenu,
                                      [items](NQPrioritizedMenu& menu) { return menu.initWithArray(items); });
}

bool NQPrioritizedMenu::init() { return initWithItems({}); }

bool NQPrioritizedMenu::initWithArray(engine::Array* items) {
    std::vector<engine::MenuItem*> list;
    if (items != nullptr) {
        for (engine::Object* object : *items) {
            auto* item = dynamic_cast<engine::MenuItem*>(object);
            // A null entry fails the cast as well; either way the entry is logged and skipped, and
            // the rest are still added.
            if (item == nullptr) {
                qvLog(QvLogLevel::Error, "QV", "NQPrioritizedMenu::initWithArray ERROR an object is not a menu item");
                continue;
            }
            list.push_back(item);
        }
    }
    return initWithItems(list);
}

bool NQPrioritizedMenu::initWithItems(const std::vector<engine::MenuItem*>& items) {
    m_priority = kDefaultPriority;
    return engine::Menu::initWithItems(items);
}

void NQPrioritizedMenu::setPriority(int priority) {
    if (m_registered) {
        qvLog(QvLogLevel::Error, "QV",
              "NQPrioritizedMenu::setPriority ERROR the priority can be set only during initialisation");
        return;
    }
    m_priority = priority;
}

void NQPrioritizedMenu::registerWithTouches() {
    // Priority 2500 registers as 1000 - 2500 = -1500, ahead of a default menu. An override of
    // getPriority() counts here too.
    engine::Director::instance().getTouchDispatcher()->addTargetedDelegate(this, 1000 - getPriority(), true);
    m_registered = true;
}
