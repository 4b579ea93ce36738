// An engine menu whose touch priority is chosen by its owner before it first
// registers for touches: it registers a targeted, swallowing delegate with
// priority 1000 - getPriority() (-1000 with the default 2000; lower numbers
// are asked first). Once registered the priority is fixed: setPriority only
// logs an error. GL thread.
#pragma once

#include <engine/Menu.h>

#include <vector>

namespace engine {
class Array;
}

class NQPrioritizedMenu : public engine::Menu {
public:
    static constexpr int kDefaultPriority = 2000;

    // Autoreleased, priority 2000. createWithArray takes the menu items of
    // the array (null: none; other objects are refused by the menu, logged).
    static NQPrioritizedMenu* create();
    static NQPrioritizedMenu* createWithArray(engine::Array* items);
    bool init() override;
    bool initWithArray(engine::Array* items);
    bool initWithItems(const std::vector<engine::MenuItem*>& items);

    virtual int getPriority() const { return m_priority; }
    // Before the first registration only; afterwards nothing changes and an
    // error line is logged.
    virtual void setPriority(int priority);
    bool isRegistered() const { return m_registered; }

    void registerWithTouches() override;

private:
    int m_priority = kDefaultPriority;
    bool m_registered = false; // stays true once the menu has registered
};
